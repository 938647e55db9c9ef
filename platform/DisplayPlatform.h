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

} // namespace tissage
