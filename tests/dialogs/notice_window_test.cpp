// The no-lift-plan notice: its text in both languages, the modal show that returns once the
// weaver has closed it, its keys, the OK picture's pressed look and its banner.
#include "DialogFixture.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace tissage::testing {
namespace {

using Notice = DialogFixture;

// Runs the notice; `whileOpen` acts on the shown window from the event loop. Returns whether
// the notice came back (the modal show returned) within the time.
bool runNotice(SecondaryWindows& windows, const std::function<void(FenetreMessage&)>& whileOpen) {
    bool returned = false;
    QTimer::singleShot(0, [&] {
        if (auto* fenetre = windows.FenetreMessage.ifLoaded())
            whileOpen(*fenetre);
    });
    // A guard: a notice left open is closed so that the test can report it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { windows.FenetreMessage.Unload(); });
    guard.start(2000);
    windows.avis.AfficherMessageSansPlanDeLevee();
    returned = guard.isActive();
    return returned;
}

TEST_F(Notice, NamesTheFileInTheWeaversLanguageAndWaits) {
    modele.CheminWif = "/motifs/a<b>.wif";
    for (std::int16_t langue : {Vrai, Faux}) {
        modele.LangueFrancaise = langue;
        QString shown;
        QRgb banner = 0;
        bool focusOnOk = false;
        EXPECT_TRUE(runNotice(windows, [&](FenetreMessage& f) {
            shown = f.Information.text();
            focusOnOk = f.focusWidget() == &f.Picture2;
            banner = f.ImageMessage.Picture().pixel(0, 0);
            QTest::keyClick(&f.Picture2, Qt::Key_Escape);
        }));
        const std::string expected =
            langue == Vrai ? "\r\n Le Fichier : «/motifs/a<b>.wif» n'est pas sauvé\r\n dans le mode Liftplan."
                           : "\r\n This file : /motifs/a<b>.wif\r\n does not have a lift plan.";
        EXPECT_EQ(connexe.TexteMessage, expected);
        // Three plain lines, the first empty; the path as typed.
        EXPECT_EQ(shown, plainLines(QString::fromStdString(expected)));
        EXPECT_EQ(banner, langue == Vrai ? FrenchBanner : EnglishBanner);
        EXPECT_TRUE(focusOnOk); // the OK picture has the focus when the notice opens
        EXPECT_FALSE(windows.FenetreMessage.IsLoaded());
    }
}

TEST_F(Notice, ALongPathWrapsAndTheLabelGrowsToShowIt) {
    const std::string paths[] = {
        "/m/a.wif",
        "/home/tisserande/Mes motifs de tissage/chemins de table et serviettes/Chemin de table a "
        "losanges en huit lames.wif",
    };
    std::vector<double> heights;
    for (const std::string& path : paths) {
        modele.CheminWif = path;
        modele.LangueFrancaise = Vrai;
        double height = 0, needed = 0;
        runNotice(windows, [&](FenetreMessage& f) {
            height = f.Information.Height();
            needed = f.Information.heightForWidth(f.Information.width()) * 15.0;
            f.Picture2_Click();
        });
        EXPECT_GE(height, needed) << path; // every line of the notice shows
        EXPECT_LE(height, 1995 - 240);     // within the panel
        heights.push_back(height);
    }
    EXPECT_GT(heights[1], heights[0]); // the wrapped path takes a fourth line
}

TEST_F(Notice, KeysOnTheOkPictureAndOnThePanel) {
    struct Case {
        const char* what;
        bool onPanel; // the focus moved to the panel with Tab
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const Case cases[] = {
        {"Esc on OK", false, Qt::Key_Escape, {}, true},
        {"Alt+O on OK", false, Qt::Key_O, Qt::AltModifier, true},
        {"Alt+Shift+O", false, Qt::Key_O, Qt::AltModifier | Qt::ShiftModifier, true},
        {"Alt+Ctrl+O", false, Qt::Key_O, Qt::AltModifier | Qt::ControlModifier, true},
        {"Enter on OK", false, Qt::Key_Return, {}, true},
        {"Space on OK", false, Qt::Key_Space, {}, true},
        {"O alone", false, Qt::Key_O, {}, false},
        {"Ctrl+O", false, Qt::Key_O, Qt::ControlModifier, false},
        {"Esc on panel", true, Qt::Key_Escape, {}, true},
        {"Alt+O on panel", true, Qt::Key_O, Qt::AltModifier, true},
        {"Enter on panel", true, Qt::Key_Return, {}, false},
        {"Space on panel", true, Qt::Key_Space, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool closedByKey = false;
        runNotice(windows, [&](FenetreMessage& f) {
            QWidget* target = c.onPanel ? static_cast<QWidget*>(&f.FondInformation) : &f.Picture2;
            QTest::keyClick(target, c.key, c.modifiers);
            closedByKey = !windows.FenetreMessage.IsLoaded();
            windows.FenetreMessage.Unload();
        });
        EXPECT_EQ(closedByKey, c.closes);
    }
}

TEST_F(Notice, OkPictureMovesDownOnceAndBackOnRelease) {
    auto& f = windows.FenetreMessage();
    ASSERT_EQ(f.Picture2.Tag(), "");
    const double left = f.Picture2.Left(), top = f.Picture2.Top();
    QTest::mousePress(&f.Picture2, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.Picture2.Tag(), "Vraie");
    EXPECT_DOUBLE_EQ(f.Picture2.Left(), left + 15);
    EXPECT_DOUBLE_EQ(f.Picture2.Top(), top + 15);
    QTest::mousePress(&f.Picture2, Qt::RightButton, {}, QPoint(5, 5)); // a second press: never further
    EXPECT_DOUBLE_EQ(f.Picture2.Left(), left + 15);
    // Released outside the picture: back in place, and no click.
    QTest::mouseRelease(&f.Picture2, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(f.Picture2.Tag(), "Faux");
    EXPECT_DOUBLE_EQ(f.Picture2.Left(), left);
    EXPECT_DOUBLE_EQ(f.Picture2.Top(), top);
    EXPECT_TRUE(windows.FenetreMessage.IsLoaded());
    QTest::mouseClick(&f.Picture2, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(windows.FenetreMessage.IsLoaded());
}

TEST_F(Notice, LoadCentresPaintsAndCopiesTheLogo) {
    auto& f = windows.FenetreMessage();
    EXPECT_DOUBLE_EQ(f.Left(), 15360 / 2.0 - 10140 / 2.0);
    EXPECT_DOUBLE_EQ(f.Top(), 11520 / 2.0 - 6120 / 2.0);
    EXPECT_EQ(f.LogoVarnelRadozoredeza.Picture().pixel(0, 0), Logo);
    EXPECT_TRUE(f.KeyPreview());
    EXPECT_FALSE(f.ImageMessageFrancais.Visible());
    EXPECT_FALSE(f.ImageMessageAnglais.Visible());
    // The panel painter covered the grey panel and the border painter the window.
    EXPECT_NE(f.FondInformation.surface().Pixel(300, 60), RGB(192, 192, 192));
    EXPECT_NE(f.surface().Pixel(5, 5), f.surface().BackColor());
}

} // namespace
} // namespace tissage::testing
