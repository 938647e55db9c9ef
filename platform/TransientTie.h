#pragma once
// The tie of a window to the one it belongs to (its transient parent), as the window manager
// knows it. A window manager keeps a window above the one it is transient for, but it reads the
// tie when the window is mapped or when the tie is written again, and ties it only to a window it
// already manages: a window shown before the one it belongs to is on the screen is left untied.

class QWindow;

namespace tissage {

// Writes the window's tie to its transient parent again, so that the window manager reads it now.
// Only X11 has such a tie; elsewhere, and for a window or parent not yet created, nothing.
void restateTransientParent(const QWindow& window);

} // namespace tissage
