#pragma once
// The starting-pick entry's two decisions: which typed characters the field takes, and
// which text Enter accepts as the new current pick.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tissage {

// Digits, Backspace and "." pass; "," becomes "."; every other character becomes 0,
// which drops it.
void FiltrerToucheNumerique(int& keyCode);

// The pick Enter selects: the leading decimal number of the text, rounded half to even,
// when it lies within 1..nombreDuites; nothing otherwise (no number, 0, past the last
// pick, beyond 16 bits), and then the entry changes nothing and stays open.
std::optional<std::int16_t> acceptedStartingPick(std::string_view text, int nombreDuites);

} // namespace tissage
