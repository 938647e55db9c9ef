#include "platform/PlatformError.h"
#include "platform/TwipsConversion.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace tissage;

namespace {

struct ConversionCase {
    float tppX;
    float tppY;
    std::int16_t first;
    std::int16_t second;
    std::int16_t expectedFirst;
    std::int16_t expectedSecond;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, RoundsEachQuotientHalfToEven) {
    const auto c = GetParam();
    const FixedScreen screen(800, 600, c.tppX, c.tppY);
    std::int16_t first = c.first, second = c.second;
    ConvertirTwipsEnPixels(screen, first, second);
    EXPECT_EQ(first, c.expectedFirst);
    EXPECT_EQ(second, c.expectedSecond);
}

INSTANTIATE_TEST_SUITE_P(Screens, Conversion,
                         ::testing::Values(
                             // A target of 8805 x 855 twips: the painter's height is 855 less 30.
                             ConversionCase{15, 15, 825, 8805, 55, 587},
                             // 192 dots per inch: 7.5 rounds to the factor 8.
                             ConversionCase{7.5f, 7.5f, 80, 16, 10, 2},
                             // Factor 12: 6 -> 0 and 18 -> 2 (halves to even), -6 -> 0.
                             ConversionCase{12, 12, 6, 18, 0, 2}, ConversionCase{12, 12, -6, 30, 0, 2},
                             // Different factors: the first value (a height) uses the horizontal factor.
                             ConversionCase{10, 20, 200, 200, 20, 10}));

TEST(ConversionErrors, ZeroFactorOverflowsAndLeavesTheValue) {
    const FixedScreen screen(800, 600, 0.2f, 0.2f);
    std::int16_t first = 30, second = 45;
    EXPECT_THROW(ConvertirTwipsEnPixels(screen, first, second), PlatformError);
    EXPECT_EQ(first, 30);
}

} // namespace
