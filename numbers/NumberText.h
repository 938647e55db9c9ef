#pragma once
// Numbers read from and written into texts, the way every part of the program does it.
//
// None of this follows the process locale: QApplication gives the process the desktop's
// locale, and on a French desktop the C library's readers and writers take "," for the
// decimal point, so that "3.5" would read as 3 and 1.5 would be written "1,5". Every text
// the program reads or writes uses ".".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tissage {

// Blanks are spaces only: tabs and other white space are kept.
std::string_view trimBlanks(std::string_view text);
std::string_view trimLeadingBlanks(std::string_view text);

// Whether an exponent ("e" or "E", an optional sign and digits) continues a number.
enum class Exponent { Refused, Accepted };

// The decimal number at the very start of the text, no blank skipped: an optional sign,
// digits with an optional fraction (".5" and "5." are numbers) and, when accepted, an
// exponent; reading stops at the first character that cannot continue it. 0 when the text
// does not begin with a number. The value is the nearest double, as the C library reads
// it in the "C" locale; past the range of a double it is an infinity, below it a zero.
double decimalPrefix(std::string_view text, Exponent exponent);

// The leading decimal number of a text: leading blanks skipped, no exponent.
double leadingNumber(std::string_view text);

// Nearest integer, a half going to the even neighbour.
double roundHalfEven(double value);

// roundHalfEven of the value when the result fits a 16-bit signed integer.
std::optional<std::int16_t> toInt16(double value);

// The number of a text as the program takes it: its leading number rounded half to even,
// when that fits 16 bits.
std::optional<std::int16_t> leadingInt16(std::string_view text);

// The number at the start of [text, end) as leadingInt16 reads it, as a plain int
// (NotSixteenBits when it does not fit 16 bits), quick for the numbers a lift plan is made
// of: blanks and at most four digits that nothing continues are read at once; anything
// else is read by leadingInt16. `stop` is past the blanks and digits read at once, or the
// start of the text. (A parse of a large pattern reads tens of thousands of them: a call,
// or a small optional assembled in memory, costs more than their digits.)
constexpr int NotSixteenBits = -65536;
struct QuickNumber {
    int value;
    const char* stop;
};
inline QuickNumber quickLeadingInt16(const char* text, const char* end) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = text;
    while (p != end && *p == ' ')
        ++p;
    const char* const first = p;
    int value = 0;
    for (; p != end && p - first < 4 && isDigit(*p); ++p)
        value = value * 10 + (*p - '0');
    if (p != end) {
        const char next = *p;
        if (isDigit(next) || next == '.' || (p == first && (next == '+' || next == '-'))) {
            const auto number = leadingInt16(std::string_view(text, static_cast<std::size_t>(end - text)));
            return {number ? *number : NotSixteenBits, text};
        }
    }
    return {value, p};
}

// The value of a hexadecimal digit, upper or lower case; nothing for any other character.
std::optional<int> hexDigitValue(char c);

// A whole number in decimal: "57", "-3".
std::string decimalText(long long value);

// A number in decimal with a leading blank when it is not negative: " 57", "-3".
std::string withLeadingBlank(long long value);

// At least `digits` characters, zeros filled in after the sign: 7 gives "0007" for four
// digits, 12345 stays "12345", -5 gives "-005".
std::string zeroFilled(long long value, int digits);

// Upper-case hexadecimal with at least `digits` digits: 10 gives "0A" for two.
std::string upperHex(std::uint64_t value, int digits);

// The value with at most `digits` significant digits, trailing zeros and a bare point
// dropped, in exponent form ("1.84467440737096E+19") when the exponent is below -4 or
// reaches `digits`: 255 gives "255", 0.5 gives "0.5".
std::string significantDigits(double value, int digits);

} // namespace tissage
