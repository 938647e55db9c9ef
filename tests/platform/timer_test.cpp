/*
 * Runs the Timer through a real Qt event loop and checks when it ticks. runEventsFor spins a local
 * loop for a set time so that timer events can arrive. The state table walks one timer through
 * setInterval and setEnabled calls, each step depending on the state the one before left. It reads
 * isTicking and the countdownsStarted counter to tell a fresh countdown from a kept one. The last
 * test unloads a Form and checks that its timers stop while its other children keep their state.
 */
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PlatformError.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

using namespace tissage;

namespace {

// A nested loop, quit by a single-shot timer parented to it, delivers pending events for about the
// given time and then returns to the test.
void runEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(TimerSemantics, TicksWhileEnabledWithAnInterval) {
    QObject owner;
    Timer timer(&owner, 10, true);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    runEventsFor(120);
    // At 10 ms over 120 ms up to about twelve ticks could arrive; asking for three leaves room for
    // a slow machine.
    EXPECT_GE(ticks, 3);
}

TEST(TimerSemantics, StateTable) {
    // Each step and whether ticks come after it, and whether it started a fresh countdown.
    QObject owner;
    Timer timer(&owner); // laid out enabled, interval 0
    // Enabled with interval 0 is not ticking: both an interval and the enabled flag are needed.
    EXPECT_FALSE(timer.isTicking());
    struct Step {
        const char* what;
        std::function<void()> act;
        bool ticking;
        bool restarted;
    };
    // The steps run in order on one timer. For example, "interval while disabled" stores 300
    // without starting a countdown, and the final "enabled" starts one with that 300, which the
    // checks after the loop confirm.
    const Step steps[] = {
        {"interval given", [&] { timer.setInterval(1000); }, true, true},
        {"enabled again while running", [&] { timer.setEnabled(true); }, true, false},
        {"same interval again", [&] { timer.setInterval(1000); }, true, false},
        {"another interval", [&] { timer.setInterval(200); }, true, true},
        {"interval 0", [&] { timer.setInterval(0); }, false, false},
        {"interval back", [&] { timer.setInterval(200); }, true, true},
        {"disabled", [&] { timer.setEnabled(false); }, false, false},
        {"interval while disabled", [&] { timer.setInterval(300); }, false, false},
        {"enabled", [&] { timer.setEnabled(true); }, true, true},
    };
    for (const auto& step : steps) {
        // A restart shows only as a change in the counter, so the check compares before and after
        // rather than an absolute count.
        const int before = timer.countdownsStarted();
        step.act();
        EXPECT_EQ(timer.isTicking(), step.ticking) << step.what;
        EXPECT_EQ(timer.countdownsStarted() != before, step.restarted) << step.what;
    }
    EXPECT_EQ(timer.Interval(), 300);
    EXPECT_TRUE(timer.Enabled());
}

TEST(TimerSemantics, EnablingARunningTimerKeepsItsRhythm) {
    // Enabled again every 5 ms (as a start-up timer does), a 60 ms timer still ticks.
    QObject owner;
    // The poke fires every 5 ms and re-enables the slow timer. If that restarted its 60 ms
    // countdown, the slow timer would never reach 60 ms and ticks would stay at 0.
    Timer slow(&owner, 60, true);
    Timer poke(&owner, 5, true);
    int ticks = 0;
    slow.Tick = [&] { ++ticks; };
    poke.Tick = [&] { slow.setEnabled(true); };
    runEventsFor(400);
    EXPECT_GE(ticks, 2);
}

TEST(TimerSemantics, IntervalZeroStopsTicks) {
    QObject owner;
    Timer timer(&owner, 10, true);
    int ticks = 0;
    // The handler zeroes the interval from inside its own tick: no second tick follows, yet
    // Enabled still reads true.
    timer.Tick = [&] {
        ++ticks;
        timer.setInterval(0);
    };
    runEventsFor(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(timer.Enabled());
}

TEST(TimerSemantics, HandlerCanBeCalledDirectly) {
    QObject owner;
    // Disabled with interval 0, so nothing ticks on its own; fire() calls the handler directly.
    Timer timer(&owner, 0, false);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.isTicking());
}

TEST(TimerSemantics, RefusesIntervalsOutsideTheRange) {
    QObject owner;
    Timer timer(&owner);
    // The accepted range is 0 to 65535; values on either side throw PlatformError.
    EXPECT_THROW(timer.setInterval(-1), PlatformError);
    EXPECT_THROW(timer.setInterval(65536), PlatformError);
    EXPECT_NO_THROW(timer.setInterval(65535));
}

TEST(TimerSemantics, FailingHandlerDoesNotLeaveTheEventLoop) {
    QObject owner;
    Timer timer(&owner, 10, true);
    int ticks = 0;
    // Every tick throws. Two or more ticks in 60 ms show that the exception did not escape exec()
    // and end the loop.
    timer.Tick = [&] {
        ++ticks;
        throw PlatformError(6, "Overflow");
    };
    runEventsFor(60);
    EXPECT_GE(ticks, 2);
}

} // namespace

namespace {

TEST(TimerSemantics, UnloadStopsTheWindowsTimersAndTouchesNothingElse) {
    // Static because the handler lambda must be captureless to convert to a QtMessageHandler; it
    // gathers every message that is not a debug message.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg)
                warnings << message;
        });
    {
        // The inner scope destroys the window, label and timer before the previous handler is
        // restored, so warnings raised while tearing them down are also caught.
        tissage::Form window(tissage::standardScreen());
        tissage::Label label(&window);
        label.setCaption("texte");
        Timer timer(&window, 1000, true);
        ASSERT_TRUE(timer.isTicking());
        window.Unload();
        EXPECT_FALSE(timer.isTicking());
        EXPECT_EQ(label.Caption(), "texte");
        // The window finds its timers by their type: a timer must have one of its own, or
        // every child would be taken for a timer.
        EXPECT_STREQ(Timer::staticMetaObject.className(), "tissage::Timer");
    }
    qInstallMessageHandler(previous);
    // No Qt warning naming QBasicTimer may appear during Unload or teardown.
    for (const QString& w : warnings)
        EXPECT_FALSE(w.contains("QBasicTimer")) << w.toStdString();
}

} // namespace
