#include "platform/Exposure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

namespace tissage {

bool waitUntilExposed(const QWidget& window, std::chrono::milliseconds limit) {
    constexpr QEventLoop::ProcessEventsFlags windowSystemOnly = QEventLoop::ExcludeUserInputEvents |
                                                                QEventLoop::ExcludeSocketNotifiers |
                                                                QEventLoop::X11ExcludeTimers;
    // Qt marks a window mapped when it handles the window system's exposure, and paints it there.
    const auto exposed = [&window] { return window.isVisible() && window.testAttribute(Qt::WA_Mapped); };
    const QDeadlineTimer deadline(limit);
    QCoreApplication::processEvents(windowSystemOnly);
    while (!exposed() && window.isVisible() && !deadline.hasExpired()) {
        // Waiting for more events would also wait past the limit. The server's answer comes
        // within a millisecond or so, and the whole start-up waits for it: a finer step ends
        // the wait nearer to the answer.
        QThread::usleep(100);
        QCoreApplication::processEvents(windowSystemOnly);
    }
    return exposed();
}

} // namespace tissage
