#include "dialogs/RemarkSheetRules.h"

#include <algorithm>

namespace tissage {

int visibleRemarkLines(std::int16_t nombreLignesRemarque) {
    return std::clamp<int>(nombreLignesRemarque, 0, NombreLignesRemarqueMax);
}

int remarkTimerPeriod(std::int64_t dureeRemarque) {
    constexpr std::int64_t LongestPeriod = 65535;
    if (dureeRemarque <= 0)
        return 0;
    // Beyond the longest period the exact rounding no longer matters (and the product below
    // could not overflow anyway at this size).
    if (dureeRemarque > LongestPeriod * 10)
        return static_cast<int>(LongestPeriod);
    // Milliseconds = ten-thousandths / 10, rounded half to even.
    std::int64_t whole = dureeRemarque / 10;
    const std::int64_t rest = dureeRemarque % 10;
    if (rest > 5 || (rest == 5 && whole % 2 != 0))
        ++whole;
    return static_cast<int>(std::min(whole, LongestPeriod));
}

RemarkPlace remarkSheetPlace(double screenWidth, double sheetWidth) {
    return {(screenWidth - sheetWidth) / 2 - 500, 7900};
}

} // namespace tissage
