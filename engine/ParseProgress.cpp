#include "engine/ParseProgress.h"

#include <algorithm>

namespace tissage {

// In whole numbers: done × 100 / count is exactly a half only when the remainder is half
// the count, so there is nothing a floating-point division would round differently.
int percentDone(int done, int count) {
    if (count <= 0)
        return 0;
    const long long hundredfold = 100LL * done;
    long long percent = hundredfold / count;
    const long long twiceRemainder = 2 * (hundredfold % count);
    if (twiceRemainder > count || (twiceRemainder == count && percent % 2 != 0))
        ++percent;
    return static_cast<int>(percent);
}

int nextPercentLine(int done, int count) {
    if (count <= 0 || done >= count)
        return count + 1;
    // The first line whose percentage reaches k is the first at which done × 100 / count
    // reaches k - 1/2, that is 200 × line >= (2k - 1) × count; exactly there it rounds to k
    // only when k is even.
    const long long k = percentDone(done, count) + 1;
    const long long bound = (2 * k - 1) * count;
    long long line = (bound + 199) / 200;
    if (200 * line == bound && k % 2 != 0)
        ++line;
    return static_cast<int>(std::min<long long>(line, count + 1LL));
}

} // namespace tissage
