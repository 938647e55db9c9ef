/*
 * Tests DessinerVoyant and DessinerVoyantSouleve, which draw a 25-pixel lamp near a button's
 * bottom-right corner. The lamp is an L of CouleurOmbreVoyant, four pixels across and five down,
 * around a 4 x 4 square. The square is placed from the button's width W and height H in pixels.
 * Only the two lamp colours reach the square; any other given colour draws it in the shadow
 * colour. The lifted variant keeps the lamp where it sat before the lift while BoutonSouleve is
 * -1, and draws at pen width 1 whatever pen the lift left.
 */
#include "skin/StatusLamps.h"

#include "SkinTestSupport.h"
#include "skin/LiftShadows.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

constexpr Colour Face = RGB(192, 192, 192);

class LampTest : public ::testing::Test {
protected:
    FondFenetre etat;
    Surface button;
    void SetUp() override {
        // 1380 / 15 = 92 and 435 / 15 = 29 pixels, the W and H the lamp positions are computed
        // from.
        test::sizeTwips(button, 1380, 435); // 92 x 29 pixels
        button.setBackColor(Face);
    }
    // Every pixel of the columns x0..x1 and rows y0..y1 is of the colour.
    void expectArea(int x0, int y0, int x1, int y1, Colour colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                EXPECT_EQ(button.Pixel(x, y), colour) << x << "," << y;
    }
    // For W 92, H 29: shadow row x 83 to 86 at y 17, shadow column x 82 for y 17 to 21, square x
    // 83 to 86 for y 18 to 21; 4 + 5 + 16 = 25 pixels.
    void expectLampAt(int W, int H, Colour square) {
        expectArea(W - 9, H - 12, W - 6, H - 12, CouleurOmbreVoyant);
        expectArea(W - 10, H - 12, W - 10, H - 8, CouleurOmbreVoyant);
        expectArea(W - 9, H - 11, W - 6, H - 8, square);
    }
};

TEST_F(LampTest, LampAtRestChangesExactlyItsTwentyFivePixels) {
    const QImage before = button.image().copy();
    DessinerVoyant(etat, button, CouleurVoyantAllume);
    EXPECT_EQ(test::differingPixels(before, button.image()), 25);
    expectLampAt(92, 29, CouleurVoyantAllume); // grey (83..86, 17) and (82, 17..21)
    EXPECT_EQ(button.Pixel(83, 18), CouleurVoyantAllume);
    EXPECT_EQ(button.ForeColor(), CouleurVoyantAllume);
    EXPECT_EQ(button.ScaleMode(), ScaleTwips);
    // The painter saves the unit it found and gives it back after drawing.
    EXPECT_EQ(etat.AncienScaleMode, ScaleTwips);
}

TEST_F(LampTest, SquareTakesOnlyTheTwoLampColours) {
    const struct {
        Colour given;
        Colour square;
    } cases[] = {{CouleurVoyantAllume, CouleurVoyantAllume},
                 {CouleurVoyantEteint, CouleurVoyantEteint},
                 {RGB(0, 0, 255), CouleurOmbreVoyant}};
    for (const auto& c : cases) {
        DessinerVoyant(etat, button, c.given);
        expectLampAt(92, 29, c.square);
        EXPECT_EQ(button.ForeColor(), c.square);
    }
}

TEST_F(LampTest, LiftedLampStaysAtTheSamePlaceOnTheFace) {
    etat.BoutonSouleve = -1;
    SouleverBoutonClair(etat, button); // 97 x 34 pixels now, pen width 2
    const QImage before = button.image().copy();
    DessinerVoyantSouleve(etat, button, CouleurVoyantEteint);
    // The button is now 97 x 34 pixels, yet the lamp lands at the place computed from 92 x 29.
    expectLampAt(92, 29, CouleurVoyantEteint);
    EXPECT_EQ(test::differingPixels(before, button.image()), 25); // drawn at pen width 1
    EXPECT_EQ(button.DrawWidth(), 1);

    etat.BoutonSouleve = 0; // not lifted as far as the state knows: the unshifted place
    DessinerVoyantSouleve(etat, button, CouleurVoyantAllume);
    // With the flag at 0 the current 97 x 34 size is used: square x 88 to 91 (W - 9 to W - 6), y
    // 23 to 26 (H - 11 to H - 8).
    expectArea(88, 23, 91, 26, CouleurVoyantAllume);
}

TEST_F(LampTest, LampAfterALiftAndADropIsDrawnAtPenWidthOne) {
    etat.BoutonSouleve = -1;
    SouleverBoutonClair(etat, button);
    // The drop leaves the pen at width 2, yet the lamp still changes exactly 25 pixels.
    dropLiftedButton(etat, button);
    button.setBackColor(Face);
    const QImage before = button.image().copy();
    DessinerVoyant(etat, button, CouleurVoyantAllume);
    EXPECT_EQ(test::differingPixels(before, button.image()), 25);
    expectLampAt(92, 29, CouleurVoyantAllume);
}

TEST_F(LampTest, TooSmallButtonIsClippedAndGetsItsUnitBack) {
    // A drawing area too small for the lamp: its boxes fall outside.
    test::sizeTwips(button, 60, 60);
    EXPECT_NO_THROW(DessinerVoyant(etat, button, CouleurVoyantAllume));
    EXPECT_EQ(button.ScaleMode(), ScaleTwips);
}

} // namespace
} // namespace tissage
