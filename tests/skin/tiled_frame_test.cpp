/*
 * Tests the tiled-frame painters against twelve solid fake tiles, each a distinct colour, so a
 * DrawRecorder can tell by colour which tile went where. DessinerCadreTuiles lays a top row, seven
 * middle rows and a bottom band of corners and repeated edges. DessinerFondNote lays the page
 * tiles over that frame and refreshes once. The fixture sizes the target in twips before each
 * test. The tests check positions, overlap order, the scale mode restored afterwards and the error
 * raised when a tile resource is absent.
 */
#include "skin/TiledFrame.h"

#include "SkinTestSupport.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

using test::DrawRecorder;

// Each tile is a solid picture of its real size in a colour of its own.
struct FakeTile {
    int resource;
    int width;
    int height;
    Colour colour;
};
// Top and middle tiles are 30 pixels square, the bottom band tiles 100, and the page tiles 179
// high; the red channel, 1 to 12, is what tells the colours apart.
constexpr FakeTile FakeTiles[] = {
    {tile::TopLeft, 30, 30, RGB(1, 0, 0)},       {tile::Top, 30, 30, RGB(2, 0, 0)},
    {tile::TopRight, 30, 30, RGB(3, 0, 0)},      {tile::Left, 30, 30, RGB(4, 0, 0)},
    {tile::Face, 30, 30, RGB(5, 0, 0)},          {tile::Right, 30, 30, RGB(6, 0, 0)},
    {tile::BottomLeft, 100, 100, RGB(7, 0, 0)},  {tile::Bottom, 100, 100, RGB(8, 0, 0)},
    {tile::BottomRight, 100, 100, RGB(9, 0, 0)}, {tile::PageLeft, 135, 179, RGB(10, 0, 0)},
    {tile::PageMiddle, 100, 179, RGB(11, 0, 0)}, {tile::PageRight, 148, 179, RGB(12, 0, 0)},
};

// Looks up a tile's colour by resource; an unknown resource gives 0.
Colour colourOf(int resource) {
    for (const FakeTile& t : FakeTiles)
        if (t.resource == resource)
            return t.colour;
    return 0;
}

// A registry holding one solid picture, at the table's size, for each tile resource.
PictureRegistry fakeTiles() {
    PictureRegistry registry;
    for (const FakeTile& t : FakeTiles)
        registry.addResource(t.resource, test::solid(t.width, t.height, t.colour));
    return registry;
}

// Gives count points at firstX, firstX + step and so on, all on row y; row(30, 29, 19, 0) ends at
// 30 + 18 * 29 = 552.
std::vector<QPoint> row(int firstX, int step, int count, int y) {
    std::vector<QPoint> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(firstX + i * step, y);
    return points;
}

class TiledFrameTest : public ::testing::Test {
protected:
    FondFenetre etat;
    PictureRegistry images = fakeTiles();
    Surface window;
    // 8835 x 3720 twips is 589 x 248 pixels at 15 twips a pixel.
    void SetUp() override { test::sizeTwips(window, 8835, 3720); }
};

// 8835 x 3720 twips: W = 589, H = 246, the bottom band at 148.
TEST_F(TiledFrameTest, PlacesEveryTileOfTheFrameInOrder) {
    DrawRecorder recorder(window);
    DessinerCadreTuiles(etat, window, images);

    EXPECT_EQ(recorder.placesOf(colourOf(tile::TopLeft)), std::vector<QPoint>{QPoint(0, 0)});
    EXPECT_EQ(recorder.placesOf(colourOf(tile::Top)), row(30, 29, 19, 0)); // 30 .. 552
    // TopRight sits at 589 - 30 = 559, flush with the right edge, so it overlaps the last top tile
    // at 552.
    EXPECT_EQ(recorder.placesOf(colourOf(tile::TopRight)), std::vector<QPoint>{QPoint(559, 0)});

    std::vector<QPoint> left, face, right;
    for (int y = 30; y <= 210; y += 30) { // seven middle rows
        left.emplace_back(0, y);
        // Right edges share the TopRight corner's column 559.
        right.emplace_back(559, y);
        const auto faces = row(30, 30, 18, y); // 30 .. 540
        face.insert(face.end(), faces.begin(), faces.end());
    }
    EXPECT_EQ(recorder.placesOf(colourOf(tile::Left)), left);
    EXPECT_EQ(recorder.placesOf(colourOf(tile::Face)), face);
    EXPECT_EQ(recorder.placesOf(colourOf(tile::Right)), right);

    EXPECT_EQ(recorder.placesOf(colourOf(tile::BottomLeft)), std::vector<QPoint>{QPoint(0, 148)});
    EXPECT_EQ(recorder.placesOf(colourOf(tile::Bottom)), row(30, 29, 16, 148)); // 30 .. 465
    // BottomRight sits at 589 - 100 = 489 and overlaps the last bottom tile at 465.
    EXPECT_EQ(recorder.placesOf(colourOf(tile::BottomRight)), std::vector<QPoint>{QPoint(489, 148)});

    // Nothing else is drawn, and the row order holds: top, middle rows, bottom band.
    EXPECT_EQ(recorder.drawn.size(), 1u + 19 + 1 + 7 * 20 + 1 + 16 + 1);
    // The expected 179 draws are 21 for the top row, 20 per middle row (an edge, 18 faces and an
    // edge) and 18 for the band; each draw is identified by its top-left colour.
    EXPECT_EQ(recorder.drawn.front().topLeft, colourOf(tile::TopLeft));
    EXPECT_EQ(recorder.drawn.back().topLeft, colourOf(tile::BottomRight));
    // The bare frame painter never refreshes the target.
    EXPECT_EQ(recorder.refreshes, 0);
}

TEST_F(TiledFrameTest, LaterTilesCoverEarlierOnes) {
    DessinerCadreTuiles(etat, window, images);
    // The top-right corner covers the last top edge tile; the band covers the last middle row.
    EXPECT_EQ(window.Pixel(559, 5), colourOf(tile::TopRight));
    EXPECT_EQ(window.Pixel(558, 5), colourOf(tile::Top));
    // The middle row at y = 120 reaches row 149, but the band starting at 148 is drawn later and
    // covers it from there down.
    EXPECT_EQ(window.Pixel(20, 147), colourOf(tile::Left));
    EXPECT_EQ(window.Pixel(20, 148), colourOf(tile::BottomLeft));
    // The band is 100 high from 148, so its last pixel row is 247.
    EXPECT_EQ(window.Pixel(588, 247), colourOf(tile::BottomRight));
    EXPECT_EQ(window.Pixel(300, 100), colourOf(tile::Face));
}

TEST_F(TiledFrameTest, NoteBackgroundLaysThePageOverTheFrameAndRefreshes) {
    DrawRecorder recorder(window);
    DessinerFondNote(etat, window, images);

    // The page's left end sits 12 pixels in and 20 down.
    EXPECT_EQ(recorder.placesOf(colourOf(tile::PageLeft)), std::vector<QPoint>{QPoint(12, 20)});
    EXPECT_EQ(recorder.placesOf(colourOf(tile::PageMiddle)), row(130, 29, 12, 20)); // 130 .. 449
    // PageRight at 589 - 12 - 148 = 429 lies over middle tiles that reach x = 548, yet pixel x =
    // 430 shows it, so the right end goes on after the middle tiles.
    EXPECT_EQ(recorder.placesOf(colourOf(tile::PageRight)), std::vector<QPoint>{QPoint(429, 20)});
    EXPECT_EQ(recorder.refreshes, 1);
    EXPECT_EQ(window.Pixel(430, 30), colourOf(tile::PageRight));
}

TEST_F(TiledFrameTest, SmallTargetsGetOnlyCornersAndEdges) {
    test::sizeTwips(window, 59 * 15, 89 * 15); // W = 59, H = 87 (less 30 twips)
    DrawRecorder recorder(window);
    DessinerCadreTuiles(etat, window, images);
    // 59 pixels leave no room between the two 30-pixel corners for a top tile or a face.
    EXPECT_TRUE(recorder.placesOf(colourOf(tile::Top)).empty());
    EXPECT_TRUE(recorder.placesOf(colourOf(tile::Face)).empty());
    // Exactly one middle row fits, at y = 30.
    EXPECT_EQ(recorder.placesOf(colourOf(tile::Left)), std::vector<QPoint>{QPoint(0, 30)});

    test::sizeTwips(window, 200 * 15, 61 * 15); // H = 59: no middle row
    DrawRecorder lower(window);
    DessinerCadreTuiles(etat, window, images);
    EXPECT_TRUE(lower.placesOf(colourOf(tile::Left)).empty());

    test::sizeTwips(window, 259 * 15, 300 * 15); // no middle page tile; the right end covers the left
    DrawRecorder narrow(window);
    DessinerFondNote(etat, window, images);
    EXPECT_TRUE(narrow.placesOf(colourOf(tile::PageMiddle)).empty());
    // PageRight at 259 - 12 - 148 = 99 lands inside the 135-wide PageLeft, which spans 12 to 146,
    // and covers it from x = 99.
    EXPECT_EQ(narrow.placesOf(colourOf(tile::PageRight)), std::vector<QPoint>{QPoint(99, 20)});
    EXPECT_EQ(window.Pixel(100, 30), colourOf(tile::PageRight));
}

TEST_F(TiledFrameTest, TargetIsBackInItsUnitWithTheUnitSaved) {
    DessinerFondNote(etat, window, images);
    // After painting, the target is back in twips and the unit found on entry is kept in the
    // state.
    EXPECT_EQ(window.ScaleMode(), ScaleTwips);
    EXPECT_EQ(etat.AncienScaleMode, ScaleTwips);

    // Starting in pixels shows that the unit is restored as it was found, not forced to twips.
    window.setScaleMode(ScalePixels);
    DessinerCadreTuiles(etat, window, images);
    EXPECT_EQ(window.ScaleMode(), ScalePixels);
    EXPECT_EQ(etat.AncienScaleMode, ScalePixels);
}

TEST_F(TiledFrameTest, MissingTileStopsThePainterWithAResourceError) {
    PictureRegistry partial;
    // Only the top-left corner exists, so the painter fails on the next resource it asks for.
    partial.addResource(tile::TopLeft, test::solid(30, 30, RGB(1, 0, 0)));
    DrawRecorder recorder(window);
    try {
        DessinerCadreTuiles(etat, window, partial);
        FAIL() << "no failure";
    } catch (const PlatformError& e) {
        // Only a PlatformError may escape; any other exception fails the test.
        EXPECT_EQ(e.number(), 326);
        EXPECT_STREQ(e.what(), "Resource with identifier '776' not found");
    }
    EXPECT_EQ(recorder.drawn.size(), 1u); // the corner went on before the failure
    // The scale mode is restored even though the painter left by an exception.
    EXPECT_EQ(window.ScaleMode(), ScaleTwips);
}

} // namespace
} // namespace tissage
