// The whole program on a real X server under a window manager of the test's own, which does what
// some real ones do where they stray from the rest: it passes through the iconic state while it
// frames a window (fvwm3 and xmonad do), it leaves unanswered the moves asked of windows it does
// not manage and every EWMH state request, it reads the task bar's states only as it maps a window
// (fvwm3 does), it is held up for a while (a window manager stopped or kept busy). What the window
// manager reports is news, not the weaver's request, and no wait on it holds the program up for
// longer than its limit. Then windows of the program's own kinds on their own, under the same window
// manager: a minimise into the task bar when the notification area refuses the icon, a return of a
// minimised window, the keyboard when a window goes.
#include "Desktop.h"
#include "FakeWindowManager.h"
#include "ProgramOnXServer.h"
#include "platform/ScreenMetrics.h"
#include "platform/WindowManagerRoundTrip.h"
#include "window/TrayIcon.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QThread>

#include <array>
#include <chrono>
#include <optional>

namespace tissage::testing_app {
namespace {

using namespace std::chrono_literals;

class ProgramUnderAPlainWindowManager : public ProgramOnXServer, public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return screenIsFree(); }, 10000)) << "another window manager runs";
        windowManager_ = std::make_unique<FakeWindowManager>(FakeWindowManager::Behaviour{});
        ASSERT_TRUE(windowManager_->managing());
        createProgram();
    }
    void TearDown() override {
        program_.reset();
        area_.reset();
        windowManager_.reset();
    }
    void settle() override { windowManager_->catchUp(); }
    bool managed() const override { return true; }

    // While the main window passes through the iconic state, until the program has handled the X
    // server's word of it.
    void passIconicUntilTheProgramHasSeenIt() {
        windowManager_->behaviour.passesIconicWhileFraming = true;
        windowManager_->whileIconic = [](xcb_window_t) { QCoreApplication::processEvents(); };
    }

    // The main window minimised and listed in the task bar, where the weaver finds it.
    bool minimisedListed() {
        const xcb_window_t main = idOf(mainWindow());
        return wmStateOf(main) == IconicState && !hasState(main, "_NET_WM_STATE_SKIP_TASKBAR");
    }
    std::string describeListing() {
        const xcb_window_t main = idOf(mainWindow());
        return "state " + std::to_string(wmStateOf(main).value_or(XCB_NONE)) + ", out of the task bar " +
               std::to_string(hasState(main, "_NET_WM_STATE_SKIP_TASKBAR"));
    }
    // The task bar brings the main window back: on the screen, out of the task bar again.
    void expectBroughtBackByTheTaskBar() {
        const xcb_window_t main = idOf(mainWindow());
        activateAsTaskBar(main);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return viewable(main) && hasState(main, "_NET_WM_STATE_SKIP_TASKBAR"); }, 10000))
            << "the main window is not back out of the task bar";
        expectOnTheScreenAsItWas("after the task bar brought it back");
    }

    // On the screen, as the program showed it: out of the task bar.
    void expectOnTheScreenAsItWas(const std::string& when) {
        const xcb_window_t main = idOf(mainWindow());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return viewable(main) && mainWindow().windowHandle()->isExposed(); }, 10000))
            << "the main window is not on the screen " << when;
        settle();
        EXPECT_TRUE(mainWindow().isVisible()) << when;
        EXPECT_TRUE(viewable(main)) << when;
        EXPECT_EQ(wmStateOf(main), NormalState) << when;
        EXPECT_EQ(mainWindow().WindowState(), EtatFenetre::Normal) << "minimised " << when;
        EXPECT_FALSE(mainWindow().ShowInTaskbar()) << "in the task bar " << when;
        EXPECT_TRUE(hasState(main, "_NET_WM_STATE_SKIP_TASKBAR")) << "listed in the task bar " << when;
        EXPECT_FALSE(hasState(main, "_NET_WM_STATE_HIDDEN")) << "hidden " << when;
    }

    // Started on the screen with a notification area, then minimised by its button into it.
    void startThenMinimiseIntoTheNotificationArea() {
        area_ = std::make_unique<NotificationAreaProcess>(home());
        ASSERT_TRUE(area_->waitUntilReady()) << "the notification area did not start:\n"
                                             << area_->output().toStdString();
        program_->start();
        expectOnTheScreenAsItWas("after the start-up");
        mainWindow().BoutonProgramme_Click(12);
        const xcb_window_t main = idOf(mainWindow());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewable(main) && !mainWindow().isVisible(); }, 10000))
            << "the main window did not go into the notification area";
    }

    // The start-up's message, which reports the settings missing, in view above the main window, and
    // still once a refresh has hidden the main window and shown it again.
    void expectTheStartUpsMessageAboveThroughARefresh() {
        program_->start();
        FenetreMessageCourt* message = shownMessage();
        ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
        expectInViewAbove(*message, "the start-up's message");
        mainWindow().BoutonProgramme_Click(16);
        expectInViewAbove(*message, "the message, after a refresh");
    }

    std::unique_ptr<FakeWindowManager> windowManager_;
    std::unique_ptr<NotificationAreaProcess> area_;
};

// How long a window manager's iconic state lasts while it frames a window: until the program has
// seen it, or a good part of the program's limit, as on a slow machine.
struct IconicPass {
    const char* name;
    std::chrono::milliseconds lasts;
};

void PrintTo(const IconicPass& pass, std::ostream* out) { *out << pass.name; }

class APassingIconicState : public ProgramUnderAPlainWindowManager,
                            public ::testing::WithParamInterface<IconicPass> {};

TEST_P(APassingIconicState, AtStartUpAndAtARefreshIsNoMinimise) {
    writeSettings();
    passIconicUntilTheProgramHasSeenIt();
    windowManager_->behaviour.iconicPassLasts = GetParam().lasts;
    std::vector<EtatFenetre> told;
    QObject::connect(&mainWindow(), &Form::windowStateChanged,
                     [&] { told.push_back(mainWindow().WindowState()); });
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    mainWindow().BoutonProgramme_Click(16);
    expectOnTheScreenAsItWas("after a refresh");
    EXPECT_EQ(std::count(told.begin(), told.end(), EtatFenetre::Reduite), 0)
        << "a passing iconic state was taken for a minimise";
}

INSTANTIATE_TEST_SUITE_P(Lasting, APassingIconicState,
                         ::testing::Values(IconicPass{"UntilTheProgramHasSeenIt", 0ms},
                                           IconicPass{"For400Milliseconds", 400ms}),
                         [](const ::testing::TestParamInfo<IconicPass>& info) { return info.param.name; });

TEST_F(ProgramUnderAPlainWindowManager, APassingIconicStateAtAReturnFromTheTaskBarIsNoMinimise) {
    writeSettings();
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    mainWindow().BoutonProgramme_Click(12);
    const xcb_window_t main = idOf(mainWindow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wmStateOf(main) == IconicState; }, 10000))
        << "the main window was not minimised";
    passIconicUntilTheProgramHasSeenIt();
    activateAsTaskBar(main);
    expectOnTheScreenAsItWas("after the task bar brought it back");
}

// The desktop minimises the main window and the task bar brings it back before the window manager
// has heard of its own unmap: the window is back on the screen as it was.
TEST_F(ProgramUnderAPlainWindowManager, AMinimiseUndoneAtOnceByTheTaskBarLeavesTheWindowAsItWas) {
    writeSettings();
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    const xcb_window_t main = idOf(mainWindow());
    windowManager_->hold();
    minimiseAsTheDesktop(main);
    activateAsTaskBar(main);
    windowManager_->release();
    expectOnTheScreenAsItWas("after the task bar brought it back");
}

TEST_F(ProgramUnderAPlainWindowManager, APassingIconicStateAtAReturnFromTheNotificationAreaIsNoMinimise) {
    writeSettings();
    ASSERT_NO_FATAL_FAILURE(startThenMinimiseIntoTheNotificationArea());
    passIconicUntilTheProgramHasSeenIt();
    ASSERT_TRUE(pressNotificationIcon());
    expectOnTheScreenAsItWas("after a press on the icon");
}

// A window manager that keeps the program's windows iconic from their first map, as after the
// desktop's own minimise: once it lasts, that is a minimise. Without a notification area the window
// goes into the task bar, whence the task bar brings it back, out of the task bar again.
TEST_F(ProgramUnderAPlainWindowManager, ALastingIconicStateAtStartUpIsAMinimiseIntoTheTaskBar) {
    writeSettings();
    windowManager_->behaviour.keepsTheProgramsWindowsIconic = true;
    program_->start();
    const xcb_window_t main = idOf(mainWindow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow().WindowState() == EtatFenetre::Reduite; }, 10000))
        << "a lasting iconic state was not taken for a minimise";
    settle();
    EXPECT_EQ(wmStateOf(main), IconicState);
    EXPECT_FALSE(hasState(main, "_NET_WM_STATE_SKIP_TASKBAR")) << "minimised out of the task bar";
    windowManager_->behaviour.keepsTheProgramsWindowsIconic = false;
    activateAsTaskBar(main);
    expectOnTheScreenAsItWas("after the task bar brought it back");
}

// With a notification area, a return that leaves the window off the screen leaves the icon, the way
// back: one more press brings the window back once the window manager lets it.
TEST_F(ProgramUnderAPlainWindowManager, AReturnThatLeavesTheWindowOffTheScreenLeavesTheIcon) {
    writeSettings();
    ASSERT_NO_FATAL_FAILURE(startThenMinimiseIntoTheNotificationArea());
    windowManager_->behaviour.keepsTheProgramsWindowsIconic = true;
    ASSERT_TRUE(pressNotificationIcon());
    // Past the program's wait for the window, and its look again at the lasting iconic state.
    QTest::qWait(static_cast<int>(2 * WindowManagerWaitLimit.count()) + 500);
    settle();
    EXPECT_FALSE(viewable(idOf(mainWindow())));
    ASSERT_NE(notificationIcon(), nullptr) << "the icon went with the window off the screen";
    windowManager_->behaviour.keepsTheProgramsWindowsIconic = false;
    ASSERT_TRUE(pressNotificationIcon());
    expectOnTheScreenAsItWas("after a second press on the icon");
    EXPECT_TRUE(QTest::qWaitFor([] { return notificationIcon() == nullptr; }, 10000)) << "the icon stayed";
}

// A window manager that carries out the return from the notification area late, past the program's
// limit (one stopped or kept busy for a while): the icon stays while the main window is off the
// screen, and goes once the window is back, without a second press.
TEST_F(ProgramUnderAPlainWindowManager, AReturnCarriedOutLateTakesTheIconAwayOnceTheWindowIsBack) {
    writeSettings();
    ASSERT_NO_FATAL_FAILURE(startThenMinimiseIntoTheNotificationArea());
    // The notification area takes the icon in with the window manager's help.
    ASSERT_TRUE(QTest::qWaitFor([] { return notificationIcon() != nullptr; }, 10000)) << "no icon";
    windowManager_->hold();
    ASSERT_TRUE(pressNotificationIcon());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow().isVisible(); }, 10000))
        << "the press on the icon did not show the main window";
    // Past the program's limit.
    QTest::qWait(static_cast<int>(WindowManagerWaitLimit.count()) + 300);
    const xcb_window_t main = idOf(mainWindow());
    EXPECT_FALSE(viewable(main)) << "the held window manager mapped the window";
    EXPECT_NE(notificationIcon(), nullptr) << "the icon went while the main window was off the screen";
    windowManager_->release();
    expectOnTheScreenAsItWas("once the window manager caught up");
    EXPECT_TRUE(QTest::qWaitFor([] { return notificationIcon() == nullptr; }, 10000))
        << "the main window came back and its icon stayed";
}

// The task bar brings the main window back while the window manager is held, past the program's
// look at its minimise into the task bar: the window manager, once it catches up, answers that look
// after the return has asked for the window out of the task bar again. What it did of the first
// request is no word on the second: nothing is left pending, and the desktop's minimise that follows
// withdraws nothing.
TEST_F(ProgramUnderAPlainWindowManager, AReturnBeforeTheLookAtTheTaskBarLeavesNothingPending) {
    writeSettings();
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    const xcb_window_t main = idOf(mainWindow());
    struct Withdrawals : XEvents {
        xcb_window_t window = XCB_NONE;
        xcb_atom_t wmState = atomNamed("WM_STATE");
        int count = 0;
        void seen(uint8_t type, const void* event) override {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(event);
            if (type == XCB_PROPERTY_NOTIFY && change->window == window && change->atom == wmState &&
                change->state == XCB_PROPERTY_DELETE)
                ++count;
        }
    } withdrawals;
    withdrawals.window = main;
    mainWindow().BoutonProgramme_Click(12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow().WindowState() == EtatFenetre::Reduite; }, 10000))
        << "the main window was not minimised";
    windowManager_->hold();
    activateAsTaskBar(main);
    // Past the program's look at the minimise's change of the task bar: it waits on the window manager.
    QTest::qWait(static_cast<int>(WindowManagerWaitLimit.count()) + 300);
    // It brings the window back and answers the look, then is held again: the program asks for the
    // window out of the task bar and looks at what the window manager did of the first request before
    // it handles the second. Nothing outside tells when the program has looked: on a slow machine the
    // look may come after the wait, where the test shows less but still passes.
    windowManager_->release();
    windowManager_->hold();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow().WindowState() == EtatFenetre::Normal; }, 10000))
        << "the task bar did not bring the main window back";
    QTest::qWait(300);
    windowManager_->release();
    expectOnTheScreenAsItWas("after the task bar brought it back");
    // Past the look at the return's change.
    QTest::qWait(static_cast<int>(WindowManagerWaitLimit.count()) + 500);
    settle();
    minimiseAsTheDesktop(main);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return mainWindow().WindowState() == EtatFenetre::Reduite && wmStateOf(main) == IconicState &&
                   !hasState(main, "_NET_WM_STATE_SKIP_TASKBAR");
        },
        10000))
        << "the desktop's minimise did not leave the main window minimised into the task bar";
    settle();
    EXPECT_EQ(withdrawals.count, 0) << "the main window was withdrawn on the way";
}

// A window manager that reads the task bar's states only as it maps a window and ignores the requests
// to change them (fvwm3): without a notification area, the minimise button leaves the main window
// minimised and listed in the task bar, whence the task bar brings it back, out of it again.
TEST_F(ProgramUnderAPlainWindowManager, AMinimiseIntoTheTaskBarIsListedWhereTheStatesAreReadOnlyAtMap) {
    writeSettings();
    windowManager_->behaviour.listsWhenAsked = false;
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        mainWindow().BoutonProgramme_Click(12);
        ASSERT_TRUE(QTest::qWaitFor([&] { return minimisedListed(); }, 10000))
            << "the main window is not minimised into the task bar: " << describeListing();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow().WindowState() == EtatFenetre::Reduite; }, 5000))
            << "the program does not know its window minimised";
        settle();
        EXPECT_TRUE(minimisedListed()) << "the minimise did not last";
        expectBroughtBackByTheTaskBar();
    }
}

// A window manager that ignores both the minimise request and the request to list the window in the
// task bar (i3): the minimise button leaves the window on the screen, as it was, never withdrawn to be
// listed, and out of the task bar.
TEST_F(ProgramUnderAPlainWindowManager, AMinimiseIgnoredWithTheTaskBarsRequestLeavesTheWindowAsItWas) {
    writeSettings();
    windowManager_->behaviour.minimisesWhenAsked = false;
    windowManager_->behaviour.listsWhenAsked = false;
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    Unmaps unmaps(idOf(mainWindow()));
    mainWindow().BoutonProgramme_Click(12);
    // Past the program's wait for the minimise.
    QTest::qWait(static_cast<int>(WindowManagerWaitLimit.count()) + 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mainWindow().ShowInTaskbar(); }, 5000))
        << "left in the task bar";
    expectOnTheScreenAsItWas("after the ignored minimise");
    EXPECT_EQ(unmaps.count, 0) << "the main window was taken off the screen";
}

// A window manager that ignores a minimise request (i3, bspwm, xmonad, spectrwm): the minimise button
// leaves the window where it is, and a refresh shows it again on the screen.
TEST_F(ProgramUnderAPlainWindowManager, AMinimiseTheWindowManagerIgnoresLeavesTheWindowOnTheScreen) {
    writeSettings();
    windowManager_->behaviour.minimisesWhenAsked = false;
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    mainWindow().BoutonProgramme_Click(12);
    settle();
    QCoreApplication::processEvents();
    const xcb_window_t main = idOf(mainWindow());
    EXPECT_TRUE(viewable(main));
    EXPECT_EQ(mainWindow().WindowState(), EtatFenetre::Normal)
        << "a minimise that did not happen was believed";
    // Out of the task bar again, once the window manager has had its time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mainWindow().ShowInTaskbar(); }, 5000))
        << "left in the task bar";
    settle();
    EXPECT_TRUE(hasState(main, "_NET_WM_STATE_SKIP_TASKBAR")) << "left listed in the task bar";
    mainWindow().BoutonProgramme_Click(16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewable(idOf(mainWindow())); }, 10000))
        << "the refresh left the main window off the screen: state "
        << wmStateOf(idOf(mainWindow())).value_or(XCB_NONE);
    settle();
    EXPECT_EQ(wmStateOf(idOf(mainWindow())), NormalState);
    EXPECT_FALSE(hasState(idOf(mainWindow()), "_NET_WM_STATE_HIDDEN"));
}

// A window manager that reads the task bar's states only as it maps a window (fvwm3), held up past the
// program's look at the minimise button's change of the task bar (stopped, or kept busy), before it has
// minimised the window or once it has: once it goes on, the main window is minimised and listed in the
// task bar, whence the task bar brings it back.
struct Hold {
    const char* name;
    bool onceMinimised;
};

void PrintTo(const Hold& hold, std::ostream* out) { *out << hold.name; }

class AWindowManagerHeldPastTheLook : public ProgramUnderAPlainWindowManager,
                                      public ::testing::WithParamInterface<Hold> {};

TEST_P(AWindowManagerHeldPastTheLook, LeavesTheMinimisedMainWindowListedOnceItGoesOn) {
    writeSettings();
    windowManager_->behaviour.listsWhenAsked = false;
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    const xcb_window_t main = idOf(mainWindow());
    // The window manager hears of the click only from the event loop.
    mainWindow().BoutonProgramme_Click(12);
    if (GetParam().onceMinimised) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return wmStateOf(main) == IconicState; }, 10000))
            << "the main window was not minimised";
    }
    windowManager_->hold();
    // Past the program's look: its limit, then a question that gets no answer within the limit.
    QTest::qWait(static_cast<int>(2 * WindowManagerWaitLimit.count()) + 500);
    windowManager_->release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return minimisedListed(); }, 10000))
        << "the main window is not minimised into the task bar: " << describeListing();
    expectBroughtBackByTheTaskBar();
}

INSTANTIATE_TEST_SUITE_P(Held, AWindowManagerHeldPastTheLook,
                         ::testing::Values(Hold{"BeforeItMinimises", false},
                                           Hold{"OnceItHasMinimised", true}),
                         [](const ::testing::TestParamInfo<Hold>& info) { return info.param.name; });

// A window manager that reads the task bar's states only as it maps a window and never answers the
// program's question whether it has handled what came before: the program goes on without its word at
// last, and the main window ends minimised and listed in the task bar, where the weaver finds it.
TEST_F(ProgramUnderAPlainWindowManager, AMinimiseIntoTheTaskBarEndsListedWhereNoAnswerEverComes) {
    writeSettings();
    windowManager_->behaviour.listsWhenAsked = false;
    windowManager_->behaviour.answersMovesOfWindowsItDoesNotManage = false;
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    mainWindow().BoutonProgramme_Click(12);
    // Past all the program's questions, each with its full limit, and the map again.
    const int questions = static_cast<int>((WindowManagerQuestions + 3) * WindowManagerWaitLimit.count());
    EXPECT_TRUE(QTest::qWaitFor([&] { return minimisedListed(); }, questions + 10000))
        << "the main window is not minimised into the task bar: " << describeListing();
}

// A window manager that reads a window's tie only when it maps it and never restacks a window when
// asked (i3 does): the start-up's message, shown before the main window, is above it all the same.
TEST_F(ProgramUnderAPlainWindowManager,
       TheStartUpsMessageIsAboveTheMainWindowUnderOneThatReadsTiesOnlyAtMap) {
    windowManager_->behaviour.restacksWhenAsked = false;
    expectTheStartUpsMessageAboveThroughARefresh();
}

// The window manager does not answer the program's question whether it has handled what came
// before: the program goes on once its wait has reached its limit.
TEST_F(ProgramUnderAPlainWindowManager, AWindowManagerThatDoesNotAnswerHoldsNothingUp) {
    windowManager_->behaviour.answersMovesOfWindowsItDoesNotManage = false;
    expectTheStartUpsMessageAboveThroughARefresh();
}

// No window manager runs, but one that ended left its state on the program's windows (WM_STATE):
// the program takes it for no window manager's word and holds nothing up on it.
class ProgramOnABareServer : public ProgramOnXServer, public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return screenIsFree(); }, 10000)) << "a window manager runs";
        createProgram();
    }
    void TearDown() override { program_.reset(); }
    void settle() override {}
    bool managed() const override { return false; }
};

TEST_F(ProgramOnABareServer, TheStateLeftByAWindowManagerThatIsGoneHoldsNothingUp) {
    program_->start();
    FenetreMessageCourt* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
    const xcb_atom_t wmState = atomNamed("WM_STATE");
    for (const auto& [window, state] :
         {std::pair{idOf(mainWindow()), NormalState}, std::pair{idOf(*message), IconicState}}) {
        const uint32_t value[] = {state, XCB_NONE};
        xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2, value);
    }
    std::filesystem::remove(folder_.path() / "Data" / "Configuration.Con");
    program_->connexe.TexteMessage.clear();
    mainWindow().BoutonProgramme_Click(16);
    ASSERT_FALSE(program_->connexe.TexteMessage.empty()) << "the refresh reported no missing settings file";
    expectInViewAbove(*message, "the refresh's message");
}

namespace windows {

// A notification area that is there but takes no icon.
struct RefusingArea : NotificationArea {
    bool available() const override { return true; }
    bool add(const QIcon&, const QString&) override { return false; }
    bool remove() override { return false; }
};

// Windows of the program's kinds on their own under the test's window manager.
class WindowsUnderAPlainWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return screenIsFree(); }, 10000)) << "another window manager runs";
        windowManager_ = std::make_unique<FakeWindowManager>(FakeWindowManager::Behaviour{});
        ASSERT_TRUE(windowManager_->managing());
    }

    // Shown, once it is on the screen and the window manager has done all it was asked.
    void showOnTheScreen(Form& window, int left, int top) {
        window.move(left, top, 4500, 3000);
        window.Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.OnScreen(); }, 10000)) << "not on the screen";
        windowManager_->catchUp();
    }

    FixedScreen screen_{1280, 1024};
    std::unique_ptr<FakeWindowManager> windowManager_;
};

// The way into the task bar when the notification area refuses the icon: the window, hidden, is shown
// minimised, neither raised nor made active, for a window manager brings back a minimised window it is
// asked to make active. Seen under one that handles it all late, past the program's limit.
TEST_F(WindowsUnderAPlainWindowManager, OnItsWayIntoTheTaskBarAWindowIsNotMadeActive) {
    Form window(screen_);
    ASSERT_NO_FATAL_FAILURE(showOnTheScreen(window, 1500, 1500));
    RefusingArea area;
    QPixmap picture(16, 16);
    picture.fill(Qt::darkRed);
    TrayIcon tray(window, area, QIcon(picture), QStringLiteral("tissage"));
    windowManager_->hold();
    tray.reduire();
    // Past the program's limit.
    QTest::qWait(static_cast<int>(WindowManagerWaitLimit.count()) + 300);
    windowManager_->release();
    windowManager_->catchUp();
    const xcb_window_t id = idOf(window);
    const auto minimisedListed = [&] {
        return wmStateOf(id) == IconicState && !hasState(id, "_NET_WM_STATE_SKIP_TASKBAR") && !viewable(id);
    };
    EXPECT_TRUE(minimisedListed()) << "not minimised into the task bar: state "
                                   << wmStateOf(id).value_or(XCB_NONE) << ", viewable " << viewable(id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.WindowState() == EtatFenetre::Reduite; }, 5000))
        << "the minimise was not told";
    QTest::qWait(static_cast<int>(WindowManagerWaitLimit.count()));
    windowManager_->catchUp();
    EXPECT_TRUE(minimisedListed()) << "the window came back by itself";
}

// A window the window manager keeps minimised, shown all along for the program, comes back when the
// program asks for it (a second press on the icon, while the first one's return is kept minimised).
TEST_F(WindowsUnderAPlainWindowManager, RestoreBringsBackAWindowTheWindowManagerKeepsMinimised) {
    Form window(screen_);
    ASSERT_NO_FATAL_FAILURE(showOnTheScreen(window, 1500, 1500));
    const xcb_window_t id = idOf(window);
    minimiseAsTheDesktop(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.WindowState() == EtatFenetre::Reduite; }, 10000))
        << "the desktop's minimise was not told";
    ASSERT_TRUE(window.isVisible());
    window.Restore();
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewable(id) && window.OnScreen(); }, 10000))
        << "the window was not brought back: state " << wmStateOf(id).value_or(XCB_NONE);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.WindowState() == EtatFenetre::Normal; }, 10000));
}

// A window that goes gives the keyboard back to the one it belongs to, unless another window of the
// program has just taken it.
TEST_F(WindowsUnderAPlainWindowManager, AWindowThatGoesLeavesTheKeyboardToAnotherThatHasJustTakenIt) {
    Form main(screen_);
    ASSERT_NO_FATAL_FAILURE(showOnTheScreen(main, 750, 750));
    Form going(screen_, WindowKind::Secondary), taking(screen_, WindowKind::Secondary);
    going.setOwner(&main);
    taking.setOwner(&main);
    ASSERT_NO_FATAL_FAILURE(showOnTheScreen(going, 6000, 750));
    ASSERT_NO_FATAL_FAILURE(showOnTheScreen(taking, 6000, 6000));
    going.activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == going.windowHandle(); }, 10000))
        << "the window that goes never had the keyboard";
    taking.activateWindow();
    going.Hide();
    windowManager_->catchUp();
    QCoreApplication::processEvents();
    windowManager_->catchUp();
    EXPECT_EQ(inputFocus(), idOf(taking))
        << "the keyboard is with " << inputFocus() << " (main window " << idOf(main)
        << ", the window that took it " << idOf(taking) << ")";
    // Without the other window, the owner has it.
    taking.Hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return inputFocus() == idOf(main); }, 5000))
        << "the keyboard did not come back to the main window";
}

// Each question to a window manager that does not answer waits its own full limit, from when it was
// asked: one asked late is not cut short by an earlier one's limit.
TEST_F(WindowsUnderAPlainWindowManager, EachQuestionToAHeldWindowManagerWaitsItsOwnFullLimit) {
    WindowManagerRoundTrip roundTrip;
    windowManager_->hold();
    QElapsedTimer clock;
    clock.start();
    struct Question {
        qint64 askedAt = 0;
        std::optional<qint64> toldAt;
        bool answered = true;
    };
    std::array<Question, 2> questions;
    const auto ask = [&](Question& question) {
        question.askedAt = clock.elapsed();
        roundTrip.then([&question, &clock](bool answered) {
            question.toldAt = clock.elapsed();
            question.answered = answered;
        });
    };
    ask(questions[0]);
    QTest::qWait(static_cast<int>(WindowManagerWaitLimit.count() / 2));
    ask(questions[1]);
    const bool told = QTest::qWaitFor([&] { return questions[0].toldAt && questions[1].toldAt; },
                                      static_cast<int>(4 * WindowManagerWaitLimit.count()));
    windowManager_->release();
    ASSERT_TRUE(told) << "a question was never told its end";
    for (std::size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        EXPECT_FALSE(questions[i].answered) << "told of an answer the held window manager never gave";
        EXPECT_GE(*questions[i].toldAt - questions[i].askedAt, WindowManagerWaitLimit.count())
            << "the wait was cut short";
    }
}

// A window shown, not minimised, that is not on the screen (the window manager has not mapped it yet,
// or keeps it off the screen for another reason) is asked to be made active at each Restore.
TEST_F(WindowsUnderAPlainWindowManager, RestoreAsksAShownWindowOffTheScreenToBeMadeActive) {
    // A window that does not ask it of itself as it is shown.
    Form window(screen_, WindowKind::Secondary);
    ASSERT_NO_FATAL_FAILURE(showOnTheScreen(window, 1500, 1500));
    windowManager_->hold();
    window.Hide();
    window.Show();
    const xcb_window_t id = idOf(window);
    ASSERT_FALSE(viewable(id));
    window.Restore();
    windowManager_->release();
    windowManager_->catchUp();
    EXPECT_EQ(windowManager_->activationRequests(id), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.OnScreen(); }, 10000)) << "not on the screen";
}

// A window shown afresh asks to be made active, once the window manager has had its time, only where
// the X server has it off the screen: one on the screen, whose exposure the program, kept busy, has not
// read yet, is not (made active late, it would be raised over a window put above it meanwhile).
TEST_F(WindowsUnderAPlainWindowManager, AWindowOnTheScreenIsNotAskedToBeMadeActiveLate) {
    Form window(screen_);
    window.move(1500, 1500, 4500, 3000);
    window.Show();
    windowManager_->catchUpAlone();
    const xcb_window_t id = idOf(window);
    ASSERT_TRUE(viewable(id));
    // Busy past the look: its time is over before the program reads the window's exposure.
    QThread::msleep(static_cast<unsigned long>(WindowManagerWaitLimit.count()) + 300);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.OnScreen(); }, 10000)) << "not on the screen";
    windowManager_->catchUp();
    EXPECT_EQ(windowManager_->activationRequests(id), 0);
}

// A help bubble, which no window manager handles, is painted again once a compositor has had its time
// (mutter now and then kept showing what lay under one that had just come on the screen).
TEST_F(WindowsUnderAPlainWindowManager, ABubbleIsPaintedAgainOnceItIsOnTheScreen) {
    Form bubble(screen_, WindowKind::Bubble);
    EventCount paints(QEvent::Paint);
    bubble.installEventFilter(&paints);
    bubble.move(1500, 1500, 2280, 1530);
    bubble.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bubble.OnScreen() && paints.count > 0; }, 10000))
        << "not on the screen";
    const int paintedAtFirst = paints.count;
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > paintedAtFirst; },
                                static_cast<int>(WindowManagerWaitLimit.count()) + 5000))
        << "not painted again";
}

// Without a window manager nothing lists a window, and nothing is to be mapped again for it: a
// minimise into the task bar when the notification area refuses the icon leaves the window on the
// screen, never withdrawn, out of the task bar.
TEST(WindowsOnABareServer, AMinimiseIntoTheTaskBarLeavesTheWindowOnTheScreen) {
    ASSERT_TRUE(QTest::qWaitFor([] { return screenIsFree(); }, 10000)) << "a window manager runs";
    FixedScreen screen(1280, 1024);
    Form window(screen);
    window.move(1500, 1500, 4500, 3000);
    window.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.OnScreen(); }, 10000)) << "not on the screen";
    RefusingArea area;
    QPixmap picture(16, 16);
    picture.fill(Qt::darkRed);
    TrayIcon tray(window, area, QIcon(picture), QStringLiteral("tissage"));
    tray.reduire();
    // Hidden, then shown minimised: there is no window manager to minimise it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.OnScreen(); }, 10000)) << "not on the screen";
    Unmaps unmaps(idOf(window));
    // Past the program's wait for the minimise and its look at the task bar.
    QTest::qWait(static_cast<int>(3 * WindowManagerWaitLimit.count()) + 500);
    EXPECT_TRUE(viewable(idOf(window)));
    EXPECT_FALSE(window.ShowInTaskbar()) << "left in the task bar";
    EXPECT_EQ(unmaps.count, 0) << "the window was taken off the screen";
}

} // namespace windows

} // namespace
} // namespace tissage::testing_app
