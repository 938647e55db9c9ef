/*
 * Small blocking wrappers over xcb: each query sends its request, waits for the reply and frees
 * it. A missing reply gives an empty value, XCB_NONE or false. wmStateOf builds on atomNamed and
 * values32, and stackedAbove builds on topLevelOf. sendToRoot flushes so the message leaves at
 * once.
 */
#include "platform/XRequests.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tissage::xrequests {

xcb_connection_t* programConnection() {
    // Any platform other than xcb yields null, so callers skip every X request.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* x) { return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root; }

xcb_atom_t atomNamed(xcb_connection_t* x, const char* name) {
    // only_if_exists is 0, so the server creates the atom if it is not yet known; a failed request
    // gives a null reply and so XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

std::vector<uint32_t> values32(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    // When the property's actual type differs from the one asked, the server sends its type with
    // no data, so the result is empty.
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length comes in bytes: 8 bytes give 2 values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::optional<uint32_t> wmStateOf(xcb_connection_t* x, xcb_window_t window) {
    const xcb_atom_t wmState = atomNamed(x, "WM_STATE");
    const std::vector<uint32_t> state = values32(x, window, wmState, wmState);
    return state.empty() ? std::nullopt : std::optional<uint32_t>(state.front());
}

xcb_window_t topLevelOf(xcb_connection_t* x, xcb_window_t window) {
    const xcb_window_t root = rootOf(x);
    for (xcb_window_t w = window;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_NONE};
        std::free(tree);
        // Querying the root itself, or a window that no longer exists, leaves no parent, so the
        // walk ends with XCB_NONE.
        if (parent == XCB_NONE)
            return XCB_NONE;
        if (parent == root)
            return w;
        w = parent;
    }
}

bool stackedAbove(xcb_connection_t* x, xcb_window_t upper, xcb_window_t lower) {
    const xcb_window_t upperTop = topLevelOf(x, upper), lowerTop = topLevelOf(x, lower);
    if (upperTop == XCB_NONE || lowerTop == XCB_NONE || upperTop == lowerTop)
        return false;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, rootOf(x)), nullptr);
    if (!tree)
        return false;
    // From the bottom of the stack to its top.
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const xcb_window_t* end = children + xcb_query_tree_children_length(tree);
    const xcb_window_t* upperPlace = std::find(children, end, upperTop);
    const xcb_window_t* lowerPlace = std::find(children, end, lowerTop);
    const bool above = upperPlace != end && lowerPlace != end && upperPlace > lowerPlace;
    std::free(tree);
    return above;
}

void sendToRoot(xcb_connection_t* x, xcb_window_t window, xcb_atom_t type,
                std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    // At most five 32-bit values fit the message; unused slots stay 0 from the value-initialised
    // event.
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), message.data.data32);
    xcb_send_event(x, 0, rootOf(x), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);
}

} // namespace tissage::xrequests
