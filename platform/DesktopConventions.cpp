#include "platform/DesktopConventions.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tissage::desktop {

namespace {

constexpr uint32_t WithdrawnState = 0, NormalState = 1, IconicState = 3;
// _NET_WM_STATE's actions (EWMH).
constexpr uint32_t StateRemove = 0, StateAdd = 1;
// The source of a request (EWMH): a program's own.
constexpr uint32_t SourceApplication = 1;

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window's own X window, where it has one.
xcb_window_t idOf(const QWindow& window) {
    return window.handle() ? static_cast<xcb_window_t>(window.winId()) : 0;
}

xcb_window_t rootOf(xcb_connection_t* x) { return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root; }

xcb_atom_t atomNamed(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

std::vector<uint32_t> cardinals(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                                xcb_atom_t type, uint32_t longest) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, longest), nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::vector<xcb_atom_t> statesOf(xcb_connection_t* x, xcb_window_t window) {
    return cardinals(x, window, atomNamed(x, "_NET_WM_STATE"), XCB_ATOM_ATOM, 1024);
}

void writeStates(xcb_connection_t* x, xcb_window_t window, const std::vector<xcb_atom_t>& states) {
    const xcb_atom_t property = atomNamed(x, "_NET_WM_STATE");
    if (states.empty())
        xcb_delete_property(x, window, property);
    else
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
}

uint32_t wmStateOf(xcb_connection_t* x, xcb_window_t window) {
    const xcb_atom_t wmState = atomNamed(x, "WM_STATE");
    const std::vector<uint32_t> state = cardinals(x, window, wmState, wmState, 2);
    return state.empty() ? WithdrawnState : state.front();
}

void sendToRoot(xcb_connection_t* x, xcb_window_t window, xcb_atom_t type,
                std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(x, 0, rootOf(x), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

} // namespace

ManagedState managedState(const QWindow& window) {
    xcb_connection_t* x = x11Connection();
    const xcb_window_t id = idOf(window);
    if (!x || !id)
        return ManagedState::Unmanaged;
    switch (wmStateOf(x, id)) {
    case NormalState:
        return ManagedState::Normal;
    case IconicState:
        return ManagedState::Iconic;
    default:
        return ManagedState::Unmanaged;
    }
}

void setSkipTaskbar(const QWindow& window, bool skip) {
    xcb_connection_t* x = x11Connection();
    const xcb_window_t id = idOf(window);
    if (!x || !id)
        return;
    const xcb_atom_t skipTaskbar = atomNamed(x, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = atomNamed(x, "_NET_WM_STATE_SKIP_PAGER");
    if (wmStateOf(x, id) != WithdrawnState) {
        sendToRoot(x, id, atomNamed(x, "_NET_WM_STATE"),
                   {skip ? StateAdd : StateRemove, skipTaskbar, skipPager, SourceApplication});
    } else {
        std::vector<xcb_atom_t> states = statesOf(x, id);
        std::erase_if(states, [&](xcb_atom_t s) { return s == skipTaskbar || s == skipPager; });
        if (skip) {
            states.push_back(skipTaskbar);
            states.push_back(skipPager);
        }
        writeStates(x, id, states);
    }
    xcb_flush(x);
}

void declareOrdinary(const QWindow& window) {
    xcb_connection_t* x = x11Connection();
    const xcb_window_t id = idOf(window);
    if (!x || !id)
        return;
    const xcb_atom_t types[] = {atomNamed(x, "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"),
                                atomNamed(x, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, atomNamed(x, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        2, types);
    xcb_flush(x);
}

void requestIconic(const QWindow& window) {
    xcb_connection_t* x = x11Connection();
    const xcb_window_t id = idOf(window);
    if (!x || !id)
        return;
    sendToRoot(x, id, atomNamed(x, "WM_CHANGE_STATE"), {IconicState});
    xcb_flush(x);
}

void requestNormal(const QWindow& window) {
    xcb_connection_t* x = x11Connection();
    const xcb_window_t id = idOf(window);
    if (!x || !id)
        return;
    xcb_map_window(x, id);
    xcb_flush(x);
}

void writeTie(const QWindow& window, const QWindow* owner) {
    xcb_connection_t* x = x11Connection();
    const xcb_window_t id = idOf(window);
    if (!x || !id)
        return;
    const xcb_window_t ownerId = owner && idOf(*owner) ? idOf(*owner) : rootOf(x);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &ownerId);
    xcb_flush(x);
}

} // namespace tissage::desktop
