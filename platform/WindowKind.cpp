#include "platform/WindowKind.h"

namespace tissage {

namespace {

Qt::WindowFlags kindFlags(WindowKind kind, bool tiedAtMap) {
    switch (kind) {
    case WindowKind::Secondary:
        // Qt ties a dialog to its transient parent each time it maps it, and unties any other window
        // (the window manager is told it is an ordinary window all the same).
        return (tiedAtMap ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
    case WindowKind::Bubble:
        // Qt's X11 layer keeps a tooltip on top of the others whether asked or not, and makes its
        // X window anew at each show where it was not asked.
        return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    case WindowKind::Main:
        break;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}

} // namespace

Qt::WindowFlags windowFlagsOf(WindowKind kind, bool takesKeyboard, bool tiedAtMap) {
    const Qt::WindowFlags flags = kindFlags(kind, tiedAtMap);
    return takesKeyboard ? flags : flags | Qt::WindowDoesNotAcceptFocus;
}

bool managedByWindowManager(WindowKind kind) { return kind != WindowKind::Bubble; }

bool declaredOrdinary(WindowKind kind) { return kind == WindowKind::Secondary; }

bool skipsTaskbar(WindowKind kind, bool showInTaskbar) {
    switch (kind) {
    case WindowKind::Secondary:
        // Some task bars list a window tied to another all the same (icewm's).
        return true;
    case WindowKind::Bubble:
        // No window manager manages a tooltip: nothing lists it.
        return false;
    case WindowKind::Main:
        break;
    }
    return !showInTaskbar;
}

bool activatesWhenShown(WindowKind kind) { return kind == WindowKind::Main; }

} // namespace tissage
