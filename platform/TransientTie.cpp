#include "platform/TransientTie.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace tissage {

namespace {

constexpr uint32_t WithdrawnState = 0;

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t wmStateAtom(xcb_connection_t* x) {
    static constexpr char name[] = "WM_STATE";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The state the window manager gives the window, Withdrawn where it gives none.
uint32_t wmStateOf(xcb_connection_t* x, xcb_window_t window) {
    const xcb_atom_t wmState = wmStateAtom(x);
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, wmState, wmState, 0, 1), nullptr);
    uint32_t state = WithdrawnState;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&state, xcb_get_property_value(reply), sizeof state);
    std::free(reply);
    return state;
}

void writeTie(xcb_connection_t* x, const QWindow& window) {
    const QWindow* parent = window.transientParent();
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (parent && parent->handle()) {
        const auto parentId = static_cast<xcb_window_t>(parent->winId());
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &parentId);
    } else {
        xcb_delete_property(x, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
}

} // namespace

void showUntied(QWidget& window) {
    xcb_connection_t* x = x11Connection();
    if (!x || window.isVisible()) {
        window.show();
        return;
    }
    // Qt ties a tool window with no transient parent to the program's group as it maps it. The
    // tie goes before the window manager can read it: it waits while the server is held.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_grab_server(x);
    window.show();
    xcb_delete_property(x, id, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_ungrab_server(x);
    xcb_flush(x);
}

std::optional<unsigned int> withdrawToTie(const QWindow& window) {
    xcb_connection_t* x = x11Connection();
    if (!x || !window.handle())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (wmStateOf(x, id) == WithdrawnState) {
        // No window manager holds the window: the tie is there for one that comes.
        writeTie(x, window);
        xcb_flush(x);
        return std::nullopt;
    }
    const unsigned int withdrawal = xcb_unmap_window(x, id).sequence;
    // The word to the root window as well, so that a window manager also lets go a window it
    // keeps unmapped (iconic).
    xcb_unmap_notify_event_t unmap{};
    unmap.response_type = XCB_UNMAP_NOTIFY;
    unmap.event = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    unmap.window = id;
    xcb_send_event(x, 0, unmap.event,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&unmap));
    xcb_flush(x);
    return withdrawal;
}

bool mapWhenReleased(const QWindow& window, unsigned int withdrawal, const QByteArray& eventType,
                     const void* event) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    xcb_connection_t* x = x11Connection();
    if (!x || (generic->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(event);
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Only a change made once the X server had the withdrawal: the sequence numbers are ours.
    const bool sinceWithdrawal = static_cast<int>(generic->full_sequence - withdrawal) >= 0;
    if (change->window != id || !sinceWithdrawal || change->atom != wmStateAtom(x) ||
        (change->state == XCB_PROPERTY_NEW_VALUE && wmStateOf(x, id) != WithdrawnState))
        return false;
    writeTie(x, window);
    xcb_map_window(x, id);
    xcb_flush(x);
    return true;
}

} // namespace tissage
