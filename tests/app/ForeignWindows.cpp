/*
 * Finds the windows a process has on the test's X server and describes a window's state for test
 * messages. windowsOfProcess walks the whole tree below the root with windowTree, reads every
 * window's _NET_WM_PID and whether it has WM_STATE in two batched passes, then climbs each match's
 * ancestors through an index of the tree to tell whether another program's client window holds it.
 * The helpers send all their requests before reading any reply, so a pass costs about one round
 * trip rather than one per window. A failed query gives a plain fallback (skipped, -1, false,
 * empty, the atom's number, gone) rather than an error.
 */
#include "ForeignWindows.h"

#include "XServerProbe.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace tissage::testing_app {

namespace {

// One window of the tree and the window it was listed under; the parent is what lets
// windowsOfProcess climb from a window to its ancestors.
struct TreeWindow {
    xcb_window_t id;
    xcb_window_t parent;
};

// Every window below the root, each after its parent. The questions of one level go out together
// and their answers are read after: the walk is polled, and a window manager's screen holds hundreds
// of windows.
std::vector<TreeWindow> windowTree() {
    xcb_connection_t* x = connection();
    std::vector<TreeWindow> all;
    // Starts from the root, which is asked about but never listed itself, so a walk up from any
    // window ends where the root is missing from the index.
    std::vector<xcb_window_t> level{rootWindow()};
    while (!level.empty()) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        cookies.reserve(level.size());
        for (xcb_window_t w : level)
            cookies.push_back(xcb_query_tree(x, w));
        std::vector<xcb_window_t> next;
        for (std::size_t i = 0; i < level.size(); ++i) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, cookies[i], nullptr);
            // A window destroyed after its parent listed it gives no reply: it stays listed under
            // its parent, but none of its children are looked for.
            if (!tree)
                continue;
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int c = 0; c < xcb_query_tree_children_length(tree); ++c) {
                all.push_back({children[c], level[i]});
                next.push_back(children[c]);
            }
            std::free(tree);
        }
        level = std::move(next);
    }
    return all;
}

// The first 32-bit value of a property of each window, or -1 where it has none.
std::vector<long long> firstValues(const std::vector<TreeWindow>& windows, xcb_atom_t property,
                                   xcb_atom_t type) {
    xcb_connection_t* x = connection();
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (const TreeWindow& w : windows)
        cookies.push_back(xcb_get_property(x, 0, w.id, property, type, 0, 1));
    std::vector<long long> values;
    values.reserve(windows.size());
    for (xcb_get_property_cookie_t cookie : cookies) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
        long long value = -1;
        // A property of another type or format, or an empty one, leaves the value at -1.
        if (reply && reply->type == type && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        values.push_back(value);
    }
    return values;
}

std::vector<bool> haveProperty(const std::vector<TreeWindow>& windows, xcb_atom_t property) {
    xcb_connection_t* x = connection();
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (const TreeWindow& w : windows)
        cookies.push_back(xcb_get_property(x, 0, w.id, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
    std::vector<bool> have;
    have.reserve(windows.size());
    for (xcb_get_property_cookie_t cookie : cookies) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
        have.push_back(reply && reply->type != XCB_ATOM_NONE);
        std::free(reply);
    }
    return have;
}

std::string textProperty(xcb_window_t window, xcb_atom_t property) {
    xcb_connection_t* x = connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    std::string text;
    if (reply && reply->format == 8)
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return text;
}

std::string atomName(xcb_atom_t atom) {
    xcb_connection_t* x = connection();
    xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(x, xcb_get_atom_name(x, atom), nullptr);
    // An atom the server gives no name for is shown by its number.
    std::string name = reply ? std::string(xcb_get_atom_name_name(reply),
                                           static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)))
                             : std::to_string(atom);
    std::free(reply);
    return name;
}

} // namespace

std::vector<ProcessWindow> windowsOfProcess(long long pid) {
    const std::vector<TreeWindow> tree = windowTree();
    const std::vector<long long> pids = firstValues(tree, atomNamed("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    // A window manager gives the client windows it manages their state; its frames have none (i3's
    // have a class all the same).
    const std::vector<bool> clients = haveProperty(tree, atomNamed("WM_STATE"));
    // Maps each listed window to its place in the tree, so the parent chain can be followed by
    // lookup.
    std::map<xcb_window_t, std::size_t> index;
    for (std::size_t i = 0; i < tree.size(); ++i)
        index[tree[i].id] = i;
    xcb_connection_t* x = connection();
    std::vector<ProcessWindow> found;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (pids[i] != pid)
            continue;
        ProcessWindow w;
        w.id = tree[i].id;
        // Climbs parent by parent up to the root, which is not indexed. A window of pid 42 in a
        // frame without WM_STATE stays unembedded; one inside a window with WM_STATE and pid 7 is
        // embedded. An ancestor of the same pid does not count.
        for (auto up = index.find(tree[i].parent); up != index.end();
             up = index.find(tree[up->second].parent))
            if (clients[up->second] && pids[up->second] != pid)
                w.embedded = true;
        w.name = textProperty(w.id, XCB_ATOM_WM_NAME);
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, w.id), nullptr);
        // A window gone since the walk is left out of the result.
        if (!geometry)
            continue;
        w.size = QSize(geometry->width, geometry->height);
        std::free(geometry);
        w.viewable = viewable(w.id);
        found.push_back(w);
    }
    return found;
}

bool exists(xcb_window_t window) {
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr);
    const bool there = reply != nullptr;
    std::free(reply);
    return there;
}

std::string describeWindow(xcb_window_t window) {
    std::ostringstream out;
    out << "window " << window;
    xcb_connection_t* x = connection();
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr);
    if (!attributes)
        return out.str() + ": gone";
    static const char* const mapStates[] = {"unmapped", "mapped in an unmapped window", "viewable"};
    // The X protocol's map states are 0, 1 and 2; anything else prints as ?.
    out << ": " << (attributes->map_state <= 2 ? mapStates[attributes->map_state] : "?");
    std::free(attributes);
    static const char* const states[] = {"withdrawn", "normal", "2", "iconic"};
    const std::optional<uint32_t> state = wmStateOf(window);
    // WM_STATE values 0, 1 and 3 get names; 2 has none in this table and prints as its number, as
    // does any value above 3.
    out << ", WM_STATE " << (!state ? "none" : *state <= 3 ? states[*state] : std::to_string(*state).c_str());
    out << ", _NET_WM_STATE {";
    const char* separator = "";
    for (uint32_t atom : values32(window, atomNamed("_NET_WM_STATE"), XCB_ATOM_ATOM)) {
        out << separator << atomName(atom);
        separator = " ";
    }
    out << "}";
    // WM_HINTS: flags, input, initial state; the state counts where the flags say so (StateHint).
    const std::vector<uint32_t> hints = values32(window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    constexpr uint32_t StateHint = 1u << 1;
    // For flags 2 and an initial state of 3 this reads iconic; with the StateHint bit clear, or
    // fewer than three values, it reads none whatever the third value is.
    out << ", WM_HINTS initial state "
        << (hints.size() < 3 || !(hints[0] & StateHint) ? "none"
            : hints[2] <= 3                             ? states[hints[2]]
                                                        : std::to_string(hints[2]).c_str());
    return out.str();
}

QPoint pointerPlace() {
    xcb_connection_t* x = connection();
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(x, xcb_query_pointer(x, rootWindow()), nullptr);
    // Coordinates on the root window; (-1, -1) stands for a failed query.
    const QPoint at = reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
    std::free(reply);
    return at;
}

} // namespace tissage::testing_app
