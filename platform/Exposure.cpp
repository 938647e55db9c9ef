#include "platform/Exposure.h"

#include "platform/DesktopConventions.h"
#include "platform/WindowManagerRoundTrip.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace tissage {

ExposureWait waitUntilExposed(const QWidget& window, std::chrono::milliseconds limit) {
    constexpr QEventLoop::ProcessEventsFlags windowSystemOnly = QEventLoop::ExcludeUserInputEvents |
                                                                QEventLoop::ExcludeSocketNotifiers |
                                                                QEventLoop::X11ExcludeTimers;
    // Qt marks a window mapped when it handles the window system's exposure, and paints it there.
    const auto exposed = [&window] { return window.isVisible() && window.testAttribute(Qt::WA_Mapped); };
    const QDeadlineTimer deadline(limit);
    QCoreApplication::processEvents(windowSystemOnly);
    // The window manager decides whether a window it is asked to map comes on the screen. Once it has
    // handled the map, a window it left off the screen while it shows the desktop stays so: openbox
    // keeps it there until it is made active. Otherwise a window not on the screen yet may still come:
    // mutter maps a new one a moment after it has handled the request.
    std::optional<WindowManagerRoundTrip> roundTrip;
    std::optional<bool> answered;
    if (!exposed() && desktop::onXServer() && window.windowHandle()) {
        roundTrip.emplace(limit);
        roundTrip->then([&answered](bool told) { answered = told; });
    }
    while (!exposed() && window.isVisible() && !deadline.hasExpired()) {
        if (answered) {
            if (*answered && desktop::showsDesktop() && !desktop::isViewable(*window.windowHandle()))
                return ExposureWait::KeptOffScreen;
            answered.reset();
            roundTrip.reset();
        }
        // Waiting for more events would also wait past the limit. The server's answer comes
        // within a millisecond or so, and the whole start-up waits for it: a finer step ends
        // the wait nearer to the answer.
        QThread::usleep(100);
        QCoreApplication::processEvents(windowSystemOnly);
    }
    return exposed() ? ExposureWait::Exposed : ExposureWait::NotExposed;
}

} // namespace tissage
