/*
 * Filters the keys typed into the starting-pick field and checks the pick that Enter accepts
 * against the pattern's pick count.
 */
#include "window/PickEntry.h"

#include "numbers/NumberText.h"

namespace tissage {

void FiltrerToucheNumerique(int& keyCode) {
    constexpr int backspace = 8, comma = 44, point = 46;
    if (keyCode >= '0' && keyCode <= '9')
        return;
    if (keyCode != backspace && keyCode != point && keyCode != comma)
        keyCode = 0;
    else if (keyCode == comma)
        keyCode = point;
}

std::optional<std::int16_t> acceptedStartingPick(std::string_view text, int nombreDuites) {
    const auto pick = leadingInt16(text);
    // With 40 picks, "41" and "0" give nothing and "12" gives 12.
    if (!pick || *pick < 1 || *pick > nombreDuites)
        return std::nullopt;
    return pick;
}

} // namespace tissage
