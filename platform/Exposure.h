#pragma once
// Waiting for the window system to expose a window from inside a long handler. Qt paints
// nothing on a window before the window system has said it is exposed, and that word is an
// event: a handler that runs for a while (the start-up's outline, the lift-plan parse) would
// otherwise show a window that is mapped and never drawn.

#include <chrono>

class QWidget;

namespace tissage {

// How long a window shown inside a handler is waited for: an X server or a desktop that
// never exposes it holds the task no longer.
constexpr std::chrono::milliseconds ExposureWaitLimit{1000};

// How a wait for a window's exposure ended.
enum class ExposureWait {
    Exposed,
    // The window manager has handled its map and left it off the screen while it shows the
    // desktop (openbox does): it is not waited for.
    KeptOffScreen,
    // Hidden meanwhile, or not exposed within the limit.
    NotExposed,
};

// Runs only what the window system sends until the window is exposed (and so painted), until
// the window manager has shown that it keeps the window off the screen, or until the limit has
// passed: no input, no timer tick and no port notification, so no handler of the program runs
// meanwhile; the input that comes is kept for later.
ExposureWait waitUntilExposed(const QWidget& window, std::chrono::milliseconds limit = ExposureWaitLimit);

} // namespace tissage
