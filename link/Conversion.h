#pragma once
// Digit strings between bases 2, 10 and 16, as the link turns a group of eight "0"/"1"
// harness digits into a lift byte or into two hexadecimal digits. All pure.

#include <optional>
#include <string>
#include <string_view>

namespace tissage {

// The value of a base-2 string, the rightmost character weighing 1. Each character counts
// as its leading decimal number (0 for anything that is not a digit). Empty for "".
std::optional<double> ConvB2D(std::string_view chiffreBinaire2);

// Base 2 to base 16 in groups of four from the right, the leftmost group filled with "0".
// A group that is not four binary digits stays as it is. "" for "".
std::string ConvB2H(std::string_view chiffreBinaire3);

// Base 16 to base 2, four digits per input digit, lower case accepted. A character that is
// not a hexadecimal digit gives "0000".
std::string ConvH2B(std::string_view chiffreHexadecimale1);

// Base 16 to a decimal text without blank: "0F" gives "15". "" for "".
std::string ConvH2D(std::string_view chiffreHexadecimale2);

} // namespace tissage
