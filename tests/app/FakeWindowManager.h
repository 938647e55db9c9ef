#pragma once
// A window manager of the test's own, as plain as the X conventions allow (no frames, few EWMH
// requests), which can behave as some real ones do where they differ from the rest:
//   - it passes through the iconic state while it frames a window of the program, before it maps
//     it (fvwm3 does so for a few milliseconds; here until the program has seen it, or for a given
//     time), or keeps the program's windows iconic from their first map (as after a minimise of the
//     desktop's own);
//   - it may leave unanswered the moves asked of windows it does not manage;
//   - it may ignore a minimise request (i3, bspwm, xmonad and spectrwm do);
//   - it may ignore the requests to restack a window, and so read a tie only when it maps a window
//     (i3 does);
//   - it may ignore the requests to list a window in the task bar or take it out, and so read those
//     states only when it maps a window (fvwm3 does);
//   - it may be held for a while, handling nothing, then catch up (as a window manager stopped or
//     kept busy) once released.
// It answers a minimise request (WM_CHANGE_STATE), a task bar's activation of a minimised window
// and a request to put a window in the task bar or take it out, starts a window minimised when it
// asks to (ICCCM's initial state), and counts the requests to make a window active. It runs in the
// test's thread, over a connection of its own.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace tissage::testing_app {

class FakeWindowManager : public QObject, public QAbstractNativeEventFilter {
public:
    struct Behaviour {
        bool passesIconicWhileFraming = false;
        // How long the iconic state passed through lasts; until the program has seen it where zero.
        std::chrono::milliseconds iconicPassLasts{0};
        bool keepsTheProgramsWindowsIconic = false;
        bool answersMovesOfWindowsItDoesNotManage = true;
        bool minimisesWhenAsked = true;
        bool restacksWhenAsked = true;
        bool listsWhenAsked = true;
    };

    explicit FakeWindowManager(Behaviour behaviour);
    ~FakeWindowManager() override;
    FakeWindowManager(const FakeWindowManager&) = delete;
    FakeWindowManager& operator=(const FakeWindowManager&) = delete;

    // Whether it holds the screen: no other window manager runs.
    bool managing() const { return managing_; }

    // Returns once it has handled all that the program sent before, and the program what it did
    // (at once while it is held).
    void catchUp();
    // Returns once it has handled all that the program sent before, before the program has heard
    // anything of what it did (as the program does when it is kept busy).
    void catchUpAlone();

    // How many times it was asked to make the window the active one (EWMH's _NET_ACTIVE_WINDOW).
    int activationRequests(xcb_window_t window) const {
        const auto asked = activationRequests_.find(window);
        return asked == activationRequests_.end() ? 0 : asked->second;
    }

    // Handles nothing until released, then all that came meanwhile, in order.
    void hold();
    void release();

    Behaviour behaviour;
    // Called while a window of the program passes through the iconic state, before it goes on.
    std::function<void(xcb_window_t)> whileIconic;

private:
    // The program's own events, seen as it handles them (it runs in this process).
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // Writes the window's state and returns once the program has handled the X server's word of it.
    void setStateSeen(xcb_window_t window, uint32_t state);
    void handleEvents();
    void handle(const xcb_generic_event_t* event);
    void manage(xcb_window_t window, bool bringBack = false);
    // Normal, on top of the others, mapped.
    void show(xcb_window_t window);
    void minimise(xcb_window_t window);
    void setState(xcb_window_t window, uint32_t state);
    bool isTheProgramsWindow(xcb_window_t window);
    // Whether the window's attributes, as the X server has them now, pass the test.
    bool attributesSay(xcb_window_t window, bool (*test)(const xcb_get_window_attributes_reply_t&));
    bool isViewable(xcb_window_t window);
    bool isInputOnly(xcb_window_t window);
    xcb_atom_t atom(const char* name);
    // Asked once: a question to the X server reads the events that came before its answer, and
    // those read outside handleEvents() would wait for the next one.
    xcb_atom_t wmState_ = XCB_ATOM_NONE, changeState_ = XCB_ATOM_NONE, activeWindow_ = XCB_ATOM_NONE,
               pid_ = XCB_ATOM_NONE, netWmState_ = XCB_ATOM_NONE, skipTaskbar_ = XCB_ATOM_NONE,
               skipPager_ = XCB_ATOM_NONE;
    void changeStates(xcb_window_t window, uint32_t action, const uint32_t* states, int count);

    xcb_connection_t* x_ = nullptr;
    xcb_window_t root_ = 0;
    bool managing_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    // Windows it shows, and those it minimised itself (their unmapping is its own).
    std::set<xcb_window_t> normal_, iconic_;
    std::map<xcb_window_t, int> activationRequests_;
    xcb_window_t awaited_ = 0;
    bool seen_ = false;
    bool held_ = false;
};

} // namespace tissage::testing_app
