#include "skin/Gradient.h"

#include "SkinTestSupport.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

using test::grey;

constexpr Colour Untouched = RGB(255, 0, 255);

class GradientTest : public ::testing::Test {
protected:
    FondFenetre etat;
    Surface target;
    void SetUp() override {
        test::sizeTwips(target, 8565, 5415); // the about box: 571 x 361 pixels
        target.setBackColor(Untouched);
    }
    void colours(int from, int to) {
        etat.CouleurDebutRouge = etat.CouleurDebutVert = etat.CouleurDebutBleu =
            static_cast<std::int16_t>(from);
        etat.CouleurFinRouge = etat.CouleurFinVert = etat.CouleurFinBleu = static_cast<std::int16_t>(to);
    }
};

// Vertical, 255 to 128, in twips: 5016 lines from y 200 to 5215, each from x 200 to 8365,
// 15 lines to a pixel row; the last one stops short of the end colour.
TEST_F(GradientTest, AboutBoxRows) {
    colours(255, 128);
    etat.DegradeVertical = -1;
    DessinerDegrade(etat, target);

    EXPECT_EQ(target.Pixel(100, 12), Untouched);
    EXPECT_EQ(target.Pixel(13, 13), grey(255)); // lines 200..209, the last 254.76
    EXPECT_EQ(target.Pixel(557, 13), grey(255));
    EXPECT_EQ(target.Pixel(12, 13), Untouched);
    EXPECT_EQ(target.Pixel(558, 13), Untouched);
    EXPECT_EQ(target.Pixel(100, 14), grey(254));  // lines 210..224, the last 254.39
    EXPECT_EQ(target.Pixel(100, 347), grey(133)); // lines 5205..5215, the last 132.85
    EXPECT_EQ(target.Pixel(100, 348), Untouched);

    EXPECT_EQ(etat.NombrePas, 5215);
    EXPECT_EQ(etat.IndiceDegrade, 5216);
    EXPECT_EQ(etat.EcartRouge, -127);
    EXPECT_NEAR(etat.RougeCourant, 132.85, 0.01);
    EXPECT_EQ(target.ForeColor(), RGB(0, 0, 0)); // the lines carry their own colour
    EXPECT_EQ(target.ScaleMode(), ScaleTwips);
}

TEST_F(GradientTest, InPixelsTheAboutBoxGetsNoVerticalLine) {
    colours(255, 128);
    etat.DegradeVertical = -1;
    target.setScaleMode(ScalePixels);
    const QImage before = target.image().copy();
    DessinerDegrade(etat, target);
    EXPECT_EQ(test::differingPixels(before, target.image()), 0);
    EXPECT_EQ(etat.NombrePas, 161);
}

TEST_F(GradientTest, OnlyTrueFlagsDrawButEveryCallResetsTheColour) {
    colours(10, 20);
    etat.DegradeVertical = 1; // not -1: off
    etat.RougeCourant = 99;
    etat.EcartRouge = 99;
    const QImage before = target.image().copy();
    DessinerDegrade(etat, target);
    EXPECT_EQ(test::differingPixels(before, target.image()), 0);
    EXPECT_EQ(etat.EcartRouge, 10);
    EXPECT_EQ(etat.RougeCourant, 10);
}

TEST_F(GradientTest, EqualColoursDrawOneColour) {
    colours(77, 77);
    etat.DegradeHorizontal = -1;
    DessinerDegrade(etat, target);
    EXPECT_EQ(target.Pixel(0, 0), grey(77));
    EXPECT_EQ(target.Pixel(570, 360), grey(77));
}

// A later mode starts where the earlier stopped and moves by the whole difference again.
TEST_F(GradientTest, SecondModeGoesOnFromTheFirst) {
    colours(255, 128);
    etat.DegradeVertical = -1;
    etat.DegradeHorizontal = -1;
    DessinerDegrade(etat, target);
    EXPECT_EQ(etat.NombrePas, 8565);
    EXPECT_NEAR(etat.RougeCourant, 132.85 - 127, 0.05);
    EXPECT_EQ(target.Pixel(570, 100), grey(6));
}

TEST_F(GradientTest, DiagonalsInPixels) {
    test::sizeTwips(target, 300 * 15, 400 * 15);
    target.setScaleMode(ScalePixels);
    colours(0, 200);
    etat.DegradeDiagonal2 = -1;
    DessinerDegrade(etat, target);
    EXPECT_EQ(etat.NombrePas, 707);           // sqrt 2 x 500
    EXPECT_EQ(target.Pixel(299, 0), grey(0)); // first line, one step from black
    EXPECT_NE(target.Pixel(150, 150), Untouched);

    etat.DegradeDiagonal2 = 0;
    etat.DegradeDiagonal1 = -1;
    target.setBackColor(Untouched);
    DessinerDegrade(etat, target);
    EXPECT_EQ(etat.IndiceDegrade, 608);
    EXPECT_NE(target.Pixel(200, 200), Untouched);
}

// A diagonal count over 32767 does not fit: the run keeps the count it had, here none.
TEST_F(GradientTest, HugeDiagonalKeepsTheEarlierCountAndNeverFails) {
    test::sizeTwips(target, 25000, 25000);
    colours(0, 255);
    etat.DegradeDiagonal2 = -1;
    etat.NombrePas = 0;
    EXPECT_NO_THROW(DessinerDegrade(etat, target));
    EXPECT_EQ(etat.NombrePas, 0);
    EXPECT_EQ(etat.RougeCourant, 0);

    etat.NombrePas = 3;
    DessinerDegrade(etat, target);
    EXPECT_EQ(etat.NombrePas, 3);
    EXPECT_NEAR(etat.RougeCourant, 255, 0.01);
}

// Colours outside 0 to 255 give lines that cannot be drawn: each is left out.
TEST_F(GradientTest, LinesOfImpossibleColoursAreLeftOut) {
    colours(0, 255);
    etat.CouleurFinRouge = 32767;
    etat.CouleurDebutRouge = -32768; // the difference does not fit 16 bits: kept from before
    etat.EcartRouge = 5000;
    etat.DegradeHorizontal = -1;
    EXPECT_NO_THROW(DessinerDegrade(etat, target));
    EXPECT_EQ(etat.EcartRouge, 5000);
    EXPECT_EQ(target.Pixel(100, 100), Untouched);
}

} // namespace
} // namespace tissage
