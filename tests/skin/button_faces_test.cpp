/*
 * Checks the light and dark button faces, which are built from tables of pixel tiles and strokes.
 * Compile-time asserts pin the size of each table. Probes on a 92 x 29 pixel button check chosen
 * pixels, colours and offsets after painting. Later tests check that the dark face keeps the
 * background it finds, and that painting after a lift and drop matches a fresh face pixel for
 * pixel.
 */
#include "skin/ButtonFaces.h"

#include "SkinTestSupport.h"
#include "skin/ButtonFaceTiles.h"
#include "skin/LiftShadows.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

using test::grey;

// The tables hold the counts of pixels and strokes the faces are made of.
constexpr int cellCount(const buttonface::Face& face) {
    // Sums columns times rows over the face's tiles. It is constexpr so that the asserts below run
    // at compile time.
    int cells = 0;
    for (const PixelTile& tile : face.tiles)
        cells += tile.columns * tile.rows;
    return cells;
}
// Editing a table so that its counts change stops the build here.
static_assert(cellCount(buttonface::LightFace) == 232 && buttonface::LightFace.strokes.size() == 22);
static_assert(cellCount(buttonface::DarkFace) == 240 && buttonface::DarkFace.strokes.size() == 25);

struct Probe {
    int x;
    int y;
    Colour colour;
};

// A command button of 1380 x 435 twips: a drawing area of 92 x 29 pixels.
class ButtonFaceTest : public ::testing::Test {
protected:
    FondFenetre etat;
    Surface button;
    // 1380 / 15 = 92 and 435 / 15 = 29 pixels at 15 twips per pixel.
    void SetUp() override { test::sizeTwips(button, 1380, 435); }
};

TEST_F(ButtonFaceTest, LightFaceOnANinetyTwoByTwentyNineButton) {
    // The light face does not keep this peach background: BackColor ends as grey(192).
    button.setBackColor(RGB(255, 224, 192));
    std::int16_t left = 123, top = -7;
    DessinerBoutonClair(etat, button, left, top);

    const Probe probes[] = {
        {3, 2, grey(234)},  {2, 24, grey(184)}, {2, 25, grey(131)},
        {91, 0, grey(193)}, {0, 21, grey(168)}, // the left stroke over the tile's 166
        {91, 7, grey(61)},                      // the right stroke over the tile's 74
        {50, 0, grey(182)}, {50, 28, grey(32)}, {45, 14, grey(192)},
    };
    // The commented probes show that strokes are drawn over the tiles, replacing the tile's own
    // grey at that pixel.
    for (const Probe& p : probes)
        EXPECT_EQ(button.Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(button.BackColor(), grey(192));
    EXPECT_EQ(button.ForeColor(), grey(32));
    EXPECT_EQ(left, 123);
    EXPECT_EQ(top, -7);
}

TEST_F(ButtonFaceTest, DarkFaceOnANinetyTwoByTwentyNineButton) {
    button.setBackColor(grey(133));
    DessinerBoutonFonce(etat, button, 0, 0);

    const Probe probes[] = {
        {0, 0, grey(138)},  {1, 23, grey(118)},       {2, 24, grey(135)},
        {2, 25, grey(112)}, {2, 28, RGB(93, 93, 83)}, {91, 28, grey(141)},
        {50, 27, grey(27)}, {50, 28, grey(76)},       {45, 14, grey(133)},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(button.Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(button.ForeColor(), grey(76));
}

TEST_F(ButtonFaceTest, DarkFaceKeepsTheBackgroundItFinds) {
    button.setBackColor(RGB(255, 224, 192));
    // The dark face paints its tiles, with grey(138) at the corner, but leaves the interior pixel
    // and BackColor as found.
    DessinerBoutonFonce(etat, button, 0, 0);
    EXPECT_EQ(button.Pixel(45, 14), RGB(255, 224, 192));
    EXPECT_EQ(button.Pixel(0, 0), grey(138));
    EXPECT_EQ(button.BackColor(), RGB(255, 224, 192));
}

TEST_F(ButtonFaceTest, GivesTheUnitBackAndKeepsItForTheDrop) {
    for (auto paint : {DessinerBoutonClair, DessinerBoutonFonce}) {
        // Resetting AncienScaleMode to 0 before each call shows that painting itself sets it to
        // twips.
        etat.AncienScaleMode = 0;
        paint(etat, button, 0, 0);
        EXPECT_EQ(button.ScaleMode(), ScaleTwips);
        EXPECT_EQ(etat.AncienScaleMode, ScaleTwips);
    }
}

// A lifted button keeps the lift's pen width of 2 after the drop; a face painted on it then
// must still be the face a fresh button gets.
TEST_F(ButtonFaceTest, FaceAfterALiftAndADropEqualsAFreshFace) {
    struct Case {
        void (*paint)(FondFenetre&, Surface&, std::int16_t, std::int16_t);
        void (*lift)(FondFenetre&, Surface&);
        Colour background;
    };
    for (const Case& c : {Case{DessinerBoutonClair, SouleverBoutonClair, grey(192)},
                          Case{DessinerBoutonFonce, SouleverBoutonFonce, grey(133)}}) {
        Surface fresh;
        test::sizeTwips(fresh, 1380, 435);
        fresh.setBackColor(c.background);
        c.paint(etat, fresh, 0, 0);

        button.setBackColor(c.background);
        c.paint(etat, button, 0, 0);
        // BoutonSouleve set to -1 marks the button lifted before the lift draws. The drop then
        // leaves a pen width of 2, which the assert confirms.
        etat.BoutonSouleve = -1;
        c.lift(etat, button);
        dropLiftedButton(etat, button);
        ASSERT_EQ(button.DrawWidth(), 2);
        // The background is set again so that both surfaces are repainted from the same colour;
        // the repaint must restore a pen width of 1 and match the fresh face.
        button.setBackColor(c.background);
        c.paint(etat, button, 0, 0);

        EXPECT_EQ(test::differingPixels(button.image(), fresh.image()), 0);
        EXPECT_EQ(button.DrawWidth(), 1);
    }
}

} // namespace
} // namespace tissage
