// The short message window: what its load decides from the status word, its countdown, the
// report protocol of the engine's error window, and which clicks close it.
#include "DialogFixture.h"

#include "engine/Rapport.h"

#include <QSignalSpy>
#include <QTest>

namespace tissage::testing {
namespace {

using MessageWindow = DialogFixture;

TEST_F(MessageWindow, SymbolAndTitleFollowTheStatusWordAtLoad) {
    struct Case {
        std::int16_t etat;
        bool symbol;
        QString title;
        int resource;
    };
    const Case cases[] = {
        {0, false, "Titre", 278},         {1, true, "Titre", 278},        {2, true, "Titre", 278},
        {6, true, "Titre", 278},          {16, true, "Erreur", 278},      {32, true, "Confirmation", 279},
        {48, true, "Avertissement", 280}, {64, true, "Information", 281},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.etat);
        connexe.EtatOperation = c.etat;
        auto& fenetre = windows.FenetreMessageCourt();
        EXPECT_EQ(fenetre.DessinMessage.Visible(), c.symbol);
        EXPECT_EQ(fenetre.LblTitre.Caption(), c.title);
        EXPECT_EQ(fenetre.DessinMessage.Picture(), pictures.resource(c.resource));
        fenetre.Unload();
        // Changing the word while the window is open changes nothing: it is read at load only.
    }
    connexe.EtatOperation = 48;
    auto& fenetre = windows.FenetreMessageCourt();
    connexe.EtatOperation = 0;
    signalerErreur(connexe, windows.erreurs, Vrai, "texte");
    EXPECT_TRUE(fenetre.DessinMessage.Visible());
    EXPECT_EQ(fenetre.DessinMessage.Picture(), pictures.resource(280));
    EXPECT_EQ(fenetre.LblTitre.Caption(), "Erreur"); // the caller's title replaces the kind's
}

TEST_F(MessageWindow, ReportShowsTheTextOnLineTwoUnderTheLanguagesTitle) {
    connexe.EtatOperation = 0;
    signalerErreur(connexe, windows.erreurs, Faux, "L'erreur #  53 a été générée par tissage\r<b>a</b>.wif");
    auto* fenetre = windows.FenetreMessageCourt.ifLoaded();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(fenetre->LblTitre.Caption(), "Error");
    // What follows the carriage return goes on line 3.
    for (int i : {1, 4, 5})
        EXPECT_EQ(fenetre->Ligne(i).Caption(), "") << i;
    EXPECT_EQ(fenetre->Ligne(2).Caption(), "L'erreur #  53 a été générée par tissage");
    EXPECT_EQ(fenetre->Ligne(3).Caption(), "<b>a</b>.wif");
    EXPECT_EQ(connexe.TexteMessage, "L'erreur #  53 a été générée par tissage\r<b>a</b>.wif");
    // Shown as typed, never as markup.
    EXPECT_EQ(fenetre->Ligne(3).textFormat(), Qt::PlainText);
    EXPECT_TRUE(fenetre->Ligne(3).text().contains("<b>a</b>.wif"));
    EXPECT_FALSE(fenetre->Ligne(5).Visible());
    // Centred on the 1024 x 768 screen.
    EXPECT_DOUBLE_EQ(fenetre->Left(), 15360 / 2.0 - 8835 / 2.0);
    EXPECT_DOUBLE_EQ(fenetre->Top(), 11520 / 2.0 - 3720 / 2.0);
}

TEST_F(MessageWindow, UnloadsAtTheFifthTickCountedFromItsLoad) {
    auto& fenetre = windows.FenetreMessageCourt();
    EXPECT_EQ(fenetre.CompteurTicks, 1); // the first tick is at load
    EXPECT_EQ(windows.etatMessageCourt.DureeMessageCourt, 1000);
    EXPECT_EQ(fenetre.Timer1.Interval(), 1000);
    EXPECT_TRUE(fenetre.Timer1.isTicking());
    QSignalSpy unloaded(&fenetre, &Form::unloaded);
    for (int tick = 2; tick <= 4; ++tick)
        fenetre.Timer1.fire();
    EXPECT_EQ(unloaded.count(), 0);
    fenetre.Timer1.fire();
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(fenetre.Timer1.Interval(), 0);
    EXPECT_FALSE(windows.FenetreMessageCourt.IsLoaded());
    // The next message loads it afresh with a new count; the period stays 1000.
    EXPECT_EQ(windows.FenetreMessageCourt().CompteurTicks, 1);
    EXPECT_EQ(windows.etatMessageCourt.DureeMessageCourt, 1000);
}

TEST_F(MessageWindow, SecondReportKeepsTheFirstOnesCountdown) {
    signalerErreur(connexe, windows.erreurs, Vrai, "premier");
    auto* first = windows.FenetreMessageCourt.ifLoaded();
    first->Timer1.fire();
    first->Timer1.fire();
    first->Timer1.fire(); // three seconds later
    signalerErreur(connexe, windows.erreurs, Faux, "second");
    EXPECT_EQ(windows.FenetreMessageCourt.ifLoaded(), first);
    EXPECT_EQ(first->CompteurTicks, 4);
    EXPECT_EQ(first->Ligne(2).Caption(), "second");
    EXPECT_EQ(first->LblTitre.Caption(), "Error");
    first->Timer1.fire(); // one second after the second report
    EXPECT_FALSE(windows.FenetreMessageCourt.IsLoaded());
}

TEST_F(MessageWindow, ClosesByItselfOnTheEventLoop) {
    windows.etatMessageCourt.DureeMessageCourt = 5; // a fast clock for the test
    signalerErreur(connexe, windows.erreurs, Vrai, "texte");
    ASSERT_TRUE(windows.FenetreMessageCourt.IsLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(!windows.FenetreMessageCourt.IsLoaded(), 2000);
}

TEST_F(MessageWindow, BackgroundAndLinesCloseItTitleAndSymbolDoNot) {
    struct Case {
        const char* what;
        std::function<QWidget*(FenetreMessageCourt&)> target;
        QPoint at;
        bool closes;
    };
    const Case cases[] = {
        {"background", [](FenetreMessageCourt& f) -> QWidget* { return &f; }, QPoint(20, 200), true},
        {"line 1", [](FenetreMessageCourt& f) -> QWidget* { return &f.Ligne(1); }, QPoint(5, 5), true},
        {"line 2", [](FenetreMessageCourt& f) -> QWidget* { return &f.Ligne(2); }, QPoint(5, 5), true},
        {"line 4", [](FenetreMessageCourt& f) -> QWidget* { return &f.Ligne(4); }, QPoint(5, 5), true},
        {"title", [](FenetreMessageCourt& f) -> QWidget* { return &f.LblTitre; }, QPoint(5, 5), false},
        {"symbol", [](FenetreMessageCourt& f) -> QWidget* { return &f.DessinMessage; }, QPoint(5, 5), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        connexe.EtatOperation = 1;
        signalerErreur(connexe, windows.erreurs, Vrai, "texte");
        auto& fenetre = windows.FenetreMessageCourt();
        QTest::mouseClick(c.target(fenetre), Qt::LeftButton, {}, c.at);
        EXPECT_EQ(!windows.FenetreMessageCourt.IsLoaded(), c.closes);
        windows.FenetreMessageCourt.Unload();
    }
}

TEST_F(MessageWindow, PaintsTheNoteUnderItsLines) {
    auto& fenetre = windows.FenetreMessageCourt();
    // The note page lies across the top of the skin frame, in its own colour.
    EXPECT_EQ(fenetre.surface().Pixel(300, 100), fromQRgb(NotePage));
    EXPECT_EQ(fenetre.surface().Pixel(0, 0), fromQRgb(pictures.resource(775).pixel(0, 0)));
    EXPECT_EQ(fenetre.MousePointer(), PointerCustom);
}

} // namespace
} // namespace tissage::testing
