#pragma once
// The window manager's word that it has handled all that the program sent before. The program asks
// the X server to move a window of its own that is never mapped: the window manager is asked
// instead and carries the move out, as every one does for a window it does not manage (the X server
// carries it out at once where no window manager runs), and the X server's word of the move comes
// after the window manager has handled what came before. A window manager that does not answer
// holds no step up for longer than the limit, counted for each step from when it was asked.

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace tissage {

// How long the program waits for a window manager's word before it goes on without it.
constexpr std::chrono::milliseconds WindowManagerWaitLimit{1000};
// How many times the program asks a window manager that does not answer for a word it needs before it
// goes on without it.
constexpr int WindowManagerQuestions = 5;

class WindowManagerRoundTrip : public QObject, public QAbstractNativeEventFilter {
public:
    explicit WindowManagerRoundTrip(std::chrono::milliseconds limit = WindowManagerWaitLimit);
    ~WindowManagerRoundTrip() override;
    WindowManagerRoundTrip(const WindowManagerRoundTrip&) = delete;
    WindowManagerRoundTrip& operator=(const WindowManagerRoundTrip&) = delete;

    // Runs `step` from the event loop once the window manager has handled what the program sent
    // before this call, or once the limit has passed since this call; at once where there is no X
    // server. The step is told whether the window manager answered (true where there is no X
    // server): one that did not may still carry out what it was asked later.
    void then(std::function<void(bool answered)> step);
    void then(std::function<void()> step) {
        then([step = std::move(step)](bool) { step(); });
    }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void runUpTo(uint32_t sequence);
    void runOverdue();
    // The limit runs out next for the step asked first of those waiting.
    void startLimit();

    struct Waiting {
        uint32_t sequence;
        QDeadlineTimer deadline;
        std::function<void(bool)> step;
    };
    uint32_t probe_ = 0;
    int32_t probeLeft_ = -10;
    std::vector<Waiting> waiting_;
    std::chrono::milliseconds limitLength_;
    QTimer limit_;
};

} // namespace tissage
