// The start-up of the main window, the refresh and the info button, on the whole program.

#include "assets/PictureNames.h"
#include "tests/app/ProgramFixture.h"

#include "assets/BakedPictureData.h"
#include "assets/RegisterPictures.h"

#include <gtest/gtest.h>

#include <set>

namespace tissage::testing_app {
namespace {

// Adds to ProgramFixture two snapshots of which controls are shown and a helper that closes the
// about box once it appears; the tests call start() before using any of them.
class ProgramStartUp : public ProgramFixture {
protected:
    // The buttons of the backdrop that are shown (13 and 15 lie in the configuration panel,
    // 19 to 21 in the diagnostics panel).
    std::set<int> visibleButtons() {
        // Only indices 0 to 18 can be kept: the condition, not the loop bound, leaves out 19 to
        // 21, and 13 and 15 are skipped by name, so the set holds the shown buttons of the
        // backdrop alone.
        std::set<int> shown;
        for (int i = 0; i < 22; ++i)
            if (i != 13 && i != 15 && i < 19 && !button(i).isHidden())
                shown.insert(i);
        return shown;
    }
    // Pushes the 22 buttons first, then the ten other controls in a fixed order, so two snapshots
    // of 32 entries can be compared position by position.
    std::vector<bool> visibilities() {
        std::vector<bool> v;
        for (int i = 0; i < 22; ++i)
            v.push_back(!button(i).isHidden());
        auto& c = window().controls;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 c.Drapeau[1], c.Drapeau[2], c.ShDrapeau, c.PicPourTissage, c.PicLblIndiqueLigneRendu,
                 c.PicPourControle, c.LblCheminWif, c.LblDate, c.LblNombreLigne, c.ImageMetier})
            v.push_back(!w->isHidden());
        return v;
    }
    // The about box, when it comes up, is closed after a moment.
    void closeAboutBox(bool& seen) {
        // Parented to the main window, so the timer is destroyed with it even if the box never
        // comes up.
        auto* watcher = new QTimer(&window());
        // `seen` is captured by reference and must outlive the timer. The lambda acts only once
        // the box is loaded and visible; deleteLater ends the polling after that one close.
        QObject::connect(watcher, &QTimer::timeout, [this, watcher, &seen] {
            FeuilleAPropos* box = program_->fenetres().FeuilleAPropos.ifLoaded();
            if (box && box->isVisible()) {
                seen = true;
                box->Unload();
                watcher->deleteLater();
            }
        });
        // Polls every 50 ms until the box shows.
        watcher->start(50);
    }
};

TEST_F(ProgramStartUp, TheFirstStartUpPlacesEveryButtonAndShowsOnlyTheMainCommands) {
    writeSettings(1);
    start();
    struct Place {
        int button, top, left;
    };
    // Each entry is {button, top, left}, in no index order. Buttons 11 and 12 have no place here
    // yet are expected among the shown ones.
    const Place places[] = {{0, 300, 9595},   {1, 8625, 1740},  {3, 8625, 3370}, {2, 8625, 2455},
                            {6, 6450, 9245},  {7, 7200, 9245},  {10, 7950, 350}, {9, 7950, 2055},
                            {17, 7950, 3760}, {5, 7950, 5465},  {4, 7950, 7170}, {8, 7950, 8875},
                            {13, 300, 3300},  {14, 8625, 5000}, {15, 300, 1925}, {16, 8625, 7065},
                            {18, 8625, 8695}};
    for (const Place& p : places) {
        EXPECT_EQ(button(p.button).Top(), p.top) << p.button;
        EXPECT_EQ(button(p.button).Left(), p.left) << p.button;
    }
    // The eight main commands; save (2), start (10) and stop (9) stay hidden until a pattern is
    // opened.
    EXPECT_EQ(visibleButtons(), (std::set<int>{0, 1, 3, 11, 12, 14, 16, 18}));
    auto& c = window().controls;
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             c.PicVarnel, c.FenetreConfiguration, c.PicPourControle, c.FondEntreDuite, c.PicTVCentre})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(c.Drapeau[1]->isHidden());
    EXPECT_EQ(c.Picture2->Left(), 0);
    EXPECT_EQ(c.Picture2->Top(), 0);
    // Centred on a 1280 x 1024 screen.
    EXPECT_EQ(window().Left(), 3540);
    EXPECT_EQ(window().Top(), 2895);
    // The centred position is also kept as the load position, so both pairs must match.
    EXPECT_EQ(window().etat.GaucheFenetreChargement, 3540);
    EXPECT_EQ(window().etat.HautFenetreChargement, 2895);
    EXPECT_EQ(c.ShDrapeau->Left(), 285) << "the settings file says French";
    // Scripts that drive the program find its main window by this title.
    EXPECT_EQ(window().windowTitle(), "tissage");
    // The link's polling interval after start-up.
    EXPECT_EQ(window().link().IntervalleScrutation, 100);
}

TEST_F(ProgramStartUp, ThePicturesAreTheOnesTheBuildDrewNotDrawnAgain) {
    start();
    const QByteArrayView baked = assets::bakedPictureData();
    // Each drawing must keep its pixels inside the baked blob: its bits start at or after the
    // blob's start and end at or before its end, so the image wraps the build's bytes rather than
    // drawing them again.
    for (const assets::RegisteredDrawing& drawing : assets::registeredDrawings()) {
        // A number of 0 means the drawing is looked up by name instead.
        const QImage picture = drawing.number != 0 ? program_->pictures.resource(drawing.number)
                                                   : program_->pictures.named(drawing.name);
        const auto* bits = reinterpret_cast<const char*>(picture.constBits());
        EXPECT_TRUE(bits >= baked.data() && bits + picture.sizeInBytes() <= baked.data() + baked.size())
            << drawing.number << drawing.name.toStdString();
    }
}

TEST_F(ProgramStartUp, WithoutADataFolderItStartsAndSaysSo) {
    std::filesystem::remove_all(folder_ / "Data");
    start();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(program_->connexe.TexteMessage.empty()) << "the settings file could not be read";
    EXPECT_EQ(visibleButtons(), (std::set<int>{0, 1, 3, 11, 12, 14, 16, 18}));
    // Resume with no Data folder must leave no pattern ready.
    click(3); // nothing to resume
    EXPECT_EQ(window().etat.PatronPret, Faux);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Data")) << "the program never makes it";
}

TEST_F(ProgramStartUp, ALoadPositionPastSixteenBitsIsKept) {
    screen_ = FixedScreen(6000, 5000);
    start();
    // The left value, 38940, lies past 32767, the largest signed 16-bit value; the test checks it
    // is stored whole, not wrapped. The top, 32715, still fits.
    EXPECT_EQ(window().etat.GaucheFenetreChargement, 45000 - 6060);
    EXPECT_EQ(window().etat.HautFenetreChargement, 37500 - 4785);
}

TEST_F(ProgramStartUp, ARefreshRunsTheStartUpAgainWithoutTheOutline) {
    writeSettings(1);
    start();
    auto& c = window().controls;
    const double panelLeft = c.FenetreConfiguration->Left(), panelTop = c.FenetreConfiguration->Top();
    // Changed only in memory, so a refresh that rereads the settings file must bring back French.
    program_->tissage.LangueFrancaise = Faux; // chosen with a flag, not yet written
    // Set away from 1380 so the refresh has to set the width again.
    button(16).setWidth(1460);
    auto* attente = program_->fenetres().attente.ifLoaded();
    ASSERT_NE(attente, nullptr) << "the first start-up showed it";
    EXPECT_EQ(attente->Remarque.Caption(), QStringLiteral("Ini. ")) << "written by the outline's tracing";
    // Overwritten so that any tracing of the outline during the refresh would change it again.
    attente->Remarque.setCaption(QStringLiteral("before"));
    // Counting every child widget shows whether the refresh creates any control a second time.
    const auto widgets = window().findChildren<QWidget*>().size();
    click(16);
    EXPECT_EQ(window().findChildren<QWidget*>().size(), widgets) << "every control is made once";
    EXPECT_EQ(attente->Remarque.Caption(), QStringLiteral("before")) << "no outline traced again";
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(button(2).Left(), 3300) << "placed from where cancel stood after the first start-up";
    EXPECT_EQ(button(16).Width(), 1380);
    EXPECT_EQ(program_->tissage.LangueFrancaise, Vrai) << "the file's language again";
    EXPECT_EQ(c.ShDrapeau->Left(), 285);
    // The backdrop already stands at (0, 0).
    EXPECT_EQ(c.FenetreConfiguration->Left(), panelLeft - 90);
    EXPECT_EQ(c.FenetreConfiguration->Top(), panelTop - 30);
}

TEST_F(ProgramStartUp, TheInfoButtonGivesBackEveryVisibilityWhileWeaving) {
    writeSettings(1);
    start();
    click(1);
    click(10);
    // Weaving has started and the first pick reached the loom, so save is shown and open is
    // hidden.
    ASSERT_TRUE(loomReceivesPicks(1));
    ASSERT_FALSE(button(2).isHidden()) << "the step showed save";
    const auto before = visibilities();
    bool seen = false;
    // Armed before the click: if the click waits while the about box is shown, only this timer
    // closes it.
    closeAboutBox(seen);
    QTest::mouseClick(window().controls.BoutonAide, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(visibilities(), before);
    EXPECT_TRUE(button(1).isHidden()) << "no open in the middle of weaving";
    // Stops weaving, which closes the port before the fixture tears down.
    click(9);
}

// The spool, the loom and the information button sit on the backdrop's twill and title band:
// along their edges the window shows the backdrop as it is there, no box of another grey.
TEST_F(ProgramStartUp, ThePicturesOnTheBackdropShowNoBoxOfTheirOwn) {
    writeSettings(1);
    start();
    auto& c = window().controls;
    // grab() renders the backdrop with its child pictures in place; the children's geometry is in
    // the backdrop's coordinates, so the same (x, y) indexes both images.
    const QImage shown = c.Picture2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage backdrop = program_->pictures.named(QString::fromLatin1(pictures::MainBackdrop))
                                .convertToFormat(QImage::Format_RGB32);
    for (QWidget* standing : std::initializer_list<QWidget*>{c.Picture3, c.ImageMetier, c.BoutonAide}) {
        const QRect r = standing->geometry();
        int differing = 0;
        // Only border pixels are compared: a 10 x 10 rectangle checks 36 pixels, and its interior
        // may differ freely.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (x == r.left() || x == r.right() || y == r.top() || y == r.bottom())
                    differing += shown.pixel(x, y) != backdrop.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "the picture at " << r.x() << "," << r.y();
    }
}

TEST_F(ProgramStartUp, AReversedDirectionDoesNotMirrorTheDisplayOfTheModeCommands) {
    writeSettings(1);
    start();
    click(1);
    // Setting the direction fields directly puts the program in reversed, downward weaving without
    // going through the loom.
    program_->tissage.DuiteCourante = 2;
    program_->tissage.SensInverse = Vrai;
    program_->tissage.SensHaut = Faux;
    for (int command : {4, 5, 17}) {
        // Runs each of the mode commands 4, 5 and 17; the captions it leaves must match the ones
        // AfficherDuite draws for the same pick.
        window().BoutonProgramme_Click(command);
        // The row after the current pick stands above row 11, as in the usual layout.
        const auto above = window().controls.LblIndiqueLigneRendu[10]->Caption();
        const auto current = window().controls.LblIndiqueLigneRendu[11]->Caption();
        window().display().AfficherDuite(program_->tissage.DuiteCourante);
        EXPECT_EQ(window().controls.LblIndiqueLigneRendu[10]->Caption(), above) << command;
        EXPECT_EQ(window().controls.LblIndiqueLigneRendu[11]->Caption(), current) << command;
        EXPECT_FALSE(current.isEmpty()) << command;
    }
}

// What each window of the program is to the desktop: the main window a normal window out of the
// task bar; the messages, the notice, the remark sheet, the about box and the wait window dialogs
// that belong to it, the short message and the wait window without the keyboard; the bubbles
// tooltips of their own.
TEST_F(ProgramStartUp, EachWindowSaysWhatItIsToTheDesktop) {
    writeSettings(1);
    start();
    EXPECT_EQ(window().kind(), WindowKind::Main);
    EXPECT_FALSE(window().ShowInTaskbar());
    SecondaryWindows& w = program_->fenetres();
    struct Secondary {
        const char* which;
        Form& window;
        bool takesKeyboard;
    };
    // Only the short message and the wait window are expected to refuse keyboard focus; all five
    // must be owned by the main window.
    for (const Secondary& secondary :
         {Secondary{"the short message", w.FenetreMessageCourt(), false},
          Secondary{"the wait window", w.attente(), false}, Secondary{"the notice", w.FenetreMessage(), true},
          Secondary{"the remark sheet", w.FeuilleRemarque(), true},
          Secondary{"the about box", w.FeuilleAPropos(), true}}) {
        EXPECT_EQ(secondary.window.kind(), WindowKind::Secondary) << secondary.which;
        EXPECT_EQ(secondary.window.Owner(), &window()) << secondary.which;
        EXPECT_EQ(secondary.window.TakesKeyboard(), secondary.takesKeyboard) << secondary.which;
    }
    // The four bubbles are expected to have no owner at all, unlike the other secondary windows.
    for (FormSlot<BulleInfo>* bubble :
         {&w.BulleInfoBasGauche, &w.BulleInfoHautDroit, &w.BulleInfoHautGauche, &w.BulleInfoBasDroit}) {
        EXPECT_EQ((*bubble)().kind(), WindowKind::Bubble) << (*bubble)().Caption().toStdString();
        EXPECT_EQ((*bubble)().Owner(), nullptr);
    }
}

} // namespace
} // namespace tissage::testing_app
