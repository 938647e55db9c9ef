/*
 * Fixes the binary, hexadecimal and decimal text conversions through tables of cases, including
 * how they treat empty text and characters outside their alphabet. The hex-to-decimal cases run
 * once for each desktop that everyDesktop yields, so the expected decimal text must come out the
 * same under every one.
 */
#include "engine/Texte.h"
#include "link/Conversion.h"

#include "tests/DesktopLocale.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

TEST(ConvB2D, WeighsEachDigitFromTheRight) {
    struct Case {
        const char* binary;
        double value;
    };
    // Each digit is weighted by the power of two of its place from the right, so "1x1" is 1·4 +
    // 0·2 + 1·1 = 5; the 33-digit case expects a result past 32 bits, 2^32.
    const Case cases[] = {
        {"00000101", 5},
        {"11111111", 255},
        {"1", 1},
        {"00000000", 0},
        {"10000000", 128},
        {"1x1", 5}, // a character that is no digit counts 0
        {"2", 2},   // other digits keep their decimal value
        {"100000000000000000000000000000000", 4294967296.0},
    };
    for (const auto& c : cases) {
        const auto value = ConvB2D(c.binary);
        ASSERT_TRUE(value.has_value()) << c.binary;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.binary;
    }
}

TEST(ConvB2D, EmptyGivesNoValueWhichReadsAsZero) {
    EXPECT_FALSE(ConvB2D("").has_value());
    // Empty text gives no value at all, and a caller reading it with value_or(0) gets the same 0
    // as for eight zeros.
    EXPECT_EQ(ConvB2D("").value_or(0.0), ConvB2D("00000000").value_or(-1.0));
}

TEST(ConvB2H, CutsGroupsOfFourFromTheRight) {
    struct Case {
        const char* binary;
        const char* hex;
    };
    // Groups are cut from the right and the text is padded on the left to a multiple of four;
    // "1x1100000000" splits into 1x11, 0000 and 0000, so the first group stays as text and the
    // others become 0 and 0.
    const Case cases[] = {
        {"00001111", "0F"},
        {"10000000", "80"},
        {"101", "5"},
        {"110000000", "180"},
        {"1010", "A"},
        {"", ""},
        {"11111111", "FF"},
        {"1x1100000000", "1x1100"}, // a group that is not binary stays as its four characters
        {"x", "000x"},              // also after it was filled on the left
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvB2H(c.binary), c.hex) << c.binary;
}

TEST(ConvH2B, FourBinaryDigitsPerHexDigit) {
    struct Case {
        const char* hex;
        const char* binary;
    };
    const Case cases[] = {
        {"0f", "00001111"}, {"A1", "10100001"}, {"0", "0000"}, {"", ""}, {"F", "1111"}, {"g", "0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvH2B(c.hex), c.binary) << c.hex;
}

class HexToDecimal : public EveryDesktop {};
INSTANTIATE_TEST_SUITE_P(Desktops, HexToDecimal, everyDesktop(), desktopName);

TEST_P(HexToDecimal, DecimalTextWithoutBlankOrPoint) {
    struct Case {
        const char* hex;
        const char* decimal;
    };
    const Case cases[] = {
        {"0F", "15"},
        {"80", "128"},
        {"00", "0"},
        {"", ""},
        {"ff", "255"},
        {"FFFFFFFF", "4294967295"},
        {"FFFFFFFFFFFFFFFF", "1.84467440737096E+19"}, // past fifteen digits: a point, never a comma
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvH2D(c.hex), c.decimal) << c.hex;
    // Empty hex gives empty decimal text, which leadingNumber reads as 0.
    EXPECT_EQ(leadingNumber(ConvH2D("")), 0);
}

} // namespace
} // namespace tissage
