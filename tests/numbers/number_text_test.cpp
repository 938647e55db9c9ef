/*
 * Checks the program's own number reading and writing, which must not depend on the locale.
 * leadingNumber and leadingInt16 read the number at the start of a text, and decimalPrefix reads
 * one with exponents refused or accepted. roundHalfEven and toInt16 turn a value into a 16-bit
 * integer. quickLeadingInt16 is compared with leadingInt16 on every short text over a small set of
 * characters. The writers produce decimal, zero-filled, hex and 15-significant-digit texts.
 */
#include "numbers/NumberText.h"

#include "tests/DesktopLocale.h"
#include "tests/EveryText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace tissage {
namespace {

// Every reading and writing case runs in the "C" locale and on a French desktop, whose
// decimal point is ",": the results must not differ.
class EveryLocale : public EveryDesktop {};
// desktopName names each instance after its desktop.
INSTANTIATE_TEST_SUITE_P(Desktops, EveryLocale, everyDesktop(), desktopName);

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST_P(EveryLocale, LeadingNumberReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        const char* text;
        double expected;
    };
    // Only spaces are skipped ("\t7" gives 0), and a point is the only decimal separator ("1,5"
    // gives 1). A sign alone, a bare point, hex, inf and nan give 0. No exponent is read, so "1e5"
    // gives 1. Digits beyond a double's precision give the same double as the literal.
    const Case cases[] = {
        {"12", 12},     {"  24", 24},
        {"12.5", 12.5}, {"-3=", -3},
        {"7=1,2", 7},   {"TabbyA", 0},
        {"", 0},        {"  ", 0},
        {".5", 0.5},    {"1,5", 1},
        {"3.5", 3.5},   {"99999", 99999},
        {"+4", 4},      {"-", 0},
        {"x12", 0},     {"5.", 5},
        {"-.5", -0.5},  {".", 0},
        {"+.", 0},      {"1e5", 1},
        {"0x1A", 0},    {"inf", 0},
        {"nan", 0},     {"\t7", 0},
        {"0012", 12},   {"12 3", 12},
        {"1.2.3", 1.2}, {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1e400", 1}, // no exponent in a leading number
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    // Overflow gives an infinity with the number's sign and underflow gives zero; leadingInt16
    // then has no value for the infinity and gives 0 for the tiny value.
    EXPECT_EQ(leadingNumber(std::string(400, '9')), Infinity) << "past a double: infinite";
    EXPECT_EQ(leadingNumber("-" + std::string(400, '9')), -Infinity);
    EXPECT_EQ(leadingNumber("0." + std::string(400, '0') + "1"), 0.0) << "below a double: zero";
    EXPECT_FALSE(leadingInt16(std::string(400, '9')).has_value());
    EXPECT_EQ(leadingInt16("0." + std::string(400, '0') + "1"), 0);
}

TEST_P(EveryLocale, ExponentsContinueANumberOnlyWhereTheyAreAccepted) {
    struct Case {
        const char* text;
        double refused;
        double accepted;
    };
    // With exponents accepted, an "e" continues the number only when digits follow, optionally
    // after a sign, so "1e", "1e+" and "3e-x" stop before the e. Overflow or underflow through the
    // exponent gives infinity or zero, even for an exponent too long for any integer type.
    const Case cases[] = {
        {"1e5", 1, 1e5},        {"2.5E-1", 2.5, 0.25},
        {"1e", 1, 1},           {"1e+", 1, 1},
        {"3e-x", 3, 3},         {"+.5e1", 0.5, 5},
        {"e5", 0, 0},           {"-2e2/", -2, -200},
        {"1e400", 1, Infinity}, {"-1e400", -1, -Infinity},
        {"1e-400", 1, 0},       {"0.001e312", 0.001, Infinity},
        {"123e-330", 123, 0},   {"1e99999999999999999999", 1, Infinity},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(decimalPrefix(c.text, Exponent::Refused), c.refused) << c.text;
        EXPECT_EQ(decimalPrefix(c.text, Exponent::Accepted), c.accepted) << c.text;
    }
    // decimalPrefix differs from leadingNumber, which skips the spaces in "  24".
    EXPECT_EQ(decimalPrefix(" 5", Exponent::Accepted), 0) << "no blank is skipped";
}

// The numbers the program read before it had its own reader are the C library's in the
// "C" locale: every value, the last bit included, stays the same.
TEST_P(EveryLocale, ReadsTheSameValueAsTheCLibraryInTheCLocale) {
    // A separate "C" locale object lets strtod_l give the reference value whatever the process
    // locale is. signbit is compared too, because -0 and 0 are equal under ==.
    const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    ASSERT_NE(c, locale_t{});
    const char* texts[] = {
        "0.1",
        "0.30000000000000004",
        "9007199254740993",
        "9007199254740993.0",
        "123456789012345.5",
        "1234567890123456",
        "999999999999999",
        "2.2250738585072011e-308",
        "4.9e-324",
        "2.5e-324",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "32767.5",
        "0.49999999999999994",
        "-0",
        "-0.0",
        "7.",
        "+12.75e-2",
        "1.e5",
        ".5e1",
        "0.001e310",
        "000000000000000000001.5",
        "3.14159265358979323846264338327950288",
    };
    for (const char* text : texts) {
        const double expected = strtod_l(text, nullptr, c);
        const double read = decimalPrefix(text, Exponent::Accepted);
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(std::signbit(read), std::signbit(expected)) << text;
    }
    freelocale(c);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // 12.5 goes down and 13.5 up, each to its even neighbour, and -0.5 goes to 0.
    EXPECT_EQ(roundHalfEven(12.5), 12);
    EXPECT_EQ(roundHalfEven(13.5), 14);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(2.6), 3);
}

TEST(ToInt16, RefusesWhatDoesNotFit) {
    // Rounding comes before the range check, so 32767.4 fits while 32767.5 becomes 32768 and is
    // refused.
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(-32768), -32768);
    EXPECT_FALSE(toInt16(32767.5).has_value()); // rounds to 32768
    EXPECT_FALSE(toInt16(99999).has_value());
}

TEST_P(EveryLocale, TheNumberOfATextIsItsLeadingNumberRoundedHalfToEven) {
    struct Case {
        const char* text;
        std::optional<std::int16_t> number;
    };
    // Leading spaces are skipped, the number is read, then rounded half to even: "2.5" gives 2,
    // "3,5" stops at the comma and gives 3, and "-32768.5" rounds to -32768 and fits. A text
    // without a number gives 0, not an empty value.
    const Case cases[] = {
        {"3.5", 4},
        {"2.5", 2},
        {" 12.5 ", 12},
        {"13.5", 14},
        {"3,5", 3},
        {"-0.5", 0},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},
        {"-32768.5", -32768},
        {"abc", 0},
        {"", 0},
        {"99999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingInt16(c.text), c.number) << c.text;
}

// The quick reader of lift-plan numbers must read every text as the general one does:
// every text of up to five characters from the ones that matter to a number, alone and
// followed by more of a list.
TEST(QuickLeadingInt16, ReadsEveryShortTextAsTheGeneralReader) {
    int checked = 0;
    const auto check = [&](const std::string& whole) {
        const char* const begin = whole.data();
        const auto quick = quickLeadingInt16(begin, begin + whole.size());
        const auto general = leadingInt16(whole);
        // The quick reader reports NotSixteenBits where leadingInt16 has no value, so the two can
        // be compared as plain numbers.
        ASSERT_EQ(quick.value, general ? *general : NotSixteenBits) << '"' << whole << '"';
        // What was read at once is blanks, then digits.
        const std::string_view read(begin, static_cast<std::size_t>(quick.stop - begin));
        // quick.stop may end before the text does, but the characters it passed must be spaces
        // followed only by digits.
        const auto digits = read.find_first_not_of(' ');
        ASSERT_TRUE(digits == std::string_view::npos ||
                    read.substr(digits).find_first_not_of("0123456789") == std::string_view::npos)
            << '"' << whole << '"';
        ++checked;
    };
    // Each text is tried alone and followed by ",24,3", so a reader that ran on past the end of
    // the first number would disagree.
    forEveryText(" 0159.+-,xe", 5, [&](const std::string& text) {
        check(text);
        check(text + ",24,3");
    });
    // Values at the int16 bounds, wider blanks and leading zeros are added, since the characters
    // in the set cannot form them.
    for (const char* text : {"32767", "32768", "99999", "-32768", "  1234", "12345,1", "0024,5"})
        check(text);
    // The count shows the enumeration really ran rather than passing on no input.
    EXPECT_GT(checked, 300000);
}

TEST_P(EveryLocale, WritesNumbersWithoutTheLocale) {
    EXPECT_EQ(decimalText(57), "57");
    EXPECT_EQ(decimalText(-1234567), "-1234567");
    // withLeadingBlank puts a space where the minus sign would go, so -3 gets none.
    EXPECT_EQ(withLeadingBlank(57), " 57");
    EXPECT_EQ(withLeadingBlank(0), " 0");
    EXPECT_EQ(withLeadingBlank(-3), "-3");
    EXPECT_EQ(withLeadingBlank(1234567), " 1234567") << "no thousands separator";

    const struct {
        long long value;
        int digits;
        const char* text;
    } filled[] = {
        {7, 4, "0007"}, {123, 4, "0123"}, {12345, 4, "12345"},
        {0, 2, "00"},   {-5, 4, "-005"},  {2004, 4, "2004"},
    };
    // zeroFilled pads to at least digits characters, with the minus sign counting as one of them,
    // and never cuts a longer number: -5 with 4 gives "-005".
    for (const auto& c : filled)
        EXPECT_EQ(zeroFilled(c.value, c.digits), c.text) << c.value;

    // upperHex pads with zeros to the width in upper case, and a larger value widens the text
    // rather than being cut.
    EXPECT_EQ(upperHex(0, 2), "00");
    EXPECT_EQ(upperHex(0xDE, 2), "DE");
    EXPECT_EQ(upperHex(0xA, 2), "0A");
    EXPECT_EQ(upperHex(0xFFFB, 2), "FFFB");

    const struct {
        double value;
        const char* text;
    } general[] = {
        {255, "255"},
        {0, "0"},
        {0.5, "0.5"},
        {4294967295.0, "4294967295"},
        {1e-5, "1E-05"},
        {18446744073709551615.0, "1.84467440737096E+19"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
    };
    // Up to 15 significant digits are kept with no trailing point or zero. An integer part longer
    // than 15 digits, or a value as small as 1e-5, switches to E notation with a signed exponent
    // of at least two digits.
    for (const auto& c : general)
        EXPECT_EQ(significantDigits(c.value, 15), c.text) << c.value;
}

TEST(HexDigitValue, BothCasesAndNothingElse) {
    EXPECT_EQ(hexDigitValue('0'), 0);
    EXPECT_EQ(hexDigitValue('9'), 9);
    EXPECT_EQ(hexDigitValue('A'), 10);
    EXPECT_EQ(hexDigitValue('f'), 15);
    // The characters just outside the ASCII digit and letter ranges, and a byte above 127, are
    // refused.
    for (char c : {'g', 'G', ' ', '/', ':', '@', '`', '\xC9'})
        EXPECT_FALSE(hexDigitValue(c).has_value()) << c;
}

TEST(TrimBlanks, RemovesSpacesOnly) {
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    // A tab is not a blank here, so it stays.
    EXPECT_EQ(trimBlanks("\ta "), "\ta");
    EXPECT_EQ(trimBlanks("   "), "");
}

} // namespace
} // namespace tissage
