#pragma once
// Waiting for the window system to expose a window from inside a long handler. Qt paints
// nothing on a window before the window system has said it is exposed, and that word is an
// event: a handler that runs for a while (the start-up's outline, the lift-plan parse) would
// otherwise show a window that is mapped and never drawn.

#include <chrono>

class QWidget;

namespace tissage {

// How long a window shown inside a handler is waited for: an X server or a desktop that
// never exposes it (a window kept covered, another workspace) holds the task no longer.
constexpr std::chrono::milliseconds ExposureWaitLimit{1000};

// Runs only what the window system sends until the window is exposed (and so painted), or
// until the limit has passed: no input, no timer tick and no port notification, so no
// handler of the program runs meanwhile; the input that comes is kept for later. Whether the
// window is exposed.
bool waitUntilExposed(const QWidget& window, std::chrono::milliseconds limit = ExposureWaitLimit);

} // namespace tissage
