#include "numbers/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tissage {

namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipDigits(const char* p, const char* end) {
    while (p != end && isDigit(*p))
        ++p;
    return p;
}

// Whole numbers of up to 15 digits are exact in a double, so they are summed directly:
// the harness numbers of a lift plan are all of this kind.
constexpr std::ptrdiff_t ExactDigits = 15;

// A number the reader refused as out of range: an infinity when it is too large for a
// double, a zero when it is too small. Which of the two follows from where its first
// significant digit stands, moved by the exponent.
double outOfRange(const char* digits, const char* end, bool negative) {
    long long power = 0; // the first significant digit stands for 10 to the power - 1
    bool significant = false;
    const char* p = digits;
    for (; p != end && isDigit(*p); ++p)
        if (significant || *p != '0') {
            significant = true;
            ++power;
        }
    if (p != end && *p == '.') {
        for (++p; p != end && isDigit(*p); ++p) {
            if (!significant && *p == '0')
                --power;
            else
                significant = true;
        }
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        long long exponent = 0;
        for (; p != end && isDigit(*p); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1'000'000'000LL);
        power += negativeExponent ? -exponent : exponent;
    }
    const double magnitude = significant && power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace

std::string_view trimLeadingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trimBlanks(std::string_view text) {
    text = trimLeadingBlanks(text);
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

double decimalPrefix(std::string_view text, Exponent exponent) {
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    const char* const digits = p;
    const char* const wholeEnd = skipDigits(digits, end);
    const char* numberEnd = wholeEnd;
    if (numberEnd != end && *numberEnd == '.')
        numberEnd = skipDigits(numberEnd + 1, end);
    const bool anyDigit = wholeEnd != digits || numberEnd - wholeEnd > 1;
    if (!anyDigit)
        return 0.0;
    if (exponent == Exponent::Accepted && numberEnd != end && (*numberEnd == 'e' || *numberEnd == 'E')) {
        const char* q = numberEnd + 1;
        if (q != end && (*q == '+' || *q == '-'))
            ++q;
        const char* const exponentEnd = skipDigits(q, end);
        if (exponentEnd != q)
            numberEnd = exponentEnd;
    }

    double value = 0.0;
    if (numberEnd == wholeEnd && wholeEnd - digits <= ExactDigits) {
        std::int64_t whole = 0;
        for (const char* d = digits; d != wholeEnd; ++d)
            whole = whole * 10 + (*d - '0');
        value = static_cast<double>(whole);
    } else {
        // The sign was taken above: from_chars takes no "+".
        const auto [stop, error] = std::from_chars(digits, numberEnd, value, std::chars_format::general);
        if (error == std::errc::result_out_of_range)
            return outOfRange(digits, numberEnd, negative);
        if (error != std::errc{} || stop != numberEnd)
            return 0.0; // not reached: the characters were checked to form a number
    }
    return negative ? -value : value;
}

double leadingNumber(std::string_view text) {
    return decimalPrefix(trimLeadingBlanks(text), Exponent::Refused);
}

double roundHalfEven(double value) {
    // The default rounding mode rounds halves to even. rint rather than nearbyint: the two
    // differ only in the inexact flag, which nothing reads, and nearbyint saves and restores
    // the floating-point state at every call.
    return std::rint(value);
}

std::optional<std::int16_t> toInt16(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> leadingInt16(std::string_view text) { return toInt16(leadingNumber(text)); }

std::optional<int> hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

std::string decimalText(long long value) {
    std::array<char, 24> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string withLeadingBlank(long long value) {
    return value < 0 ? decimalText(value) : " " + decimalText(value);
}

std::string zeroFilled(long long value, int digits) {
    std::string text = decimalText(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    if (digits > 0 && text.size() < static_cast<std::size_t>(digits))
        text.insert(sign, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string upperHex(std::uint64_t value, int digits) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), Hex[value % 16]);
        value /= 16;
    } while (value != 0);
    if (digits > 0 && text.size() < static_cast<std::size_t>(digits))
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string significantDigits(double value, int digits) {
    std::array<char, 64> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, digits);
    std::string written(text.data(), result.ptr);
    for (char& c : written)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return written;
}

} // namespace tissage
