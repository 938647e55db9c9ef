#pragma once
// What the X server says of the program's windows, read over the program's own connection: the
// server answers in order, after all that the program sent before. Also the events it sends the
// program, watched as they come.

#include "platform/XRequests.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tissage::testing_app {

inline xcb_connection_t* connection() { return xrequests::programConnection(); }

inline xcb_window_t rootWindow() { return xrequests::rootOf(connection()); }

// The window's X window as it is now: Qt makes a new one for a window whose kind changed, and the
// widget's own record of it may be the old one.
inline xcb_window_t idOf(const QWidget& window) {
    return window.windowHandle() ? static_cast<xcb_window_t>(window.windowHandle()->winId())
                                 : static_cast<xcb_window_t>(window.winId());
}

inline xcb_atom_t atomNamed(const char* name) { return xrequests::atomNamed(connection(), name); }

// A property of 32-bit values, empty where the window has none of that type.
inline std::vector<uint32_t> values32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    return xrequests::values32(connection(), window, property, type);
}

inline bool hasProperty(xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr);
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

// The window the window manager is told this one belongs to (ICCCM's WM_TRANSIENT_FOR).
inline xcb_window_t transientFor(xcb_window_t window) {
    const std::vector<uint32_t> owner = values32(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    return owner.empty() ? xcb_window_t{XCB_NONE} : owner.front();
}

// The window's states (EWMH's _NET_WM_STATE).
inline bool hasState(xcb_window_t window, const char* state) {
    const std::vector<uint32_t> states = values32(window, atomNamed("_NET_WM_STATE"), XCB_ATOM_ATOM);
    return std::find(states.begin(), states.end(), atomNamed(state)) != states.end();
}

// The one size the window says it has (ICCCM's WM_NORMAL_HINTS, its minimum and maximum the same),
// or an empty size where it says it can take others.
inline QSize oneSizeOf(xcb_window_t window) {
    const std::vector<uint32_t> hints = values32(window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    constexpr uint32_t MinimumSize = 1u << 4, MaximumSize = 1u << 5;
    if (hints.size() < 9 || !(hints[0] & MinimumSize) || !(hints[0] & MaximumSize) || hints[5] != hints[7] ||
        hints[6] != hints[8])
        return {};
    return QSize(static_cast<int>(hints[5]), static_cast<int>(hints[6]));
}

// The client that manages the screen, as the X conventions have a window manager announce it:
// it owns the selection WM_S0 until it ends.
inline xcb_window_t screenManager() {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection(), xcb_get_selection_owner(connection(), atomNamed("WM_S0")), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_NONE};
    std::free(reply);
    return owner;
}

// Whether the window is mapped, and its ancestors too.
inline bool viewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection(), xcb_get_window_attributes(connection(), window), nullptr);
    const bool isViewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return isViewable;
}

// Whether `upper` is stacked above `lower`, told by the order of their frames among the root's
// children (bottom first): the order the X server draws them in.
inline bool stackedAbove(xcb_window_t upper, xcb_window_t lower) {
    return xrequests::stackedAbove(connection(), upper, lower);
}

// Where the window stands on the screen.
inline QPoint rootPlaceOf(xcb_window_t window) {
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, rootWindow(), 0, 0), nullptr);
    const QPoint place = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    std::free(reply);
    return place;
}

// Whether the whole window lies within each of its ancestors, up to the screen: none of it is cut
// away (a notification area lays an icon out some time after it has taken it in).
inline bool shownWhole(xcb_window_t window) {
    xcb_connection_t* x = connection();
    for (xcb_window_t w = window; w != rootWindow();) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr);
        xcb_get_geometry_reply_t* own = xcb_get_geometry_reply(x, xcb_get_geometry(x, w), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_NONE};
        xcb_get_geometry_reply_t* around =
            parent ? xcb_get_geometry_reply(x, xcb_get_geometry(x, parent), nullptr) : nullptr;
        const bool within = own && around && own->x >= 0 && own->y >= 0 &&
                            own->x + own->width + 2 * own->border_width <= around->width &&
                            own->y + own->height + 2 * own->border_width <= around->height;
        std::free(tree);
        std::free(own);
        std::free(around);
        if (!within)
            return false;
        w = parent;
    }
    return true;
}

// The window that has the keyboard.
inline xcb_window_t inputFocus() {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_NONE};
    std::free(reply);
    return focus;
}

// The window's title (ICCCM's WM_NAME), for a failure's report.
inline std::string nameOf(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr);
    std::string name = reply ? std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                                           static_cast<std::size_t>(xcb_get_property_value_length(reply)))
                             : std::string();
    std::free(reply);
    return name;
}

// The state the window manager gives the window (ICCCM: 0 withdrawn, 1 normal, 3 iconic); none
// where no window manager manages it.
using xrequests::IconicState;
using xrequests::NormalState;

inline std::optional<uint32_t> wmStateOf(xcb_window_t window) {
    return xrequests::wmStateOf(connection(), window);
}

// The screen as it stands.
inline QImage screenNow() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the window that the screen shows otherwise than the window paints them: a
// window stacked over it hides them.
inline int pixelsHidden(QWidget& window) {
    const QImage screen = screenNow();
    const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    const QRegion shown = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
    int hidden = 0;
    for (const QRect& r : shown)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPoint p(at.x() + x, at.y() + y);
                if (!screen.rect().contains(p) ||
                    (screen.pixel(p) & 0xFFFFFFu) != (painted.pixel(x, y) & 0xFFFFFFu))
                    ++hidden;
            }
    return hidden;
}

// The pointer and the keyboard of the X server moved, pressed and typed as the weaver's are (XTest,
// through xdotool), so that the window manager sees them too. The test's event loop goes on reading
// what the X server says meanwhile.
inline bool xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForStarted(10000))
        return false;
    return QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Sees the X server's words among the events the program reads, in their order, while it lives.
class XEvents : public QAbstractNativeEventFilter {
public:
    XEvents() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~XEvents() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    XEvents(const XEvents&) = delete;
    XEvents& operator=(const XEvents&) = delete;

protected:
    virtual void seen(uint8_t type, const void* event) = 0;

private:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        seen(static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F, message);
        return false;
    }
};

// How many times the X server told of the window's unmap while it lives.
struct Unmaps : XEvents {
    explicit Unmaps(xcb_window_t window) : window(window) {}
    void seen(uint8_t type, const void* event) override {
        if (type == XCB_UNMAP_NOTIFY && static_cast<const xcb_unmap_notify_event_t*>(event)->window == window)
            ++count;
    }
    const xcb_window_t window;
    int count = 0;
};

// What the window manager did with the program's windows while the test ran, as the X server told
// the program: the windows it mapped, and those it ever put in the iconic or hidden state (read at
// the word of each change).
struct WindowStates : XEvents {
    void seen(uint8_t type, const void* message) override {
        if (type == XCB_MAP_NOTIFY)
            mapped.insert(static_cast<const xcb_map_notify_event_t*>(message)->window);
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->state != XCB_PROPERTY_NEW_VALUE)
                return;
            if ((change->atom == wmState && wmStateOf(change->window) == IconicState) ||
                (change->atom == netWmState && hasState(change->window, "_NET_WM_STATE_HIDDEN")))
                iconified.insert(change->window);
        }
    }
    bool wasMapped(const QWidget& window) const { return mapped.count(idOf(window)) > 0; }
    bool wasIconified(const QWidget& window) const { return iconified.count(idOf(window)) > 0; }
    const xcb_atom_t wmState = atomNamed("WM_STATE");
    const xcb_atom_t netWmState = atomNamed("_NET_WM_STATE");
    std::set<xcb_window_t> mapped, iconified;
};

} // namespace tissage::testing_app
