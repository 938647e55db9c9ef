#pragma once
// The windows of another process on the test's X server, found as the desktop holds them: by a walk
// of the window tree from the root, since window managers put the windows they manage into frames
// of their own and a notification area puts the icons it holds into its own window. Read over the
// test's own connection (XServerProbe.h).

#include <QPoint>
#include <QSize>

#include <xcb/xcb.h>

#include <string>
#include <vector>

namespace tissage::testing_app {

// A window the process made on the screen's top level (the one it stamped with its process id,
// EWMH's _NET_WM_PID), wherever it lies now.
struct ProcessWindow {
    xcb_window_t id = XCB_NONE;
    std::string name; // WM_NAME
    QSize size;
    bool viewable = false;
    // It lies inside a client window of another program, one a window manager manages: a
    // notification area holds it. The frames of window managers are no client windows.
    bool embedded = false;
};

std::vector<ProcessWindow> windowsOfProcess(long long pid);

// Whether the window still exists (a window the program unloaded is destroyed).
bool exists(xcb_window_t window);

// What a failure's message says of a window: its map state, the state its window manager gives it
// (WM_STATE), its states (_NET_WM_STATE) and the state it asks to start in (WM_HINTS).
std::string describeWindow(xcb_window_t window);

// Where the pointer of the X server is.
QPoint pointerPlace();

} // namespace tissage::testing_app
