// The display backgrounds and number strips, checked to the pixel: the display lays its
// 15 x 14 cells over them and its number strip under them.
#include "assets/LiftPlanPictures.h"

#include <gtest/gtest.h>

namespace tissage::assets {
namespace {

constexpr QRgb Black = 0xff000000u;

QRgb at(const QImage& picture, int x, int y) { return picture.pixel(x, y) | 0xff000000u; }

TEST(Fond24, HasAFrameAndTheRuleAtRow304) {
    const QImage fond = drawFond(24);
    ASSERT_EQ(fond.size(), QSize(387, 320));
    for (int x = 0; x < fond.width(); ++x) {
        EXPECT_EQ(at(fond, x, 0), Black) << x;
        EXPECT_EQ(at(fond, x, 319), Black) << x;
        EXPECT_EQ(at(fond, x, 304), Black) << x;
    }
    for (int y = 0; y < fond.height(); ++y) {
        EXPECT_EQ(at(fond, 0, y), Black) << y;
        EXPECT_EQ(at(fond, 386, y), Black) << y;
    }
}

TEST(Fond24, BandsAlternateWhiteAndGreyFromTheLeft) {
    // First white band 64 wide, grey bands 65, later white bands 63.
    struct Band {
        int first, last;
        QRgb colour;
    };
    const Band bands[] = {{1, 64, BandWhite},   {65, 129, BandGrey},   {130, 192, BandWhite},
                          {193, 257, BandGrey}, {258, 320, BandWhite}, {321, 385, BandGrey}};
    const QImage fond = drawFond(24);
    for (const Band& band : bands)
        for (int x = band.first; x <= band.last; ++x)
            for (int y : {1, 3, 150, 303})
                ASSERT_EQ(at(fond, x, y), band.colour) << x << "," << y;
}

// The columns where a row range of a picture holds black ink.
std::vector<int> inkColumns(const QImage& picture, int top, int bottom, int left, int right) {
    std::vector<int> columns;
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (at(picture, x, y) == Black) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST(Fond24, NumbersSitUnderTheirHarnessColumns) {
    const QImage fond = drawFond(24);
    for (int harness = 1; harness <= 24; ++harness) {
        SCOPED_TRACE(harness);
        const int left = harnessColumnLeft(harness);
        const std::vector<int> ink = inkColumns(fond, 305, 318, left, left + 15);
        ASSERT_FALSE(ink.empty());
        // Clear of the neighbouring columns, and centred within a pixel.
        EXPECT_GT(ink.front(), left);
        EXPECT_LT(ink.back(), left + 15);
        EXPECT_LE(std::abs((ink.front() + ink.back()) - (2 * left + 15)), 2);
    }
    // Nothing but the frame and the rule between the strip and the bands.
    for (int x = 1; x < 386; ++x)
        EXPECT_NE(at(fond, x, 305), Black) << x;
}

TEST(Indicateur24, CarriesTheSameNumbersAtTheSamePlacesInAFrame) {
    const QImage fond = drawFond(24);
    const QImage strip = drawIndicateur(24);
    ASSERT_EQ(strip.size(), QSize(387, 16));
    for (int x = 0; x < strip.width(); ++x) {
        EXPECT_EQ(at(strip, x, 0), Black);
        EXPECT_EQ(at(strip, x, 15), Black);
    }
    EXPECT_EQ(at(strip, 0, 7), Black);
    EXPECT_EQ(at(strip, 386, 7), Black);
    // Same glyph pixels, row for row, as the background's strip under the rule.
    const int fondDigitTop = 305 + 3;
    const int stripDigitTop = 1 + 3;
    for (int row = -3; row < 11; ++row)
        for (int x = 1; x < 386; ++x)
            ASSERT_EQ(at(strip, x, stripDigitTop + row) == Black, at(fond, x, fondDigitTop + row) == Black)
                << x << "," << row;
    // White elsewhere.
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 386; ++x)
            if (at(strip, x, y) != Black) {
                ASSERT_EQ(at(strip, x, y), 0xffffffffu) << x << "," << y;
            }
}

TEST(Fond, EveryHarnessCountEndsWithItsFrameAfterItsLastBand) {
    for (int harnesses : {8, 12, 16, 24, 32}) {
        SCOPED_TRACE(harnesses);
        const QImage fond = drawFond(harnesses);
        const int lastColumn = harnessColumnLeft(harnesses) + 15;
        EXPECT_LT(lastColumn, fond.width() - 1);
        EXPECT_EQ(at(fond, fond.width() - 1, 100), Black);
        EXPECT_NE(at(fond, fond.width() - 2, 100), Black);
        EXPECT_FALSE(inkColumns(fond, 305, 318, harnessColumnLeft(harnesses), lastColumn).empty());
        const QImage strip = drawIndicateur(harnesses);
        EXPECT_FALSE(inkColumns(strip, 1, 14, harnessColumnLeft(harnesses), lastColumn).empty());
        EXPECT_LT(lastColumn, strip.width() - 1);
    }
}

} // namespace
} // namespace tissage::assets
