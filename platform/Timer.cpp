/*
 * Runs a QBasicTimer only while the timer is enabled and its interval is not 0. The setters
 * restart or stop it only on a real change, and each start is counted. Ticks arrive in timerEvent,
 * which skips a tick that comes while the handler is still running.
 */
#include "platform/Timer.h"

#include "platform/ControlSupport.h"
#include "platform/PlatformError.h"

#include <QPointer>
#include <QTimerEvent>
#include <QWidget>

namespace tissage {

namespace {
// Used in the constructor's initializer and before any setter changes state.
int checkedInterval(int milliseconds) {
    if (milliseconds < 0 || milliseconds > 65535)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    return milliseconds;
}
} // namespace

Timer::Timer(QObject* parent, int interval, bool enabled)
    : QObject(parent), interval_(checkedInterval(interval)), enabled_(enabled) {
    if (enabled_ && interval_ > 0)
        start();
}

void Timer::setInterval(int milliseconds) {
    // A refused value throws before anything changes.
    checkedInterval(milliseconds);
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (enabled_ && interval_ > 0)
        start();
    else
        timer_.stop();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return; // enabling a running timer keeps its countdown
    enabled_ = enabled;
    if (enabled_ && interval_ > 0)
        start();
    else
        timer_.stop();
}

void Timer::fire() {
    if (Tick)
        Tick();
}

void Timer::stopForUnload() {
    enabled_ = false;
    timer_.stop();
}

void Timer::start() {
    // A QBasicTimer that is already running is restarted, so the countdown begins anew.
    timer_.start(interval_, Qt::PreciseTimer, this);
    ++countdowns_;
}

void Timer::timerEvent(QTimerEvent* e) {
    if (e->timerId() != timer_.timerId()) {
        QObject::timerEvent(e);
        return;
    }
    if (inHandler_ || !Tick)
        return;
    inHandler_ = true;
    QWidget* where = nullptr;
    // The nearest widget among the ancestors, or null if there is none.
    for (QObject* o = parent(); o && !where; o = o->parent())
        where = qobject_cast<QWidget*>(o);
    // The handler may destroy this timer, so inHandler_ is reset only if the timer still exists.
    QPointer<Timer> alive(this);
    runHandler(where, Tick);
    if (alive)
        inHandler_ = false;
}

} // namespace tissage
