#pragma once
// What the program says to the window manager beyond what Qt says for it, and what it reads of the
// window manager's word, by the X conventions (ICCCM, EWMH): the states a window is mapped with, the
// task bar, the tie of a window to the one it belongs to, minimising and bringing back. Only an X
// server has a window manager to tell; elsewhere (the headless platform of the tests) every call
// does nothing and every question has no answer.

#include "platform/WindowState.h"

#include <optional>

class QWindow;

namespace tissage::desktop {

// Whether the program runs on an X server, where these conventions hold.
bool onXServer();

// The state the window manager keeps the window in: minimised where it keeps it iconic (ICCCM's
// WM_STATE) or hidden (EWMH's _NET_WM_STATE_HIDDEN), maximised where it keeps it maximised both ways
// or full screen, normal otherwise; none where no window manager manages the window (it is
// withdrawn, or none runs).
std::optional<EtatFenetre> managedState(const QWindow& window);

// Whether the window manager keeps the window iconic (ICCCM's WM_STATE).
bool isIconic(const QWindow& window);

// Whether the window is on the screen for the X server now (mapped, and whatever holds it mapped),
// whether or not the program has been told yet.
bool isViewable(const QWindow& window);

// Whether the window manager says it shows the desktop (EWMH's _NET_SHOWING_DESKTOP): the windows are
// off the screen, and one mapped meanwhile may be kept so (openbox keeps a window out of the task bar
// off the screen until it is made active).
bool showsDesktop();

// What the window manager reads when it maps the window, written while the window is withdrawn: out
// of the task bar and the pager or in both (EWMH's _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER; the states a window manager left there when it let the window go are
// taken away: some leave them, hidden among them), and whether it starts minimised (ICCCM's initial
// state in WM_HINTS, which Qt leaves as it last set it).
struct MapStates {
    bool skipTaskbar = true;
    bool startMinimised = false;
    // Modal (EWMH's _NET_WM_STATE_MODAL), as Qt says of a modal window it maps.
    bool modal = false;
};
void writeMapStates(const QWindow& window, MapStates states);

// Asks the window manager that manages the window to list it in the task bar and the pager, or to
// stop (EWMH's _NET_WM_STATE request; fvwm3 and i3 do nothing with it: fvwm3 reads those states only
// as it maps a window).
void requestSkipTaskbar(const QWindow& window, bool skip);

// Whether the window's states keep it out of the task bar (EWMH's _NET_WM_STATE_SKIP_TASKBAR), as
// the window manager keeps them for a window it manages.
bool skipsTaskbarNow(const QWindow& window);

// The window is an ordinary one, borderless (EWMH's _NET_WM_WINDOW_TYPE: KDE's borderless type, then
// NORMAL), as Qt says of its own windows that are not dialogs. Qt's X11 layer writes the type when it
// makes the window and when its kind changes, not when it maps it.
void declareOrdinary(const QWindow& window);

// Asks the window manager to minimise the window (ICCCM's WM_CHANGE_STATE to Iconic; i3, bspwm,
// xmonad and spectrwm do nothing with it).
void requestIconic(const QWindow& window);

// Maps the window: the window manager brings back a window it keeps minimised (ICCCM), and takes in
// a withdrawn one.
void requestNormal(const QWindow& window);

// Asks the window manager to make the window the active one, as a program asks it (EWMH's
// _NET_ACTIVE_WINDOW from an application, with no time): it brings the window on the screen, out
// of the minimised state and of the shown desktop, where it lets a program do so.
void requestActive(const QWindow& window);

// Asks the window manager to take the window out of the maximised and full-screen states (EWMH).
void requestNotMaximised(const QWindow& window);

// Tells the window manager that the window belongs to `owner` (ICCCM's WM_TRANSIENT_FOR), or, with
// no owner, to no window: the tie is taken away (mutter takes any other window it does not manage
// for a mistake, the root window among them).
void writeTie(const QWindow& window, const QWindow* owner);

// Whether the window manager stacks the window below `other`, both on the screen (each seen through
// the window it is framed in, if any, among the root window's children).
bool stackedBelow(const QWindow& window, const QWindow& other);

// The window, mapped, is withdrawn, as ICCCM has it: unmapped, and the window manager told so.
void withdraw(const QWindow& window);

} // namespace tissage::desktop
