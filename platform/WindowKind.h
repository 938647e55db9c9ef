#pragma once
// What a window of the program is to the desktop. The window manager reads it when the window is
// mapped (its type, the window it is tied to, its states) and applies its own rules to it: the
// kinds are chosen so that those rules are what the program asks of its windows. Everything that
// follows from a window's kind is decided here.

#include <QFlags>
#include <Qt>

namespace tissage {

enum class WindowKind {
    // The program's own window: a normal window without a frame, which the desktop lets the weaver
    // activate and minimise; out of the task bar and the pager unless told otherwise.
    Main,
    // A window that belongs to another one (the messages, the notice, the remark sheet, the about
    // box, the wait window): an ordinary window tied to that one, which every window manager keeps
    // above it, minimises and brings back with it, and lists nowhere on its own.
    Secondary,
    // A help bubble: a tooltip, which no window manager manages. It stands where the program puts
    // it, above the other windows, never takes the keyboard, and still takes the mouse.
    Bubble,
};

// The kind as Qt says it to the window system: every kind without a frame. A window that takes no
// keys says so, and no window manager gives it the keyboard. A secondary window is tied to the
// window it belongs to as it is mapped where that one is on the screen, and tied to nothing
// otherwise: a window manager reads the tie when it maps the window, and takes a tie to a window it
// does not manage for a mistake (mutter says so) or keeps the window below that one once it maps it
// (i3 does).
Qt::WindowFlags windowFlagsOf(WindowKind kind, bool takesKeyboard = true, bool tiedAtMap = true);

// Whether a window manager manages windows of the kind (reads their states, lists them, minimises
// them).
bool managedByWindowManager(WindowKind kind);

// Whether the window manager is told the window is an ordinary one: Qt tells a tied window as a
// dialog, and mutter moves a modal dialog to the top of the window it belongs to where it is told
// to attach them (GNOME Shell tells it), and lists a dialog whenever it did not know that window
// as it mapped it.
bool declaredOrdinary(WindowKind kind);

// Whether a window of the kind is kept out of the task bar and the pager, the main window while
// it is not asked into the task bar.
bool skipsTaskbar(WindowKind kind, bool showInTaskbar);

// Whether a window of the kind asks to be active when it is shown afresh: the window manager gives
// the keyboard to the window it mapped last, a message shown during the start-up among them
// (openbox does).
bool activatesWhenShown(WindowKind kind);

} // namespace tissage
