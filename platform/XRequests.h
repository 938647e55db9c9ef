#pragma once
// A few requests of the X protocol, made over a connection to the X server: by the program for what
// it tells the window manager, and by the tests that watch what the window manager does.

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tissage::xrequests {

xcb_window_t rootOf(xcb_connection_t* x);

xcb_atom_t atomNamed(xcb_connection_t* x, const char* name);

// A property of 32-bit values (window ids, atoms, cardinals); empty where the window has none of
// that type.
std::vector<uint32_t> values32(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type);

// A request about `window` to the window manager, sent to the root window as ICCCM and EWMH have
// it (a client message of 32-bit values).
void sendToRoot(xcb_connection_t* x, xcb_window_t window, xcb_atom_t type,
                std::initializer_list<uint32_t> data);

} // namespace tissage::xrequests
