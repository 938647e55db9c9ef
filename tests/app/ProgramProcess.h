#pragma once
// The built program started as a weaver starts it: a process of its own, from an application folder
// holding a copy of the program, its button pictures and Data/, that folder being its working
// directory (the program takes its own folder as its application folder). Its windows are found
// from outside, as the desktop sees them; what it prints goes to a log in the folder.

#include "ForeignWindows.h"

#include <QPoint>
#include <QProcess>

#include <xcb/xcb.h>

#include <filesystem>
#include <string>

namespace tissage::testing_app {

class ProgramProcess {
public:
    // Lays out the application folder `folder` (made here); the program gets `home` as its home.
    ProgramProcess(std::filesystem::path folder, std::filesystem::path home);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // The program copied into the folder: the one TISSAGE_PROGRAM_UNDER_TEST names, so that another
    // build can be tried, or the one this build made.
    static std::filesystem::path underTest();

    // What went wrong laying out the folder; empty when nothing did.
    const std::string& layoutFailure() const { return layoutFailure_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path settingsFile() const { return folder_ / "Data" / "Configuration.Con"; }

    bool start();
    // Ends it (asked, then made to) and waits until it is gone.
    void stop();
    // How it ended, where it ended before it was stopped; empty while it runs.
    std::string endedByItself() const;
    std::string log() const;

    // Its windows as the screen holds them now, each told by its name and its one size; none when
    // it has no such window. The main window and the message may be off the screen; the one on the
    // screen comes first where there are two.
    xcb_window_t mainWindow() const { return windowNamed("tissage", {808, 638}); }
    xcb_window_t message() const { return windowNamed("Note", {589, 248}); }
    // Its icon, viewable in a notification area.
    xcb_window_t notificationIcon() const;
    std::vector<ProcessWindow> windows() const;

    // Returns once the program has read all that the X server sent it before: it answers a ping on
    // `window` (EWMH's _NET_WM_PING, which Qt answers as it reads it). False when no answer came.
    bool roundTrip(xcb_window_t window);

private:
    xcb_window_t windowNamed(const std::string& name, QSize size) const;

    std::filesystem::path folder_;
    std::filesystem::path home_;
    std::string layoutFailure_;
    QProcess process_;
    // Started, and not stopped since.
    bool started_ = false;
    // The ping's answer goes to the root window, where this connection of the test's own listens.
    xcb_connection_t* pings_ = nullptr;
    uint32_t pingStamp_ = 0x50000000;
};

// The pointer of the X server moved and clicked as the weaver's is (XTest, through xdotool), so
// that the window manager sees it too: first onto the place, then a click of the left button there.
// The test's own events are read meanwhile.
bool movePointer(QPoint at);
bool clickAt(QPoint at);
// A click where the pointer is.
bool click();

} // namespace tissage::testing_app
