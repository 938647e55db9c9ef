#pragma once
// Placing our own windows (centring, the load position, dragging by the move bar, shaping)
// needs X11: a Wayland desktop lets no program place its windows. On such a desktop the
// program runs through XWayland with Qt's xcb platform. Call before the QApplication exists.

#include <QByteArray>

namespace tissage {

struct DisplayEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM as set, if at all
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray x11Display;     // DISPLAY
};

// The platform to ask Qt for; empty to leave Qt's own choice (the user's setting, or a plain
// X11 session, or no X server to fall back on).
QByteArray chooseQtPlatform(const DisplayEnvironment& env);

// Reads the environment and sets QT_QPA_PLATFORM when chooseQtPlatform says so.
void preferX11Display();

// On an X server Qt hands a window's pixels over through memory it shares with the server, and
// before it draws again over pixels handed over that way it waits for the server to say it has
// read them: a round trip each time. The wait window's percentage is drawn over the same few
// pixels 101 times in a row while the start-up traces the main window's outline, and those
// round trips were the larger part of the start-up's waiting. Sent through the connection
// instead, the pixels reach the server in order with everything else the program sends, with
// no wait; a whole window costs about a millisecond more, once. Call before the QApplication
// exists; a setting of the user's own stays.
void sendPixelsThroughTheConnection();

} // namespace tissage
