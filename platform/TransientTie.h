#pragma once
// The tie of a window to the one it belongs to (its transient parent), as the window manager
// knows it. A window manager keeps a window above the one it is transient for, but not every one
// reads the tie again once the window is mapped (xfwm4 does not), and a tie to a window that is
// not on the screen goes wrong under KWin, which hides a tool window while the one it is tied to
// is not the active window. A window shown while the one it belongs to is off the screen is
// therefore shown untied, and tied afresh once that one is on the screen: the window is withdrawn
// from the window manager, and mapped again with the tie once the window manager has let it go,
// as the X conventions (ICCCM 4.1.4) ask of a window mapped again. Only X11 has such a tie;
// elsewhere the transient parent Qt holds is all there is.

#include <QByteArray>

#include <optional>

class QWindow;
class QWidget;

namespace tissage {

// Shows a window tied to nothing, not even to the program's group, which Qt ties a tool window
// with no transient parent to: KWin hides a tool window tied to the group while another window
// of the group is shown and none is active. A window shown already stays as it is.
void showUntied(QWidget& window);

// Starts tying a shown window to its transient parent afresh. Without a window manager to let
// it go first, the tie is written at once. Otherwise the window is withdrawn, and the result
// names the withdrawal for mapWhenReleased; nothing on a platform without such a tie.
std::optional<unsigned int> withdrawToTie(const QWindow& window);

// Given an event the window received since `withdrawal`: when it is the window manager's word
// that it let the window go (its WM_STATE removed or Withdrawn), writes the tie and maps the
// window again. Whether it did.
bool mapWhenReleased(const QWindow& window, unsigned int withdrawal, const QByteArray& eventType,
                     const void* event);

} // namespace tissage
