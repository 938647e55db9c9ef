/*
 * Sets Qt's environment before the QApplication reads it. It leaves alone any value the user
 * already set.
 */
#include "platform/DisplayPlatform.h"

#include <QtGlobal>

namespace tissage {

QByteArray chooseQtPlatform(const DisplayEnvironment& env) {
    if (!env.qpaPlatform.isEmpty())
        return {};
    // For example, XDG_SESSION_TYPE "Wayland" with DISPLAY ":0" gives xcb. With no DISPLAY the
    // result is empty, and Qt keeps Wayland.
    const bool wayland = env.sessionType.toLower() == "wayland" || !env.waylandDisplay.isEmpty();
    if (wayland && !env.x11Display.isEmpty())
        return "xcb";
    return {};
}

void preferX11Display() {
    const DisplayEnvironment env{qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"),
                                 qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
    const QByteArray platform = chooseQtPlatform(env);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void sendPixelsThroughTheConnection() {
    // Qt's xcb platform leaves the shared memory aside when this is set, whatever its value.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace tissage
