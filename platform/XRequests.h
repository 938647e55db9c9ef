#pragma once
// A few requests of the X protocol, made over a connection to the X server: by the program for what
// it tells the window manager, and by the tests that watch what the window manager does.

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tissage::xrequests {

// The program's own connection to the X server, where Qt runs on one; null elsewhere (the headless
// platform of the tests).
xcb_connection_t* programConnection();

xcb_window_t rootOf(xcb_connection_t* x);

xcb_atom_t atomNamed(xcb_connection_t* x, const char* name);

// A property of 32-bit values (window ids, atoms, cardinals); empty where the window has none of
// that type.
std::vector<uint32_t> values32(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type);

// The state a window manager gives a window it manages (ICCCM's WM_STATE); none where no window
// manager has given it one, or the one that did has taken it away.
constexpr uint32_t WithdrawnState = 0, NormalState = 1, IconicState = 3;
std::optional<uint32_t> wmStateOf(xcb_connection_t* x, xcb_window_t window);

// The window among the root window's children that holds `window`: the window manager's frame, or
// the window itself where it has none; none where the window is gone.
xcb_window_t topLevelOf(xcb_connection_t* x, xcb_window_t window);

// Whether `upper` is stacked above `lower`, each seen through the window that holds it among the
// root window's children, whose order is the X server's stacking order.
bool stackedAbove(xcb_connection_t* x, xcb_window_t upper, xcb_window_t lower);

// A request about `window` to the window manager, sent to the root window as ICCCM and EWMH have
// it (a client message of 32-bit values).
void sendToRoot(xcb_connection_t* x, xcb_window_t window, xcb_atom_t type,
                std::initializer_list<uint32_t> data);

} // namespace tissage::xrequests
