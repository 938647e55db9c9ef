/*
 * Pins the engine's small text helpers: reading a leading number, half-even rounding, a checked
 * 16-bit conversion, sign-padded formatting and blank trimming.
 */
#include "engine/Texte.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12", 12},     {"  24", 24},   {"12.5", 12.5}, {"-3=", -3}, {"7=1,2", 7},
        {"TabbyA", 0},  {"", 0},        {"  ", 0},      {".5", 0.5}, {"1,5", 1},
        {"99999", 99999}, {"+4", 4},    {"-", 0},       {"x12", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(12.5), 12);
    EXPECT_EQ(roundHalfEven(13.5), 14);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(2.6), 3);
}

TEST(ToInt16, RefusesWhatDoesNotFit) {
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(-32768), -32768);
    // Rounding happens before the range check, so 32767.4 fits but 32767.5 becomes 32768 and is
    // refused.
    EXPECT_FALSE(toInt16(32767.5).has_value()); // rounds to 32768
    EXPECT_FALSE(toInt16(99999).has_value());
}

TEST(WithLeadingBlank, MarksNonNegativeNumbers) {
    EXPECT_EQ(withLeadingBlank(57), " 57");
    EXPECT_EQ(withLeadingBlank(0), " 0");
    // A blank takes the place a minus sign would hold.
    EXPECT_EQ(withLeadingBlank(-3), "-3");
}

TEST(TrimBlanks, RemovesSpacesOnly) {
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    // Only spaces are trimmed; a tab stays.
    EXPECT_EQ(trimBlanks("\ta "), "\ta");
    EXPECT_EQ(trimBlanks("   "), "");
}

} // namespace
} // namespace tissage
