#pragma once
// The desktop around the program on the test's X server: a window manager, a notification area,
// another program's window. Each desktop program runs in a process group of its own, away from the
// user's settings, and is stopped with all it started; the next one starts only once the last one's
// processes are gone and the screen is free.

#include "platform/WindowManagerRoundTrip.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tissage::testing_app {

// A program in a process group of its own, with `home` as its home and runtime folder.
class DesktopProcess {
public:
    DesktopProcess(QStringList command, const std::filesystem::path& home,
                   const QStringList& environment = {});
    ~DesktopProcess() { stop(); }
    DesktopProcess(const DesktopProcess&) = delete;
    DesktopProcess& operator=(const DesktopProcess&) = delete;

    bool started() { return process_.waitForStarted(10000); }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Whether it ended within `milliseconds`.
    bool ended(int milliseconds) { return process_.waitForFinished(milliseconds); }
    // Ends the whole group and waits until its last process is gone.
    void stop();
    // Stops the whole group where it stands, as a weaver's ^Z or a debugger does, and lets it go on.
    void hold();
    void release();
    bool stopped() const { return !running() && groupGone_; }
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }

private:
    QProcess process_;
    pid_t group_ = 0;
    bool groupGone_ = true;
};

// A window manager on the test's X server, with the usual answer to a click: a press of the left
// button on a window focuses it and raises it (openbox is told so; the others do so as they come).
// Those of GNOME, Xfce and KDE Plasma want a session bus: each gets one of its own
// (dbus-run-session), never the program's. The compositors of Xfce and KDE Plasma are off, so that
// the screen holds what the windows paint; mutter always composites.
class WindowManager {
public:
    WindowManager(const std::string& program, const std::filesystem::path& home);
    ~WindowManager() { stop(); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Waits until the windows mapped from now on are the window manager's: it has announced itself
    // on the root window (the announcement of one stopped before is taken away by stop()), holds the
    // redirection of the root window's children, so that their mapping comes to it, answers what it
    // is asked, and has its rules (herbstluftwm's come from the test, once it runs).
    bool waitUntilManaging();

    // Returns once the window manager has handled all that this program sent before (mappings,
    // restackings, ties) and the program has handled what that made the X server send it, as the
    // program itself learns it; false where the window manager did not answer.
    bool catchUp();

    // Stops it, then waits until the screen is free for the next one.
    void stop();
    // Holds it where it stands (it handles nothing meanwhile), then lets it catch up.
    void hold() { process_.hold(); }
    void release() { process_.release(); }
    bool stopped() const { return process_.stopped() && released_; }
    QString output() { return process_.output(); }

private:
    DesktopProcess process_;
    std::string program_;
    std::unique_ptr<WindowManagerRoundTrip> roundTrip_;
    bool released_ = false;
};

// Takes away what window managers announced on the root window (EWMH's _NET_ properties).
void forgetWindowManager();

// Whether no client manages the screen any more: none owns the selection WM_S0 and none holds the
// redirection of the root window's children (the X server lets one client at a time hold it).
bool screenIsFree();

// A notification area (trayer), docked at the bottom right of the screen.
class NotificationAreaProcess {
public:
    explicit NotificationAreaProcess(const std::filesystem::path& home);
    // Waits until it has taken the screen's notification area (XEmbed's selection _NET_SYSTEM_TRAY_S0).
    bool waitUntilReady();
    void stop() { process_.stop(); }
    bool stopped() const { return process_.stopped(); }
    QString output() { return process_.output(); }

private:
    DesktopProcess process_;
};

// A window of another program: a client of its own on the X server, not of the program's group,
// in the bottom right corner, away from the program's windows.
class OtherProgramWindow {
public:
    OtherProgramWindow();
    ~OtherProgramWindow();
    OtherProgramWindow(const OtherProgramWindow&) = delete;
    OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;

    xcb_window_t id() const { return window_; }
    bool shown() const { return shown_; }
    // Makes it the active window, as a task bar does; with no window manager, gives it the keyboard.
    // Whether it is.
    bool activate();

private:
    xcb_connection_t* x_ = nullptr;
    xcb_window_t window_ = 0;
    bool shown_ = false;
};

// Asks the window manager to activate the window, as a task bar does (EWMH's _NET_ACTIVE_WINDOW
// from a pager).
void activateAsTaskBar(xcb_window_t window);

// Asks the window manager to minimise the window, as the desktop's own minimise does (a key of the
// window manager's, a task bar's menu: ICCCM's WM_CHANGE_STATE).
void minimiseAsTheDesktop(xcb_window_t window);

// Asks the window manager to show the desktop, as a panel's "show desktop" button does (EWMH's
// _NET_SHOWING_DESKTOP); whether it says it shows it.
bool showDesktop();
// Whether the window manager says it shows the desktop.
bool desktopShown();

} // namespace tissage::testing_app
