#include "dialogs/RemarkSheetRules.h"

#include "engine/Texte.h"

#include <algorithm>

namespace tissage {

int visibleRemarkLines(std::int16_t nombreLignesRemarque) {
    return std::clamp<int>(nombreLignesRemarque, 0, NombreLignesRemarqueMax);
}

int remarkTimerPeriod(std::int64_t dureeRemarque) {
    constexpr std::int64_t LongestPeriod = 65535;
    if (dureeRemarque <= 0)
        return 0;
    if (dureeRemarque > LongestPeriod * 10)
        return static_cast<int>(LongestPeriod);
    // Milliseconds = ten-thousandths / 10, rounded half to even; at this size the quotient is
    // exact in a double wherever it ends in a half.
    return static_cast<int>(roundHalfEven(static_cast<double>(dureeRemarque) / 10));
}

RemarkPlace remarkSheetPlace(double screenWidth, double sheetWidth) {
    return {(screenWidth - sheetWidth) / 2 - 500, 7900};
}

} // namespace tissage
