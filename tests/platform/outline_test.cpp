/*
 * Checks CreerRegionDepuisImage, which turns a picture into a QRegion of every pixel whose colour
 * differs from the top-left pixel, with the last column always left out, while reporting through
 * an OutlineProgress. Pictures are written as rows of characters by pictureOf and read back by
 * membership, so each expected region is the same '#'/'.' grid. RecordingProgress logs every
 * remark and percentage together with the row it came on, so the tests can check the single "Ini.
 * " remark and that each percentage is written once while showing. The last test goes through
 * shapeWindowToPicture and reads the Form's mask.
 */
#include "platform/Form.h"
#include "platform/Outline.h"
#include "platform/PictureBox.h"
#include "tests/platform/OneRowStrips.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstring>
#include <set>

#include <vector>

using namespace tissage;

namespace {

// Key and Plate are only the two colours pictureOf writes; which one acts as the key is decided by
// the pixel at (0,0), so a picture filled with Plate has Plate as its key.
constexpr QRgb Key = qRgb(0, 0, 255);
constexpr QRgb Plate = qRgb(200, 200, 200);

// A picture from rows of characters: '.' the key colour, anything else the plate.
QImage pictureOf(const std::vector<const char*>& rows) {
    // The width comes from rows[0] alone, so rows must be non-empty and every row as long as the
    // first.
    QImage img(static_cast<int>(strlen(rows[0])), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, rows[y][x] == '.' ? Key : Plate);
    return img;
}

// Turns a region back into a grid, '#' for each contained point, so that it can be compared with
// the expected rows as plain strings.
std::vector<std::string> membership(const QRegion& region, QSize size) {
    std::vector<std::string> rows;
    for (int y = 0; y < size.height(); ++y) {
        std::string row;
        for (int x = 0; x < size.width(); ++x)
            row += region.contains(QPoint(x, y)) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Counts isShowing calls and treats call n as row n-1, which holds as long as the outline asks
// once per row.
class RecordingProgress : public OutlineProgress {
public:
    void setRemark(const QString& text) override { remarks.push_back(text); }
    // Row r is shown when r >= showFromRow and r is not in hiddenRows; the counter is mutable
    // because isShowing is const.
    bool isShowing() const override {
        ++rowsAsked;
        return showFromRow >= 0 && rowsAsked > showFromRow && !hiddenRows.count(rowsAsked - 1);
    }
    // Tags each percentage with the row whose isShowing call came just before it.
    void setPercentText(const QString& text) override {
        percents.push_back(text);
        percentRows.push_back(rowsAsked - 1);
    }

    // The default of 0 shows the progress from the first row.
    int showFromRow = 0; // -1: never shown
    std::set<int> hiddenRows;
    mutable int rowsAsked = 0;
    std::vector<QString> remarks;
    std::vector<QString> percents;
    std::vector<int> percentRows; // the row each percentage was written on
};

// ".##.###" becomes ".##.##.": the key at column 3 splits the row into two strips, and the plate
// in the last column is dropped.
TEST(OutlineRegion, StripsSplitAtTheKeyAndNeverTakeTheLastColumn) {
    struct Case {
        const char* what;
        std::vector<const char*> picture;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"key in the middle of a row: two strips", {".##.###", "#######"}, {".##.##.", "######."}},
        {"last column never inside", {".#####", "######"}, {".####.", "#####."}},
        {"key colour only: no region", {"....", "...."}, {"....", "...."}},
        {"one pixel wide: no region", {".", ".", "#"}, {".", ".", "."}},
        {"a run ended by the key", {".#.#.", "..#.."}, {".#.#.", "..#.."}},
    };
    for (const auto& c : cases) {
        RecordingProgress progress;
        const QImage picture = pictureOf(c.picture);
        const QRegion region = CreerRegionDepuisImage(picture, progress);
        EXPECT_EQ(membership(region, picture.size()), c.expected) << c.what;
        // The remark is expected exactly once per call, even when the region comes out empty.
        EXPECT_EQ(progress.remarks, std::vector<QString>{"Ini. "}) << c.what;
    }
}

// (0,0) is '#', so Plate is the key and the '.' pixels become the region; "#..#" gives ".##."
// because the last column is dropped.
TEST(OutlineRegion, KeyIsTheTopLeftPixelWhateverItIs) {
    RecordingProgress progress;
    // Here the "plate" colour sits at (0,0): the blue pixels form the outline.
    const QRegion region = CreerRegionDepuisImage(pictureOf({"#..#", "##.#"}), progress);
    EXPECT_EQ(membership(region, {4, 2}), (std::vector<std::string>{".##.", "..#."}));
}

// The one-pixel-high strips of the picture, united one by one.
QRegion unitedStrips(const QImage& picture) {
    // Adding the strips one by one lets QRegion do its own merging, which gives the reference the
    // outline is compared with.
    QRegion united;
    for (const QRect& strip : oneRowStrips(picture))
        united += strip;
    return united;
}

// Rows with identical runs should merge into one rectangle. ".#.##." twice, then ".####.", gives 2
// rectangles for the first two rows and 1 for the third. In the last case, row 0 cannot join rows
// 2 and 3 because row 1 differs, so there are 3.
TEST(OutlineRegion, RowsWithTheSameRunsShareOneBand) {
    struct Case {
        const char* what;
        std::vector<const char*> picture;
        int rectangles;
    };
    const std::vector<Case> cases = {
        {"equal rows: one rectangle", {".###.", ".###.", ".###."}, 1},
        {"two runs over two rows, then one run", {".#.##.", ".#.##.", ".####."}, 3},
        {"a key row between equal rows", {".##.", "....", ".##."}, 2},
        {"same count of runs, other columns", {".##..", "..##."}, 2},
        {"rows that differ only in the last column", {".##.", ".###"}, 1},
        {"a band that comes back lower down", {".##.", "####", ".##.", ".##."}, 3},
    };
    for (const auto& c : cases) {
        RecordingProgress progress;
        const QImage picture = pictureOf(c.picture);
        const QRegion region = CreerRegionDepuisImage(picture, progress);
        EXPECT_TRUE((region ^ unitedStrips(picture)).isEmpty()) << c.what;
        EXPECT_EQ(region.rectCount(), c.rectangles) << c.what;
    }
}

// The fixed seed makes the picture the same on every run, and (0,0) is forced to Key so that Key
// really is the key.
TEST(OutlineRegion, SameAsAUnionOfStripsOnARandomPicture) {
    QImage picture(97, 41, QImage::Format_RGB32);
    QRandomGenerator random(1234);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.bounded(3) == 0 ? Key : Plate);
    picture.setPixel(0, 0, Key);
    // Every fourth row repeats the one above, so that some bands grow.
    for (int y = 1; y < picture.height(); y += 4)
        std::memcpy(picture.scanLine(y), picture.constScanLine(y - 1), picture.bytesPerLine());
    // Built pixel by pixel, excluding the last column, as an independent check of the membership.
    QRegion expected;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width() - 1; ++x)
            if (picture.pixel(x, y) != Key)
                expected += QRect(x, y, 1, 1);
    RecordingProgress progress;
    const QRegion region = CreerRegionDepuisImage(picture, progress);
    EXPECT_TRUE((region ^ expected).isEmpty());
    EXPECT_EQ(region.boundingRect(), expected.boundingRect());
    // The banded outline is expected to need fewer rectangles than QRegion's own union of the same
    // strips.
    EXPECT_LT(region.rectCount(), unitedStrips(picture).rectCount());
}

TEST(OutlineProgressReport, PercentagesPerRowWhileShowing) {
    // A height of 638 gives a step of 100/637 per row, which is below 1, so all 101 percentages, 0
    // to 100, appear.
    QImage picture(5, 638, QImage::Format_RGB32);
    picture.fill(Plate);
    RecordingProgress progress;
    CreerRegionDepuisImage(picture, progress);
    // Each percentage once, on the row where it first shows: rows 0 to 3 show 0, row 4 shows 1.
    ASSERT_EQ(progress.percents.size(), 101u);
    // Each percentage's row must map to that percentage, and the row before it to one less, so no
    // value is skipped or written twice.
    for (int p = 0; p <= 100; ++p) {
        EXPECT_EQ(progress.percents[p], percentText(p));
        const int row = progress.percentRows[p];
        EXPECT_EQ(outlineRowPercent(row, 638), p);
        EXPECT_TRUE(row == 0 || outlineRowPercent(row - 1, 638) == p - 1) << p;
    }
    EXPECT_EQ(progress.percentRows[1], 4);
    EXPECT_EQ(progress.percentRows.back(), 634); // 99.53 rounds up; the label holds 100 to the end
    // Half to even: row 319 of 637 is 50.08 -> 50; the rows around 0.5 steps go to even.
    EXPECT_EQ(outlineRowPercent(637 / 2, 638), 50);
    EXPECT_EQ(outlineRowPercent(1, 201), 0); // 0.5 -> 0
    EXPECT_EQ(outlineRowPercent(3, 201), 2); // 1.5 -> 2
}

TEST(OutlineProgressReport, NothingButTheRemarkWhileHidden) {
    QImage picture(5, 20, QImage::Format_RGB32);
    picture.fill(Plate);
    RecordingProgress hidden;
    hidden.showFromRow = -1;
    CreerRegionDepuisImage(picture, hidden);
    EXPECT_TRUE(hidden.percents.empty());
    EXPECT_EQ(hidden.remarks, std::vector<QString>{"Ini. "});

    // Shown half-way: the percentage comes from then on, checked row by row.
    RecordingProgress later;
    // Rows 10 to 19 are shown, one percentage each: row 10 is 10/19 of the way, 52.6, so it shows
    // 53.
    later.showFromRow = 10;
    CreerRegionDepuisImage(picture, later);
    ASSERT_EQ(later.percents.size(), 10u);
    EXPECT_EQ(later.percents.front(), percentText(outlineRowPercent(10, 20)));

    // Hidden on a row and shown again: the percentage is written again, changed or not.
    QImage tall(5, 638, QImage::Format_RGB32);
    tall.fill(Plate);
    RecordingProgress interrupted;
    interrupted.hiddenRows = {2};
    CreerRegionDepuisImage(tall, interrupted);
    // Row 1 is still 0 and writes nothing. Row 2 is hidden. Row 3 (3/637, which is 0.47 and rounds
    // to 0) writes " 0 %" again because it is shown anew. Row 4 writes 1.
    EXPECT_EQ(std::vector<int>(interrupted.percentRows.begin(), interrupted.percentRows.begin() + 3),
              (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(interrupted.percents[1], " 0 %");
}

// With a single row, the test expects the one percentage written to be 100, not 0.
TEST(OutlineProgressReport, OnePixelHighPictureGivesOneHundred) {
    RecordingProgress progress;
    const QRegion region = CreerRegionDepuisImage(pictureOf({".##"}), progress);
    EXPECT_EQ(progress.percents, std::vector<QString>{" 100 %"});
    EXPECT_EQ(membership(region, {3, 1}), std::vector<std::string>{".#."});
}

TEST(OutlineWindow, ShapesTheWindowFromItsBoxAndGivesTheUnitBack) {
    const FixedScreen screen(1024, 768);
    Form window(screen);
    // Sizes here are in twips, at 15 per pixel, so the 5-pixel picture later gives a box width of
    // 75.
    window.move(0, 0, 1500, 1500);
    PictureBox box(&window);
    box.move(300, 300, 600, 600);
    box.surface().setBorderStyle(1);
    box.surface().setPicture(pictureOf({".###.", "#####", "..#.."}));
    RecordingProgress progress;
    shapeWindowToPicture(window, box, progress);
    EXPECT_EQ(box.pos(), QPoint(0, 0));
    EXPECT_EQ(box.surface().Width(), 5 * 15);
    EXPECT_EQ(box.surface().ScaleMode(), ScaleTwips);
    // The mask follows the picture from (0,0) and drops its last column: "#####" becomes "####.".
    EXPECT_EQ(membership(window.mask(), {5, 3}), (std::vector<std::string>{".###.", "####.", "..#.."}));

    // A picture of key colour only gives the plain rectangle back.
    box.surface().setPicture(pictureOf({"...", "..."}));
    shapeWindowToPicture(window, box, progress);
    EXPECT_TRUE(window.mask().isEmpty());
}

} // namespace
