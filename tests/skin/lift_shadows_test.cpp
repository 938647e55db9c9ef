/*
 * Tests SouleverBoutonClair and SouleverBoutonFonce, which grow a button by 80 twips each way,
 * save its earlier size and scale mode in FondFenetre, and draw a shadow from tile and band
 * tables. dropLiftedButton gives back the size and unit, but only while BoutonSouleve is -1, and
 * then clears it. Static asserts pin the number of set cells and bands in each shadow table. Pixel
 * probes check the painted greys at fixed places, and other tests cover lifting twice, dropping
 * when nothing is lifted, and buttons too small for the shadow.
 */
#include "skin/LiftShadows.h"

#include "SkinTestSupport.h"
#include "skin/LiftShadowTiles.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

using test::grey;

// constexpr so the count runs in static_assert: any edit to the tile tables that changes how many
// cells are set fails the build.
constexpr int cellsSet(const liftshadow::Shadow& shadow) {
    int cells = 0;
    for (const PixelTile& tile : shadow.tiles)
        for (TileCell cell : tile.cells)
            cells += isSet(cell) ? 1 : 0;
    return cells;
}
static_assert(cellsSet(liftshadow::LightShadow) == 176 && liftshadow::LightShadow.bands.size() == 10);
static_assert(cellsSet(liftshadow::DarkShadow) == 126 && liftshadow::DarkShadow.bands.size() == 12);

// One pixel, given in pixels, and the grey level expected there.
struct Probe {
    int x;
    int y;
    int grey;
};

// A command button of 1380 x 435 twips, lifted by the hover handler.
class LiftTest : public ::testing::Test {
protected:
    FondFenetre etat;
    Surface button;
    void SetUp() override {
        test::sizeTwips(button, 1380, 435);
        button.setBackColor(RGB(255, 0, 255));
        // -1 marks the button as lifted; the drop acts only on this value.
        etat.BoutonSouleve = -1;
        etat.IndexBoutonSouleve = 4;
    }
    void expectProbes(std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_EQ(button.Pixel(p.x, p.y), grey(p.grey)) << p.x << "," << p.y;
    }
};

TEST_F(LiftTest, GrowsTheButtonAndSavesWhatTheDropNeeds) {
    SouleverBoutonClair(etat, button);
    EXPECT_EQ(etat.LargeurBoutonOrigine, 1380);
    EXPECT_EQ(etat.HauteurBoutonOrigine, 435);
    // 1460 x 515 twips is 97 x 34 pixels (1460 / 15 = 97.3), five rows and columns more than the
    // 92 x 29 face.
    EXPECT_EQ(button.Width(), 1460);
    EXPECT_EQ(button.Height(), 515);
    EXPECT_EQ(button.ScaleWidth(), 1460); // back in twips
    EXPECT_EQ(etat.AncienScaleMode, ScaleTwips);
    EXPECT_EQ(button.DrawWidth(), 2);
    EXPECT_EQ(button.ForeColor(), grey(174));

    // The drop restores size from LargeurBoutonOrigine and HauteurBoutonOrigine and clears
    // BoutonSouleve.
    dropLiftedButton(etat, button);
    EXPECT_EQ(button.Width(), 1380);
    EXPECT_EQ(button.Height(), 435);
    EXPECT_EQ(etat.BoutonSouleve, 0);
    EXPECT_EQ(button.DrawWidth(), 2); // the drop gives back neither pen nor colour
    EXPECT_EQ(button.ForeColor(), grey(174));
}

// Grown to 1460 x 515 twips: W = 97, H = 34.
TEST_F(LiftTest, LightLiftPicture) {
    SouleverBoutonClair(etat, button);
    expectProbes({{0, 27, 197}, {7, 27, 49}, {89, 0, 153}, {96, 6, 176}, {89, 26, 37}, {96, 33, 192}});
    // The bands at pen width 2 fill exactly the five grown rows and columns.
    expectProbes({{50, 29, 89}, {50, 30, 102}, {50, 31, 124}, {50, 32, 152}, {50, 33, 174}});
    expectProbes({{92, 20, 89}, {93, 20, 102}, {94, 20, 124}, {95, 20, 152}, {96, 20, 174}});
    // The shadow leaves the original face untouched: these pixels keep the magenta background.
    EXPECT_EQ(button.Pixel(50, 27), RGB(255, 0, 255));
    EXPECT_EQ(button.Pixel(90, 20), RGB(255, 0, 255));
}

TEST_F(LiftTest, DarkLiftPicture) {
    SouleverBoutonFonce(etat, button);
    expectProbes({{50, 29, 82},
                  {50, 33, 135}, // bottom bands
                  {92, 20, 82},
                  {96, 20, 135}, // right bands
                  {0, 28, 135},
                  {91, 0, 137},
                  {90, 27, 75},  // top row of the bottom-right tile
                  {96, 27, 135}, // left to right band 11
                  {96, 33, 137}});
    EXPECT_EQ(button.Pixel(50, 28), RGB(255, 0, 255));
    EXPECT_EQ(button.DrawWidth(), 2);
    EXPECT_EQ(button.ForeColor(), grey(135));
}

TEST_F(LiftTest, LiftingTwiceWithoutADropKeepsTheOnceGrownSize) {
    SouleverBoutonFonce(etat, button);
    // The second lift saves 1460 as the original size, so the button grows to 1540 and the drop
    // only returns it to 1460 x 515.
    SouleverBoutonFonce(etat, button);
    EXPECT_EQ(button.Width(), 1540);
    EXPECT_EQ(etat.LargeurBoutonOrigine, 1460);
    dropLiftedButton(etat, button);
    EXPECT_EQ(button.Width(), 1460);
    EXPECT_EQ(button.Height(), 515);
}

// With BoutonSouleve at 0 the saved values are ignored, however they differ from the button.
TEST_F(LiftTest, DropWithNoButtonLiftedChangesNothing) {
    etat.BoutonSouleve = 0;
    etat.LargeurBoutonOrigine = 500;
    etat.HauteurBoutonOrigine = 500;
    etat.AncienScaleMode = ScalePixels;
    dropLiftedButton(etat, button);
    EXPECT_EQ(button.Width(), 1380);
    EXPECT_EQ(button.ScaleMode(), ScaleTwips);
}

// The unit saved at lift time, here pixels, is what the drop restores, even after the scale mode
// was changed in between.
TEST_F(LiftTest, DropGivesBackTheUnitTheLastPainterSaved) {
    button.setScaleMode(ScalePixels);
    SouleverBoutonClair(etat, button);
    EXPECT_EQ(button.ScaleMode(), ScalePixels);
    button.setScaleMode(ScaleTwips);
    dropLiftedButton(etat, button);
    EXPECT_EQ(button.ScaleMode(), ScalePixels);
}

TEST_F(LiftTest, TinyButtonIsClippedNotRefused) {
    // 30 x 30 twips is 2 x 2 pixels, smaller than the shadow's tiles; drawing is clipped and
    // nothing throws.
    test::sizeTwips(button, 30, 30);
    EXPECT_NO_THROW(SouleverBoutonClair(etat, button));
    EXPECT_NO_THROW(SouleverBoutonFonce(etat, button));
}

} // namespace
} // namespace tissage
