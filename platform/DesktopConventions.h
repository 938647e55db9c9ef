#pragma once
// What the program says to the window manager beyond what Qt says for it, by the X conventions
// (ICCCM, EWMH): the states that keep a window out of the task bar, the tie of a window to the one
// it belongs to, minimising and bringing back. Only an X server has a window manager to tell;
// elsewhere (the headless platform of the tests) every call does nothing.

class QWindow;

namespace tissage::desktop {

// The state the window manager gives the window (ICCCM's WM_STATE); Unmanaged where it gives none.
enum class ManagedState { Unmanaged, Normal, Iconic };
ManagedState managedState(const QWindow& window);

// Out of the task bar and the pager, or back in both (EWMH's _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER): written into the window's own states while no window manager manages
// it, which it reads when it maps the window; asked of the window manager that manages it.
void setSkipTaskbar(const QWindow& window, bool skip);

// The window is an ordinary one, borderless (EWMH's _NET_WM_WINDOW_TYPE: KDE's borderless type, then
// NORMAL), as Qt says of its own windows that are not dialogs. Qt's X11 layer writes the type when it
// makes the window and when its kind changes, not when it maps it.
void declareOrdinary(const QWindow& window);

// Asks the window manager to minimise the window (ICCCM's WM_CHANGE_STATE to Iconic).
void requestIconic(const QWindow& window);

// Asks the window manager to bring back a window it keeps minimised: mapped again, as ICCCM has it.
void requestNormal(const QWindow& window);

// Tells the window manager that the window belongs to `owner` (ICCCM's WM_TRANSIENT_FOR), or, with
// no owner, to the program's group of windows (the root window).
void writeTie(const QWindow& window, const QWindow* owner);

} // namespace tissage::desktop
