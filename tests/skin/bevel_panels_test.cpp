/*
 * Checks the bevel panel painters, which share the Painter signature. Each painter draws on a
 * fresh 4305 x 915 twips Surface, and the test probes pixel colours, pen width and scale mode.
 * Further tests cover clearing the old background, the keep-background flag, titles and the
 * caption state the about button leaves. The fixture's FondFenetre lives for a whole test, so
 * inside a loop each painter sees the state the previous painter left in it.
 */
#include "skin/BevelPanels.h"

#include "SkinTestSupport.h"
#include "skin/BevelStrokes.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

using Painter = void (*)(FondFenetre&, Surface&, std::int16_t, const QString&, Colour);

// The colour every painter is given as background, and what an untouched interior pixel must read.
constexpr Colour Background = RGB(192, 192, 192);
constexpr Colour White = bevel::WhiteRgb;
constexpr Colour Grey = bevel::GreyRgb;
constexpr Colour Black = bevel::BlackRgb;

// A pixel of the drawing area, in pixels, and the colour it must have.
struct Probe {
    int x;
    int y;
    Colour colour;
};

struct PainterCase {
    const char* name;
    Painter paint;
    std::vector<Probe> probes; // after a first call on a fresh target
    // The DrawWidth the surface has after the painter returns.
    int penLeft;               // the pen width the painter leaves
};

// 4305 x 915 twips at 15 twips per pixel: W = 287, H = 59; the outline runs from (1, 1) to
// (286, 58) on a drawing area of 287 x 61 pixels.
const std::vector<PainterCase>& painterCases() {
    // clang-format off
    static const std::vector<PainterCase> cases = {
        {"engraved", DessinerCadreGrave,
         {{100, 0, White}, {100, 2, Grey}, {0, 30, White}, {2, 30, Grey}, {284, 30, White},
          {286, 30, Grey}, {100, 57, White}, {100, 58, Grey}, {100, 60, Background}, {150, 30, Background}},
         2},
        {"sunken", DessinerCadreEnfonce,
         {{100, 1, Black}, {286, 30, Black}, {1, 30, Black}, {100, 58, Black}, {282, 30, White},
          {100, 55, White}, {100, 4, Grey}, {4, 30, Grey}, {100, 30, Background}, {285, 30, Background},
          {100, 57, Background}, {100, 2, Background}},
         4},
        {"about button", DessinerCadreBoutonApropos,
         {{100, 1, Black}, {100, 4, White}, {4, 30, White}, {284, 30, Grey}, {100, 55, Grey},
          {200, 55, Grey}, {100, 30, Background}, {100, 0, Background}},
         2},
        {"well", DessinerCadrePuits,
         {{100, 1, Black}, {286, 30, Black}, {100, 58, Black}, {100, 3, White}, {3, 30, White},
          {282, 30, Grey}, {100, 55, Grey}, {100, 8, Grey}, {6, 30, Grey}, {280, 30, White},
          {100, 52, White}, {100, 30, Background}, {100, 0, Background}},
         2},
        {"double", DessinerCadreDouble,
         {{100, 1, Black}, {100, 5, White}, {4, 30, White}, {100, 10, White}, {10, 30, White},
          {283, 30, Grey}, {100, 55, Grey}, {100, 50, Grey}, {277, 30, Grey}, {100, 30, Background},
          {100, 3, Background}, {100, 0, Background}},
         2},
        {"double, titled", DessinerCadreDoubleTitre,
         {{100, 0, Black}, {100, 1, Black}, {100, 5, White}, {4, 30, White}, {100, 10, White},
          {10, 30, White}, {283, 30, Grey}, {100, 55, Grey}, {100, 50, Grey}, {277, 30, Grey},
          {100, 30, Background}, {100, 3, Background}},
         2},
    };
    // clang-format on
    return cases;
}

// freshPanel gives each case its own surface, while etat persists across the cases of one test.
class BevelTest : public ::testing::Test {
protected:
    FondFenetre etat;
    std::unique_ptr<Surface> freshPanel() {
        auto panel = std::make_unique<Surface>();
        test::sizeTwips(*panel, 4305, 915);
        return panel;
    }
};

TEST_F(BevelTest, StrokesOfEachPanel) {
    for (const PainterCase& c : painterCases()) {
        auto panel = freshPanel();
        // The int16 argument is 200 here; the same drawings are checked whatever value the
        // painters receive.
        c.paint(etat, *panel, 200, "", Background);
        for (const Probe& p : c.probes)
            EXPECT_EQ(panel->Pixel(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
        EXPECT_EQ(panel->DrawWidth(), c.penLeft) << c.name;
        // Each painter leaves the target in twips and records twips in AncienScaleMode.
        EXPECT_EQ(panel->ScaleMode(), ScaleTwips) << c.name;
        EXPECT_EQ(etat.AncienScaleMode, ScaleTwips) << c.name;
    }
}

// The outline takes the pen width the target has: a second call draws it with the width the
// first call left.
TEST_F(BevelTest, SecondCallDrawsTheOutlineWithTheWidthTheFirstLeft) {
    // A pixel just outside the one-pixel outline that only a wider pen covers.
    const struct {
        Painter paint;
        QPoint widerOnly;
    } cases[] = {
        {DessinerCadreEnfonce, {100, 2}}, // pen 4 left by the first call
        {DessinerCadrePuits, {100, 0}},   // pen 2
        {DessinerCadreDouble, {100, 0}},
        {DessinerCadreBoutonApropos, {100, 0}},
    };
    // The same panel is painted twice. The first outline is one pixel wide and leaves widerOnly at
    // background; the second uses the wider pen the first call left (4 for the sunken panel, 2 for
    // the others) and covers it in black.
    for (const auto& c : cases) {
        auto panel = freshPanel();
        c.paint(etat, *panel, 0, "", Background);
        EXPECT_EQ(panel->Pixel(c.widerOnly.x(), c.widerOnly.y()), Background);
        c.paint(etat, *panel, 0, "", Background);
        EXPECT_EQ(panel->Pixel(c.widerOnly.x(), c.widerOnly.y()), Black);
    }
}

TEST_F(BevelTest, EveryPainterErasesWhatWasThere) {
    for (const PainterCase& c : painterCases()) {
        auto panel = freshPanel();
        // A blue picture and a red filled box stand for earlier content. The painter must drop the
        // picture, set BackColor to Background and clear the interior pixel (150, 30).
        panel->setPicture(test::solid(400, 100, RGB(0, 0, 255)));
        panel->Line(0, 0, 4000, 800, RGB(255, 0, 0), LineKind::FilledBox);
        c.paint(etat, *panel, 0, "", Background);
        EXPECT_TRUE(panel->Picture().isNull()) << c.name;
        EXPECT_EQ(panel->BackColor(), Background) << c.name;
        EXPECT_EQ(panel->Pixel(150, 30), Background) << c.name;
    }
}

TEST_F(BevelTest, KeepBackgroundFlagKeepsPictureAndColour) {
    auto panel = freshPanel();
    panel->setPicture(test::solid(400, 100, RGB(0, 0, 255)));
    // Set to -1, the flag's true value, the double panel keeps the picture: the interior pixel
    // stays blue.
    etat.ConserverFondCadre = -1;
    DessinerCadreDouble(etat, *panel, 0, "", Background);
    EXPECT_FALSE(panel->Picture().isNull());
    EXPECT_EQ(panel->Pixel(150, 30), RGB(0, 0, 255));
}

TEST_F(BevelTest, TitlesAreWrittenOnlyByTheTitledPanelsAndOnlyWhenNotBlank) {
    const struct {
        Painter paint;
        bool writesTitle;
    } cases[] = {
        {DessinerCadreGrave, true},   {DessinerCadreEnfonce, false},    {DessinerCadrePuits, true},
        {DessinerCadreDouble, false}, {DessinerCadreDoubleTitre, true},
    };
    // The same painter runs on a blank title of spaces and on a real one. Any differing pixel
    // means the title was written, so a title of only blanks must count as no title.
    for (const auto& c : cases) {
        auto blank = freshPanel();
        c.paint(etat, *blank, 0, "   ", Background);
        auto titled = freshPanel();
        c.paint(etat, *titled, 0, "Diagnostics", Background);
        EXPECT_EQ(test::differingPixels(blank->image(), titled->image()) > 0, c.writesTitle);
        if (c.writesTitle) {
            // Titled painters leave the foreground red.
            EXPECT_EQ(titled->ForeColor(), RGB(255, 0, 0));
        }
    }
}

// The about button stores a shift flag of -1 and a text offset of -200 in etat for the caption
// drawn later. It asks for no refresh, while the titled double panel asks for exactly one.
TEST_F(BevelTest, AboutButtonSetsTheCaptionOffsetsAndRefreshesOnlyTheTitledDouble) {
    auto panel = freshPanel();
    test::DrawRecorder recorder(*panel);
    DessinerCadreBoutonApropos(etat, *panel, 0, "", Background);
    EXPECT_EQ(etat.TexteDecale, -1);
    EXPECT_EQ(etat.DecalageTexteX, -200);
    EXPECT_EQ(recorder.refreshes, 0);
    DessinerCadreDoubleTitre(etat, *panel, 0, "", Background);
    EXPECT_EQ(recorder.refreshes, 1);
}

// The caption is laid out in twips on a target still in pixels: a title, which no caller
// passes, lands far off the button and must not stop the painter.
TEST_F(BevelTest, AboutButtonWithATitleIsClippedNotRefused) {
    auto panel = freshPanel();
    // Painting must finish, still leaving the target in twips, even though the title falls outside
    // the button.
    EXPECT_NO_THROW(DessinerCadreBoutonApropos(etat, *panel, 0, "Sortie", Background));
    EXPECT_EQ(panel->ScaleMode(), ScaleTwips);
}

} // namespace
} // namespace tissage
