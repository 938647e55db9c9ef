// The frame tiles overlap and repeat when they are laid, so their seams and runs must
// agree pixel for pixel; the mirrored pieces are exact mirrors.
#include "assets/HolderPictures.h"
#include "assets/NotePage.h"
#include "assets/SkinTiles.h"

#include <gtest/gtest.h>

namespace tissage::assets {
namespace {

// One-pixel-wide and one-pixel-high copies, so two seams can be compared with QImage equality.
QImage column(const QImage& picture, int x) { return picture.copy(x, 0, 1, picture.height()); }
QImage row(const QImage& picture, int y) { return picture.copy(0, y, picture.width(), 1); }

// True when every row is a single colour, which is what a tile repeated along its rows must be.
bool rowsAreUniform(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 1; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, y))
                return false;
    return true;
}

TEST(SkinTiles, RunsAreOfOneColourAlongTheirLength) {
    EXPECT_TRUE(rowsAreUniform(drawFrameTop()));
    // A 90-degree turn makes the left piece's columns into rows, so this proves each column is one
    // colour from top to bottom.
    EXPECT_TRUE(rowsAreUniform(drawFrameLeft().transformed(QTransform().rotate(90))));
    EXPECT_TRUE(rowsAreUniform(drawFrameBottom()));
    EXPECT_TRUE(rowsAreUniform(drawNotePageMiddle()));
    // The first 30 x 30 pixels of the face must all be (189, 189, 189).
    const QImage face = drawFrameFace();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(face.pixel(x, y), qRgb(189, 189, 189));
}

TEST(SkinTiles, MirroredPiecesAreExactMirrors) {
    // Each right-hand piece must equal its left-hand counterpart flipped horizontally, pixel for
    // pixel and at the same size.
    EXPECT_EQ(drawFrameTopRight(), drawFrameTopLeft().mirrored(true, false));
    EXPECT_EQ(drawFrameRight(), drawFrameLeft().mirrored(true, false));
    EXPECT_EQ(drawFrameBottomRight(), drawFrameBottomLeft().mirrored(true, false));
    EXPECT_EQ(drawImageBasDroitOngletNoir(), drawImageBasOngletNoir().mirrored(true, false));
}

TEST(SkinTiles, CornersMeetTheirEdgesWithoutASeam) {
    // Where a corner meets an edge tile, the corner's boundary column or row must equal the edge's
    // first one. For the bottom-left corner, only the first 30 pixels of its top row are compared
    // with the left edge's row.
    EXPECT_EQ(column(drawFrameTopLeft(), 29), column(drawFrameTop(), 0));
    EXPECT_EQ(row(drawFrameTopLeft(), 29), row(drawFrameLeft(), 0));
    EXPECT_EQ(column(drawFrameBottomLeft(), 99), column(drawFrameBottom(), 0));
    EXPECT_EQ(row(drawFrameBottomLeft(), 0).copy(0, 0, 30, 1), row(drawFrameLeft(), 0));
}

TEST(SkinTiles, GroovesAndBandHaveTheirGreys) {
    auto darkest = [](const QImage& picture) {
        int least = 255;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                least = std::min(least, qGray(picture.pixel(x, y)));
        return least;
    };
    // The darkest grey level found anywhere in each tile, the top's groove at 16 and the left's at
    // 49.
    EXPECT_EQ(darkest(drawFrameTop()), 16);
    EXPECT_EQ(darkest(drawFrameLeft()), 49);
    const QImage band = drawFrameBottom();
    // Down column 50 of the bottom band, the light row is (222, 222, 222), row 70 is (140, 140,
    // 140) and row 99 is darker than grey level 100.
    EXPECT_EQ(band.pixel(50, BandLightRow), qRgb(222, 222, 222));
    EXPECT_EQ(band.pixel(50, 70), qRgb(140, 140, 140));
    EXPECT_LT(qGray(band.pixel(50, 99)), 100);
    // Outside the rounded corners, the grey behind the frame.
    EXPECT_EQ(drawFrameBottomLeft().pixel(0, 99), qRgb(192, 192, 192));
    EXPECT_EQ(drawFrameTopLeft().pixel(0, 0), qRgb(192, 192, 192));
}

TEST(NotePage, EndsJoinTheMiddlePieceAndCarryTheRuledLines) {
    const QImage left = drawNotePageLeft();
    const QImage middle = drawNotePageMiddle();
    const QImage right = drawNotePageRight();
    // The first middle piece starts 118 pixels into the left end; the right end covers the last one.
    EXPECT_EQ(column(left, 117), column(middle, 0));
    // The right end's first column must also match the middle's first column.
    EXPECT_EQ(column(right, 0), column(middle, 0));
    // Because the middle's rows are uniform (checked above), its first column stands for whole
    // rows, so this counts ruled rows. At least 5 are required.
    int ruled = 0;
    for (int y = 0; y < middle.height(); ++y)
        ruled += middle.pixel(0, y) == RuledLine;
    EXPECT_GE(ruled, 5);
}

// Row 0 is gold in both columns and no other row is gold. The two columns agree on rows 0 to 27
// and differ on row 28, and row 27 is brighter than row 2. The bottom corner is background grey at
// (0, 16), not at (7, 0), and holds no gold anywhere.
TEST(RemarkCorners, OnlyTheTopRowIsGold) {
    const QImage top = drawImageHautOngletNoir();
    EXPECT_EQ(top.pixel(0, 0), RemarkGold);
    EXPECT_EQ(top.pixel(1, 0), RemarkGold);
    for (int y = 1; y < top.height(); ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_NE(top.pixel(x, y), RemarkGold) << x << "," << y;
    for (int y = 0; y < 28; ++y)
        EXPECT_EQ(top.pixel(0, y), top.pixel(1, y)) << y;
    EXPECT_NE(top.pixel(0, 28), top.pixel(1, 28));
    // Brightening toward the bottom.
    EXPECT_LT(qGray(top.pixel(0, 2)), qGray(top.pixel(0, 27)));
    const QImage corner = drawImageBasOngletNoir();
    EXPECT_EQ(corner.pixel(0, 16), qRgb(192, 192, 192));
    EXPECT_NE(corner.pixel(7, 0), qRgb(192, 192, 192));
    for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x < corner.width(); ++x)
            EXPECT_NE(corner.pixel(x, y), RemarkGold);
}

} // namespace
} // namespace tissage::assets
