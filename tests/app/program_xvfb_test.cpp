// The whole program on a real X server of its own, bare and under the window managers of the
// common desktops (GNOME's mutter, KDE Plasma's kwin_x11, Xfce's xfwm4 and openbox, started by the
// test): what the weaver sees of the program's windows at start-up, through a refresh, a minimise
// and a return, with the help bubbles, and when the loom is unplugged while another program is
// active; and where the keyboard is. Also a window the shown desktop keeps off the screen, which is
// not waited for.
#include "Desktop.h"
#include "FakeLoom.h"
#include "ProgramOnXServer.h"
#include "platform/Exposure.h"
#include "platform/ScreenMetrics.h"

#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace tissage::testing_app {
namespace {

struct Desktop {
    const char* name;
    const char* windowManager; // none: the bare X server
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

class ProgramOnX11 : public ProgramOnXServer, public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        if (GetParam().windowManager) {
            windowManager_ = std::make_unique<WindowManager>(GetParam().windowManager, home());
            ASSERT_TRUE(windowManager_->waitUntilManaging())
                << GetParam().windowManager << " does not manage the windows:\n"
                << windowManager_->output().toStdString();
        }
        createProgram();
    }

    void TearDown() override {
        program_.reset();
        if (windowManager_) {
            windowManager_->stop();
            EXPECT_TRUE(windowManager_->stopped()) << GetParam().windowManager << " is still running";
        }
    }

    void settle() override {
        if (windowManager_) {
            EXPECT_TRUE(windowManager_->catchUp()) << GetParam().windowManager << " does not answer";
        }
    }
    bool managed() const override { return windowManager_ != nullptr; }
    std::string shotPrefix() const override { return std::string(GetParam().name) + "-"; }
    bool underMutter() const {
        return GetParam().windowManager && std::string(GetParam().windowManager) == "mutter";
    }

    // How the main window is minimised: by its own button, or by the desktop (which mutter does
    // not do for a window out of the task bar: it lets no one minimise it), turn about, the first
    // as asked.
    struct Minimise {
        const char* how;
        bool byTheDesktop;
    };
    std::vector<Minimise> minimises(int rounds, bool firstByTheDesktop) const {
        std::vector<Minimise> all;
        for (int round = 0; round < rounds; ++round)
            all.push_back((round % 2 == 1) != firstByTheDesktop && !underMutter()
                              ? Minimise{"by the desktop", true}
                              : Minimise{"by the minimise button", false});
        return all;
    }

    // The main window minimised, then brought back by `bringBack`; the message comes back with it,
    // above it.
    template <typename BringBack>
    void minimiseAndBringBack(FenetreMessageCourt& message, const Minimise& minimise, const std::string& how,
                              BringBack bringBack) {
        SCOPED_TRACE(std::string("minimised ") + minimise.how + ", brought back " + how);
        const xcb_window_t main = idOf(mainWindow());
        if (minimise.byTheDesktop)
            minimiseAsTheDesktop(main);
        else
            mainWindow().BoutonProgramme_Click(12);
        bringBack(main);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return viewable(main) && wmStateOf(main) == NormalState &&
                       mainWindow().windowHandle()->isExposed() &&
                       mainWindow().WindowState() == EtatFenetre::Normal;
            },
            10000))
            << "the main window did not come back " << how << ": state "
            << wmStateOf(main).value_or(XCB_NONE);
        expectInViewAbove(message, "the message, once the main window came back " + how);
        shoot(std::string("back-") +
              (how == "from the task bar" ? "from-task-bar" : "from-notification-area") +
              (minimise.byTheDesktop ? "-desktop-minimise" : "-button"));
        ASSERT_TRUE(clickMainWindowBeside(message));
        expectInViewAbove(message, "the message, after a click on the main window come back " + how);
    }

    std::unique_ptr<WindowManager> windowManager_;
};

TEST_P(ProgramOnX11, AtStartUpTheWindowsShownStayInViewAboveTheMainWindowWhichHasTheKeyboard) {
    WindowStates states;
    program_->start();
    FenetreMessageCourt* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
    EXPECT_TRUE(message->geometry().intersects(mainWindow().geometry()));
    expectInViewAbove(*message, "the start-up's message");
    shoot("start-up");
    expectKeyboardOnMainWindow("after the start-up");
    ASSERT_TRUE(clickMainWindowBeside(*message));
    expectInViewAbove(*message, "the start-up's message, after a click on the main window");
    EXPECT_FALSE(states.wasIconified(*message)) << "the start-up's message was iconified";
    // Of one size each: a tiling window manager leaves them where the program puts them.
    EXPECT_EQ(oneSizeOf(idOf(mainWindow())), mainWindow().size());
    EXPECT_EQ(oneSizeOf(idOf(*message)), message->size());
    Attente* attente = program_->fenetres().attente.ifLoaded();
    ASSERT_NE(attente, nullptr) << "the start-up showed no wait window";
    EXPECT_TRUE(states.wasMapped(*attente)) << "the start-up's wait window never came on the screen";
    EXPECT_FALSE(states.wasIconified(*attente)) << "the start-up's wait window was iconified";
}

// The refresh hides the main window, runs the start-up again and shows the main window again: a
// message up stays above it, whether the refresh reports something of its own or not.
TEST_P(ProgramOnX11, ARefreshKeepsTheMessageUpAboveTheMainWindowWhichHasTheKeyboard) {
    WindowStates states;
    program_->start();
    ASSERT_NE(shownMessage(), nullptr) << "the start-up reported no missing settings file";
    struct Refresh {
        const char* which;
        bool reportsTheSettingsMissing;
    };
    // The start-up left an empty settings file: a refresh reads it and reports nothing; taken away,
    // it is reported missing again.
    for (const Refresh& refresh : {Refresh{"a refresh that reports nothing", false},
                                   Refresh{"a refresh that reports the settings missing", true}}) {
        SCOPED_TRACE(refresh.which);
        if (refresh.reportsTheSettingsMissing)
            std::filesystem::remove(folder_.path() / "Data" / "Configuration.Con");
        program_->connexe.TexteMessage.clear();
        mainWindow().BoutonProgramme_Click(16);
        ASSERT_EQ(program_->connexe.TexteMessage.empty(), !refresh.reportsTheSettingsMissing);
        FenetreMessageCourt* message = shownMessage();
        ASSERT_NE(message, nullptr) << "no message up after " << refresh.which;
        const std::string which = std::string("the message, after ") + refresh.which;
        expectInViewAbove(*message, which);
        shoot(refresh.reportsTheSettingsMissing ? "refresh-with-report" : "refresh-without-report");
        expectKeyboardOnMainWindow(std::string("after ") + refresh.which);
        ASSERT_TRUE(clickMainWindowBeside(*message));
        expectInViewAbove(*message, which + " and a click on the main window");
        EXPECT_FALSE(states.wasIconified(*message)) << which << " was iconified";
    }
}

// Without a notification area the minimise button puts the main window in the task bar, minimised,
// and the task bar brings it back.
TEST_P(ProgramOnX11, MinimisedIntoTheTaskBarTheMainWindowComesBackWithItsMessage) {
    if (!windowManager_)
        GTEST_SKIP() << "a bare X server minimises no window";
    program_->start();
    FenetreMessageCourt* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
    expectInViewAbove(*message, "the start-up's message");
    // The first minimise puts the window in the task bar: by the desktop, it is minimised already
    // and was so for the window manager alone.
    for (const Minimise& minimise : minimises(3, true))
        minimiseAndBringBack(*message, minimise, "from the task bar", [&](xcb_window_t main) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return wmStateOf(main) == IconicState; }, 10000))
                << "the main window was not minimised: state " << wmStateOf(main).value_or(XCB_NONE);
            // The task bar brings it back from there.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !hasState(main, "_NET_WM_STATE_SKIP_TASKBAR"); }, 10000))
                << "minimised out of the task bar";
            settle();
            EXPECT_EQ(wmStateOf(main), IconicState) << "the main window came back by itself";
            activateAsTaskBar(main);
        });
}

// With a notification area the minimise button puts the main window there, and one press on the
// icon brings it back, every time.
TEST_P(ProgramOnX11, MinimisedIntoTheNotificationAreaOnePressOnTheIconBringsItBack) {
    if (!windowManager_)
        GTEST_SKIP() << "a bare X server minimises no window";
    NotificationAreaProcess area(home());
    ASSERT_TRUE(area.waitUntilReady()) << "the notification area did not start:\n"
                                       << area.output().toStdString();
    program_->start();
    FenetreMessageCourt* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
    expectInViewAbove(*message, "the start-up's message");
    for (const Minimise& minimise : minimises(5, false))
        minimiseAndBringBack(*message, minimise, "from the notification area", [&](xcb_window_t main) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !viewable(main); }, 10000))
                << "the main window is still on the screen";
            ASSERT_TRUE(pressNotificationIcon());
        });
    program_.reset();
    area.stop();
    EXPECT_TRUE(area.stopped());
}

// The short message that reports the loom unplugged while the weaver works in another program.
TEST_P(ProgramOnX11, TheUnplugReportIsSeenWhileAnotherProgramIsActive) {
    writeSettings();
    FakeLoom loom(24);
    ASSERT_TRUE(loom.isReady());
    loom.linkAsPort(folder_.path(), 1);
    const std::filesystem::path pattern = folder_.path() / "Data" / "Quatre.wif";
    std::ofstream(pattern) << QuatreDuites;
    dialog_.path = QString::fromStdString(pattern.string());
    program_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    mainWindow().BoutonProgramme_Click(1);
    mainWindow().BoutonProgramme_Click(10);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            loom.readAvailable();
            return !loom.picks().empty();
        },
        10000))
        << "the loom received no pick";
    OtherProgramWindow other;
    ASSERT_TRUE(other.shown());
    ASSERT_TRUE(other.activate()) << "the other program's window is not active";
    settle();
    WindowStates states;
    program_->connexe.TexteMessage.clear();
    loom.hangUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage() != nullptr; }, 10000))
        << "the unplug was not reported";
    FenetreMessageCourt& message = *shownMessage();
    expectInViewAbove(message, "the unplug's report");
    shoot("unplug-while-another-program-is-active");
    EXPECT_FALSE(states.wasIconified(message)) << "the unplug's report was iconified";
}

// The about box is modal: it stands where the program puts it, above the main window (GNOME Shell has
// mutter move a modal dialog to the top of the window it belongs to).
TEST_P(ProgramOnX11, TheAboutBoxStandsWhereTheProgramPutsItAboveTheMainWindow) {
    writeSettings();
    program_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    settle();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        FeuilleAPropos* box = program_->fenetres().FeuilleAPropos.ifLoaded();
        if (box && box->isVisible()) {
            seen = true;
            // Its text scrolls: held still while the screen is compared with it, or the screen shows
            // a step the box has gone past when the program is slowed down.
            box->tmrDepart.setEnabled(false);
            box->tmrTexte.setEnabled(false);
            expectInViewAbove(*box, "the about box");
            EXPECT_TRUE(hasState(idOf(*box), "_NET_WM_STATE_MODAL")) << "the about box is not modal";
            shoot("about-box");
            box->Unload();
        }
    });
    // Returns once the box is gone.
    mainWindow().BoutonAide_Click();
    EXPECT_TRUE(seen) << "the about box was not shown";
}

// A window that had the keyboard gives it back to the main window as it closes, whichever way the
// weaver closes it: the about box by its button, the notice by its key or its OK, the remark sheet by
// a click on it.
TEST_P(ProgramOnX11, TheKeyboardComesBackToTheMainWindowWhenAWindowThatHadItCloses) {
    writeSettings();
    const std::filesystem::path withoutLiftPlan = folder_.path() / "Data" / "Vide.wif";
    std::ofstream(withoutLiftPlan) << "[WIF]\nVersion=1.1\n";
    const std::filesystem::path pattern = folder_.path() / "Data" / "Quatre.wif";
    std::ofstream(pattern) << QuatreDuites;
    program_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    expectKeyboardOnMainWindow("after the start-up");
    SecondaryWindows& windows = program_->fenetres();
    const auto clickOn = [](const QWidget& control) {
        const QPoint at = control.mapToGlobal(control.rect().center());
        return QStringList{"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"};
    };
    struct Closing {
        const char* which;
        std::function<void()> prepare;
        std::function<void()> open;
        std::function<Form*()> shown;
        std::function<QStringList(Form&)> close;
    };
    const Closing closings[] = {
        {"the about box, by its button", [] {}, [&] { mainWindow().BoutonAide_Click(); },
         [&]() -> Form* { return windows.FeuilleAPropos.ifLoaded(); },
         [&](Form& box) { return clickOn(static_cast<FeuilleAPropos&>(box).BoutonFin); }},
        {"the notice, by its key", [&] { dialog_.path = QString::fromStdString(withoutLiftPlan.string()); },
         [&] { mainWindow().BoutonProgramme_Click(1); },
         [&]() -> Form* { return windows.FenetreMessage.ifLoaded(); },
         [](Form&) {
             return QStringList{"key", "Escape"};
         }},
        {"the notice, by its OK", [&] { dialog_.path = QString::fromStdString(withoutLiftPlan.string()); },
         [&] { mainWindow().BoutonProgramme_Click(1); },
         [&]() -> Form* { return windows.FenetreMessage.ifLoaded(); },
         [&](Form& notice) { return clickOn(static_cast<FenetreMessage&>(notice).Picture2); }},
        {"the remark sheet, by a click",
         [&] {
             dialog_.path = QString::fromStdString(pattern.string());
             mainWindow().BoutonProgramme_Click(1);
             settle();
         },
         [&] { mainWindow().BoutonProgramme_Click(2); },
         [&]() -> Form* { return windows.FeuilleRemarque.ifLoaded(); },
         [&](Form& sheet) { return clickOn(static_cast<FeuilleRemarque&>(sheet).EnteteRemarque); }},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.which);
        closing.prepare();
        bool closed = false;
        // The window is modal: the test goes on from inside its show.
        QTimer::singleShot(0, [&] {
            Form* window = nullptr;
            const bool hasKeyboard = QTest::qWaitFor(
                [&] {
                    window = closing.shown();
                    return window && window->isVisible() && inputFocus() == idOf(*window);
                },
                10000);
            EXPECT_TRUE(hasKeyboard) << "the window did not take the keyboard: it is with " << inputFocus()
                                     << " \"" << nameOf(inputFocus()) << "\"";
            if (!window) {
                return;
            }
            settle();
            closed = xdotool(closing.close(*window));
        });
        closing.open();
        EXPECT_TRUE(closed) << "the window was not closed by the weaver";
        expectKeyboardOnMainWindow(std::string("once ") + closing.which + " closed");
    }
}

// With the bubbles on, hovering a control shows its bubble beside it, above the main window.
TEST_P(ProgramOnX11, TheHelpBubblesAreSeenBesideTheirControls) {
    writeSettings();
    program_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    settle();
    mainWindow().BoutonProgramme_Click(11);
    ASSERT_EQ(program_->tissage.BullesAideActives, Vrai);
    struct Hover {
        int button;
        FormSlot<BulleInfo>& bubble;
    };
    SecondaryWindows& windows = program_->fenetres();
    for (const Hover& hover : {Hover{1, windows.BulleInfoBasGauche}, Hover{0, windows.BulleInfoHautDroit}}) {
        SCOPED_TRACE("button " + std::to_string(hover.button));
        // From the backdrop, as the weaver's pointer comes: it lets the button lifted last down.
        const std::optional<QPoint> backdrop =
            backdropAwayFrom(mainWindow(), *mainWindow().controls.Picture2);
        ASSERT_TRUE(backdrop);
        const QWidget& button =
            *mainWindow().controls.BoutonProgramme[static_cast<std::size_t>(hover.button)];
        const QPoint at = button.mapToGlobal(button.rect().center());
        ASSERT_TRUE(xdotool({"mousemove", QString::number(backdrop->x()), QString::number(backdrop->y())}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return program_->fond.BoutonSouleve == Faux; }, 10000))
            << "the button lifted last stays lifted";
        ASSERT_TRUE(xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                BulleInfo* bubble = hover.bubble.ifLoaded();
                return bubble && bubble->isVisible() && bubble->windowHandle()->isExposed();
            },
            10000))
            << "no bubble shown";
        BulleInfo& bubble = *hover.bubble.ifLoaded();
        settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pixelsHidden(bubble) == 0; }, 5000))
            << "the bubble is covered (" << pixelsHidden(bubble) << " pixels)";
        EXPECT_EQ(rootPlaceOf(idOf(bubble)),
                  QPoint(bubble.surface().pixelLeft(), bubble.surface().pixelTop()))
            << "the bubble is not where the program placed it";
        shoot("bubble-of-button-" + std::to_string(hover.button));
    }
}

// While openbox shows the desktop it keeps a window mapped meanwhile off the screen until the window is
// made active. A wait for the window's exposure (the wait window's, inside the start-up's long tasks)
// ends once openbox has handled the map: the start-up is not held up for the wait's limit, however long.
TEST(AWindowTheShownDesktopKeepsOffTheScreen, IsNotWaitedForOnceTheWindowManagerHasHandledItsMap) {
    ASSERT_TRUE(QTest::qWaitFor([] { return screenIsFree(); }, 10000)) << "another window manager runs";
    TempFolder folder("tissage-x11");
    const std::filesystem::path home = folder.path() / "home";
    std::filesystem::create_directory(home);
    std::filesystem::permissions(home, std::filesystem::perms::owner_all);
    WindowManager openbox("openbox", home);
    ASSERT_TRUE(openbox.waitUntilManaging()) << "openbox does not manage the windows";
    ASSERT_TRUE(showDesktop()) << "openbox does not show the desktop";
    FixedScreen screen(1280, 1024);
    Form window(screen, WindowKind::Secondary);
    window.setTakesKeyboard(false);
    window.move(1500, 1500, 4500, 3000);
    window.Show();
    EXPECT_EQ(waitUntilExposed(window, std::chrono::minutes(2)), ExposureWait::KeptOffScreen);
    EXPECT_FALSE(viewable(idOf(window)));
    window.Hide();
    openbox.stop();
    EXPECT_TRUE(openbox.stopped()) << "openbox is still running";
}

INSTANTIATE_TEST_SUITE_P(Desktops, ProgramOnX11,
                         ::testing::Values(Desktop{"Bare", nullptr}, Desktop{"UnderOpenbox", "openbox"},
                                           Desktop{"UnderXfwm4", "xfwm4"}, Desktop{"UnderKwin", "kwin_x11"},
                                           Desktop{"UnderMutter", "mutter"}),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return info.param.name; });

} // namespace
} // namespace tissage::testing_app
