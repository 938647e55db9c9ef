/*
 * Tests the colour-table painters DessinerBordureMessage, DessinerPanneauMessage and
 * DessinerFondRemarque, and the refusals of setForeColourFromTable. Each test sizes a Surface in
 * twips over an Untouched background, paints it, then reads pixels back. Most expected colours
 * come from the entries the painter itself wrote in etat.TableCouleurs, read through entryColour,
 * so the tests check where each entry lands rather than fixed values. A few RGB anchors pin the
 * table's contents, and one test checks which entries each painter writes or leaves alone.
 */
#include "skin/ColourTableBackgrounds.h"

#include "SkinTestSupport.h"
#include "platform/PlatformError.h"
#include "skin/ColourText.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

// The colour an entry of the table stands for.
Colour entryColour(const FondFenetre& etat, int entry) {
    // The literal starts empty and ConvertirCouleurTexte leaves it alone on empty text, so an
    // entry no painter wrote makes colourFromLiteral("") throw instead of yielding a colour; at()
    // throws on an index past the table.
    std::string literal;
    ConvertirCouleurTexte(etat.TableCouleurs.at(static_cast<std::size_t>(entry)), literal);
    return colourFromLiteral(literal);
}

// Magenta, a colour none of the painters draw, so a pixel still holding it was not painted.
constexpr Colour Untouched = RGB(255, 0, 255);

class ColourTableTest : public ::testing::Test {
protected:
    FondFenetre etat;
    Surface target;
    // The back colour is set after sizing so every pixel of the new size starts as Untouched.
    void sized(double width, double height) {
        test::sizeTwips(target, width, height);
        target.setBackColor(Untouched);
    }
};

// 10140 x 6120 twips: rings at 15-twip (one-pixel) steps from (0, 0)-(10139, 6119) to
// (300, 300)-(9839, 5819), the fill (315, 315)-(9824, 5804).
TEST_F(ColourTableTest, MessageBorderRingsAndFill) {
    // 10140 x 6120 twips is 676 x 408 pixels; 300 twips of rings is 20 pixels, one ring per entry
    // 1 to 21.
    sized(10140, 6120);
    DessinerBordureMessage(etat, target);
    for (int ring = 1; ring <= 21; ++ring) {
        const Colour c = entryColour(etat, ring);
        // Ring r sits r - 1 pixels in from each edge: ring 1 on column 0 and 675 and row 0 and
        // 407, ring 21 on column 20 and 655.
        const int inset = ring - 1;
        EXPECT_EQ(target.Pixel(inset, 200), c) << ring;
        EXPECT_EQ(target.Pixel(675 - inset, 200), c) << ring;
        EXPECT_EQ(target.Pixel(300, inset), c) << ring;
        EXPECT_EQ(target.Pixel(300, 407 - inset), c) << ring;
    }
    const Colour fill = entryColour(etat, 0);
    // Fixed anchors, so a change to the table's texts fails here even when rings and fill still
    // agree with each other.
    EXPECT_EQ(fill, RGB(220, 226, 222));
    EXPECT_EQ(entryColour(etat, 1), RGB(203, 139, 13));
    EXPECT_EQ(target.Pixel(21, 21), fill);
    EXPECT_EQ(target.Pixel(654, 386), fill);
    // The painter leaves the fill as its foreground colour, with AutoRedraw on and twip scale, for
    // the drawing that follows.
    EXPECT_EQ(target.ForeColor(), fill);
    EXPECT_TRUE(target.AutoRedraw());
    EXPECT_EQ(target.ScaleMode(), ScaleTwips);
}

// The panel's edges are used as given: with (0, 0, Width, Height) the outer ring's right and
// bottom sides fall just outside it.
TEST_F(ColourTableTest, MessagePanelRingsAndFill) {
    // Right edge 3000 is pixel 200, outside the 200-pixel target, so column 199 shows ring 2 and
    // column 198 ring 3; likewise bottom row 99 shows ring 2. The fill starts at pixel 3.
    sized(3000, 1500); // 200 x 100 pixels
    DessinerPanneauMessage(etat, target, 0, 0, 3000, 1500);
    EXPECT_EQ(target.Pixel(0, 50), entryColour(etat, 1));
    EXPECT_EQ(target.Pixel(1, 50), entryColour(etat, 2));
    EXPECT_EQ(target.Pixel(2, 50), entryColour(etat, 3));
    EXPECT_EQ(target.Pixel(199, 50), entryColour(etat, 2));
    EXPECT_EQ(target.Pixel(198, 50), entryColour(etat, 3));
    EXPECT_EQ(target.Pixel(100, 99), entryColour(etat, 2));
    EXPECT_EQ(target.Pixel(3, 3), RGB(220, 226, 222));
    EXPECT_EQ(target.Pixel(197, 97), RGB(220, 226, 222));
    EXPECT_EQ(target.ForeColor(), RGB(220, 226, 222));
}

class RemarkBackgroundTest : public ColourTableTest {
protected:
    PictureRegistry holder;
    void SetUp() override {
        // Each corner piece gets its own solid colour so its pixels show which picture landed
        // where: Top is 2 x 29 pixels, the bottom pieces 8 x 17.
        holder.addNamed(remarkcorner::Top, test::solid(2, 29, RGB(1, 2, 3)));
        holder.addNamed(remarkcorner::BottomLeft, test::solid(8, 17, RGB(4, 5, 6)));
        holder.addNamed(remarkcorner::BottomRight, test::solid(8, 17, RGB(7, 8, 9)));
        sized(8130, 2475); // 542 x 165 pixels
    }
};

TEST_F(RemarkBackgroundTest, HeaderFillFooterCornersAndStrips) {
    DessinerFondRemarque(etat, target, 0, 0, 8130, 2475, holder);
    const int x = 300;
    for (int band = 1; band <= 24; ++band)
        EXPECT_EQ(target.Pixel(x, band - 1), entryColour(etat, band)) << band;
    EXPECT_EQ(entryColour(etat, 1), RGB(203, 139, 13));
    const Colour navy = RGB(0, 16, 33);
    for (int y = 24; y < 145; ++y)
        ASSERT_EQ(target.Pixel(x, y), navy) << y;
    // The footer: 2325 twips is row 155, in entry 42; 15 m twips above and below, entry 42 + m.
    EXPECT_EQ(target.Pixel(x, 155), entryColour(etat, 42));
    for (int m = 1; m <= 9; ++m) {
        EXPECT_EQ(target.Pixel(x, 155 - m), entryColour(etat, 42 + m)) << m;
        EXPECT_EQ(target.Pixel(x, 155 + m), entryColour(etat, 42 + m)) << m;
    }
    EXPECT_EQ(target.Pixel(x, 145), entryColour(etat, 52));
    // The corner pieces.
    EXPECT_EQ(target.Pixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(target.Pixel(541, 28), RGB(1, 2, 3)); // (8100, 0) is column 540
    EXPECT_EQ(target.Pixel(540, 0), RGB(1, 2, 3));
    EXPECT_EQ(target.Pixel(7, 148), RGB(4, 5, 6));   // (0, 2225)
    EXPECT_EQ(target.Pixel(534, 164), RGB(7, 8, 9)); // (8010, 2225)
    // The side strips from 435 (row 29) down to 2190 (row 146).
    const Colour strip = RGB(181, 173, 82);
    EXPECT_EQ(target.Pixel(0, 29), strip);
    EXPECT_EQ(target.Pixel(1, 100), strip);
    EXPECT_EQ(target.Pixel(0, 146), strip);
    EXPECT_NE(target.Pixel(0, 147), strip);
    EXPECT_EQ(target.Pixel(540, 100), strip); // 8100 is column 540, 8115 is 541
    EXPECT_NE(target.Pixel(539, 100), strip);
    EXPECT_EQ(target.Pixel(541, 100), strip);
    EXPECT_EQ(target.ForeColor(), strip);
}

TEST_F(RemarkBackgroundTest, TableEntriesLeftByEachPainter) {
    // A marker text, to show which entries the painters leave alone.
    etat.TableCouleurs[30] = "kept";
    DessinerBordureMessage(etat, target);
    DessinerFondRemarque(etat, target, 0, 0, 8130, 2475, holder);
    // DessinerFondRemarque ran last, so entry 0 holds its navy fill rather than the border's fill.
    EXPECT_EQ(etat.TableCouleurs[0], "0/16\\33");
    EXPECT_EQ(etat.TableCouleurs[21], "24/49\\82");
    EXPECT_EQ(etat.TableCouleurs[30], "kept"); // 25 to 31 are not written
    EXPECT_EQ(etat.TableCouleurs[32], "0/0\\0");
    EXPECT_EQ(etat.TableCouleurs[53], "181/173\\82");
}

// A target taller than the 500 fill boxes keeps its background below the last one.
TEST_F(RemarkBackgroundTest, TallTargetIsFilledOnlyAsFarAsTheFillReaches) {
    sized(3000, 9000);
    DessinerFondRemarque(etat, target, 0, 0, 3000, 9000, holder);
    // 7845 / 15 is row 523, the last filled; row 524 keeps the Untouched background.
    EXPECT_EQ(target.Pixel(100, 7845 / 15), RGB(0, 16, 33));
    EXPECT_EQ(target.Pixel(100, 7845 / 15 + 1), Untouched);
}

TEST_F(RemarkBackgroundTest, FailuresStopThePainter) {
    // Edges out of 16 bits.
    EXPECT_THROW(DessinerFondRemarque(etat, target, 0, 0, 8130, -32700, holder), PlatformError);
    EXPECT_THROW(DessinerFondRemarque(etat, target, 0, 25000, 8130, 2475, holder), PlatformError);
    // A missing corner piece.
    try {
        // An empty registry has no corner pieces; the painter reports error 481.
        DessinerFondRemarque(etat, target, 0, 0, 8130, 2475, PictureRegistry());
        ADD_FAILURE() << "no failure";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.number(), 481);
    }
    EXPECT_THROW(setForeColourFromTable(etat, target, 101), PlatformError);
}

} // namespace
} // namespace tissage
