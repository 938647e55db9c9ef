/*
 * Lays out an application folder with a copy of the program under test, its button pictures and
 * Data/, then runs that copy as a process of its own with the xcb platform and with its home and
 * runtime folders pointing at the test's home. The process's top-level windows are read from the X
 * server by its process id, and one of them is picked by name and size. A second X connection of
 * the test's own sends pings to the program and reads the answers off the root window. The
 * constructor must succeed in laying out the folder before start() will run anything.
 */
#include "ProgramProcess.h"

#include "XServerProbe.h"

#include <QProcessEnvironment>
#include <QTest>

#include <fstream>
#include <iterator>
#include <system_error>

namespace tissage::testing_app {

namespace {

QString qs(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

} // namespace

ProgramProcess::ProgramProcess(std::filesystem::path folder, std::filesystem::path home)
    : folder_(std::move(folder)), home_(std::move(home)) {
    namespace fs = std::filesystem;
    const fs::path program = underTest();
    // The pictures that came with that program; the build's own where it has none beside it.
    fs::path pictures = program.parent_path() / "Dessins Boutons";
    if (!fs::is_directory(pictures))
        pictures = fs::path(TISSAGE_APP_DIR) / "Dessins Boutons";
    // One error code runs through the steps: each one runs only while none before it failed, and
    // the first failure's message goes into layoutFailure_, which makes start() return false.
    std::error_code failed;
    fs::create_directories(folder_ / "Data", failed);
    if (!failed)
        fs::copy_file(program, folder_ / "tissage", failed);
    if (!failed)
        fs::copy(pictures, folder_ / "Dessins Boutons", fs::copy_options::recursive, failed);
    if (failed)
        layoutFailure_ = "cannot lay out " + folder_.string() + " with " + program.string() + " and " +
                         pictures.string() + ": " + failed.message();
    // Opened even when the layout failed; roundTrip checks the connection's error state before
    // each use.
    pings_ = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(pings_)) {
        // Qt answers with the mask of the root's own structure (Qt 6) or of its children's: both.
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // The ping's answer goes to the root window, so without this mask it would never reach
        // this connection.
        xcb_change_window_attributes(pings_, xrequests::rootOf(pings_), XCB_CW_EVENT_MASK, &events);
        xcb_flush(pings_);
    }
}

ProgramProcess::~ProgramProcess() {
    stop();
    xcb_disconnect(pings_);
}

std::filesystem::path ProgramProcess::underTest() {
    const QByteArray chosen = qgetenv("TISSAGE_PROGRAM_UNDER_TEST");
    return chosen.isEmpty() ? std::filesystem::path(TISSAGE_PROGRAM)
                            : std::filesystem::path(chosen.toStdString());
}

bool ProgramProcess::start() {
    if (!layoutFailure_.empty())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        env.insert(name, qs(home_));
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(qs(folder_));
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Into a file: a pipe nobody reads would stop a talkative program once it is full.
    process_.setStandardOutputFile(qs(folder_ / "tissage.log"));
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.start(qs(folder_ / "tissage"), {});
    // Kept so that endedByItself can tell a program that ended from one that never started.
    started_ = process_.waitForStarted(10000);
    return started_;
}

void ProgramProcess::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    // Cleared first, so that a program ended by stop() is not reported as having ended by itself.
    started_ = false;
    process_.terminate();
    // Asked to end first, then killed if it is still running after ten seconds.
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

std::string ProgramProcess::endedByItself() const {
    if (!started_ || process_.state() != QProcess::NotRunning)
        return {};
    return process_.exitStatus() == QProcess::CrashExit ? "it crashed"
                                                        : "exit code " + std::to_string(process_.exitCode());
}

std::string ProgramProcess::log() const {
    std::ifstream file(folder_ / "tissage.log");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<ProcessWindow> ProgramProcess::windows() const {
    // A process that is starting or has ended has no id to match windows against.
    if (process_.state() != QProcess::Running)
        return {};
    return windowsOfProcess(process_.processId());
}

xcb_window_t ProgramProcess::windowNamed(const std::string& name, QSize size) const {
    xcb_window_t found = XCB_NONE;
    // A later match replaces an earlier one only when it is viewable. For example, an off-screen
    // window A followed by a viewable B gives B, while a viewable A followed by an off-screen B
    // keeps A.
    for (const ProcessWindow& w : windows())
        if (w.name == name && w.size == size && !w.embedded && (found == XCB_NONE || w.viewable))
            found = w.id;
    return found;
}

xcb_window_t ProgramProcess::notificationIcon() const {
    for (const ProcessWindow& w : windows())
        if (w.embedded && w.viewable)
            return w.id;
    return XCB_NONE;
}

bool ProgramProcess::roundTrip(xcb_window_t window) {
    if (xcb_connection_has_error(pings_) || window == XCB_NONE)
        return false;
    // A new stamp on each call, so an answer to an earlier ping on the same window cannot be taken
    // for this one.
    const uint32_t stamp = ++pingStamp_;
    const xcb_atom_t protocols = xrequests::atomNamed(pings_, "WM_PROTOCOLS");
    const xcb_atom_t ping = xrequests::atomNamed(pings_, "_NET_WM_PING");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = stamp;
    message.data.data32[2] = window;
    // With no event mask, the X server sends the event to the client that made the window, which
    // is the program.
    xcb_send_event(pings_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(pings_);
    bool answered = false;
    // The window manager pings too: only the answer to this ping counts.
    return QTest::qWaitFor(
        [&] {
            while (xcb_generic_event_t* event = xcb_poll_for_event(pings_)) {
                // The high bit marks an event sent by another client, as the answer is, so it is
                // masked off before the type is compared.
                if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                    const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event);
                    answered =
                        answered || (answer->type == protocols && answer->data.data32[0] == ping &&
                                     answer->data.data32[1] == stamp && answer->data.data32[2] == window);
                }
                // Every event on this connection is freed, including those that are not the
                // answer.
                std::free(event);
            }
            return answered;
        },
        10000);
}

bool movePointer(QPoint at) {
    // Also false when the pointer did not end up at `at`, for example when the point lies off the
    // screen.
    return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}) && pointerPlace() == at;
}

bool click() { return xdotool({"click", "1"}); }

bool clickAt(QPoint at) { return movePointer(at) && click(); }

} // namespace tissage::testing_app
