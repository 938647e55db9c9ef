// The wait window: its outline, its two labels, and the two ways callers report through it.
#include "DialogFixture.h"

#include "platform/Outline.h"

namespace tissage::testing {
namespace {

using WaitWindow = DialogFixture;

TEST_F(WaitWindow, IsCutToItsPictureWithoutTheBlueAndTheLastColumn) {
    Attente& attente = windows.attente();
    EXPECT_FALSE(attente.isVisible());
    EXPECT_TRUE(sameArea(attente.mask(), expectedOutline(waitPicture(), 547, 186)));
    EXPECT_FALSE(attente.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(attente.mask().contains(QPoint(100, 50)));
    EXPECT_FALSE(attente.mask().contains(QPoint(546, 150))); // last column
    EXPECT_TRUE(attente.mask().contains(QPoint(541, 150)));
    // Centred; its own trace wrote "Ini. " and no percentage.
    EXPECT_DOUBLE_EQ(attente.Left(), 15360 / 2.0 - 8205 / 2.0);
    EXPECT_DOUBLE_EQ(attente.Top(), 11520 / 2.0 - 2790 / 2.0);
    EXPECT_EQ(attente.Remarque.Caption(), "Ini. ");
    EXPECT_EQ(attente.LblPourcent.Caption(), "100");
    EXPECT_EQ(attente.PicTransparente.surface().ScaleMode(), ScaleTwips);
}

TEST_F(WaitWindow, TraceWritesPercentagesOnlyWhileShown) {
    QImage picture = solid(10, 3, KeyBlue);
    picture.setPixel(2, 1, qRgb(1, 1, 1));
    windows.attente().Remarque.setCaption("x");
    CreerRegionDepuisImage(picture, windows.progression); // hidden: no percentage
    EXPECT_EQ(windows.attente().Remarque.Caption(), "Ini. ");
    EXPECT_EQ(windows.attente().LblPourcent.Caption(), "100");
    windows.progression.show();
    EXPECT_TRUE(windows.progression.isVisible());
    CreerRegionDepuisImage(picture, windows.progression);
    EXPECT_EQ(windows.attente().LblPourcent.Caption(), " 100 %");
    windows.progression.hide();
    EXPECT_FALSE(windows.attente().isVisible());
    EXPECT_TRUE(windows.attente.IsLoaded()); // hidden, never unloaded
}

TEST_F(WaitWindow, ParserPercentagesShowAsWritten) {
    for (const char* text : {" 0 %", " 7 %", " 45 %", " 100 %"}) {
        windows.progression.setPercentText(std::string(text));
        EXPECT_EQ(windows.attente().LblPourcent.Caption(), text);
    }
    // A trace of another window loads the wait window hidden and leaves it so.
    EXPECT_FALSE(windows.attente().isVisible());
}

TEST_F(WaitWindow, ABubbleLoadedFirstLoadsTheWaitWindowHidden) {
    ASSERT_FALSE(windows.attente.IsLoaded());
    windows.BulleInfoBasGauche();
    ASSERT_TRUE(windows.attente.IsLoaded());
    EXPECT_FALSE(windows.attente().isVisible());
    EXPECT_EQ(windows.attente().Remarque.Caption(), "Ini. ");
}

} // namespace
} // namespace tissage::testing
