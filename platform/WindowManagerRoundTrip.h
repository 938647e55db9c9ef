#pragma once
// The window manager's word that it has handled all that the program sent before. The program asks
// the X server to move a window of its own that is never mapped: the window manager is asked
// instead and carries the move out, as every one does for a window it does not manage (the X server
// carries it out at once where no window manager runs), and the X server's word of the move comes
// after the window manager has handled what came before. A window manager that does not answer
// holds nothing up for longer than the limit.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace tissage {

// How long the program waits for a window manager's word before it goes on without it.
constexpr std::chrono::milliseconds WindowManagerWaitLimit{1000};

class WindowManagerRoundTrip : public QObject, public QAbstractNativeEventFilter {
public:
    explicit WindowManagerRoundTrip(std::chrono::milliseconds limit = WindowManagerWaitLimit);
    ~WindowManagerRoundTrip() override;
    WindowManagerRoundTrip(const WindowManagerRoundTrip&) = delete;
    WindowManagerRoundTrip& operator=(const WindowManagerRoundTrip&) = delete;

    // Runs `step` from the event loop once the window manager has handled what the program sent
    // before this call, or once the limit has passed; at once where there is no X server. The step is
    // told whether the window manager answered (true where there is no X server): one that did not
    // may still carry out what it was asked.
    void then(std::function<void(bool answered)> step);
    void then(std::function<void()> step) {
        then([step = std::move(step)](bool) { step(); });
    }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void runUpTo(uint32_t sequence);
    void runAll();

    struct Waiting {
        uint32_t sequence;
        std::function<void(bool)> step;
    };
    uint32_t probe_ = 0;
    int32_t probeLeft_ = -10;
    std::vector<Waiting> waiting_;
    QTimer limit_;
};

} // namespace tissage
