/*
 * Converts text to numbers and back with a few shared rules. Trimming removes only spaces.
 * leadingNumber takes the sign, digits, point and digits that follow any leading blanks. toInt16
 * rounds halves to even and refuses values outside 16 bits. withLeadingBlank puts a blank in the
 * sign position of a non-negative value.
 */
#include "engine/Texte.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tissage {

std::string_view trimLeadingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trimBlanks(std::string_view text) {
    text = trimLeadingBlanks(text);
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// No exponent is read, so "  -12.5e3x" gives -12.5; a lone sign or point with no digit, as "-" or
// ".", gives 0.
double leadingNumber(std::string_view text) {
    text = trimLeadingBlanks(text);
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        number += text[i++];
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

double roundHalfEven(double value) {
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

std::optional<std::int16_t> toInt16(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Rounding comes before the range test, so 32767.5 rounds to 32768 and is refused, while 2.5
    // gives 2.
    const double rounded = roundHalfEven(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::string withLeadingBlank(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

} // namespace tissage
