/*
 * Builds four eight-digit groups from raised harnesses and turns them into lift bytes or pattern
 * text. Every builder starts from all-zero groups, so a harness that is not raised stays "0".
 */
#include "link/SolenoidGroups.h"

#include "engine/Texte.h"
#include "link/Conversion.h"

namespace tissage {

namespace {

HarnessGroups emptyGroups() { return {"00000000", "00000000", "00000000", "00000000"}; }

void raise(HarnessGroups& groups, int harness) {
    if (harness < 1 || harness > kSolenoidBoxes)
        return;
    // Harness 10: k = 2, so its "1" goes at index 6 of group 2, the 7th character.
    const int k = (harness - 1) / 8 + 1;
    // Harness h of group k is the character at position 8k+1-h, counted from 1.
    groups[k - 1][8 * k - harness] = '1';
}

} // namespace

HarnessGroups groupsOfTickedBoxes(const TickedBoxes& ticked) {
    HarnessGroups groups = emptyGroups();
    for (int i = 1; i <= kSolenoidBoxes; ++i)
        if (ticked[i])
            raise(groups, i);
    return groups;
}

HarnessGroups groupsOfSelfTestStep(int k) {
    HarnessGroups groups = emptyGroups();
    raise(groups, k);
    return groups;
}

LiftBytes liftBytesOfGroups(const HarnessGroups& groups) {
    LiftBytes lift{};
    for (int k = 0; k < 4; ++k)
        lift[k] = static_cast<std::uint8_t>(leadingNumber(ConvH2D(ConvB2H(groups[k]))));
    return lift;
}

std::string patternTextOfGroups(const HarnessGroups& groups) {
    // Only groups 1 and 2 appear, so harnesses 17 to 24 leave the text unchanged.
    return "0x" + ConvB2H(groups[1]) + ConvB2H(groups[0]);
}

} // namespace tissage
