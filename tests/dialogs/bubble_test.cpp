// The four help bubbles: one window, four layouts; each shaped to the ellipse at every load,
// showing "LblMessage" on a line its caller has not written since.
#include "DialogFixture.h"

#include <QSignalSpy>

namespace tissage::testing {
namespace {

using Bubbles = DialogFixture;

struct Slot {
    const char* name;
    FormSlot<BulleInfo> SecondaryWindows::*slot;
    double left, top;
};
const Slot Slots[] = {
    {"BulleInfoBasGauche", &SecondaryWindows::BulleInfoBasGauche, 6180, 6690},
    {"BulleInfoHautDroit", &SecondaryWindows::BulleInfoHautDroit, 7875, 2295},
    {"BulleInfoHautGauche", &SecondaryWindows::BulleInfoHautGauche, 5610, 2325},
    {"BulleInfoBasDroit", &SecondaryWindows::BulleInfoBasDroit, 5625, 3210},
};

TEST_F(Bubbles, EachIsShapedToTheEllipseAtItsDesignPlace) {
    const QRegion ellipse = expectedOutline(bubblePicture(), 152, 102);
    ASSERT_TRUE(bubblePicture().pixel(151, 50) != KeyBlue); // the ellipse touches the last column
    for (const Slot& s : Slots) {
        SCOPED_TRACE(s.name);
        BulleInfo& bulle = (windows.*s.slot)();
        EXPECT_EQ(bulle.Caption(), s.name);
        EXPECT_TRUE(sameArea(bulle.mask(), ellipse));
        EXPECT_FALSE(bulle.mask().contains(QPoint(151, 50)));
        EXPECT_TRUE(bulle.mask().contains(QPoint(1, 50))); // the lighter blue ring belongs to it
        EXPECT_FALSE(bulle.mask().contains(QPoint(2, 2)));
        EXPECT_FALSE(bulle.isVisible()); // a visibility check loads it hidden
        EXPECT_FALSE(bulle.PicTransparente.Visible());
        EXPECT_DOUBLE_EQ(bulle.Left(), s.left);
        EXPECT_DOUBLE_EQ(bulle.Top(), s.top);
        // The window's own background is the bubble picture.
        EXPECT_EQ(bulle.surface().Pixel(76, 51), fromQRgb(qRgb(198, 183, 145)));
    }
}

TEST_F(Bubbles, AReloadShowsLblMessageOnLinesNotWrittenSince) {
    for (const Slot& s : Slots) {
        SCOPED_TRACE(s.name);
        FormSlot<BulleInfo>& slot = windows.*s.slot;
        for (int i = 1; i <= 6; ++i)
            slot().LBlMessage(i).setCaption(i == 3 ? "Ouvrir" : "");
        slot().Show();
        slot().setTop(1400);
        slot().setLeft(4900);
        // Showing again only brings it forward: no second load.
        BulleInfo* first = &slot();
        slot().Show();
        EXPECT_EQ(&slot(), first);
        EXPECT_EQ(slot().LBlMessage(3).Caption(), "Ouvrir");
        // The close-all procedure unloads it; the next touch loads it afresh.
        if (slot().isVisible())
            slot().Unload();
        ASSERT_FALSE(slot.IsLoaded());
        slot().LBlMessage(2).setCaption("deux");
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(slot().LBlMessage(i).Caption(), i == 2 ? "deux" : "LblMessage") << i;
        EXPECT_DOUBLE_EQ(slot().Left(), s.left);
        EXPECT_FALSE(slot().mask().isEmpty());
        slot.Unload();
    }
}

TEST_F(Bubbles, LinesFollowTheirTables) {
    BulleInfo& bas = windows.BulleInfoBasGauche();
    EXPECT_DOUBLE_EQ(bas.LBlMessage(4).Left(), -30);
    EXPECT_DOUBLE_EQ(bas.LBlMessage(4).Width(), 2355);
    EXPECT_DOUBLE_EQ(bas.LBlMessage(6).Top(), 1140);
    // A long text does not widen a line, but line 1 of the top-left bubble grows to the right.
    bas.LBlMessage(1).setCaption("Une ligne beaucoup trop longue pour la bulle");
    EXPECT_DOUBLE_EQ(bas.LBlMessage(1).Width(), 1305);
    BulleInfo& hautGauche = windows.BulleInfoHautGauche();
    hautGauche.LBlMessage(1).setCaption("Une ligne beaucoup trop longue pour la bulle");
    EXPECT_DOUBLE_EQ(hautGauche.LBlMessage(1).Left(), 675);
    EXPECT_GT(hautGauche.LBlMessage(1).Width(), 1035);
    hautGauche.LBlMessage(1).setCaption("Deplacer");
    EXPECT_LT(hautGauche.LBlMessage(1).Width(), 1305);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(bas.LBlMessage(i).Alignment(), TextAlignment::Centre);
        EXPECT_EQ(bas.LBlMessage(i).ForeColor(), RGB(0, 0, 0));
        EXPECT_EQ(bas.LBlMessage(i).BackStyle(), 0);
    }
}

} // namespace
} // namespace tissage::testing
