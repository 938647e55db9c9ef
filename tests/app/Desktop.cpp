#include "Desktop.h"

#include "XServerProbe.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fstream>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tissage::testing_app {

namespace {

constexpr uint32_t SourcePager = 2;

bool supportsActivation() { return hasProperty(rootWindow(), atomNamed("_NET_SUPPORTING_WM_CHECK")); }

// Whether a client holds the redirection of the root window's children, so that a window mapped
// from now on is mapped by that client, not by the X server. Read from what all clients select on
// the root window: trying to take the redirection would take it from the window manager.
bool rootChildrenRedirected() {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection(), xcb_get_window_attributes(connection(), rootWindow()), nullptr);
    const bool redirected = reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
    std::free(reply);
    return redirected;
}

xcb_window_t activeWindow() {
    const std::vector<uint32_t> active =
        values32(rootWindow(), atomNamed("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return active.empty() ? xcb_window_t{XCB_NONE} : active.front();
}

} // namespace

DesktopProcess::DesktopProcess(QStringList command, const std::filesystem::path& home,
                               const QStringList& environment) {
    // The processes a desktop program leaves behind when it ends come to this one, which reaps
    // them: the group is gone only once they are.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        env.insert(name, QString::fromStdString(home.string()));
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Into a file: a pipe nobody reads would stop a talkative program once it is full.
    process_.setStandardOutputFile(
        QString::fromStdString((home / (command.first().toStdString() + ".log")).string()));
    process_.setStandardInputFile(QProcess::nullDevice());
    // A group of its own, so that the bus and what it started stop with it.
    process_.setChildProcessModifier([] { ::setsid(); });
    const QString program = command.takeFirst();
    process_.start(program, command);
    if (process_.waitForStarted(10000)) {
        group_ = static_cast<pid_t>(process_.processId());
        groupGone_ = false;
    }
}

void DesktopProcess::hold() {
    if (group_ != 0 && !groupGone_)
        ::kill(-group_, SIGSTOP);
}

void DesktopProcess::release() {
    if (group_ != 0 && !groupGone_)
        ::kill(-group_, SIGCONT);
}

void DesktopProcess::stop() {
    if (group_ == 0 || groupGone_)
        return;
    if (running()) {
        ::kill(-group_, SIGTERM);
        // One held hears it only once it goes on.
        ::kill(-group_, SIGCONT);
        if (!process_.waitForFinished(10000)) {
            ::kill(-group_, SIGKILL);
            process_.waitForFinished();
        }
    }
    // The rest of the group, reaped as it ends; killed if it outlives a polite request.
    const auto groupGone = [this] {
        while (::waitpid(-group_, nullptr, WNOHANG) > 0) {
        }
        return ::kill(-group_, 0) == -1 && errno == ESRCH;
    };
    QDeadlineTimer deadline(10000);
    ::kill(-group_, SIGTERM);
    while (!groupGone() && !deadline.hasExpired())
        QThread::msleep(5);
    if (!groupGone()) {
        ::kill(-group_, SIGKILL);
        deadline.setRemainingTime(10000);
        while (!groupGone() && !deadline.hasExpired())
            QThread::msleep(5);
    }
    groupGone_ = groupGone();
}

WindowManager::WindowManager(const std::string& program, const std::filesystem::path& home)
    : process_(
          [&]() -> QStringList {
              if (program == "openbox") {
                  const std::filesystem::path configuration = home / "rc.xml";
                  std::ofstream(configuration) << R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press">
        <action name="Focus"/>
        <action name="Raise"/>
      </mousebind>
    </context>
  </mouse>
</openbox_config>
)";
                  return {"openbox", "--sm-disable", "--config-file",
                          QString::fromStdString(configuration.string())};
              }
              if (program == "i3") {
                  // Its own configuration asks for a bar, with a notification area of its own.
                  const std::filesystem::path configuration = home / "i3.conf";
                  std::ofstream(configuration) << "# i3 config file (v4)\nfont pango:monospace 8\n";
                  return {"i3", "-c", QString::fromStdString(configuration.string())};
              }
              if (program == "herbstluftwm")
                  // Its rules come from the test once it runs (waitUntilManaging): an autostart of its own
                  // would run beside the program's start.
                  return {"herbstluftwm", "--autostart", "/bin/true"};
              if (program == "xfwm4")
                  return {"dbus-run-session", "--", "xfwm4", "--compositor=off"};
              if (program == "mutter") {
                  // As GNOME Shell sets it: a modal dialog is attached to the window it belongs to.
                  std::filesystem::create_directories(home / "glib-2.0" / "settings");
                  std::ofstream(home / "glib-2.0" / "settings" / "keyfile")
                      << "[org/gnome/mutter]\nattach-modal-dialogs=true\n";
                  return {"dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"};
              }
              return {"dbus-run-session", "--", QString::fromStdString(program)};
          }(),
          home,
          program == "kwin_x11" ? QStringList{"KWIN_COMPOSE=N"}
          : program == "mutter" ? QStringList{"GSETTINGS_BACKEND=keyfile"}
                                : QStringList{}),
      program_(program) {}

bool WindowManager::waitUntilManaging() {
    if (!process_.started())
        return false;
    const xcb_atom_t announce = atomNamed("_NET_SUPPORTING_WM_CHECK");
    const QDeadlineTimer deadline(10000);
    // The announcement alone is not enough: mutter writes it before it takes the redirection (tens
    // of milliseconds before, under load). A window mapped in between goes straight onto the
    // screen; mutter adopts it later as one that was there before it, which it does not give the
    // keyboard as a new window, and drops a request to activate it that came before the adoption.
    // A look every ten milliseconds; a window manager that ends meanwhile will never manage them.
    while (!hasProperty(rootWindow(), announce) || !rootChildrenRedirected())
        if (process_.ended(10) || deadline.hasExpired())
            return false;
    // Nor is the redirection: openbox drops what it is asked while it starts (a window mapped then
    // stays unmapped, unmanaged). Asked again until it answers.
    WindowManagerRoundTrip probe(std::chrono::milliseconds(250));
    for (bool answered = false; !answered;) {
        bool done = false;
        probe.then([&](bool told) {
            done = true;
            answered = told;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000) || deadline.hasExpired())
            return false;
    }
    if (program_ == "herbstluftwm") {
        // The rules of the autostart Debian ships with it, in place once herbstclient has its answer: each
        // new window takes the keyboard, a window of one size (as each of the program's is) or a dialog
        // floats where it covers the fewest others.
        const QStringList rules[] = {
            {"focus=on"},
            {"floatplacement=smart"},
            {"windowtype~_NET_WM_WINDOW_TYPE_(DIALOG|UTILITY|SPLASH)", "floating=on"},
            {"windowtype=_NET_WM_WINDOW_TYPE_DIALOG", "focus=on"},
            {"windowtype~_NET_WM_WINDOW_TYPE_(NOTIFICATION|DOCK|DESKTOP)", "manage=off"},
            {"fixedsize", "floating=on"}};
        QStringList arguments{"chain", ".", "unrule", "-F"};
        for (const QStringList& rule : rules)
            arguments += QStringList{".", "rule"} + rule;
        QProcess client;
        client.start("herbstclient", arguments);
        return client.waitForFinished(10000) && client.exitStatus() == QProcess::NormalExit &&
               client.exitCode() == 0;
    }
    return true;
}

bool WindowManager::catchUp() {
    if (!roundTrip_)
        roundTrip_ = std::make_unique<WindowManagerRoundTrip>(std::chrono::seconds(10));
    bool done = false, answered = false;
    roundTrip_->then([&](bool told) {
        done = true;
        answered = told;
    });
    return QTest::qWaitFor([&] { return done; }, 15000) && answered;
}

void WindowManager::stop() {
    roundTrip_.reset();
    process_.stop();
    // Its processes are gone; the X server lets go of what they held once it has seen their
    // connections close.
    released_ = QTest::qWaitFor([] { return screenIsFree(); }, 10000);
    forgetWindowManager();
}

void forgetWindowManager() {
    // What a window manager announces on the root window stays there when it ends: the next one,
    // or the program on a screen without one, would take it for the word of one that runs.
    xcb_connection_t* x = connection();
    xcb_list_properties_reply_t* list =
        xcb_list_properties_reply(x, xcb_list_properties(x, rootWindow()), nullptr);
    if (!list)
        return;
    const xcb_atom_t* atoms = xcb_list_properties_atoms(list);
    for (int i = 0; i < xcb_list_properties_atoms_length(list); ++i) {
        xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(x, xcb_get_atom_name(x, atoms[i]), nullptr);
        if (name && std::string(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name))
                            .rfind("_NET_", 0) == 0)
            xcb_delete_property(x, rootWindow(), atoms[i]);
        std::free(name);
    }
    std::free(list);
    xcb_flush(x);
}

bool screenIsFree() {
    if (screenManager() != XCB_NONE)
        return false;
    // Asked over a connection of its own: what this one selects on the root window is Qt's.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    bool free = false;
    if (!xcb_connection_has_error(x)) {
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        xcb_generic_error_t* refused =
            xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &redirect));
        free = refused == nullptr;
        std::free(refused);
    }
    xcb_disconnect(x);
    return free;
}

NotificationAreaProcess::NotificationAreaProcess(const std::filesystem::path& home)
    : process_({"trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "24",
                "--SetDockType", "true", "--SetPartialStrut", "false"},
               home) {}

bool NotificationAreaProcess::waitUntilReady() {
    if (!process_.started())
        return false;
    const xcb_atom_t selection = atomNamed("_NET_SYSTEM_TRAY_S0");
    const auto owned = [&] {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection(), xcb_get_selection_owner(connection(), selection), nullptr);
        const bool has = reply && reply->owner != XCB_NONE;
        std::free(reply);
        return has;
    };
    const QDeadlineTimer deadline(10000);
    while (!owned())
        if (process_.ended(10) || deadline.hasExpired())
            return false;
    return true;
}

OtherProgramWindow::OtherProgramWindow() {
    x_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x_))
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    window_ = xcb_generate_id(x_);
    const uint32_t values[] = {xcb_setup_roots_iterator(xcb_get_setup(x_)).data->white_pixel};
    xcb_create_window(x_, XCB_COPY_FROM_PARENT, window_, root, 1000, 820, 240, 120, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, values);
    static constexpr char windowClass[] = "other\0Other";
    xcb_change_property(x_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof windowClass, windowClass);
    static constexpr char name[] = "other";
    xcb_change_property(x_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof name - 1, name);
    // Where the program put it: window managers place new windows of their own accord otherwise.
    const uint32_t hints[18] = {1u | 2u, 1000, 820, 240, 120};
    xcb_change_property(x_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                        32, 18, hints);
    xcb_map_window(x_, window_);
    xcb_flush(x_);
    shown_ = QTest::qWaitFor([this] { return viewable(window_); }, 10000);
}

OtherProgramWindow::~OtherProgramWindow() {
    if (window_ != 0)
        xcb_destroy_window(x_, window_);
    xcb_disconnect(x_);
}

bool OtherProgramWindow::activate() {
    if (!supportsActivation()) {
        xcb_set_input_focus(x_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
        xcb_flush(x_);
        return QTest::qWaitFor([this] { return inputFocus() == window_; }, 10000);
    }
    xrequests::sendToRoot(x_, window_, xrequests::atomNamed(x_, "_NET_ACTIVE_WINDOW"),
                          {SourcePager, XCB_CURRENT_TIME, 0});
    return QTest::qWaitFor([this] { return activeWindow() == window_; }, 10000);
}

void minimiseAsTheDesktop(xcb_window_t window) {
    constexpr uint32_t Iconic = 3;
    xrequests::sendToRoot(connection(), window, atomNamed("WM_CHANGE_STATE"), {Iconic});
}

bool desktopShown() {
    const std::vector<uint32_t> shown =
        values32(rootWindow(), atomNamed("_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
    return !shown.empty() && shown.front() == 1;
}

bool showDesktop() {
    xrequests::sendToRoot(connection(), rootWindow(), atomNamed("_NET_SHOWING_DESKTOP"), {1});
    return QTest::qWaitFor([] { return desktopShown(); }, 10000);
}

void activateAsTaskBar(xcb_window_t window) {
    xrequests::sendToRoot(connection(), window, atomNamed("_NET_ACTIVE_WINDOW"),
                          {SourcePager, XCB_CURRENT_TIME, 0});
}

} // namespace tissage::testing_app
