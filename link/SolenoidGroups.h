#pragma once
// The diagnostics panel's view of the harnesses: four groups of eight "0"/"1" digits,
// group k holding harnesses 8k down to 8k-7, built from the 24 solenoid boxes or from
// the one harness of a self-test step. Pure functions.

#include "link/LoomProtocol.h"

#include <array>
#include <string>

namespace tissage {

constexpr int kSolenoidBoxes = 24;

using HarnessGroups = std::array<std::string, 4>;

// Box i (1 to 24) ticked raises harness i; index 0 is not used.
using TickedBoxes = std::array<bool, kSolenoidBoxes + 1>;

HarnessGroups groupsOfTickedBoxes(const TickedBoxes& ticked);

// Only harness k raised; a harness outside 1 to 24 raises none.
HarnessGroups groupsOfSelfTestStep(int k);

// Lift byte k is the decimal value of group k's hexadecimal digits.
LiftBytes liftBytesOfGroups(const HarnessGroups& groups);

// "0x", the hexadecimal pair of group 2, then that of group 1.
std::string patternTextOfGroups(const HarnessGroups& groups);

} // namespace tissage
