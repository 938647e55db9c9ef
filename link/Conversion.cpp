/*
 * Converts between binary, hexadecimal and decimal digit texts; ConvH2D chains the other two, from
 * hex to bits to a value printed with fifteen significant digits.
 */
#include "link/Conversion.h"

#include "numbers/NumberText.h"

namespace tissage {

std::optional<double> ConvB2D(std::string_view chiffreBinaire2) {
    if (chiffreBinaire2.empty())
        return std::nullopt;
    // The leading number of a one-character text is the digit's value, or 0.
    double sum = 0.0;
    double weight = 1.0;
    // Weights run from the rightmost character; a character other than 1 to 9 adds nothing yet
    // still takes its weight, so "1011" gives 11 and "12" gives 4.
    for (auto c = chiffreBinaire2.rbegin(); c != chiffreBinaire2.rend(); ++c, weight *= 2.0)
        if (*c > '0' && *c <= '9')
            sum += (*c - '0') * weight;
    return sum;
}

std::string ConvB2H(std::string_view chiffreBinaire3) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    std::size_t end = chiffreBinaire3.size();
    while (end > 0) {
        const std::size_t begin = end >= 4 ? end - 4 : 0;
        // Each group of four from the right is padded on the left with zeros: "101101" makes
        // "0010" and "1101", giving "2D", while a group holding any other character stays as its
        // padded text.
        std::string group(4 - (end - begin), '0');
        group += chiffreBinaire3.substr(begin, end - begin);
        bool binary = true;
        int value = 0;
        for (char c : group) {
            binary = binary && (c == '0' || c == '1');
            value = value * 2 + (c == '1' ? 1 : 0);
        }
        result.insert(0, binary ? std::string(1, digits[value]) : group);
        end = begin;
    }
    return result;
}

std::string ConvH2B(std::string_view chiffreHexadecimale1) {
    std::string result;
    result.reserve(chiffreHexadecimale1.size() * 4);
    for (char c : chiffreHexadecimale1) {
        const int value = hexDigitValue(c).value_or(0);
        for (int bit = 3; bit >= 0; --bit)
            result += (value >> bit) & 1 ? '1' : '0';
    }
    return result;
}

std::string ConvH2D(std::string_view chiffreHexadecimale2) {
    const auto value = ConvB2D(ConvH2B(chiffreHexadecimale2));
    if (!value)
        return {};
    // Fifteen significant digits: whole numbers print without a point, as the loom's
    // byte values always are.
    return significantDigits(*value, 15);
}

} // namespace tissage
