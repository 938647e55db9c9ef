// The whole program on a real X server under a window manager of the test's own, which does what
// some real ones do where they stray from the rest: it passes through the iconic state while it
// frames a window (fvwm3 and xmonad do), it leaves unanswered the moves asked of windows it does
// not manage and every EWMH state request. What the window manager reports is news, not the
// weaver's request, and no wait on it lasts longer than its limit.
#include "Desktop.h"
#include "FakeWindowManager.h"
#include "ProgramOnXServer.h"
#include "platform/WindowManagerRoundTrip.h"

namespace tissage::testing_app {
namespace {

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

TEST_F(ProgramUnderAPlainWindowManager, APassingIconicStateAtStartUpAndAtARefreshIsNoMinimise) {
    writeSettings();
    passIconicUntilTheProgramHasSeenIt();
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    mainWindow().BoutonProgramme_Click(16);
    expectOnTheScreenAsItWas("after a refresh");
}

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

} // namespace
} // namespace tissage::testing_app
