// The whole program on a real X server under a window manager of the test's own, which does what
// some real ones do where they stray from the rest: it passes through the iconic state while it
// frames a window (fvwm3 and xmonad do), it leaves unanswered the moves asked of windows it does
// not manage and every EWMH state request. What the window manager reports is news, not the
// weaver's request, and no wait on it lasts longer than its limit.
#include "Desktop.h"
#include "FakeWindowManager.h"
#include "ProgramOnXServer.h"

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
        windowManager_.reset();
    }
    void settle() override { windowManager_->catchUp(); }
    bool managed() const override { return true; }

    // While the main window passes through the iconic state, until Qt has told the program.
    void passIconicUntilTheProgramHasSeenIt() {
        windowManager_->behaviour.passesIconicWhileFraming = true;
        windowManager_->whileIconic = [this](xcb_window_t window) {
            if (window != idOf(mainWindow()))
                return;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return mainWindow().windowHandle()->windowStates() & Qt::WindowMinimized; }, 5000))
                << "the program was not told of the iconic state";
        };
    }

    // On the screen, as the program showed it: out of the task bar unless it had been put there.
    void expectOnTheScreenAsItWas(const std::string& when, bool inTheTaskBar = false) {
        const xcb_window_t main = idOf(mainWindow());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return viewable(main) && mainWindow().windowHandle()->isExposed(); }, 10000))
            << "the main window is not on the screen " << when;
        settle();
        EXPECT_TRUE(mainWindow().isVisible()) << when;
        EXPECT_TRUE(viewable(main)) << when;
        EXPECT_EQ(wmStateOf(main), NormalState) << when;
        EXPECT_FALSE(mainWindow().windowState() & Qt::WindowMinimized) << "minimised " << when;
        EXPECT_EQ(mainWindow().ShowInTaskbar(), inTheTaskBar) << "in the task bar or out of it " << when;
        // This window manager keeps the states as the program wrote them, before it asked for the
        // task bar.
        if (!inTheTaskBar) {
            EXPECT_TRUE(hasState(main, "_NET_WM_STATE_SKIP_TASKBAR")) << "put into the task bar " << when;
        }
    }

    std::unique_ptr<FakeWindowManager> windowManager_;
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
    expectOnTheScreenAsItWas("after the task bar brought it back", true);
}

TEST_F(ProgramUnderAPlainWindowManager, APassingIconicStateAtAReturnFromTheNotificationAreaIsNoMinimise) {
    writeSettings();
    NotificationAreaProcess area(home());
    ASSERT_TRUE(area.waitUntilReady()) << "the notification area did not start:\n"
                                       << area.output().toStdString();
    program_->start();
    expectOnTheScreenAsItWas("after the start-up");
    mainWindow().BoutonProgramme_Click(12);
    const xcb_window_t main = idOf(mainWindow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewable(main) && !mainWindow().isVisible(); }, 10000))
        << "the main window did not go into the notification area";
    passIconicUntilTheProgramHasSeenIt();
    ASSERT_TRUE(pressNotificationIcon());
    expectOnTheScreenAsItWas("after a press on the icon");
    program_.reset();
    area.stop();
}

// The window manager does not answer the program's question whether it has handled what came
// before: the program goes on once its wait has reached its limit. It refuses to minimise, as mutter
// does a window it does not list in the task bar: once in the task bar, the window is asked again.
TEST_F(ProgramUnderAPlainWindowManager, AWindowManagerThatDoesNotAnswerHoldsNothingUp) {
    windowManager_->behaviour.answersMovesOfWindowsItDoesNotManage = false;
    windowManager_->behaviour.refusesToMinimise = true;
    program_->start();
    FenetreMessageCourt* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
    expectInViewAbove(*message, "the start-up's message");
    mainWindow().BoutonProgramme_Click(16);
    expectInViewAbove(*message, "the message, after a refresh");
    mainWindow().BoutonProgramme_Click(12);
    const xcb_window_t main = idOf(mainWindow());
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowManager_->minimiseRequests(main) >= 2; }, 10000))
        << "the minimise was not asked again once the window was put in the task bar";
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
