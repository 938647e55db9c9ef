#include "platform/DesktopConventions.h"

#include "platform/XRequests.h"

#include <QGuiApplication>
#include <QWindow>

#include <optional>
#include <vector>

namespace tissage::desktop {

using namespace xrequests;

namespace {

constexpr uint32_t WithdrawnState = 0, NormalState = 1, IconicState = 3;
// _NET_WM_STATE's actions (EWMH).
constexpr uint32_t StateRemove = 0, StateAdd = 1;
// The source of a request (EWMH): a program's own.
constexpr uint32_t SourceApplication = 1;

// The window on the X server, where the program runs on one and the window has its X window.
struct XWindow {
    xcb_connection_t* x;
    xcb_window_t id;
};

std::optional<XWindow> xWindowOf(const QWindow& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.handle())
        return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    return XWindow{x11->connection(), static_cast<xcb_window_t>(window.winId())};
}

uint32_t wmStateOf(const XWindow& w) {
    const xcb_atom_t wmState = atomNamed(w.x, "WM_STATE");
    const std::vector<uint32_t> state = values32(w.x, w.id, wmState, wmState);
    return state.empty() ? WithdrawnState : state.front();
}

} // namespace

ManagedState managedState(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return ManagedState::Unmanaged;
    switch (wmStateOf(*w)) {
    case NormalState:
        return ManagedState::Normal;
    case IconicState:
        return ManagedState::Iconic;
    default:
        return ManagedState::Unmanaged;
    }
}

void setSkipTaskbar(const QWindow& window, bool skip) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return;
    const xcb_atom_t property = atomNamed(w->x, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atomNamed(w->x, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = atomNamed(w->x, "_NET_WM_STATE_SKIP_PAGER");
    if (wmStateOf(*w) != WithdrawnState) {
        sendToRoot(w->x, w->id, property,
                   {skip ? StateAdd : StateRemove, skipTaskbar, skipPager, SourceApplication});
        return;
    }
    std::vector<uint32_t> states = values32(w->x, w->id, property, XCB_ATOM_ATOM);
    std::erase_if(states, [&](uint32_t s) { return s == skipTaskbar || s == skipPager; });
    if (skip) {
        states.push_back(skipTaskbar);
        states.push_back(skipPager);
    }
    if (states.empty())
        xcb_delete_property(w->x, w->id, property);
    else
        xcb_change_property(w->x, XCB_PROP_MODE_REPLACE, w->id, property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(w->x);
}

void declareOrdinary(const QWindow& window) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return;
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

void writeTie(const QWindow& window, const QWindow* owner) {
    const std::optional<XWindow> w = xWindowOf(window);
    if (!w)
        return;
    const std::optional<XWindow> o = owner ? xWindowOf(*owner) : std::nullopt;
    const xcb_window_t ownerId = o ? o->id : rootOf(w->x);
    xcb_change_property(w->x, XCB_PROP_MODE_REPLACE, w->id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &ownerId);
    xcb_flush(w->x);
}

} // namespace tissage::desktop
