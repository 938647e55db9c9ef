#include "platform/TransientTie.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace tissage {

void restateTransientParent(const QWindow& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* parent = window.transientParent();
    if (!x11 || !x11->connection() || !parent || !window.handle() || !parent->handle())
        return;
    // Qt writes the tie only when it maps the window.
    const auto parentId = static_cast<xcb_window_t>(parent->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parentId);
}

} // namespace tissage
