/*
 * Exercises Surface, a drawing target measured in twips at 15 per pixel, with a pixel scale mode.
 * The tests cover pen footprints, lines and boxes, rounding from twips to pixels, clipping and
 * overflow, how the back colour, the picture and the drawings lie on each other, text, and
 * observer notices. painted collects every pixel unlike the background and square builds the
 * expected set, so each test compares whole sets of pixels. Coordinates are in pixels after
 * setScaleMode(ScalePixels) and in twips otherwise.
 */
#include "platform/PlatformError.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <utility>
#include <vector>

using namespace tissage;

namespace {

constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Ink = RGB(10, 20, 30);

using Points = std::set<std::pair<int, int>>;

// The pixels that differ from the background.
Points painted(const Surface& s, Colour background = White) {
    Points out;
    for (int y = 0; y < s.image().height(); ++y)
        for (int x = 0; x < s.image().width(); ++x)
            if (s.Pixel(x, y) != background)
                out.insert({x, y});
    return out;
}

Points square(int left, int top, int right, int bottom) {
    Points out;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            out.insert({x, y});
    return out;
}

// A white target of w x h pixels at 15 twips per pixel, switched to pixels.
struct PixelTarget {
    Surface s;
    PixelTarget(int w, int h) {
        s.setWidth(w * 15);
        s.setHeight(h * 15);
        s.setBackColor(White);
        s.setScaleMode(ScalePixels);
    }
};

struct FootprintCase {
    int width;
    // For a pen of width w, left is 10 − w/2 in integer division: widths 1, 2, 3 and 4 give 10, 9,
    // 9 and 8.
    int left; // first covered column/row for a point at 10
};

class Footprint : public ::testing::TestWithParam<FootprintCase> {};

TEST_P(Footprint, PointCoversTheSquareFromHalfTheWidthBefore) {
    const auto c = GetParam();
    PixelTarget t(20, 20);
    t.s.setDrawWidth(c.width);
    t.s.PSet(10, 10, Ink);
    const int last = c.left + c.width - 1;
    EXPECT_EQ(painted(t.s), square(c.left, c.left, last, last));
    EXPECT_EQ(t.s.Pixel(c.left, c.left), Ink);
}

// Each point of the band takes the pen square, so with width 2 the band covers columns 2 to 12 and
// rows 9 to 10.
TEST_P(Footprint, HorizontalBandGrowsUpAndLeft) {
    const auto c = GetParam();
    PixelTarget t(20, 20);
    t.s.setDrawWidth(c.width);
    t.s.Line(3, 10, 12, 10, Ink, LineKind::FilledBox);
    EXPECT_EQ(painted(t.s),
              square(3 - c.width / 2, c.left, 12 - c.width / 2 + c.width - 1, c.left + c.width - 1));
}

INSTANTIATE_TEST_SUITE_P(Widths, Footprint,
                         ::testing::Values(FootprintCase{1, 10}, FootprintCase{2, 9}, FootprintCase{3, 9},
                                           FootprintCase{4, 8}));

// Both end points are always drawn: the diagonal is one pixel per step, and a zero-length line is
// a single pixel.
TEST(SurfaceLines, IncludeBothEndPointsInEitherDirection) {
    struct Case {
        int x1, y1, x2, y2;
        Points expected;
    };
    const std::vector<Case> cases = {
        {2, 3, 6, 3, square(2, 3, 6, 3)}, {6, 3, 2, 3, square(2, 3, 6, 3)},
        {4, 1, 4, 7, square(4, 1, 4, 7)}, {0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {5, 5, 5, 5, {{5, 5}}},
    };
    for (const auto& c : cases) {
        PixelTarget t(10, 10);
        t.s.Line(c.x1, c.y1, c.x2, c.y2, Ink);
        EXPECT_EQ(painted(t.s), c.expected) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    }
}

// Any order of the two corners gives the same one-pixel ring from (2,3) to (8,7).
TEST(SurfaceBoxes, OutlineIncludesBothCornersGivenInEitherOrder) {
    Points ring = square(2, 3, 8, 7);
    for (const auto& p : square(3, 4, 7, 6))
        ring.erase(p);
    const std::vector<std::vector<int>> corners = {{2, 3, 8, 7}, {8, 7, 2, 3}, {2, 7, 8, 3}, {8, 3, 2, 7}};
    for (const auto& c : corners) {
        PixelTarget t(12, 12);
        t.s.setForeColor(Ink);
        t.s.Line(c[0], c[1], c[2], c[3], LineKind::Box);
        EXPECT_EQ(painted(t.s), ring) << c[0] << "," << c[1] << "-" << c[2] << "," << c[3];
    }
}

TEST(SurfaceBoxes, FilledBoxTakesTheLineColourAndLeavesForeColor) {
    PixelTarget t(12, 12);
    t.s.setForeColor(Ink);
    // A colour passed to Line paints only this box; it is not stored as ForeColor.
    t.s.Line(9, 8, 2, 3, RGB(250, 3, 3), LineKind::FilledBox);
    EXPECT_EQ(painted(t.s), square(2, 3, 9, 8));
    EXPECT_EQ(t.s.Pixel(5, 5), RGB(250, 3, 3));
    EXPECT_EQ(t.s.ForeColor(), Ink);
    // With no colour given, ForeColor fills it.
    t.s.Line(0, 0, 1, 1, LineKind::FilledBox);
    EXPECT_EQ(t.s.Pixel(1, 1), Ink);
}

TEST(SurfaceBoxes, PenWidthWidensEveryEdge) {
    PixelTarget t(20, 20);
    t.s.setDrawWidth(2);
    // A pen of 2 covers each edge's own line and the one before it, so the outer ring runs 4 to 10
    // and the hole runs 6 to 8.
    t.s.Line(5, 5, 10, 10, Ink, LineKind::Box);
    // Each edge covers its own line and the one above / to the left.
    Points ring = square(4, 4, 10, 10);
    for (const auto& p : square(6, 6, 8, 8))
        ring.erase(p);
    EXPECT_EQ(painted(t.s), ring);
}

TEST(SurfaceTwips, PositionsFloorAndSizesRoundHalfToEven) {
    Surface s;
    s.setWidth(1460);
    s.setHeight(515);
    EXPECT_EQ(s.Width(), 1460);
    EXPECT_EQ(s.Height(), 515);
    EXPECT_EQ(s.ScaleWidth(), 1460);
    s.setScaleMode(ScalePixels);
    EXPECT_EQ(s.ScaleWidth(), 97);
    EXPECT_EQ(s.ScaleHeight(), 34);
    EXPECT_EQ(s.Width(), 1460); // whatever the unit

    // Sizes round half to even: 22.5 twips is 1.5 pixels and gives 2, 37.5 (2.5) gives 2, 52.5
    // (3.5) gives 4, and 7.4 (0.49) gives 0.
    const std::vector<std::pair<double, int>> sizes = {{22.5, 2}, {37.5, 2}, {52.5, 4}, {7.4, 0}, {1380, 92}};
    for (const auto& [twips, pixels] : sizes) {
        Surface t;
        t.setWidth(twips);
        EXPECT_EQ(t.pixelWidth(), pixels) << twips;
        EXPECT_EQ(t.Width(), twips);
    }
    Surface p;
    p.setWidth(300);
    p.setHeight(300);
    p.setBackColor(White);
    // Positions floor rather than truncate, so 14.99 gives 0 and −1 gives −1; PSet(29, 44) lands
    // on pixel (1,2).
    const std::vector<std::pair<double, int>> positions = {{0, 0},  {14, 0}, {14.99, 0}, {15, 1},
                                                           {29, 1}, {45, 3}, {-1, -1}};
    for (const auto& [twips, pixel] : positions)
        EXPECT_EQ(p.toPixelX(twips), pixel) << twips;
    p.PSet(29, 44, Ink);
    EXPECT_EQ(painted(p), (Points{{1, 2}}));
}

TEST(SurfaceTwips, FullSizeBoxReachesTheLastColumnAndRow) {
    // A ring drawn at (0,0)-(Width-1, Height-1) twips on a 10140 x 6120 target.
    Surface s;
    s.move(0, 0, 10140, 6120);
    s.setBackColor(White);
    s.Line(0, 0, 10139, 6119, Ink, LineKind::Box);
    EXPECT_EQ(s.image().width(), 676);
    EXPECT_EQ(s.image().height(), 408);
    // 10139 twips floors to pixel 675, the last of 676 columns; pixel 674 stays white because the
    // ring is one pixel thick.
    EXPECT_EQ(s.Pixel(675, 200), Ink);
    EXPECT_EQ(s.Pixel(300, 407), Ink);
    EXPECT_EQ(s.Pixel(674, 200), White);
    // Rings 15 twips apart fall on successive pixels: 21 rings, then the fill inside them.
    for (int i = 0; i < 21; ++i)
        s.Line(15 * i, 15 * i, 10139 - 15 * i, 6119 - 15 * i, RGB(i, 0, 0), LineKind::Box);
    // 315 twips is pixel 21, 9824 floors to 654 and 5804 to 386, so the fill stops just inside
    // ring 20.
    s.Line(315, 315, 9824, 5804, RGB(220, 226, 222), LineKind::FilledBox);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(s.Pixel(i, 200), RGB(i, 0, 0)) << i;
        EXPECT_EQ(s.Pixel(675 - i, 200), RGB(i, 0, 0)) << i;
    }
    EXPECT_EQ(s.Pixel(21, 200), RGB(220, 226, 222));
    EXPECT_EQ(s.Pixel(654, 386), RGB(220, 226, 222));
    EXPECT_EQ(s.Pixel(655, 386), RGB(20, 0, 0));
}

TEST(SurfaceWorkedPixels, LiftBandsAtPenTwoFillTheFiveNewRows) {
    // A 1460 x 515 twips button (97 x 34 pixels): bands on rows H-4 .. H at pen 2 leave the rows
    // H-5 .. H-1 in band order, the last band's lower row clipped.
    Surface s;
    s.move(0, 0, 1460, 515);
    s.setBackColor(RGB(192, 192, 192));
    s.setScaleMode(ScalePixels);
    s.setDrawWidth(2);
    const int h = 34, w = 97;
    const int greys[] = {89, 102, 124, 152, 174};
    for (int k = 0; k < 5; ++k) {
        s.setForeColor(RGB(greys[k], greys[k], greys[k]));
        // The band at row h−4+k covers rows h−5+k and h−4+k, and the next band overwrites the
        // lower one. The last band's lower row, 34, lies outside rows 0 to 33.
        s.Line(5, h - 4 + k, w - 5, h - 4 + k, LineKind::FilledBox);
    }
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(s.Pixel(50, h - 5 + k), RGB(greys[k], greys[k], greys[k])) << k;
    EXPECT_EQ(s.Pixel(50, h - 6), RGB(192, 192, 192));
}

TEST(SurfaceWorkedPixels, LampBoxesAtPenOne) {
    Surface s;
    s.move(0, 0, 1380, 435);
    s.setBackColor(RGB(192, 192, 192));
    s.setScaleMode(ScalePixels);
    const int w = static_cast<int>(s.ScaleWidth()), h = static_cast<int>(s.ScaleHeight());
    ASSERT_EQ(w, 92);
    ASSERT_EQ(h, 29);
    s.setForeColor(RGB(85, 85, 85));
    // The first box is row 17, columns 83 to 86; the second is column 82, rows 17 to 21. The green
    // box then covers columns 83 to 86, rows 18 to 21.
    s.Line(w - 9, h - 12, w - 6, h - 12, LineKind::FilledBox);
    s.Line(w - 10, h - 8, w - 10, h - 12, LineKind::FilledBox);
    s.setForeColor(RGB(10, 239, 123));
    s.Line(w - 9, h - 8, w - 6, h - 11, LineKind::FilledBox);
    Points expected = square(83, 17, 86, 21);
    for (const auto& p : square(82, 17, 82, 21))
        expected.insert(p);
    EXPECT_EQ(painted(s, RGB(192, 192, 192)), expected);
    EXPECT_EQ(s.Pixel(82, 21), RGB(85, 85, 85));
    EXPECT_EQ(s.Pixel(86, 18), RGB(10, 239, 123));
}

TEST(SurfaceClipping, DrawingOutsideIsSilent) {
    PixelTarget t(10, 10);
    t.s.setDrawWidth(3);
    EXPECT_NO_THROW(t.s.Line(-50, -50, -20, -40, Ink));
    EXPECT_NO_THROW(t.s.Line(5, 5, 500, 7000, Ink, LineKind::FilledBox));
    // A pen of 3 centred on (10,10) covers 9 to 11, so pixel (9,9) is painted and the rest is
    // clipped. Reading outside the surface gives NoPixel.
    EXPECT_NO_THROW(t.s.PSet(10, 10, Ink));
    EXPECT_NO_THROW(t.s.Line(-3, 4, 30, 4, Ink, LineKind::Box));
    EXPECT_EQ(t.s.Pixel(9, 9), Ink);
    EXPECT_EQ(t.s.Pixel(10, 9), NoPixel);
    EXPECT_EQ(t.s.Pixel(-1, 0), NoPixel);
    // A position beyond any screen is an overflow, not a wrap-around.
    EXPECT_THROW(t.s.PSet(1e12, 0, Ink), PlatformError);
}

TEST(SurfaceState, BackColorErasesAndPenWidthStays) {
    PixelTarget t(10, 10);
    t.s.setDrawWidth(2);
    t.s.Line(0, 0, 9, 9, Ink, LineKind::FilledBox);
    // A new back colour erases every drawing but keeps the pen width.
    t.s.setBackColor(RGB(255, 224, 192));
    EXPECT_TRUE(painted(t.s, RGB(255, 224, 192)).empty());
    EXPECT_EQ(t.s.DrawWidth(), 2);
    // A draw width of 0, a scale mode of 2 and a negative size are all rejected with
    // PlatformError.
    EXPECT_THROW(t.s.setDrawWidth(0), PlatformError);
    EXPECT_THROW(t.s.setScaleMode(2), PlatformError);
    EXPECT_THROW(t.s.setWidth(-15), PlatformError);
}

TEST(SurfaceState, GrowingKeepsDrawingsAndFillsTheNewAreaWithBackColor) {
    PixelTarget t(4, 4);
    t.s.PSet(3, 3, Ink);
    t.s.setWidth(6 * 15);
    EXPECT_EQ(t.s.Pixel(3, 3), Ink);
    EXPECT_EQ(t.s.Pixel(5, 3), White);
    t.s.setWidth(3 * 15);
    // After shrinking to 3 pixels, (3,3) is outside the surface.
    EXPECT_EQ(t.s.Pixel(3, 3), NoPixel);
}

TEST(SurfaceState, ScaleModeChangeKeepsTheTextPosition) {
    Surface s;
    s.move(0, 0, 1500, 1500);
    s.setCurrentX(150);
    s.setCurrentY(300);
    s.setScaleMode(ScalePixels);
    // The position is converted with the unit: 150 / 15 = 10 and 300 / 15 = 20; switching back
    // gives 150 again.
    EXPECT_EQ(s.CurrentX(), 10);
    EXPECT_EQ(s.CurrentY(), 20);
    s.setScaleMode(ScaleTwips);
    EXPECT_EQ(s.CurrentX(), 150);
}

QImage solid(int w, int h, Colour c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQRgb(c));
    return img;
}

TEST(SurfacePictures, AutoSizeTakesThePictureAndBackColorKeepsIt) {
    Surface s;
    s.setBorderStyle(0);
    // With AutoSize, the surface takes the picture's size in twips, 152 × 15.
    s.setAutoSize(true);
    s.setPicture(solid(152, 102, RGB(1, 2, 3)));
    EXPECT_EQ(s.Width(), 152 * 15);
    EXPECT_EQ(s.Height(), 102 * 15);
    s.setScaleMode(ScalePixels);
    EXPECT_EQ(s.ScaleWidth(), 152);
    s.PSet(5, 5, Ink);
    s.setBackColor(White);
    // The new back colour erases the drawing but leaves the picture on top; removing the picture
    // shows the back colour.
    EXPECT_EQ(s.Pixel(5, 5), RGB(1, 2, 3));
    s.setPicture(QImage());
    EXPECT_EQ(s.Pixel(5, 5), White);
    EXPECT_EQ(s.Width(), 152 * 15); // removing the picture keeps the size
}

// A picture larger than the surface at first: growing shows more of it, the back colour
// only where it ends, and the drawings keep their place; a new back colour erases the drawings
// and goes around the picture.
TEST(SurfacePictures, GrowingShowsMoreOfThePictureAndTheBackColourAroundIt) {
    QImage picture(8, 6, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 + x, 80 + y, 120));
    Surface s;
    s.move(0, 0, 6 * 15, 5 * 15);
    s.setBackColor(White);
    s.setPicture(picture);
    s.setScaleMode(ScalePixels);
    s.PSet(5, 4, Ink);
    s.PSet(1, 1, Ink);
    s.setWidth(9 * 15);
    // The surface grows from 6 × 5 to 9 × 7 pixels over an 8 × 6 picture, so column 8 and row 6
    // show White.
    s.setHeight(7 * 15);
    const auto expected = [&](int x, int y, Colour back, bool drawings) {
        if (drawings && ((x == 5 && y == 4) || (x == 1 && y == 1)))
            return Ink;
        return x < picture.width() && y < picture.height() ? fromQRgb(picture.pixel(x, y)) : back;
    };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(s.Pixel(x, y), expected(x, y, White, true)) << "grown, at " << x << "," << y;
    s.setBackColor(RGB(255, 224, 192));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(s.Pixel(x, y), expected(x, y, RGB(255, 224, 192), false))
                << "repainted, at " << x << "," << y;
}

TEST(SurfacePictures, PaintPictureAtItsOwnSizeClipped) {
    PixelTarget t(10, 10);
    // The picture is painted at its own size and clipped at column 9.
    t.s.PaintPicture(solid(4, 3, Ink), 8, 1);
    EXPECT_EQ(painted(t.s), square(8, 1, 9, 3));
    // In twips the corner is floored like any position.
    Surface s;
    s.move(0, 0, 150, 150);
    s.setBackColor(White);
    // 44 twips floors to pixel 2. An empty image throws.
    s.PaintPicture(solid(2, 2, Ink), 44, 0);
    EXPECT_EQ(painted(s), square(2, 0, 3, 1));
    EXPECT_THROW(s.PaintPicture(QImage(), 0, 0), PlatformError);
}

TEST(SurfaceText, PrintIsForeColorWithBlendedEdgesAndMovesDownALine) {
    PixelTarget t(200, 40);
    t.s.setFontName("Arial");
    t.s.setFontSize(10);
    t.s.setFontBold(true);
    t.s.setForeColor(RGB(200, 30, 40));
    t.s.setCurrentX(5);
    t.s.setCurrentY(3);
    t.s.Print("Ouvrir 57 %");
    const Points ink = painted(t.s);
    ASSERT_FALSE(ink.empty());
    int solid = 0;
    for (const auto& [x, y] : ink) {
        // Each edge pixel lies between the text colour and the white under it.
        const Colour pixel = t.s.Pixel(x, y);
        // On a white ground, the blended edges can only be lighter than the text colour, so each
        // channel is at least the text's.
        ASSERT_GE(redOf(pixel), 200) << x << "," << y;
        ASSERT_GE(greenOf(pixel), 30) << x << "," << y;
        ASSERT_GE(blueOf(pixel), 40) << x << "," << y;
        solid += pixel == RGB(200, 30, 40);
        EXPECT_GE(x, 5);
        EXPECT_GE(y, 3);
    }
    EXPECT_GT(solid, 30);
    // After Print, CurrentX goes back to 0 and CurrentY moves down by one text height.
    EXPECT_EQ(t.s.CurrentX(), 0);
    EXPECT_NEAR(t.s.CurrentY(), 3 + t.s.TextHeight("X"), 1e-9);
    EXPECT_GT(t.s.TextWidth("Ouvrir 57 %"), 40);
}

class RecordingObserver : public SurfaceObserver {
public:
    // Keeps the union of every drawn rectangle in pixel coordinates and counts moves and refresh
    // requests.
    void surfaceDrawn(const QRect& r) override { drawn |= r; }
    void surfaceGeometryChanged() override { ++moves; }
    void surfaceRefreshRequested() override { ++refreshes; }
    QRect drawn;
    int moves = 0;
    int refreshes = 0;
};

TEST(SurfaceObserver, ToldOfDrawingsMovesAndRefresh) {
    PixelTarget t(10, 10);
    RecordingObserver o;
    t.s.setObserver(&o);
    t.s.Line(2, 2, 4, 3, Ink, LineKind::FilledBox);
    // The notice covers both corners inclusively, (2,2) to (4,3).
    EXPECT_EQ(o.drawn, QRect(QPoint(2, 2), QPoint(4, 3)));
    t.s.setLeft(30);
    t.s.Refresh();
    EXPECT_EQ(o.moves, 1);
    EXPECT_EQ(o.refreshes, 1);
    // o is destroyed before t, since it was declared after it, so the observer is detached here
    // first.
    t.s.setObserver(nullptr);
}

} // namespace
