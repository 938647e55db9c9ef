// The about box: its place, its scroll, pause and resume with the hand pointer, its links, its
// Exit button by language, and the pointer given back when it closes.
#include "DialogFixture.h"

#include "dialogs/MakerLinks.h"

#include <QTest>
#include <QTimer>

namespace tissage::testing {
namespace {

using AboutBox = DialogFixture;

TEST_F(AboutBox, StandsOverTheMainWindowsDisplayShiftedLeft) {
    anchor = MainWindowAnchor{1200, 3000, 2160, 450};
    FeuilleAPropos& box = windows.FeuilleAPropos();
    EXPECT_DOUBLE_EQ(box.Top(), 1200 + 2160);
    EXPECT_DOUBLE_EQ(box.Left(), 3000 + 450 - 1000);
    EXPECT_DOUBLE_EQ(box.Picture1.Top(), 400);
    EXPECT_DOUBLE_EQ(box.Picture1.Left(), 400);
    EXPECT_DOUBLE_EQ(box.Image2.Width(), 7770);
    EXPECT_DOUBLE_EQ(box.Image2.Left(), 0);
    EXPECT_DOUBLE_EQ(box.picTexte.Width(), 4710);
    EXPECT_EQ(box.IntervalleTexte, 200);
    EXPECT_FALSE(box.tmrTexte.Enabled());
    EXPECT_EQ(box.tmrDepart.Interval(), 1);
    EXPECT_EQ(peintre.DecalageTexteX, -50);
    EXPECT_EQ(peintre.TexteDecale, Vrai);
}

TEST_F(AboutBox, ScrollSequenceResetsAfter42TicksThenEvery41) {
    FeuilleAPropos& box = windows.FeuilleAPropos();
    ASSERT_DOUBLE_EQ(box.picTexte.Top(), 30);
    std::vector<double> tops;
    for (int tick = 1; tick <= 42 + 41; ++tick) {
        box.tmrTexte.fire();
        tops.push_back(box.picTexte.Top());
    }
    EXPECT_DOUBLE_EQ(tops[0], -30);
    EXPECT_DOUBLE_EQ(tops[39], -2370);
    EXPECT_DOUBLE_EQ(tops[40], -2430);
    EXPECT_DOUBLE_EQ(tops[41], 0); // tick 42
    EXPECT_DOUBLE_EQ(tops[81], -2400);
    EXPECT_DOUBLE_EQ(tops[82], 0); // tick 83
}

TEST_F(AboutBox, StartTimerEnablesTheScrollWhichKeepsItsRhythm) {
    FeuilleAPropos& box = windows.FeuilleAPropos();
    box.tmrDepart.fire();
    EXPECT_TRUE(box.tmrTexte.Enabled());
    EXPECT_TRUE(box.tmrTexte.isTicking());
    const int countdowns = box.tmrTexte.countdownsStarted();
    box.tmrDepart.fire();
    box.tmrDepart.fire();
    EXPECT_EQ(box.tmrTexte.countdownsStarted(), countdowns);
    // On the event loop the text moves up.
    QTRY_VERIFY_WITH_TIMEOUT(box.picTexte.Top() < 30, 2000);
}

TEST_F(AboutBox, PauseAndResumeTable) {
    FeuilleAPropos& box = windows.FeuilleAPropos();
    struct Case {
        const char* what;
        std::function<QWidget*()> over;
        bool paused; // after the move, starting from a running scroll
        bool changes;
    };
    const Case cases[] = {
        {"version line", [&] { return box.Label1(0); }, false, false},
        {"firm line", [&] { return box.Label1(2); }, true, true},
        {"brand line", [&] { return box.Label1(3); }, true, true},
        {"web line", [&] { return box.Label1(4); }, true, true},
        {"mail line", [&] { return box.Label1(5); }, true, true},
        {"frame", [&] { return &box; }, false, true},
        {"picture", [&] { return &box.Image2; }, false, true},
        {"panel", [&] { return &box.Picture1; }, false, true},
        {"viewport", [&] { return &box.Picture2; }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool startPaused : {false, true}) {
            // From a running scroll and from a paused one.
            if (startPaused)
                box.Label1_MouseMove(4);
            else
                box.resumeScroll();
            moveOver(c.over());
            const bool paused = c.changes ? c.paused : startPaused;
            EXPECT_EQ(box.tmrTexte.Interval(), paused ? 0 : 200) << startPaused;
            EXPECT_EQ(pointeur.MousePointer(), paused ? PointerCustom : PointerDefault) << startPaused;
        }
    }
    // While paused the start timer keeps enabling the scroll, which still does not tick.
    box.Label1_MouseMove(2);
    box.tmrDepart.fire();
    EXPECT_TRUE(box.tmrTexte.Enabled());
    EXPECT_FALSE(box.tmrTexte.isTicking());
    // Black text area beside the lines: no handler, the pause stays.
    box.Label1_MouseMove(5);
    moveOver(&box.picTexte, QPoint(300, 2));
    EXPECT_EQ(box.tmrTexte.Interval(), 0);
}

TEST_F(AboutBox, LinkLinesOpenTheWebPageAndANewMail) {
    FeuilleAPropos& box = windows.FeuilleAPropos();
    box.Label1_MouseMove(4);
    for (int index : {0, 2, 3, 4, 5})
        QTest::mouseClick(box.Label1(index), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(opener.opened,
              (QStringList{links::LoomMakerWebPage, "mailto:info@example.com?Subject=V%C3%A9lo"}));
    EXPECT_EQ(box.Label1(4)->Caption(), links::LoomMakerWebCaption);
    EXPECT_EQ(box.Label1(5)->Caption(), links::LoomMakerMail);
    EXPECT_EQ(box.Label1(4)->ForeColor(), RGB(0, 0, 255));
    // The box stays open and paused.
    EXPECT_TRUE(windows.FeuilleAPropos.IsLoaded());
    EXPECT_EQ(box.tmrTexte.Interval(), 0);
    EXPECT_EQ(box.Label1(1), nullptr);
}

TEST_F(AboutBox, ExitCaptionFollowsTheLanguage) {
    // Black caption pixels on the button: "Sortie" is wider than "Exit".
    auto captionSpan = [&](std::int16_t langue) {
        modele.LangueFrancaise = langue;
        FeuilleAPropos& box = windows.FeuilleAPropos();
        const QImage& image = box.BoutonFin.surface().image();
        int first = image.width(), last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(0, 0, 0) && y > 3 && y < image.height() - 4 && x > 3 &&
                    x < image.width() - 4) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        box.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return last - first;
    };
    const int sortie = captionSpan(Vrai), exit = captionSpan(Faux), other = captionSpan(1);
    EXPECT_GT(exit, 10);
    EXPECT_GT(sortie, exit);
    EXPECT_EQ(other, exit); // only -1 is French
}

TEST_F(AboutBox, ExitButtonPressedLookAndClosing) {
    FeuilleAPropos& box = windows.FeuilleAPropos();
    const double left = box.BoutonFin.Left(), top = box.BoutonFin.Top();
    QTest::mousePress(&box.BoutonFin, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_DOUBLE_EQ(box.BoutonFin.Left(), left + 15);
    EXPECT_DOUBLE_EQ(box.BoutonFin.Top(), top + 15);
    EXPECT_TRUE(boutonEnfonce.BoutonEnfonce());
    QTest::mouseRelease(&box.BoutonFin, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_DOUBLE_EQ(box.BoutonFin.Left(), left);
    EXPECT_FALSE(windows.FeuilleAPropos.IsLoaded()); // the click that followed
    // The picture closes it too.
    QTest::mouseClick(&windows.FeuilleAPropos().Image2, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(windows.FeuilleAPropos.IsLoaded());
}

TEST_F(AboutBox, HandPointerNeverOutlivesTheBox) {
    FeuilleAPropos& box = windows.FeuilleAPropos();
    box.Label1_MouseMove(4);
    ASSERT_EQ(pointeur.MousePointer(), PointerCustom);
    QTimer::singleShot(0, [&] { QTest::mouseClick(&box.Image2, Qt::LeftButton, {}, QPoint(20, 20)); });
    box.ShowModal(); // returns once the box is unloaded
    EXPECT_FALSE(windows.FeuilleAPropos.IsLoaded());
    EXPECT_EQ(pointeur.MousePointer(), PointerDefault);
}

TEST_F(AboutBox, PaintsBevelGradientAndButton) {
    FeuilleAPropos& box = windows.FeuilleAPropos();
    const Surface& s = box.surface();
    // The gradient runs from white towards grey down the window, inside the bevel.
    const Colour high = s.Pixel(285, 12), low = s.Pixel(285, 355);
    EXPECT_GT(redOf(high), redOf(low));
    EXPECT_EQ(redOf(high), greenOf(high));
    // The picture lies on the panel from its top-left corner.
    EXPECT_EQ(box.Image2.Picture().pixel(0, 0), AboutPicture);
    EXPECT_EQ(box.BoutonFin.surface().Pixel(2, 20) != NoPixel, true);
}

} // namespace
} // namespace tissage::testing
