#include "FakeWindowManager.h"

#include "XServerProbe.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace tissage::testing_app {

namespace {

constexpr uint32_t IconicStateValue = 3, NormalStateValue = 1;

// A round trip on the connection: every event the X server sent it before is in its queue.
void roundTrip(xcb_connection_t* x) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

} // namespace

FakeWindowManager::FakeWindowManager(Behaviour b) : behaviour(b) {
    x_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x_))
        return;
    root_ = xrequests::rootOf(x_);
    wmState_ = atom("WM_STATE");
    changeState_ = atom("WM_CHANGE_STATE");
    activeWindow_ = atom("_NET_ACTIVE_WINDOW");
    pid_ = atom("_NET_WM_PID");
    netWmState_ = atom("_NET_WM_STATE");
    skipTaskbar_ = atom("_NET_WM_STATE_SKIP_TASKBAR");
    skipPager_ = atom("_NET_WM_STATE_SKIP_PAGER");
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* refused =
        xcb_request_check(x_, xcb_change_window_attributes_checked(x_, root_, XCB_CW_EVENT_MASK, &events));
    managing_ = refused == nullptr;
    std::free(refused);
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x_), QSocketNotifier::Read);
    QCoreApplication::instance()->installNativeEventFilter(this);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { handleEvents(); });
}

FakeWindowManager::~FakeWindowManager() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    notifier_.reset();
    xcb_disconnect(x_);
}

void FakeWindowManager::catchUp() {
    if (held_)
        return;
    catchUpAlone();
    // The X server carries out what was done in answer before the program asks it anything: it
    // takes the requests of each client in turn, and those sent on this connection may still wait.
    roundTrip(connection());
    QCoreApplication::processEvents();
}

void FakeWindowManager::catchUpAlone() {
    if (held_)
        return;
    // The program's requests reach the X server, and its word of them this connection.
    roundTrip(connection());
    roundTrip(x_);
    handleEvents();
    roundTrip(x_);
}

void FakeWindowManager::hold() { held_ = true; }

void FakeWindowManager::release() {
    held_ = false;
    handleEvents();
}

void FakeWindowManager::handleEvents() {
    // Not again from inside a handler that lets the test's events run; while held, what comes waits
    // on the connection.
    notifier_->setEnabled(false);
    if (held_)
        return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
        handle(event);
        std::free(event);
    }
    notifier_->setEnabled(true);
}

void FakeWindowManager::handle(const xcb_generic_event_t* event) {
    switch (event->response_type & 0x7F) {
    case XCB_MAP_REQUEST: {
        // A map request of a window it keeps minimised brings it back, as ICCCM has it.
        const xcb_window_t window = reinterpret_cast<const xcb_map_request_event_t*>(event)->window;
        manage(window, iconic_.count(window) > 0);
        break;
    }
    case XCB_CONFIGURE_REQUEST: {
        const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
        if (!behaviour.answersMovesOfWindowsItDoesNotManage && isInputOnly(request->window))
            break;
        std::vector<uint32_t> values;
        const uint16_t mask = request->value_mask;
        if (mask & XCB_CONFIG_WINDOW_X)
            values.push_back(static_cast<uint32_t>(request->x));
        if (mask & XCB_CONFIG_WINDOW_Y)
            values.push_back(static_cast<uint32_t>(request->y));
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values.push_back(request->width);
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values.push_back(request->height);
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values.push_back(request->border_width);
        uint16_t granted = mask;
        if (behaviour.restacksWhenAsked) {
            if (mask & XCB_CONFIG_WINDOW_SIBLING)
                values.push_back(request->sibling);
            if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
                values.push_back(request->stack_mode);
        } else {
            granted &= ~(XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE);
        }
        xcb_configure_window(x_, request->window, granted, values.data());
        xcb_flush(x_);
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type == changeState_ && message->data.data32[0] == IconicStateValue &&
            normal_.count(message->window) > 0) {
            if (behaviour.minimisesWhenAsked)
                minimise(message->window);
        } else if (message->type == activeWindow_) {
            ++activationRequests_[message->window];
            if (iconic_.count(message->window) > 0)
                manage(message->window, true);
        } else if (message->type == netWmState_ && behaviour.listsWhenAsked &&
                   (normal_.count(message->window) > 0 || iconic_.count(message->window) > 0)) {
            changeStates(message->window, message->data.data32[0], &message->data.data32[1], 2);
        }
        break;
    }
    case XCB_UNMAP_NOTIFY: {
        // The program withdrew the window (a synthetic word to the root window, or its own unmap).
        // The word of its own unmap, as it minimised the window, may come once it has mapped the
        // window again (the task bar brought it back at once): one on the screen is not withdrawn.
        const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
        const bool synthetic = event->response_type & 0x80;
        if (!synthetic && (iconic_.count(unmap->window) > 0 || isViewable(unmap->window)))
            break;
        iconic_.erase(unmap->window);
        normal_.erase(unmap->window);
        xcb_delete_property(x_, unmap->window, wmState_);
        xcb_flush(x_);
        break;
    }
    default:
        break;
    }
}

void FakeWindowManager::minimise(xcb_window_t window) {
    normal_.erase(window);
    iconic_.insert(window);
    setState(window, IconicStateValue);
    xcb_unmap_window(x_, window);
    xcb_flush(x_);
}

void FakeWindowManager::changeStates(xcb_window_t window, uint32_t action, const uint32_t* states,
                                     int count) {
    // Only those of the task bar and the pager: remove, add (EWMH's actions).
    std::vector<uint32_t> now = xrequests::values32(x_, window, netWmState_, XCB_ATOM_ATOM);
    for (int i = 0; i < count; ++i) {
        if (states[i] != skipTaskbar_ && states[i] != skipPager_)
            continue;
        std::erase(now, states[i]);
        if (action == 1)
            now.push_back(states[i]);
    }
    xcb_change_property(x_, XCB_PROP_MODE_REPLACE, window, netWmState_, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(now.size()), now.data());
    xcb_flush(x_);
}

void FakeWindowManager::manage(xcb_window_t window, bool bringBack) {
    // Shown already: a map request of a window in the normal state changes nothing.
    if (normal_.count(window) > 0)
        return;
    // A window it takes in asks to start minimised (ICCCM's initial state in WM_HINTS), or is kept so.
    const std::vector<uint32_t> hints = xrequests::values32(x_, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    constexpr uint32_t StateHint = 1u << 1;
    const bool startsIconic = hints.size() >= 3 && (hints[0] & StateHint) && hints[2] == IconicStateValue;
    if (iconic_.count(window) == 0 && !bringBack &&
        (startsIconic || (behaviour.keepsTheProgramsWindowsIconic && isTheProgramsWindow(window)))) {
        minimise(window);
        return;
    }
    iconic_.erase(window);
    normal_.insert(window);
    if (behaviour.passesIconicWhileFraming && isTheProgramsWindow(window)) {
        if (behaviour.iconicPassLasts.count() > 0) {
            // Iconic for that long, then shown, unless the program withdrew it or had it minimised
            // meanwhile. The X server has the state before the program is told anything else.
            setState(window, IconicStateValue);
            roundTrip(x_);
            QTimer::singleShot(behaviour.iconicPassLasts, this, [this, window] {
                if (normal_.count(window) == 0)
                    return;
                show(window);
                // Carried out before the program looks again; what the round trip read is handled.
                roundTrip(x_);
                handleEvents();
            });
            return;
        }
        // Normal, then iconic, each seen by the program.
        setStateSeen(window, NormalStateValue);
        setStateSeen(window, IconicStateValue);
        if (whileIconic)
            whileIconic(window);
    }
    show(window);
}

void FakeWindowManager::show(xcb_window_t window) {
    setState(window, NormalStateValue);
    // On top of the others, as every window manager puts a window it maps (the X server keeps it
    // where it stood).
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(x_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_map_window(x_, window);
    xcb_flush(x_);
}

void FakeWindowManager::setState(xcb_window_t window, uint32_t state) {
    const uint32_t value[] = {state, XCB_NONE};
    xcb_change_property(x_, XCB_PROP_MODE_REPLACE, window, wmState_, wmState_, 32, 2, value);
    xcb_flush(x_);
}

void FakeWindowManager::setStateSeen(xcb_window_t window, uint32_t state) {
    awaited_ = window;
    seen_ = false;
    setState(window, state);
    if (!QTest::qWaitFor([this] { return seen_; }, 5000))
        qWarning("FakeWindowManager: the program did not see the state of %x", window);
    awaited_ = 0;
}

bool FakeWindowManager::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (awaited_ != 0 && eventType == "xcb_generic_event_t" &&
        (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        // The program handles it once this filter has seen it, before the test's wait looks again.
        seen_ = seen_ || (change->window == awaited_ && change->atom == wmState_);
    }
    return false;
}

bool FakeWindowManager::isTheProgramsWindow(xcb_window_t window) {
    const std::vector<uint32_t> pid = xrequests::values32(x_, window, pid_, XCB_ATOM_CARDINAL);
    return !pid.empty() && pid.front() == static_cast<uint32_t>(::getpid());
}

bool FakeWindowManager::attributesSay(xcb_window_t window,
                                      bool (*test)(const xcb_get_window_attributes_reply_t&)) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, window), nullptr);
    const bool said = reply && test(*reply);
    std::free(reply);
    return said;
}

bool FakeWindowManager::isViewable(xcb_window_t window) {
    return attributesSay(window, [](const xcb_get_window_attributes_reply_t& attributes) {
        return attributes.map_state == XCB_MAP_STATE_VIEWABLE;
    });
}

bool FakeWindowManager::isInputOnly(xcb_window_t window) {
    return attributesSay(window, [](const xcb_get_window_attributes_reply_t& attributes) {
        return attributes._class == XCB_WINDOW_CLASS_INPUT_ONLY;
    });
}

xcb_atom_t FakeWindowManager::atom(const char* name) { return xrequests::atomNamed(x_, name); }

} // namespace tissage::testing_app
