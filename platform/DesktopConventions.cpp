/*
 * Reads and writes the X properties and client messages a window manager goes by, on the program's
 * own xcb connection. Each function first looks up the window's X id. With no connection, or no
 * native window yet, it returns at once, answering false or none. Property writes are flushed
 * straight away, since xcb otherwise keeps requests in its buffer. Requests for the window manager
 * go through sendToRoot, with the ICCCM or EWMH message type and its data words.
 */
#include "platform/DesktopConventions.h"

#include "platform/XRequests.h"

#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tissage::desktop {

using namespace xrequests;

namespace {

// _NET_WM_STATE's actions (EWMH).
constexpr uint32_t StateRemove = 0, StateAdd = 1;
// The source of a request (EWMH): a program's own.
constexpr uint32_t SourceApplication = 1;

// The window on the X server, where the program runs on one and the window has its X window.
struct XWindow {
    xcb_connection_t* x;
    xcb_window_t id;
};

// handle() is checked first because winId would create the native window on the spot. A window not
// yet created is thus left alone.
std::optional<XWindow> xWindowOf(const QWindow& window) {
    xcb_connection_t* x = programConnection();
    if (!x || !window.handle())
        return std::nullopt;
    return XWindow{x, static_cast<xcb_window_t>(window.winId())};
}

bool hasAtom(const std::vector<uint32_t>& atoms, xcb_atom_t atom) {
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

// X reports viewable only when the window and all its ancestors are mapped. A failed request gives
// a null reply, which reads as not viewable.
bool viewable(xcb_connection_t* x, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr);
    const bool isViewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    // xcb replies are allocated with malloc and belong to the caller; freeing a null reply does
    // nothing.
    std::free(reply);
    return isViewable;
}

} // namespace

bool onXServer() { return programConnection() != nullptr; }

std::optional<EtatFenetre> managedState(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return std::nullopt;
    const std::optional<uint32_t> state = wmStateOf(w->x, w->id);
    // A WM_STATE of Withdrawn, or no WM_STATE at all, means no window manager holds the window.
    if (!state || (*state != NormalState && *state != IconicState))
        return std::nullopt;
    const std::vector<uint32_t> states =
        values32(w->x, w->id, atomNamed(w->x, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    // Minimised is checked first, so a maximised window that is minimised reads Reduite.
    if (*state == IconicState || hasAtom(states, atomNamed(w->x, "_NET_WM_STATE_HIDDEN")))
        return EtatFenetre::Reduite;
    // Maximised counts only both ways. A window maximised horizontally alone reads Normal, unless
    // it is full screen.
    if ((hasAtom(states, atomNamed(w->x, "_NET_WM_STATE_MAXIMIZED_HORZ")) &&
         hasAtom(states, atomNamed(w->x, "_NET_WM_STATE_MAXIMIZED_VERT"))) ||
        hasAtom(states, atomNamed(w->x, "_NET_WM_STATE_FULLSCREEN")))
        return EtatFenetre::Agrandie;
    return EtatFenetre::Normal;
}

bool isIconic(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    return w && wmStateOf(w->x, w->id) == IconicState;
}

bool isViewable(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    return w && viewable(w->x, w->id);
}

bool showsDesktop() {
    xcb_connection_t* x = programConnection();
    if (!x)
        return false;
    const std::vector<uint32_t> shown =
        values32(x, rootOf(x), atomNamed(x, "_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
    // No property, or any value but 1, reads as not showing the desktop.
    return !shown.empty() && shown.front() == 1;
}

void writeMapStates(const QWindow& window, MapStates wanted) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return;
    const xcb_atom_t property = atomNamed(w->x, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states;
    if (wanted.skipTaskbar) {
        states.push_back(atomNamed(w->x, "_NET_WM_STATE_SKIP_TASKBAR"));
        states.push_back(atomNamed(w->x, "_NET_WM_STATE_SKIP_PAGER"));
    }
    if (wanted.modal)
        states.push_back(atomNamed(w->x, "_NET_WM_STATE_MODAL"));
    // The whole list is replaced, or deleted when empty, so no state from an earlier mapping
    // survives.
    if (states.empty())
        xcb_delete_property(w->x, w->id, property);
    else
        xcb_change_property(w->x, XCB_PROP_MODE_REPLACE, w->id, property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
    // WM_HINTS: flags, input, initial state, then the icon's fields.
    std::vector<uint32_t> hints = values32(w->x, w->id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    constexpr uint32_t InputHint = 1u << 0, StateHint = 1u << 1;
    // Fewer than nine words means no WM_HINTS, or a short one. The hints are rebuilt as nine
    // zeroed words, with the input flag set and input 1, so the window still takes the keyboard.
    if (hints.size() < 9) {
        hints.resize(9, 0);
        hints[0] |= InputHint;
        hints[1] = 1;
    }
    // Only the state flag and the initial state change; an existing hint keeps its other flags and
    // its icon fields. For example, flags 1 become 3.
    hints[0] |= StateHint;
    hints[2] = wanted.startMinimised ? IconicState : NormalState;
    xcb_change_property(w->x, XCB_PROP_MODE_REPLACE, w->id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(w->x);
}

void requestSkipTaskbar(const QWindow& window, bool skip) {
    if (const std::optional<XWindow> w = xWindowOf(window))
        sendToRoot(w->x, w->id, atomNamed(w->x, "_NET_WM_STATE"),
                   {skip ? StateAdd : StateRemove, atomNamed(w->x, "_NET_WM_STATE_SKIP_TASKBAR"),
                    atomNamed(w->x, "_NET_WM_STATE_SKIP_PAGER"), SourceApplication});
}

bool skipsTaskbarNow(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    return w && hasAtom(values32(w->x, w->id, atomNamed(w->x, "_NET_WM_STATE"), XCB_ATOM_ATOM),
                        atomNamed(w->x, "_NET_WM_STATE_SKIP_TASKBAR"));
}

void declareOrdinary(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return;
    // The types are listed in order of preference: a manager takes the first one it knows. One
    // without KDE's type takes NORMAL.
    const xcb_atom_t types[] = {atomNamed(w->x, "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"),
                                atomNamed(w->x, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(w->x, XCB_PROP_MODE_REPLACE, w->id, atomNamed(w->x, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 2, types);
    xcb_flush(w->x);
}

void requestIconic(const QWindow& window) {
    if (const std::optional<XWindow> w = xWindowOf(window))
        sendToRoot(w->x, w->id, atomNamed(w->x, "WM_CHANGE_STATE"), {IconicState});
}

void requestNormal(const QWindow& window) {
    if (const std::optional<XWindow> w = xWindowOf(window)) {
        xcb_map_window(w->x, w->id);
        xcb_flush(w->x);
    }
}

void requestActive(const QWindow& window) {
    if (const std::optional<XWindow> w = xWindowOf(window))
        sendToRoot(w->x, w->id, atomNamed(w->x, "_NET_ACTIVE_WINDOW"),
                   {SourceApplication, XCB_CURRENT_TIME, XCB_NONE});
}

void requestNotMaximised(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return;
    const xcb_atom_t state = atomNamed(w->x, "_NET_WM_STATE");
    sendToRoot(w->x, w->id, state,
               {StateRemove, atomNamed(w->x, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                atomNamed(w->x, "_NET_WM_STATE_MAXIMIZED_VERT"), SourceApplication});
    // One message holds at most two states, so full screen is taken away in a second message. Its
    // second slot is left empty.
    sendToRoot(w->x, w->id, state,
               {StateRemove, atomNamed(w->x, "_NET_WM_STATE_FULLSCREEN"), XCB_NONE, SourceApplication});
}

void writeTie(const QWindow& window, const QWindow* owner) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return;
    // An owner with no native window counts as no owner: the tie is deleted.
    const std::optional<XWindow> o = owner ? xWindowOf(*owner) : std::nullopt;
    if (o)
        xcb_change_property(w->x, XCB_PROP_MODE_REPLACE, w->id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &o->id);
    else
        xcb_delete_property(w->x, w->id, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(w->x);
}

bool stackedBelow(const QWindow& window, const QWindow& other) {
    const std::optional<XWindow> w = xWindowOf(window), o = xWindowOf(other);
    // stackedAbove is asked whether `other` lies above `window`. When either window is off the
    // screen the answer is false.
    return w && o && viewable(w->x, w->id) && viewable(w->x, o->id) && stackedAbove(w->x, o->id, w->id);
}

void withdraw(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return;
    // Unmapping alone makes no event when the window is iconic and already unmapped. A synthetic
    // UnmapNotify, sent to the root with the substructure masks, tells the window manager all the
    // same.
    xcb_unmap_window(w->x, w->id);
    // Value-initialised, so from_configure and the other fields are zero.
    xcb_unmap_notify_event_t withdrawn{};
    withdrawn.response_type = XCB_UNMAP_NOTIFY;
    withdrawn.event = rootOf(w->x);
    withdrawn.window = w->id;
    xcb_send_event(w->x, 0, rootOf(w->x),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&withdrawn));
    xcb_flush(w->x);
}

} // namespace tissage::desktop
