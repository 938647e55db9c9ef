#pragma once
// A timer of the event loop with the semantics the program's handlers rely on:
// - it ticks every Interval milliseconds while Enabled and Interval is not 0;
// - Interval 0 stops it (it stays enabled and starts again when given an interval);
// - enabling a timer that is already running keeps its countdown;
// - setting the interval it already has does not restart it; another interval restarts it;
// - disabling stops it, and enabling it again starts a fresh countdown;
// - the handler can be called directly (fire), as a handler calls another.
// A tick that comes while its own handler still runs (the handler let events run) is skipped.
// Interval 0 to 65535.

#include <QBasicTimer>
#include <QObject>

#include <functional>

namespace tissage {

class Timer : public QObject {
    // A type of its own for qobject_cast: a window stopping its timers on unload finds them, and
    // only them, among its children.
    Q_OBJECT
public:
    // Enabled with interval 0, as a timer is laid out by default.
    explicit Timer(QObject* parent, int interval = 0, bool enabled = true);

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Whether ticks are coming.
    bool isTicking() const { return timer_.isActive(); }
    // How many countdowns have been started so far: shows whether a change restarted it.
    int countdownsStarted() const { return countdowns_; }

    // The tick handler (such as Timer1_Timer).
    std::function<void()> Tick;
    // Runs the handler now, as the handler itself; a failure goes to the caller.
    void fire();

    // Stops for good: the window that owns the timer is being unloaded.
    void stopForUnload();

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    void start();

    QBasicTimer timer_;
    int interval_;
    bool enabled_;
    bool inHandler_ = false;
    int countdowns_ = 0;
};

} // namespace tissage
