#pragma once
// Numbers read from and written into texts, the way every part of the program does it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tissage {

// Blanks are spaces only: tabs and other white space are kept.
std::string_view trimBlanks(std::string_view text);
std::string_view trimLeadingBlanks(std::string_view text);

// The leading decimal number of a text: leading blanks skipped, an optional sign,
// digits with an optional fraction; 0 when the text does not begin with a number.
double leadingNumber(std::string_view text);

// Nearest integer, a half going to the even neighbour.
double roundHalfEven(double value);

// roundHalfEven of the value when the result fits a 16-bit signed integer.
std::optional<std::int16_t> toInt16(double value);

// A number in decimal with a leading blank when it is not negative: " 57", "-3".
std::string withLeadingBlank(long long value);

} // namespace tissage
