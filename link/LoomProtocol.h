#pragma once
// The two loom protocols as bytes: the 24-harness ESC frames and the 16-harness text
// messages, and how a pick's "0"/"1" string (highest harness first) becomes lift bytes
// or a pattern text. Pure functions; the port only carries what they build.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tissage {

// Lift byte k (0-based here) holds harnesses 8k+1 (bit 0) to 8k+8 (bit 7).
using LiftBytes = std::array<std::uint8_t, 4>;

// Harness group k (1 to 4) of a pick string: harnesses 8k down to 8k-7, shorter or empty
// when the string holds fewer harnesses.
std::string_view pickGroup(std::string_view pick, int k);

// Lift bytes of a pick string; missing harnesses are down, so "" gives four zero bytes.
// The 24-harness loom has no harness past 24: byte 4 is taken from the string all the
// same, and is 0 for every string of 24 characters or fewer.
LiftBytes liftBytesOfPick(std::string_view pick);

// "0x" and four upper-case hexadecimal digits, harness 16 the most significant bit.
// Missing harnesses are down: an empty string gives "0x0000" rather than a bare "0x".
std::string patternTextOfPick(std::string_view pick);

// 24 harnesses, 1200 baud.
std::string frameR();                      // 1B 52 0D 0A
std::string frameI(const LiftBytes& lift); // 1B 49 b1 b2 b3 b4 0D 0A
std::string frameE();                      // 1B 45 0D 0A
// R, I and E as the one 16-byte write of a pick.
std::string pickFrames24(const LiftBytes& lift);
constexpr char kPickRequest24 = 'C'; // upper case only: "c" is no request

// 16 harnesses, 9600 baud.
// "RELEASE" LF "SET PATTERN 0xHHHH" LF "PUSH PATTERN" LF: 40 characters.
std::string pickMessage16(std::string_view patternText);
std::string releaseMessage16();                                // "RELEASE" LF, first write of a solenoid send
std::string setPatternMessage16(std::string_view patternText); // "SET PATTERN .." LF "PUSH PATTERN" LF
inline constexpr std::string_view kLoomTest16 = "TEST\r";
inline constexpr std::string_view kReleaseLine16 = "RELEASE\r";
inline constexpr std::string_view kPickRequest16 = "[CC]";

// Serial settings by harness count; empty for a count that has no protocol.
std::string_view serialSettingsFor(int nombreLames);

} // namespace tissage
