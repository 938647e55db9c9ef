// Pictures that windows are cut to: the key colour at (0, 0) and everywhere outside the
// shape, nowhere inside it, so the outline tracer gives exactly the intended window.
#include "assets/DialogPictures.h"
#include "assets/KeyShape.h"
#include "assets/PictureNames.h"
#include "assets/WindowPictures.h"

#include <QRect>
#include <gtest/gtest.h>

namespace tissage::assets {
namespace {

// The colour that the outline tracer treats as outside the window.
constexpr QRgb Key = pictures::ShapeKey;

// Alpha is forced to full before comparing, so a pixel counts as key by its colour channels alone,
// whatever its alpha.
bool isKey(const QImage& picture, int x, int y) { return (picture.pixel(x, y) | 0xff000000u) == Key; }

// A rectangle in twips at 15 twips per pixel, widened to whole pixels.
QRect twips(int left, int top, int width, int height) {
    // The left and top edges round down and the far edges round up, so any pixel a control partly
    // covers is included. For example, twips(9595, 300, 1190, 515) gives left 9595/15 = 639 and
    // top 20. Its right edge is (9595+1190+14)/15 - 1 = 718 and its bottom edge is (300+515+14)/15
    // - 1 = 54.
    return QRect(QPoint(left / 15, top / 15),
                 QPoint((left + width + 14) / 15 - 1, (top + height + 14) / 15 - 1));
}

// A label for failure messages and the pixel rectangle the control occupies.
struct Control {
    const char* name;
    QRect place;
};

// Where the start-up leaves the main window's controls, buttons grown by the hover lift.
const Control mainControls[] = {
    {"button 0", twips(9595, 300, 1110 + 80, 435 + 80)},
    {"button 1", twips(1740, 8625, 1380 + 80, 435 + 80)},
    {"button 2 (first start)", twips(2455, 8625, 1380 + 80, 435 + 80)},
    {"button 2 (refresh)", twips(3300, 8625, 1380 + 80, 435 + 80)},
    {"button 3", twips(3370, 8625, 1380 + 80, 435 + 80)},
    {"button 4", twips(7170, 7950, 1380 + 80, 435 + 80)},
    {"button 5", twips(5465, 7950, 1380 + 80, 435 + 80)},
    {"button 6", twips(9245, 6450, 1380 + 80, 435 + 80)},
    {"button 7", twips(9245, 7200, 1380 + 80, 435 + 80)},
    {"button 8", twips(8875, 7950, 1650 + 80, 435 + 80)},
    {"button 9", twips(2055, 7950, 1380 + 80, 435 + 80)},
    {"button 10", twips(350, 7950, 1380 + 80, 435 + 80)},
    {"button 11", twips(11025, 1740, 465 + 80, 435 + 80)},
    {"button 12", twips(10965, 300, 540 + 80, 435 + 80)},
    {"button 14", twips(5000, 8625, 1815 + 80, 435 + 80)},
    {"button 16", twips(7065, 8625, 1380 + 80, 435 + 80)},
    {"button 17", twips(3760, 7950, 1380 + 80, 435 + 80)},
    {"button 18", twips(8695, 8625, 1815 + 80, 435 + 80)},
    {"configuration panel", twips(2175, 2150, 4725, 5190)},
    {"diagnostics panel", twips(2220, 3315, 7065, 2940)},
    {"lift-plan display", twips(675, 2160, 7725, 4800)},
    {"lift-plan display, 32 harnesses applied", twips(1290, 2160, 7725, 4800)},
    {"row labels, 32 harnesses applied", twips(9065, 2160, 1005, 4800)},
    {"indicator panel, 32 harnesses applied", twips(1140, 6960, 8025, 855)},
    {"pattern path, above the display", twips(1290, 1905, 5220, 255)},
    {"row labels", twips(9705, 2340, 1005, 4890)},
    {"indicator panel", twips(300, 6960, 8805, 855)},
    {"starting-pick entry", twips(8875, 8505, 1290, 510)},
    {"Picture3", twips(240, 750, 1065, 1425)},
    {"PicTVCentre", twips(10905, 1800, 675, 540)},
    {"move bar", QRect(47, 6, 183, 28)},
    {"information button", twips(8865, 45, 675, 480)},
    {"logo", twips(10690, 8590, 765, 480)},
    {"loom picture", twips(345, 3705, 1260, 1125)},
    {"French flag", twips(315, 8685, 480, 300)},
    {"English flag", twips(975, 8685, 480, 300)},
    {"flag marker", twips(285, 8655, 555 + 660, 375)},
    {"status line", twips(570, 9270, 7695, 255)},
    {"pattern path", twips(1020, 2340, 5220, 255)},
    {"date", twips(7160, 1590, 1020, 255)},
    {"pick count", twips(8190, 1590, 2865, 255)},
    {"version", twips(240, 2175, 1725, 300)},
};

// Each control's rectangle must lie inside the 807 x 638 backdrop and hold no key pixel, so no
// control falls into a part that the traced outline cuts away.
TEST(MainBackdrop, HoldsEveryControlOfTheMainWindow) {
    const QImage backdrop = drawMainBackdrop();
    ASSERT_EQ(backdrop.size(), QSize(807, 638));
    for (const Control& control : mainControls) {
        SCOPED_TRACE(control.name);
        // Checking containment first keeps the pixel loop from reading outside the picture.
        ASSERT_TRUE(backdrop.rect().contains(control.place));
        for (int y = control.place.top(); y <= control.place.bottom(); ++y)
            for (int x = control.place.left(); x <= control.place.right(); ++x)
                ASSERT_FALSE(isKey(backdrop, x, y)) << x << "," << y;
    }
}

// The spool, the loom, the information button and the screen-centre picture stand on the
// backdrop with no box of their own: around what each draws, its pixels are the backdrop's at its place,
// twill and title band alike.
TEST(MainBackdrop, CarriesThePicturesStandingOnItWithoutASeam) {
    const QImage backdrop = drawMainBackdrop();
    // Each entry holds a label, the picture as drawn, and the top-left point where it is placed on
    // the backdrop.
    const struct {
        const char* name;
        QImage picture;
        QPoint place;
    } standing[] = {
        {"spool", drawPicture3(), Picture3Place},
        {"loom picture", drawLoomPicture(), LoomPicturePlace},
        {"information button", drawInfoButton(), InfoButtonPlace},
        {"screen-centre picture", drawScreenCentre(), ScreenCentrePlace},
    };
    // Only the one-pixel ring around each picture is compared with the backdrop pixel at the same
    // place. The inside, where the picture draws its subject, may differ freely.
    for (const auto& s : standing) {
        SCOPED_TRACE(s.name);
        const QRect edge = s.picture.rect();
        int differing = 0;
        for (int y = 0; y < edge.height(); ++y)
            for (int x = 0; x < edge.width(); ++x)
                if (x == 0 || y == 0 || x == edge.width() - 1 || y == edge.height() - 1)
                    differing += s.picture.pixel(x, y) != backdrop.pixel(s.place + QPoint(x, y)) ? 1 : 0;
        // Mismatches are counted and checked once, so a seam gives one failure rather than one per
        // pixel.
        EXPECT_EQ(differing, 0);
    }
}

// The about box shows its picture's first 518 columns: the white banner ends 8 pixels before,
// as the photograph starts 8 pixels in, and the brand's letters end inside the banner with
// white to spare.
TEST(AboutPicture, TheBrandAndItsBannerFitTheAboutBoxPanel) {
    // Converting to RGB32 makes pixel() comparable with qRgb whatever format the picture was drawn
    // in.
    const QImage about = drawAboutPicture().convertToFormat(QImage::Format_RGB32);
    const int bannerEnd = AboutPanelWidth - 8; // the first column after the banner
    // For rows 14 to 91, the column before bannerEnd must be white and every column from bannerEnd
    // to the right edge must be black. The banner's last four columns must also be white, so the
    // brand's ink stops at least four pixels short.
    for (int y = 14; y < 92; ++y) {
        EXPECT_EQ(about.pixel(bannerEnd - 1, y), qRgb(255, 255, 255)) << y;
        for (int x = bannerEnd; x < about.width(); ++x)
            ASSERT_EQ(about.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
        for (int x = bannerEnd - 4; x < bannerEnd; ++x)
            ASSERT_EQ(about.pixel(x, y), qRgb(255, 255, 255)) << "the brand reaches " << x << "," << y;
    }
}

// The last column, 806, must be key on every row. Elsewhere key is allowed only within the four 22
// x 22 corner squares, and the four extreme corners of the 806-wide area must be key.
TEST(MainBackdrop, IsKeyedOnlyInItsRoundedCornersAndLastColumn) {
    const QImage backdrop = drawMainBackdrop();
    EXPECT_TRUE(isKey(backdrop, 0, 0));
    for (int y = 0; y < backdrop.height(); ++y)
        EXPECT_TRUE(isKey(backdrop, 806, y)) << y;
    const int corner = 22;
    for (int y = 0; y < backdrop.height(); ++y)
        for (int x = 0; x < 806; ++x) {
            // A pixel is in a corner when x < 22 or x >= 784, and also y < 22 or y >= 616.
            const bool inCorner = (x < corner || x >= 806 - corner) && (y < corner || y >= 638 - corner);
            if (!inCorner) {
                ASSERT_FALSE(isKey(backdrop, x, y)) << x << "," << y;
            }
        }
    EXPECT_TRUE(isKey(backdrop, 0, 637));
    EXPECT_TRUE(isKey(backdrop, 805, 0));
    EXPECT_TRUE(isKey(backdrop, 805, 637));
}

TEST(WaitPicture, IsThePlateAndTheBandOnTheBlueKey) {
    const QImage wait = drawWaitPicture();
    ASSERT_EQ(wait.size(), QSize(547, 186));
    // The plate covers columns 67 to 479 and rows 0 to 111. The band covers columns 3 to 542 and
    // rows 113 to 185, so row 112 lies between them.
    const QRect plate(67, 0, 413, 112);
    const QRect band(3, 113, 540, 73);
    EXPECT_TRUE(isKey(wait, 0, 0));
    for (int y = 0; y < wait.height(); ++y)
        EXPECT_TRUE(isKey(wait, 546, y)) << y;
    // The union of the box narrowed sideways by the radius and the box narrowed vertically by it.
    // This cross leaves out only the four radius x radius corner squares, where rounding may key
    // pixels.
    auto solidPart = [](const QRect& box, int radius) {
        return QRegion(box.adjusted(radius, 0, -radius, 0)).united(box.adjusted(0, radius, 0, -radius));
    };
    const QRegion surely = solidPart(plate, 14).united(solidPart(band, 8));
    const QRegion maybe = QRegion(plate).united(band);
    // Pixels in the crosses must not be key and pixels outside both rectangles must be key. The
    // corner squares may be either. Column 546 is left out here because it was checked to be key
    // above.
    for (int y = 0; y < wait.height(); ++y)
        for (int x = 0; x < 546; ++x) {
            if (surely.contains(QPoint(x, y))) {
                ASSERT_FALSE(isKey(wait, x, y)) << x << "," << y;
            }
            if (!maybe.contains(QPoint(x, y))) {
                ASSERT_TRUE(isKey(wait, x, y)) << x << "," << y;
            }
        }
    // The two labels' place on the plate stays plain light grey.
    for (int y = 88; y <= 109; ++y)
        for (int x = 290; x <= 464; ++x) {
            // The label area, rows 88 to 109 and columns 290 to 464, must stay light (grey level
            // at least 170) with red and blue within 8 of each other, so nothing dark or strongly
            // tinted is drawn there.
            const QRgb pixel = wait.pixel(x, y);
            ASSERT_GE(qGray(pixel), 170) << x << "," << y;
            ASSERT_LE(std::abs(qRed(pixel) - qBlue(pixel)), 8) << x << "," << y;
        }
}

// Inside means not key. The ellipse must meet column 0 only on rows 39 to 62, column 151 only on
// rows 42 to 59, and the top and bottom rows only on columns 56 to 94.
TEST(BubblePicture, IsAnEllipseTouchingTheEdgesWhereTheWindowsExpectIt) {
    const QImage bubble = drawBubblePicture();
    ASSERT_EQ(bubble.size(), QSize(152, 102));
    auto inside = [&](int x, int y) { return !isKey(bubble, x, y); };
    EXPECT_TRUE(isKey(bubble, 0, 0));
    for (int y = 0; y < 102; ++y) {
        EXPECT_EQ(inside(0, y), y >= 39 && y <= 62) << y;
        EXPECT_EQ(inside(151, y), y >= 42 && y <= 59) << y;
    }
    for (int x = 0; x < 152; ++x) {
        EXPECT_EQ(inside(x, 0), x >= 56 && x <= 94) << x;
        EXPECT_EQ(inside(x, 101), x >= 56 && x <= 94) << x;
    }
    // A dark outline around a sand-coloured inside.
    EXPECT_LT(qGray(bubble.pixel(0, 50)), 80);
    // The pixel at the top centre is on the outline, which must be dark.
    EXPECT_LT(qGray(bubble.pixel(75, 0)), 80);
    // A pixel is averaged only when it and its four neighbours three pixels away are all inside.
    // This keeps the outline and the pixels next to it out of the mean colour.
    long red = 0, green = 0, blue = 0, count = 0;
    for (int y = 10; y < 92; ++y)
        for (int x = 20; x < 132; ++x)
            if (inside(x, y) && inside(x - 3, y) && inside(x + 3, y) && inside(x, y - 3) &&
                inside(x, y + 3)) {
                red += qRed(bubble.pixel(x, y));
                green += qGreen(bubble.pixel(x, y));
                blue += qBlue(bubble.pixel(x, y));
                ++count;
            }
    // A nonzero count is required before the integer divisions below. The averages must then fall
    // within 12 of (198, 183, 145).
    ASSERT_GT(count, 0);
    EXPECT_NEAR(red / count, 198, 12);
    EXPECT_NEAR(green / count, 183, 12);
    EXPECT_NEAR(blue / count, 145, 12);
}

} // namespace
} // namespace tissage::assets

namespace tissage::assets {
namespace {

// In a 6 x 3 picture of the key colour with one other pixel at (1, 1), cut to the rectangle 4 wide
// and 2 high, the pixels outside become key. Inside, (1, 1) keeps its colour and every other
// pixel, key-coloured to begin with, becomes awayFromKey of the key.
TEST(CutToShape, KeysTheOutsideAndMovesKeyColouredInsidePixelsOffTheKey) {
    // A 6 x 3 picture, all of the key colour but one pixel, cut to its left 4 x 2 corner.
    QImage content(6, 3, QImage::Format_RGB32);
    content.fill(pictures::ShapeKey);
    content.setPixel(1, 1, qRgb(10, 20, 30));
    QPainterPath shape;
    shape.addRect(QRectF(0, 0, 4, 2));
    // The mask is built at the picture's own size from the path. The final false leaves the last
    // column to the shape.
    const QImage cut = cutToShape(content, shapeMask(content.size(), shape), pictures::ShapeKey, false);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x < 4 && y < 2;
            const QRgb expected = x == 1 && y == 1 ? qRgb(10, 20, 30)
                                  : inside         ? awayFromKey(pictures::ShapeKey)
                                                   : pictures::ShapeKey;
            EXPECT_EQ(cut.pixel(x, y), expected) << x << "," << y;
        }
    // awayFromKey must differ from the key, or the inside pixels above would be indistinguishable
    // from the outside.
    EXPECT_NE(awayFromKey(pictures::ShapeKey), pictures::ShapeKey);
    // With the last column keyed, a shape reaching the right edge loses that column.
    QPainterPath whole;
    whole.addRect(QRectF(0, 0, 6, 3));
    // The same whole-picture shape with the final flag true forces column 5 to key on every row,
    // while column 4 stays off the key.
    const QImage keyed = cutToShape(content, shapeMask(content.size(), whole), pictures::ShapeKey, true);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(keyed.pixel(5, y), pictures::ShapeKey);
        EXPECT_NE(keyed.pixel(4, y), pictures::ShapeKey);
    }
}

} // namespace
} // namespace tissage::assets
