#include "engine/ModuleTissage.h"
#include "engine/ParseProgress.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tissage {
namespace {

// Every list the model can hold, against the percentage worked out at every line in
// floating point: the percentage of each line, and the label written exactly at the
// lines where it changes.
TEST(ParseProgress, WritesEachPercentageWhereItChanges) {
    for (int count = 1; count <= MaxDuites; ++count) {
        int next = 1;
        int shown = -1;
        for (int line = 1; line <= count; ++line) {
            const int expected = static_cast<int>(std::rint(line * 100.0 / count));
            ASSERT_EQ(percentDone(line, count), expected) << line << " of " << count;
            ASSERT_EQ(line == next, expected != shown) << line << " of " << count;
            if (line == next) {
                shown = expected;
                next = nextPercentLine(line, count);
            }
        }
        ASSERT_EQ(next, count + 1) << count;
    }
}

TEST(ParseProgress, AnEmptyListHasNoLineToShow) {
    EXPECT_EQ(percentDone(0, 0), 0);
    EXPECT_EQ(nextPercentLine(0, 0), 1);
    EXPECT_EQ(percentDone(1, 8), 12); // 12.5: halves to even
    EXPECT_EQ(percentDone(3, 8), 38); // 37.5
}

} // namespace
} // namespace tissage
