#include "platform/WindowManagerRoundTrip.h"

#include "platform/XRequests.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

namespace tissage {

WindowManagerRoundTrip::WindowManagerRoundTrip(std::chrono::milliseconds limit) : limitLength_(limit) {
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] { runOverdue(); });
    xcb_connection_t* x = xrequests::programConnection();
    if (!x)
        return;
    // Off the screen and never mapped: nothing of it is ever seen.
    probe_ = xcb_generate_id(x);
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, probe_, xrequests::rootOf(x), probeLeft_, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_flush(x);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowManagerRoundTrip::~WindowManagerRoundTrip() {
    if (!probe_)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (xcb_connection_t* x = xrequests::programConnection()) {
        xcb_destroy_window(x, probe_);
        xcb_flush(x);
    }
}

void WindowManagerRoundTrip::then(std::function<void(bool)> step) {
    xcb_connection_t* x = xrequests::programConnection();
    if (!probe_ || !x) {
        step(true);
        return;
    }
    // A move to where the window stands already might be no move at all.
    probeLeft_ = probeLeft_ == -10 ? -11 : -10;
    const auto left = static_cast<uint32_t>(probeLeft_);
    const unsigned int sequence = xcb_configure_window(x, probe_, XCB_CONFIG_WINDOW_X, &left).sequence;
    xcb_flush(x);
    waiting_.push_back({sequence, QDeadlineTimer(limitLength_), std::move(step)});
    if (waiting_.size() == 1)
        startLimit();
}

void WindowManagerRoundTrip::startLimit() {
    if (waiting_.empty()) {
        limit_.stop();
        return;
    }
    // Those asked later run out later.
    limit_.start(std::chrono::milliseconds(waiting_.front().deadline.remainingTime()));
}

bool WindowManagerRoundTrip::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || waiting_.empty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) == XCB_CONFIGURE_NOTIFY &&
        static_cast<const xcb_configure_notify_event_t*>(message)->window == probe_)
        runUpTo(event->full_sequence);
    return false;
}

void WindowManagerRoundTrip::runUpTo(uint32_t sequence) {
    // The X server numbers the program's requests; its word carries the number of the last one it
    // had handled, and the move it tells of came after the request that asked for it.
    std::vector<std::function<void(bool)>> ready;
    std::erase_if(waiting_, [&](Waiting& w) {
        if (static_cast<int32_t>(sequence - w.sequence) < 0)
            return false;
        ready.push_back(std::move(w.step));
        return true;
    });
    startLimit();
    // From the event loop, not from inside the X event's handling.
    for (auto& step : ready)
        QMetaObject::invokeMethod(
            this, [step = std::move(step)] { step(true); }, Qt::QueuedConnection);
}

void WindowManagerRoundTrip::runOverdue() {
    std::vector<std::function<void(bool)>> late;
    std::erase_if(waiting_, [&](Waiting& w) {
        if (!w.deadline.hasExpired())
            return false;
        late.push_back(std::move(w.step));
        return true;
    });
    startLimit();
    // A step may ask again, and so wait its own full time.
    for (auto& step : late)
        step(false);
}

} // namespace tissage
