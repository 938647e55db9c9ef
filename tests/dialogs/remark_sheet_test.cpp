// The remark sheet: what its load takes from the caller's variables, its outline and place,
// and each way it closes.
#include "DialogFixture.h"

#include <QTest>
#include <QTimer>

namespace tissage::testing {
namespace {

struct RemarkSheet : DialogFixture {
    // The save command's protocol: fill, set the heading (which loads), show modally.
    FeuilleRemarque& loadWith(std::int16_t lines, std::int64_t duree) {
        for (int k = 1; k <= 8; ++k)
            windows.remarque.LignesRemarque[static_cast<std::size_t>(k)] = QString("ligne %1").arg(k);
        windows.remarque.NombreLignesRemarque = lines;
        windows.remarque.DureeRemarque = duree;
        windows.FeuilleRemarque().EnteteRemarque.setCaption("Enregistrer le projet");
        return windows.FeuilleRemarque();
    }
};

TEST_F(RemarkSheet, PeriodTable) {
    struct Case {
        std::int64_t duree; // ten-thousandths of a second
        int period;
        std::int64_t dureeAfter;
    };
    const Case cases[] = {
        {0, 1000, 10000},     // 0 counts as one second, and the variable says so afterwards
        {60000, 6000, 60000}, // the save command's six seconds
        {25000, 2500, 25000}, // 2.5 s
        {5, 0, 5},            // 0.5 ms: half to even, 0: the timer does not run
        {15, 2, 15},          // 1.5 ms: 2
        {655350, 65535, 655350},
        {1000000, 65535, 1000000}, // beyond what a timer takes: held at the longest
        {-20000, 0, -20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duree);
        FeuilleRemarque& sheet = loadWith(6, c.duree);
        EXPECT_EQ(sheet.Timer1.Interval(), c.period);
        EXPECT_EQ(sheet.Timer1.isTicking(), c.period > 0);
        EXPECT_EQ(windows.remarque.DureeRemarque, c.dureeAfter);
        sheet.Unload();
    }
}

TEST_F(RemarkSheet, VisibleLinesAndTheirTexts) {
    struct Case {
        std::int16_t asked;
        int shown;
    };
    for (const Case c : {Case{0, 0}, Case{4, 4}, Case{6, 6}, Case{8, 8}, Case{9, 8}, Case{-3, 0}}) {
        SCOPED_TRACE(c.asked);
        FeuilleRemarque& sheet = loadWith(c.asked, 60000);
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(sheet.LblRemarque(k).Visible(), k <= c.shown) << k;
            EXPECT_EQ(sheet.LblRemarque(k).Caption(), QString("ligne %1").arg(k)) << k; // hidden ones too
        }
        EXPECT_EQ(sheet.EnteteRemarque.Caption(), "Enregistrer le projet");
        EXPECT_EQ(windows.remarque.NombreLignesRemarque, c.asked); // the caller's variable is kept
        sheet.Unload();
    }
}

TEST_F(RemarkSheet, OutlineIsAllButTheTopRowAndPlaceIsLeftOfCentre) {
    FeuilleRemarque& sheet = loadWith(6, 60000);
    const QRegion inWindow = sheet.mask() & QRegion(0, 0, 541, 103);
    EXPECT_TRUE(sameArea(inWindow, QRegion(0, 1, 541, 102)));
    EXPECT_DOUBLE_EQ(sheet.Left(), (15360 - 8115) / 2.0 - 500);
    EXPECT_DOUBLE_EQ(sheet.Top(), 7900);
    EXPECT_EQ(sheet.Picture2.surface().ScaleMode(), ScaleTwips);
    // The trace left the wait window loaded and hidden.
    EXPECT_TRUE(windows.attente.IsLoaded());
    EXPECT_FALSE(windows.attente().isVisible());
    // Pixels of the painted sheet: the header's gold top row, white heading letters below.
    EXPECT_EQ(sheet.Picture2.surface().Pixel(100, 0), fromQRgb(Gold));
    sheet.Unload();

    FixedScreen small(800, 600);
    SecondaryWindows other{DialogEnvironment{
        small, pictures, peintre, modele, connexe, pointeur, opener, boutonEnfonce, {}, {}}};
    other.FeuilleRemarque().EnteteRemarque.setCaption("x");
    EXPECT_DOUBLE_EQ(other.FeuilleRemarque().Left(), (12000 - 8115) / 2.0 - 500);
    EXPECT_DOUBLE_EQ(other.FeuilleRemarque().Top(), 7900);
    other.FeuilleRemarque.Unload();
}

TEST_F(RemarkSheet, ClosesOnAClickAKeyOrItsTimer) {
    struct Case {
        const char* what;
        std::function<void(FeuilleRemarque&)> act;
    };
    const Case cases[] = {
        {"heading", [](FeuilleRemarque& s) { QTest::mouseClick(&s.EnteteRemarque, Qt::LeftButton); }},
        {"line 1", [](FeuilleRemarque& s) { QTest::mouseClick(&s.LblRemarque(1), Qt::LeftButton); }},
        {"line 4", [](FeuilleRemarque& s) { QTest::mouseClick(&s.LblRemarque(4), Qt::LeftButton); }},
        {"sheet",
         [](FeuilleRemarque& s) { QTest::mouseClick(&s.Picture2, Qt::LeftButton, {}, QPoint(530, 90)); }},
        {"key on the sheet", [](FeuilleRemarque& s) { QTest::keyClick(&s.Picture2, Qt::Key_A); }},
        {"key on the window", [](FeuilleRemarque& s) { QTest::keyClick(&s, Qt::Key_Escape); }},
        {"timer", [](FeuilleRemarque&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The timer case runs on a 20 ms display time; the others would wait 60 s.
        const bool byTimer = std::string(c.what) == "timer";
        FeuilleRemarque& sheet = loadWith(6, byTimer ? 200 : 600000);
        QTimer::singleShot(0, [&] {
            if (windows.FeuilleRemarque.IsLoaded())
                c.act(sheet);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] { windows.FeuilleRemarque.Unload(); });
        guard.start(3000);
        sheet.ShowModal();
        EXPECT_TRUE(guard.isActive()) << "closed only by the guard";
        EXPECT_FALSE(windows.FeuilleRemarque.IsLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace tissage::testing
