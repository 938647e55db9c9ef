// The built program, started as a weaver starts it (a process of its own in its application folder),
// on a real X server of its own under the window managers of the common desktops, driven through the
// X server's pointer as the weaver drives it and watched from outside as the desktop sees it: its
// minimise into the notification area and back at one press on the icon, with and without a message
// up; its minimise into the task bar and back from there, and a refresh after that, also under
// window managers that read the task bar's states only as they map a window (fvwm3, which also passes
// through the minimised state itself, and fvwm2), with a message up, and with the window manager held
// up past the program's look at the task bar; its start while the desktop is shown, with and without
// the start-up's message; the start-up's message above the main window under one that reads ties only
// at map (i3); and under those that read ties only at map
// and restack nothing when asked (herbstluftwm, i3), a message up through a refresh that has nothing
// new to report, above the main window until its time is over.
#include "Desktop.h"
#include "ProgramDoubles.h"
#include "ProgramProcess.h"
#include "WindowWatch.h"
#include "XServerProbe.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace tissage::testing_app {
namespace {

struct Desktop {
    const char* name;
    const char* windowManager;
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

std::string nameOf(const ::testing::TestParamInfo<Desktop>& info) { return info.param.name; }

// The window managers of the common desktops: Xfce's, openbox, KDE Plasma's and GNOME's.
const Desktop CommonDesktops[] = {{"UnderXfwm4", "xfwm4"},
                                  {"UnderOpenbox", "openbox"},
                                  {"UnderKwin", "kwin_x11"},
                                  {"UnderMutter", "mutter"}};

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The centres of the command buttons, from the main window's top left corner, in pixels.
constexpr QPoint MinimiseButton(746, 32); // command 12
constexpr QPoint RefreshButton(519, 588); // command 16
constexpr QPoint ResumeButton(270, 589);  // command 3

// The short message takes itself away this long after it was loaded.
constexpr qint64 MessageLifetime = 4000;

class ProgramAsTheWeaverStartsIt : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(folder_.exists());
        std::filesystem::create_directory(home());
        // It is also the runtime folder of the desktop's programs, which is the user's alone.
        std::filesystem::permissions(home(), std::filesystem::perms::owner_all);
        clock_.start();
        windowManager_ = std::make_unique<WindowManager>(GetParam().windowManager, home());
        ASSERT_TRUE(windowManager_->waitUntilManaging())
            << GetParam().windowManager << " does not manage the windows";
    }

    void TearDown() override {
        const std::string ended = program_ ? program_->endedByItself() : std::string();
        if (program_)
            program_->stop();
        if (area_) {
            area_->stop();
            EXPECT_TRUE(area_->stopped()) << "the notification area is still running";
        }
        windowManager_->stop();
        EXPECT_TRUE(windowManager_->stopped()) << GetParam().windowManager << " is still running";
        if (HasFailure()) {
            std::cout << "--- program under test: " << ProgramProcess::underTest().string() << '\n';
            if (!ended.empty())
                std::cout << "--- it ended before the test stopped it: " << ended << '\n';
            if (program_)
                std::cout << "--- its log:\n" << program_->log();
            for (const auto& entry : std::filesystem::directory_iterator(home()))
                if (entry.path().extension() == ".log")
                    std::cout << "--- " << entry.path().filename().string() << ":\n" << textOf(entry.path());
        }
    }

    std::filesystem::path home() const { return folder_.path() / "home"; }

    void startNotificationArea() {
        area_ = std::make_unique<NotificationAreaProcess>(home());
        ASSERT_TRUE(area_->waitUntilReady()) << "the notification area did not start";
    }

    // The program started from its application folder, with its settings there, so that its start-up
    // reports nothing (once its main window is on the screen, nothing else of it is), or without, so
    // that it reports them missing. Its main window is followed from the moment it is made, just
    // before it is mapped.
    void startProgram(bool withSettings = true, const std::string& folder = "tissage") {
        program_ = std::make_unique<ProgramProcess>(folder_.path() / folder, home());
        ASSERT_EQ(program_->layoutFailure(), "");
        if (withSettings)
            writeSettings();
        startedAt_ = clock_.elapsed();
        ASSERT_TRUE(program_->start()) << "the program did not start";
        xcb_window_t main = XCB_NONE;
        const bool onTheScreen = QTest::qWaitFor(
            [&] {
                main = program_->mainWindow();
                if (main != XCB_NONE && main != main_) {
                    main_ = main;
                    mainMadeAt_ = clock_.elapsed();
                    watch_.follow(main_);
                }
                return main != XCB_NONE && viewable(main) && wmStateOf(main) == NormalState;
            },
            20000);
        const qint64 seenAt = clock_.elapsed();
        shoot("start-up");
        if (onTheScreen)
            std::cout << "started: on the screen " << seenAt - startedAt_
                      << " ms after the program was started, " << seenAt - mainMadeAt_
                      << " ms after its main window was made\n";
        ASSERT_TRUE(onTheScreen) << "the main window did not come on the screen: "
                                 << (main ? describeWindow(main) : "none")
                                 << "; the program's windows: " << windowsSeen();
        if (!withSettings)
            return;
        settle();
        ASSERT_EQ(program_->message(), XCB_NONE) << "the start-up showed a message";
    }

    // The settings file the start-up and the refresh read: port 1, a 24-harness loom. Without it, they
    // report it missing.
    void writeSettings() {
        RecordWriter w(program_->folder());
        w.records.SauverConfiguration();
        ASSERT_TRUE(std::filesystem::exists(program_->settingsFile()));
    }

    // Once the window manager has done all it was asked, the program has read what came of it, and
    // the window manager has done what the program asked meanwhile. The program is asked through the
    // main window it showed: while a window manager takes it in again, it is in no frame to be found.
    void settle() {
        EXPECT_TRUE(windowManager_->catchUp()) << GetParam().windowManager << " does not answer";
        EXPECT_TRUE(program_->roundTrip(main_ != XCB_NONE ? main_ : program_->mainWindow()))
            << "the program does not answer";
        EXPECT_TRUE(windowManager_->catchUp()) << GetParam().windowManager << " does not answer";
    }

    // A click on a command button of the main window, once the program and the window manager have
    // handled all before it (a window manager lets a click through only once it has done what it does
    // on a click).
    void clickButton(QPoint button, qint64* clickedAt = nullptr) {
        settle();
        const xcb_window_t main = program_->mainWindow();
        ASSERT_TRUE(main != XCB_NONE && viewable(main)) << "the main window is not on the screen";
        ASSERT_TRUE(movePointer(rootPlaceOf(main) + button)) << "the pointer did not reach the button";
        if (clickedAt)
            *clickedAt = clock_.elapsed();
        ASSERT_TRUE(click()) << "xdotool failed";
    }

    // Whether the condition stays true for `milliseconds`, looked at all along.
    template <typename Condition> bool staysFor(int milliseconds, Condition condition) {
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < milliseconds) {
            if (!condition())
                return false;
            QTest::qWait(10);
        }
        return condition();
    }

    // The screen as it stands, kept as a picture in the folder TISSAGE_X11_SHOTS names, if it does.
    void shoot(const std::string& name) {
        const QByteArray folder = qgetenv("TISSAGE_X11_SHOTS");
        if (!folder.isEmpty())
            screenNow().save(QString::fromLocal8Bit(folder) + "/process-" + GetParam().name + "-" +
                             QString::fromStdString(name) + ".png");
    }

    // The failures of the test so far.
    static int failures() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    // The program's windows, for a failure's message.
    std::string windowsSeen() const {
        std::string all;
        for (const ProcessWindow& w : program_->windows())
            all += "\"" + w.name + "\" " + std::to_string(w.size.width()) + "x" +
                   std::to_string(w.size.height()) + (w.viewable ? " viewable; " : "; ");
        return all;
    }

    bool backOnTheScreen(xcb_window_t window) {
        return window != XCB_NONE && viewable(window) && wmStateOf(window) == NormalState &&
               !hasState(window, "_NET_WM_STATE_HIDDEN");
    }

    // The program's message, once it is on the screen; none where none comes.
    xcb_window_t messageOnTheScreen() {
        xcb_window_t message = XCB_NONE;
        const bool up = QTest::qWaitFor(
            [&] {
                message = program_->message();
                return message != XCB_NONE && viewable(message);
            },
            10000);
        return up ? message : XCB_NONE;
    }

    TempFolder folder_{"tissage-process"};
    QElapsedTimer clock_;
    WindowWatch watch_{clock_};
    // The main window the program showed first, and when it was first seen; when the program was
    // started.
    xcb_window_t main_ = XCB_NONE;
    qint64 mainMadeAt_ = 0;
    qint64 startedAt_ = 0;
    std::unique_ptr<WindowManager> windowManager_;
    std::unique_ptr<NotificationAreaProcess> area_;
    std::unique_ptr<ProgramProcess> program_;
};

// What one round into the notification area and back came to.
struct Round {
    int number = 0;
    bool withMessage = false;
    // The message was up through the round and was checked when the main window came back.
    bool messageChecked = false;
    // The message took itself away at the end of its four seconds before it could be checked.
    bool messageOverByItsTime = false;
    // How long after the refresh's click the message was checked.
    qint64 messageAge = 0;
};

class IntoTheNotificationArea : public ProgramAsTheWeaverStartsIt {
protected:
    void SetUp() override {
        ProgramAsTheWeaverStartsIt::SetUp();
        if (HasFatalFailure())
            return;
        startNotificationArea();
        if (HasFatalFailure())
            return;
        startProgram();
    }

    // A message up afresh: the settings file taken away, a refresh reports it missing.
    void bringUpMessage(xcb_window_t& message, qint64& refreshedAt) {
        std::filesystem::remove(program_->settingsFile());
        ASSERT_FALSE(std::filesystem::exists(program_->settingsFile()));
        clickButton(RefreshButton, &refreshedAt);
        if (HasFatalFailure())
            return;
        // The refresh hides the main window and shows it again, with the message above.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                message = program_->message();
                return message != XCB_NONE && viewable(message) && backOnTheScreen(program_->mainWindow());
            },
            10000))
            << "no message with the main window after a refresh without settings: message "
            << (message ? describeWindow(message) : "none") << "; main window "
            << describeWindow(program_->mainWindow());
        ASSERT_TRUE(watch_.follow(message));
    }

    // Whether the message, off the screen, went by its own time: it was loaded after the refresh's
    // click, its last leaving the screen came at the end of its four seconds after that, and it is
    // destroyed, not just unmapped.
    bool goneByItsTime(xcb_window_t message, qint64 refreshedAt) {
        const std::optional<qint64> off = watch_.offSince(message);
        return off && *off - refreshedAt >= MessageLifetime && !exists(message);
    }
    // The same, for a message that may still be on its way out: an unload unmaps the window, then
    // destroys it once the program's handler is done.
    bool goingByItsTime(xcb_window_t message, qint64 refreshedAt) {
        const std::optional<qint64> off = watch_.offSince(message);
        return off && *off - refreshedAt >= MessageLifetime &&
               QTest::qWaitFor([&] { return !exists(message); }, 10000);
    }

    void oneRound(Round& round) {
        const qint64 began = clock_.elapsed();
        const xcb_window_t main = program_->mainWindow();
        ASSERT_NE(main, XCB_NONE) << "no main window";
        ASSERT_EQ(program_->notificationIcon(), XCB_NONE) << "an icon is in the notification area already";
        ASSERT_EQ(program_->message(), XCB_NONE) << "a message is up already";
        xcb_window_t message = XCB_NONE;
        qint64 refreshedAt = 0;
        if (round.withMessage) {
            bringUpMessage(message, refreshedAt);
            if (HasFatalFailure())
                return;
        }

        clickButton(MinimiseButton);
        if (HasFatalFailure())
            return;
        xcb_window_t icon = XCB_NONE;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                icon = program_->notificationIcon();
                return !viewable(main) && icon != XCB_NONE && shownWhole(icon);
            },
            10000))
            << "the minimise button did not put the main window in the notification area: main window "
            << describeWindow(main) << "; icon "
            << (icon ? describeWindow(icon) + (shownWhole(icon) ? ", shown whole" : ", cut off") : "none")
            << "; " << watch_.history(main_, began);

        // One press on the icon, once the desktop is done with the minimise, as it is by the time the
        // weaver reaches the icon. The pointer crosses the icon first, as the weaver's does.
        settle();
        const QPoint iconAt = rootPlaceOf(icon);
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), icon), nullptr);
        ASSERT_NE(geometry, nullptr) << "the icon went away";
        const QPoint centre = iconAt + QPoint(geometry->width / 2, geometry->height / 2);
        std::free(geometry);
        ASSERT_TRUE(movePointer(iconAt + QPoint(1, 1))) << "the pointer did not reach the icon";
        const qint64 pressedAt = clock_.elapsed();
        ASSERT_TRUE(clickAt(centre)) << "xdotool failed";

        // Within the limit: the main window back on the screen, its icon gone, and the message, where
        // one was up, on the screen again (or gone at the end of its time meanwhile). What did not come
        // back is told below, once the desktop has caught up.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                return backOnTheScreen(program_->mainWindow()) && program_->notificationIcon() == XCB_NONE &&
                       (!round.withMessage || (viewable(message) && wmStateOf(message) == NormalState) ||
                        goneByItsTime(message, refreshedAt));
            },
            10000));
        settle();
        const xcb_window_t mainNow = program_->mainWindow();
        const xcb_window_t iconLeft = program_->notificationIcon();
        ASSERT_TRUE(backOnTheScreen(mainNow))
            << "one press on the icon did not bring the main window back: " << describeWindow(mainNow)
            << (iconLeft ? "; the icon is still there" : "; the icon is gone") << "; after the press "
            << watch_.history(main_, pressedAt);
        ASSERT_EQ(iconLeft, XCB_NONE)
            << "the main window came back and its icon stayed in the notification area";
        shoot("round-" + std::to_string(round.number) + "-back" + (round.withMessage ? "-with-message" : ""));
        // The message first: it lasts four seconds.
        if (round.withMessage) {
            checkMessage(round, message, refreshedAt);
            if (HasFatalFailure())
                return;
        }
        const auto outOfTheTaskBar = [&] { return hasState(mainNow, "_NET_WM_STATE_SKIP_TASKBAR"); };
        if (!QTest::qWaitFor(outOfTheTaskBar, 10000)) {
            ADD_FAILURE() << "the main window came back into the task bar: " << describeWindow(mainNow);
            return;
        }
        settle();
        EXPECT_TRUE(outOfTheTaskBar() && backOnTheScreen(mainNow))
            << "the main window did not stay back out of the task bar: " << describeWindow(mainNow)
            << "; after the press " << watch_.history(main_, pressedAt);
    }

    // The message up through the round is on the screen above the main window, in the normal state,
    // out of the task bar, once the main window is back, or comes to be before it goes. What is read
    // of it counts only when it was on the screen before and after the reading.
    void checkMessage(Round& round, xcb_window_t message, qint64 refreshedAt) {
        const auto stateOf = [&] {
            const xcb_window_t main = program_->mainWindow();
            const bool normal =
                wmStateOf(message) == NormalState && !hasState(message, "_NET_WM_STATE_HIDDEN");
            const bool listed = !hasState(message, "_NET_WM_STATE_SKIP_TASKBAR");
            const bool above = stackedAbove(message, main);
            return std::string(normal ? "" : "not shown normally; ") +
                   (listed ? "listed in the task bar; " : "") + (above ? "" : "below the main window; ");
        };
        const bool onBefore = viewable(message);
        const std::string seen = stateOf();
        const std::string described = describeWindow(message);
        const bool onAfter = viewable(message);
        if (onBefore && onAfter) {
            round.messageChecked = true;
            round.messageAge = clock_.elapsed() - refreshedAt;
            if (!seen.empty()) {
                // The program may put it right a moment after the main window came back, before it goes.
                const bool putRight =
                    QTest::qWaitFor([&] { return !viewable(message) || stateOf().empty(); }, 10000) &&
                    viewable(message);
                EXPECT_TRUE(putRight)
                    << "the message, up, is " << seen << "and stayed so until it went: " << described;
            }
        } else if (goingByItsTime(message, refreshedAt)) {
            round.messageOverByItsTime = true;
        } else {
            ADD_FAILURE() << "the message did not come back with the main window: "
                          << describeWindow(message);
        }
        // Closed by a click, as the weaver closes it; one gone by its time is gone already.
        if (viewable(message)) {
            EXPECT_TRUE(clickAt(rootPlaceOf(message) + QPoint(589 / 2, 248 / 2)));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !exists(message); }, 10000))
            << "the message is still there after a click on it and the end of its time: "
            << describeWindow(message);
    }
};

// With a notification area, the minimise button takes the main window off the screen and puts its
// icon there; one press on the icon brings the window back, out of the task bar, with the message
// that was up above it, and takes the icon away. Round after round.
//
// The message takes itself away four seconds after it came up: a round that checks it must be over
// within that time. Most are, well within; under load one may not be. Such a round is told by the
// message's own end (its last unmap came four seconds or more after the refresh's click, and it was
// destroyed, not just unmapped: an unmap earlier than that, or a window left unmapped, is a fault
// of the round), is not counted, and is made again, a few times at most: the test asks for a
// number of message rounds checked, so that it cannot pass without looking at the message, and does
// not fail because the machine was slow once.
TEST_P(IntoTheNotificationArea, OnePressOnTheIconBringsTheMainWindowBackOutOfTheTaskBarEveryRound) {
    constexpr int Rounds = 20;
    constexpr int MessageRoundsWanted = Rounds / 2;
    constexpr int RoundsMadeAgainAtMost = 10;
    std::deque<bool> rounds;
    for (int number = 1; number <= Rounds; ++number)
        rounds.push_back(number % 2 == 0);
    constexpr int FailedRoundsAtMost = 3;
    int messagesChecked = 0, madeAgain = 0, failedRounds = 0;
    qint64 oldestMessageChecked = 0;
    for (int number = 1; !rounds.empty(); ++number) {
        Round round;
        round.number = number;
        round.withMessage = rounds.front();
        rounds.pop_front();
        SCOPED_TRACE("round " + std::to_string(number) + (round.withMessage ? ", with the message up" : ""));
        const qint64 began = clock_.elapsed();
        const int failuresBefore = failures();
        oneRound(round);
        if (HasFatalFailure()) {
            std::cout << "round " << number << " failed; the rounds stop there\n";
            return;
        }
        // A round that fails waits out its limits: three tell enough.
        if (failures() > failuresBefore && ++failedRounds == FailedRoundsAtMost) {
            std::cout << failedRounds << " rounds failed by round " << number << "; the rounds stop there\n";
            return;
        }
        messagesChecked += round.messageChecked ? 1 : 0;
        oldestMessageChecked = std::max(oldestMessageChecked, round.messageAge);
        if (round.messageOverByItsTime) {
            std::cout << "round " << number << ": the message's four seconds were over before the check ("
                      << clock_.elapsed() - began << " ms); not counted"
                      << (madeAgain < RoundsMadeAgainAtMost ? ", made again" : "") << '\n';
            if (madeAgain < RoundsMadeAgainAtMost) {
                ++madeAgain;
                rounds.push_back(true);
            }
        }
    }
    std::cout << "the message was checked in " << messagesChecked << " rounds, at most "
              << oldestMessageChecked << " ms after the refresh's click; " << madeAgain
              << " rounds made again\n";
    EXPECT_GE(messagesChecked, MessageRoundsWanted)
        << "the message was checked in too few rounds: its four seconds were over first in the others";
}

INSTANTIATE_TEST_SUITE_P(Desktops, IntoTheNotificationArea, ::testing::ValuesIn(CommonDesktops), nameOf);

class IntoTheTaskBar : public ProgramAsTheWeaverStartsIt {
protected:
    void SetUp() override {
        ProgramAsTheWeaverStartsIt::SetUp();
        if (!HasFatalFailure())
            startProgram();
    }

    // The main window minimised and listed in the task bar, where the weaver finds it.
    bool minimisedListed() {
        return wmStateOf(main_) == IconicState && !hasState(main_, "_NET_WM_STATE_SKIP_TASKBAR");
    }
    // The main window back on the screen, out of the task bar again.
    bool backOutOfTheTaskBar() {
        return backOnTheScreen(main_) && hasState(main_, "_NET_WM_STATE_SKIP_TASKBAR");
    }
    // The task bar brings the main window back, out of the task bar again, where it stays.
    void taskBarBringsItBack() {
        const qint64 since = clock_.elapsed();
        activateAsTaskBar(main_);
        const auto back = [&] { return backOutOfTheTaskBar(); };
        EXPECT_TRUE(QTest::qWaitFor(back, 10000))
            << "the main window is not back out of the task bar: " << describeWindow(main_) << "; "
            << watch_.history(main_, since);
        settle();
        EXPECT_TRUE(staysFor(static_cast<int>(WindowManagerWaitLimit.count()), back))
            << "the main window did not stay back out of the task bar: " << describeWindow(main_) << "; "
            << watch_.history(main_, since);
    }

    // After a click on the minimise button, the main window is minimised, stays so, and, where asked,
    // is listed in the task bar.
    void minimiseHolds(int forMilliseconds, bool listed) {
        const qint64 since = clock_.elapsed();
        clickButton(MinimiseButton);
        if (HasFatalFailure())
            return;
        const auto minimised = [&] { return listed ? minimisedListed() : wmStateOf(main_) == IconicState; };
        const bool done = QTest::qWaitFor(minimised, 10000);
        shoot("after-the-minimise-button");
        ASSERT_TRUE(done) << "after a click on the minimise button the main window is not minimised"
                          << (listed ? " into the task bar: " : ": ") << describeWindow(main_) << "; "
                          << watch_.history(main_, since);
        settle();
        EXPECT_TRUE(staysFor(forMilliseconds, minimised))
            << "the main window came back by itself: " << describeWindow(main_) << "; "
            << watch_.history(main_, since);
    }
};

// Without a notification area the minimise button minimises the main window into the task bar, and
// the task bar brings it back, out of the task bar again. The window is withdrawn and mapped again on
// the way only where the window manager lists a window or takes it out only as it maps it.
TEST_P(IntoTheTaskBar, TheMinimiseButtonMinimisesIntoTheTaskBarWhichBringsTheMainWindowBack) {
    const bool listsOnlyAtMap =
        std::string(GetParam().windowManager) == "fvwm3" || std::string(GetParam().windowManager) == "fvwm2";
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE("round " + std::to_string(number));
        const qint64 roundBegan = clock_.elapsed();
        // Minimised past the program's look at what the window manager did of the task bar: a
        // window withdrawn and mapped again for nothing is seen.
        minimiseHolds(static_cast<int>(2 * WindowManagerWaitLimit.count()), true);
        if (HasFatalFailure())
            return;
        const qint64 since = clock_.elapsed();
        activateAsTaskBar(main_);
        // The program takes the window out of the task bar once it sees it back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return backOnTheScreen(main_); }, 10000))
            << "the task bar did not bring the main window back: " << describeWindow(main_) << "; "
            << watch_.history(main_, since);
        settle();
        if (!QTest::qWaitFor([&] { return backOutOfTheTaskBar(); }, 10000)) {
            ADD_FAILURE() << "the main window is not back out of the task bar: " << describeWindow(main_)
                          << "; " << watch_.history(main_, since);
            continue;
        }
        settle();
        EXPECT_TRUE(backOutOfTheTaskBar())
            << "the main window did not stay back out of the task bar: " << describeWindow(main_) << "; "
            << watch_.history(main_, since);
        // Withdrawn, a window loses its state and its frame: the state is read as its word comes, and a
        // state taken away and given again at once may be read as the new one.
        if (!listsOnlyAtMap) {
            EXPECT_FALSE(watch_.toldSince(main_, "WM_STATE none", roundBegan) ||
                         watch_.toldSince(main_, "WM_STATE withdrawn", roundBegan) ||
                         watch_.toldSince(main_, "reparented", roundBegan))
                << "the main window was withdrawn on the way: " << watch_.history(main_, roundBegan);
        }
    }
}

// A refresh hides the main window and shows it again, as the weaver left it: once the task bar brought
// it back, on the screen, not minimised as it was before (window managers map a window in the state it
// asks to start in, ICCCM's initial state: xfwm4, openbox and kwin_x11 do so again at a later map).
TEST_P(IntoTheTaskBar, ARefreshOnceTheTaskBarBroughtTheMainWindowBackShowsItOnTheScreen) {
    minimiseHolds(0, true);
    if (HasFatalFailure())
        return;
    activateAsTaskBar(main_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return backOnTheScreen(main_); }, 10000))
        << "the task bar did not bring the main window back: " << describeWindow(main_);
    qint64 refreshedAt = 0;
    clickButton(RefreshButton, &refreshedAt);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch_.toldSince(main_, "unmapped", refreshedAt); }, 10000))
        << "the refresh did not hide the main window: " << watch_.history(main_, refreshedAt);
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return backOnTheScreen(main_); }, 10000))
        << "after a refresh the main window is not back on the screen: " << describeWindow(main_) << "; "
        << watch_.history(main_, refreshedAt);
}

INSTANTIATE_TEST_SUITE_P(Desktops, IntoTheTaskBar, ::testing::ValuesIn(CommonDesktops), nameOf);

// Window managers that read the task bar's states only as they map a window, on their own
// configuration, which has no notification area (fvwm3, whose icon manager lists the minimised windows
// in the task bar, and which passes through the minimised state itself while it frames and maps a
// window; fvwm2): the minimise the weaver asked for is not taken for one of those passes, and lands in
// the task bar.
INSTANTIATE_TEST_SUITE_P(ReadingTheTaskBarOnlyAtMap, IntoTheTaskBar,
                         ::testing::Values(Desktop{"UnderFvwm3", "fvwm3"}, Desktop{"UnderFvwm2", "fvwm2"}),
                         nameOf);

class MinimisedByAManagerPassingThroughIconic : public IntoTheTaskBar {};

TEST_P(MinimisedByAManagerPassingThroughIconic, TheMinimiseButtonsMinimiseHolds) {
    minimiseHolds(1000, true);
}

INSTANTIATE_TEST_SUITE_P(Desktops, MinimisedByAManagerPassingThroughIconic,
                         ::testing::Values(Desktop{"UnderFvwm3", "fvwm3"}), nameOf);

// A window manager that reads the task bar's states only as it maps a window, held up (stopped) once
// it has minimised the main window, past the program's look at what it did of the task bar: once it
// goes on, the main window is minimised and listed in the task bar, whence the task bar brings it
// back out of it.
class HeldPastTheLook : public IntoTheTaskBar {};

TEST_P(HeldPastTheLook, TheMinimisedMainWindowIsListedOnceTheWindowManagerGoesOn) {
    const qint64 since = clock_.elapsed();
    clickButton(MinimiseButton);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return wmStateOf(main_) == IconicState; }, 10000))
        << "the minimise button did not minimise the main window: " << describeWindow(main_);
    windowManager_->hold();
    // Past the program's look: its limit, then a question that gets no answer within its own.
    QTest::qWait(static_cast<int>(2 * WindowManagerWaitLimit.count()) + 500);
    windowManager_->release();
    const auto listed = [&] { return minimisedListed(); };
    ASSERT_TRUE(QTest::qWaitFor(listed, 10000))
        << "the main window is not minimised into the task bar: " << describeWindow(main_) << "; "
        << watch_.history(main_, since);
    settle();
    EXPECT_TRUE(staysFor(static_cast<int>(WindowManagerWaitLimit.count()), listed))
        << "the main window did not stay minimised in the task bar: " << describeWindow(main_) << "; "
        << watch_.history(main_, since);
    taskBarBringsItBack();
}

INSTANTIATE_TEST_SUITE_P(ReadingTheTaskBarOnlyAtMap, HeldPastTheLook,
                         ::testing::Values(Desktop{"UnderFvwm3", "fvwm3"}), nameOf);

// The minimise button with a message up (the resume's "no saved project") under window managers that
// read the task bar's states only as they map a window: the main window is minimised and listed in the
// task bar, and stays so until the task bar brings it back, out of the task bar again. fvwm2 maps a
// window it takes in minimised inside a frame it keeps off the screen, and brings a window back with
// one tied to it that is brought back.
class WithAMessageUp : public IntoTheTaskBar {};

TEST_P(WithAMessageUp, TheMinimiseButtonsMinimiseHoldsInTheTaskBar) {
    clickButton(ResumeButton);
    if (HasFatalFailure())
        return;
    const xcb_window_t message = messageOnTheScreen();
    ASSERT_NE(message, XCB_NONE) << "the resume without a saved project reported nothing: " << windowsSeen();
    qint64 clickedAt = 0;
    clickButton(MinimiseButton, &clickedAt);
    if (HasFatalFailure())
        return;
    const auto listed = [&] { return minimisedListed(); };
    const bool done = QTest::qWaitFor(listed, 10000);
    shoot("with-a-message-after-the-minimise-button");
    ASSERT_TRUE(done) << "the main window is not minimised into the task bar: " << describeWindow(main_)
                      << "; " << watch_.history(main_, clickedAt);
    // Past the program's look and what it did of it.
    const int stillFor = static_cast<int>(std::max<qint64>(
        WindowManagerWaitLimit.count(), clickedAt + 3 * WindowManagerWaitLimit.count() - clock_.elapsed()));
    EXPECT_TRUE(staysFor(stillFor, listed))
        << "the main window did not stay minimised in the task bar: " << describeWindow(main_) << "; "
        << watch_.history(main_, clickedAt);
    taskBarBringsItBack();
}

INSTANTIATE_TEST_SUITE_P(ReadingTheTaskBarOnlyAtMap, WithAMessageUp,
                         ::testing::Values(Desktop{"UnderFvwm2", "fvwm2"}, Desktop{"UnderFvwm3", "fvwm3"}),
                         nameOf);

// Started while the desktop is shown (a panel's "show desktop", with another program's window up),
// the main window comes on the screen, as it is: mapped once, out of the task bar. openbox shows a new
// window only once it makes it active, and makes active at map only one listed in the task bar, unless
// the program asks.
class StartedWhileTheDesktopIsShown : public ProgramAsTheWeaverStartsIt {};

TEST_P(StartedWhileTheDesktopIsShown, TheMainWindowComesOnTheScreen) {
    OtherProgramWindow other;
    ASSERT_TRUE(other.shown()) << "the other program's window did not come up: "
                               << describeWindow(other.id());
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ASSERT_TRUE(showDesktop()) << "the window manager does not show the desktop";
        startProgram(true, "tissage-" + std::to_string(start));
        if (HasFatalFailure())
            return;
        std::cout << "start " << start << ": the desktop " << (desktopShown() ? "still" : "no longer")
                  << " shown\n";
        settle();
        EXPECT_TRUE(backOnTheScreen(main_)) << "the main window did not stay on the screen";
        EXPECT_TRUE(hasState(main_, "_NET_WM_STATE_SKIP_TASKBAR")) << "listed in the task bar";
        EXPECT_FALSE(watch_.toldSince(main_, "unmapped", mainMadeAt_))
            << "mapped more than once: " << watch_.history(main_, mainMadeAt_);
        program_->stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !exists(main_); }, 10000)) << "the main window stayed";
    }
}

// Without settings, the start-up's message is above the main window while it is up.
TEST_P(StartedWhileTheDesktopIsShown, TheStartUpsMessageIsAboveTheMainWindow) {
    OtherProgramWindow other;
    ASSERT_TRUE(other.shown()) << "the other program's window did not come up: "
                               << describeWindow(other.id());
    ASSERT_TRUE(showDesktop()) << "the window manager does not show the desktop";
    startProgram(false);
    if (HasFatalFailure())
        return;
    const xcb_window_t message = messageOnTheScreen();
    ASSERT_NE(message, XCB_NONE) << "the start-up's message is not on the screen: " << windowsSeen();
    ASSERT_TRUE(watch_.follow(message));
    const qint64 since = clock_.elapsed();
    // Above it from the moment both are up until the message goes by its time. A reading counts only
    // where the message was on the screen before and after it.
    const bool above =
        QTest::qWaitFor([&] { return viewable(message) && stackedAbove(message, main_); }, 3000);
    shoot("started-without-settings");
    EXPECT_TRUE(above) << "the main window is above the start-up's message: message "
                       << describeWindow(message) << "; main window " << describeWindow(main_);
    bool belowOnce = false;
    while (above && exists(message) && !belowOnce) {
        belowOnce = viewable(message) && stackedAbove(main_, message) && viewable(message);
        QTest::qWait(10);
    }
    EXPECT_FALSE(belowOnce) << "the message went below the main window: the message "
                            << watch_.history(message, since) << "; the main window "
                            << watch_.history(main_, since);
}

INSTANTIATE_TEST_SUITE_P(Desktops, StartedWhileTheDesktopIsShown,
                         ::testing::Values(Desktop{"UnderOpenbox", "openbox"}, Desktop{"UnderXfwm4", "xfwm4"},
                                           Desktop{"UnderMutter", "mutter"}),
                         nameOf);

// A window manager that reads a window's tie only when it maps it and restacks no window when asked
// (i3): the start-up's message, shown before the main window, is above it once both are up.
class ReadingTiesOnlyAtMap : public ProgramAsTheWeaverStartsIt {};

TEST_P(ReadingTiesOnlyAtMap, TheStartUpsMessageIsAboveTheMainWindow) {
    startProgram(false);
    if (HasFatalFailure())
        return;
    const xcb_window_t message = messageOnTheScreen();
    ASSERT_NE(message, XCB_NONE) << "the start-up reported no missing settings file: " << windowsSeen();
    // Checked within the message's four seconds.
    const bool above =
        QTest::qWaitFor([&] { return viewable(message) && stackedAbove(message, main_); }, 3000);
    shoot("start-up");
    EXPECT_TRUE(above) << "the main window is above the start-up's message: message "
                       << describeWindow(message) << "; main window " << describeWindow(main_);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ReadingTiesOnlyAtMap, ::testing::Values(Desktop{"UnderI3", "i3"}), nameOf);

// Window managers that read a window's tie only when they map it and restack no window a program asks
// them to (herbstluftwm, i3): a message up through a refresh that has nothing new to report stays on the
// screen above the main window until its own time is over.
class AMessageThroughARefresh : public ProgramAsTheWeaverStartsIt {
protected:
    void SetUp() override {
        ProgramAsTheWeaverStartsIt::SetUp();
        if (!HasFatalFailure())
            startProgram();
    }

    // One message brought up by a refresh without settings, then a refresh with them back; whether the
    // message could be checked before its four seconds were over.
    bool oneRound() {
        std::filesystem::remove(program_->settingsFile());
        qint64 broughtUpAt = 0;
        clickButton(RefreshButton, &broughtUpAt);
        if (HasFatalFailure())
            return false;
        xcb_window_t message = XCB_NONE;
        const bool up = QTest::qWaitFor(
            [&] {
                message = program_->message();
                return message != XCB_NONE && viewable(message) && backOnTheScreen(program_->mainWindow());
            },
            10000);
        EXPECT_TRUE(up) << "no message with the main window after a refresh without settings: "
                        << windowsSeen();
        if (!up || !watch_.follow(message))
            return false;
        // Loaded after the click: it goes by its own time no earlier than this.
        const qint64 itsTimeIsOver = broughtUpAt + MessageLifetime;
        // Once it is gone: its last leaving of the screen.
        const auto goneByItsTime = [&] {
            const bool gone =
                QTest::qWaitFor([&] { return !exists(message); }, MessageLifetime + 10000) &&
                QTest::qWaitFor([&] { return watch_.toldSince(message, "destroyed", 0); }, 10000);
            const std::optional<qint64> off = watch_.offSince(message);
            return gone && off && *off >= itsTimeIsOver;
        };

        writeSettings();
        qint64 refreshedAt = 0;
        clickButton(RefreshButton, &refreshedAt);
        if (HasFatalFailure())
            return false;
        const bool back = QTest::qWaitFor(
            [&] { return watch_.toldSince(main_, "unmapped", refreshedAt) && backOnTheScreen(main_); },
            10000);
        EXPECT_TRUE(back) << "the refresh did not hide the main window and show it again: "
                          << watch_.history(main_, refreshedAt);
        if (!back)
            return false;
        // No other message: this one may be in no frame to be found for a moment, as the window manager
        // takes it in again, or gone by its time.
        const xcb_window_t shownNow = program_->message();
        EXPECT_TRUE(shownNow == XCB_NONE || shownNow == message) << "the refresh brought up another message";
        settle();
        const auto upAbove = [&] {
            return viewable(message) && wmStateOf(message) == NormalState && stackedAbove(message, main_);
        };
        // Up above the main window once the program has put it there, before its time is over.
        const bool checked = QTest::qWaitFor([&] { return upAbove() || !exists(message); }, 10000) &&
                             upAbove() && clock_.elapsed() < itsTimeIsOver;
        shoot("refreshed-with-a-message");
        if (checked) {
            // Above the main window whenever it is on the screen, until it goes. A reading counts only
            // where the message was on the screen before and after it: as it goes, the window manager
            // lets it go and takes its frame away between two questions.
            bool belowOnce = false;
            qint64 belowAt = 0;
            while (exists(message) && !belowOnce) {
                belowOnce = viewable(message) && stackedAbove(main_, message) && viewable(message);
                belowAt = clock_.elapsed();
                QTest::qWait(10);
            }
            EXPECT_FALSE(belowOnce) << "the message went below the main window " << belowAt - refreshedAt
                                    << " ms after the refresh: " << describeWindow(message)
                                    << "; the message " << watch_.history(message, refreshedAt)
                                    << "; the main window " << watch_.history(main_, refreshedAt);
        }
        // Its last leaving of the screen was by its own time.
        const bool byItsTime = goneByItsTime();
        EXPECT_TRUE(byItsTime) << "the message left the screen before its time was over ("
                               << itsTimeIsOver - refreshedAt
                               << " ms after the refresh): " << watch_.history(message, refreshedAt)
                               << "; it is "
                               << (exists(message) ? describeWindow(message) : std::string("gone"));
        return checked && byItsTime;
    }
};

// Each round one message; one whose four seconds were over before it could be checked is not counted.
TEST_P(AMessageThroughARefresh, StaysUpAboveTheMainWindowUntilItsTimeIsOver) {
    constexpr int RoundsWanted = 3;
    constexpr int RoundsAtMost = 6;
    int checked = 0;
    for (int number = 1; number <= RoundsAtMost && checked < RoundsWanted; ++number) {
        SCOPED_TRACE("round " + std::to_string(number));
        const int failuresBefore = failures();
        const bool counted = oneRound();
        if (HasFatalFailure() || failures() > failuresBefore)
            return;
        checked += counted ? 1 : 0;
        if (!counted)
            std::cout << "round " << number << ": the message's four seconds were over before the check\n";
    }
    EXPECT_GE(checked, RoundsWanted) << "the message was checked in too few rounds";
}

INSTANTIATE_TEST_SUITE_P(Desktops, AMessageThroughARefresh,
                         ::testing::Values(Desktop{"UnderHerbstluftwm", "herbstluftwm"},
                                           Desktop{"UnderI3", "i3"}),
                         nameOf);

} // namespace
} // namespace tissage::testing_app
