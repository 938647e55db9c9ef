// The whole program on a real X server of its own, bare and under the window managers of the
// usual desktops (openbox, Xfce's xfwm4 and KDE Plasma's kwin_x11, started by the test): what the
// weaver sees of the windows that the start-up and the refresh show while the main window is off
// the screen, also once the weaver has clicked the main window.
#include "app/Program.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <unistd.h>

namespace tissage::testing_app {
namespace {

// The screen as it stands, read over the program's own connection to the X server, which
// answers in order: the picture holds every drawing and every restacking sent before.
QImage screenNow() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the window that the screen shows otherwise than the window paints them: a
// window stacked over it hides them.
int pixelsHidden(QWidget& window) {
    const QImage screen = screenNow();
    const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    const QRegion shown = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
    int hidden = 0;
    for (const QRect& r : shown)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((screen.pixel(at.x() + x, at.y() + y) & 0xFFFFFFu) != (painted.pixel(x, y) & 0xFFFFFFu))
                    ++hidden;
    return hidden;
}

// The program's own connection to the X server: what is asked over it is answered after all
// the program sent before.
xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

xcb_atom_t atomNamed(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

bool hasProperty(xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr);
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

// The window the window manager is told this one belongs to (ICCCM's WM_TRANSIENT_FOR).
xcb_window_t transientFor(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t owner = XCB_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        owner = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return owner;
}

// The client that manages the screen, as the X conventions have a window manager announce it:
// it owns the selection WM_S0 until it ends.
xcb_window_t screenManager() {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection(), xcb_get_selection_owner(connection(), atomNamed("WM_S0")), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_NONE};
    std::free(reply);
    return owner;
}

// Whether the window is mapped, and its ancestors too, as the X server has it now: the server
// answers after all that the program sent before.
bool viewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection(), xcb_get_window_attributes(connection(), window), nullptr);
    const bool isViewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return isViewable;
}

// Where the window stands on the screen, as the X server has it.
QPoint rootPlaceOf(xcb_window_t window) {
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, rootWindow(), 0, 0), nullptr);
    const QPoint place = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    std::free(reply);
    return place;
}

// The state the window manager gives the window (ICCCM: 0 withdrawn, 1 normal, 3 iconic); none
// where no window manager manages it.
constexpr uint32_t NormalState = 1, IconicState = 3;

std::optional<uint32_t> wmStateOf(xcb_window_t window) {
    const xcb_atom_t wmState = atomNamed("WM_STATE");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, wmState, wmState, 0, 1), nullptr);
    std::optional<uint32_t> state;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        state = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return state;
}

// Sees the X server's words among the events the program reads, in their order, while it lives.
class XEvents : public QAbstractNativeEventFilter {
public:
    XEvents() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~XEvents() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    XEvents(const XEvents&) = delete;
    XEvents& operator=(const XEvents&) = delete;

protected:
    virtual void seen(uint8_t type, const void* event) = 0;

private:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        seen(static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F, message);
        return false;
    }
};

// What the window manager did with the program's windows while the test ran, as the X server told
// the program: the windows it mapped, and those it ever put in the iconic state (read at the word
// of each change).
struct WindowStates : XEvents {
    void seen(uint8_t type, const void* message) override {
        if (type == XCB_MAP_NOTIFY)
            mapped.insert(static_cast<const xcb_map_notify_event_t*>(message)->window);
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->atom == wmState && change->state == XCB_PROPERTY_NEW_VALUE &&
                wmStateOf(change->window) == IconicState)
                iconified.insert(change->window);
        }
    }
    bool wasMapped(const QWidget& window) const {
        return mapped.count(static_cast<xcb_window_t>(window.winId())) > 0;
    }
    bool wasIconified(const QWidget& window) const {
        return iconified.count(static_cast<xcb_window_t>(window.winId())) > 0;
    }
    const xcb_atom_t wmState = atomNamed("WM_STATE");
    std::set<xcb_window_t> mapped, iconified;
};

// Sees the X server's word that a window of ours was moved.
struct Moved : XEvents {
    explicit Moved(xcb_window_t window) : window(window) {}
    void seen(uint8_t type, const void* message) override {
        moved = moved || (type == XCB_CONFIGURE_NOTIFY &&
                          static_cast<const xcb_configure_notify_event_t*>(message)->window == window);
    }
    xcb_window_t window;
    bool moved = false;
};

// A window manager on the test's X server, away from the user's own settings, with the usual
// answer to a click: a press of the left button on a window focuses it and raises it (openbox is
// told so; xfwm4 and kwin_x11 do so as they come). The window managers of Xfce and KDE Plasma
// want a session bus: each gets one of its own (dbus-run-session), never the program's. Their
// compositors are off, so that the screen holds what the windows paint. Stopped, with all it
// started, when the object goes.
class WindowManager {
public:
    WindowManager(const std::string& program, const std::filesystem::path& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(name, QString::fromStdString(home.string()));
        QStringList command;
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
            command = {"openbox", "--sm-disable", "--config-file",
                       QString::fromStdString(configuration.string())};
        } else if (program == "xfwm4") {
            command = {"dbus-run-session", "--", "xfwm4", "--compositor=off"};
        } else {
            environment.insert("KWIN_COMPOSE", "N");
            command = {"dbus-run-session", "--", QString::fromStdString(program)};
        }
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // A group of its own, so that the bus and what it started stop with the window manager.
        process_.setChildProcessModifier([] { ::setsid(); });
        process_.start(command.takeFirst(), command);
    }
    ~WindowManager() { stop(); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Waits until the windows mapped from now on are the window manager's: it announces itself on
    // the root window once their mapping comes to it (the announcement of one stopped before is
    // taken away by stop()).
    bool waitUntilManaging() {
        if (!process_.waitForStarted(10000))
            return false;
        const xcb_atom_t announce = atomNamed("_NET_SUPPORTING_WM_CHECK");
        const QDeadlineTimer deadline(10000);
        // A look every ten milliseconds; an openbox that ends meanwhile will never manage them.
        while (!hasProperty(rootWindow(), announce))
            if (process_.waitForFinished(10) || deadline.hasExpired())
                return false;
        return true;
    }

    // Returns once the window manager has handled all that this program sent before (mappings,
    // restackings, ties) and the program has handled what that made the X server send it (the
    // exposures, which repaint what a restacking uncovered): the window manager handles what
    // reaches it in order and, asked to move a window that is not on the screen, moves it (every
    // one does so for the windows it does not manage), and the X server's word of that move comes
    // after its words before.
    bool catchUp() {
        xcb_connection_t* x = connection();
        if (probe_ == 0) {
            probe_ = xcb_generate_id(x);
            const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_create_window(x, XCB_COPY_FROM_PARENT, probe_, rootWindow(), probeLeft_, -10, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        }
        Moved moved(probe_);
        // A move to where the window stands already might be no move at all.
        probeLeft_ = probeLeft_ == -10 ? -11 : -10;
        const auto left = static_cast<uint32_t>(probeLeft_);
        xcb_configure_window(x, probe_, XCB_CONFIG_WINDOW_X, &left);
        xcb_flush(x);
        return QTest::qWaitFor([&] { return moved.moved; }, 10000);
    }

    void stop() {
        if (probe_ != 0) {
            xcb_destroy_window(connection(), probe_);
            xcb_flush(connection());
            probe_ = 0;
        }
        if (process_.state() != QProcess::NotRunning) {
            ::kill(-static_cast<pid_t>(process_.processId()), SIGTERM);
            if (!process_.waitForFinished(10000)) {
                ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
                process_.waitForFinished();
            }
        }
        // The window manager itself may outlive the bus that started it a little: the next one
        // would find the screen still managed, and end.
        released_ = QTest::qWaitFor([] { return screenManager() == XCB_NONE; }, 10000);
        xcb_delete_property(connection(), rootWindow(), atomNamed("_NET_SUPPORTING_WM_CHECK"));
        xcb_flush(connection());
    }
    bool stopped() const { return process_.state() == QProcess::NotRunning && released_; }
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }

private:
    QProcess process_;
    xcb_window_t probe_ = 0;
    int32_t probeLeft_ = -10;
    bool released_ = false;
};

// Counts the button releases that a window has.
struct Releases : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease)
            ++count;
        return false;
    }
};

// A point on the screen where the window shows its backdrop, away from the other window: a
// click there is on no control.
std::optional<QPoint> backdropAwayFrom(const QWidget& window, const QWidget& backdrop, const QWidget& other) {
    const QRegion shown = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
    for (int y = 0; y < window.height(); y += 8)
        for (int x = 0; x < window.width(); x += 8) {
            const QPoint p(x, y);
            if (shown.contains(p) && window.childAt(p) == &backdrop &&
                !other.geometry().contains(window.mapToGlobal(p)))
                return window.mapToGlobal(p);
        }
    return std::nullopt;
}

struct Desktop {
    const char* name;
    const char* windowManager; // none: the bare X server
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

// An application folder with the button pictures and an empty Data/: no settings file yet, as
// on the very first start.
class ProgramOnX11 : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(folder_.exists());
        namespace fs = std::filesystem;
        if (GetParam().windowManager) {
            fs::create_directory(folder_.path() / "home");
            // It is also the window managers' runtime folder, which is the user's alone.
            fs::permissions(folder_.path() / "home", fs::perms::owner_all);
            windowManager_ =
                std::make_unique<WindowManager>(GetParam().windowManager, folder_.path() / "home");
            ASSERT_TRUE(windowManager_->waitUntilManaging())
                << GetParam().windowManager << " does not manage the windows:\n"
                << windowManager_->output().toStdString();
        }
        fs::copy(fs::path(TISSAGE_APP_DIR) / "Dessins Boutons", folder_.path() / "Dessins Boutons",
                 fs::copy_options::recursive);
        fs::create_directory(folder_.path() / "Data");
        ProgramOptions options;
        options.applicationFolder = folder_.path().string();
        program_ = std::make_unique<Program>(options);
        program_->fenetre().quitProgram = nullptr;
        // The message takes itself away after four seconds: it stays for the whole test here.
        program_->fenetres().etatMessageCourt.DureeMessageCourt = 30000;
    }

    void TearDown() override {
        program_.reset();
        if (windowManager_) {
            windowManager_->stop();
            EXPECT_TRUE(windowManager_->stopped()) << GetParam().windowManager << " is still running";
        }
    }

    // The error window, shown, once the main window is on the screen: its exposure has been
    // handled (Qt's word that a window is exposed may still be the one from before it was hidden).
    FenetreMessageCourt* shownMessage() {
        FenetreMessageCourt* message = program_->fenetres().FenetreMessageCourt.ifLoaded();
        if (!message || !message->isVisible())
            return nullptr;
        const QWidget& main = program_->fenetre();
        if (!QTest::qWaitFor([&] { return main.testAttribute(Qt::WA_Mapped); }, 10000))
            return nullptr;
        return message;
    }

    // Once the window manager has done all it was asked and the program knows where its windows
    // stand and has repainted what came into view.
    void settle() {
        if (windowManager_) {
            EXPECT_TRUE(windowManager_->catchUp()) << GetParam().windowManager << " does not answer";
        }
    }

    // The message as the weaver is to see it: once it is tied to the main window on the X server,
    // viewable there (not between a withdrawal and the map that ties it), in the normal state
    // where a window manager manages it, and exposed, the screen shows all of it where the
    // program placed it, also after the window manager has done all it was asked.
    void expectInViewAbove(FenetreMessageCourt& message, const std::string& which) {
        const auto id = static_cast<xcb_window_t>(message.winId());
        const auto main = static_cast<xcb_window_t>(program_->fenetre().winId());
        const bool inView = QTest::qWaitFor(
            [&] {
                return transientFor(id) == main && viewable(id) &&
                       (!windowManager_ || wmStateOf(id) == NormalState) &&
                       message.windowHandle()->isExposed();
            },
            10000);
        ASSERT_TRUE(inView) << which << " is not shown tied to the main window: tie " << transientFor(id)
                            << " (main window " << main << "), state " << wmStateOf(id).value_or(XCB_NONE)
                            << ", exposed " << message.windowHandle()->isExposed();
        settle();
        EXPECT_EQ(pixelsHidden(message), 0) << "the main window covers " << which;
        EXPECT_EQ(rootPlaceOf(id), QPoint(message.surface().pixelLeft(), message.surface().pixelTop()))
            << which << " is not where the program placed it";
    }

    // A click of the left button on the main window's backdrop beside the message, made through
    // the X server as the weaver's is, so that the window manager sees it too; done once the main
    // window has had it (a window manager lets the press through only once it has done what it
    // does on a click).
    bool clickMainWindowBeside(const QWidget& message) {
        settle();
        QWidget& main = program_->fenetre();
        QWidget& backdrop = *program_->fenetre().controls.Picture2;
        const std::optional<QPoint> at = backdropAwayFrom(main, backdrop, message);
        if (!at)
            return false;
        Releases releases;
        backdrop.installEventFilter(&releases);
        QProcess xdotool;
        xdotool.start("xdotool",
                      {"mousemove", QString::number(at->x()), QString::number(at->y()), "click", "1"});
        const bool clicked = xdotool.waitForFinished(10000) && xdotool.exitCode() == 0 &&
                             QTest::qWaitFor([&] { return releases.count > 0; }, 10000);
        backdrop.removeEventFilter(&releases);
        return clicked;
    }

    TempFolder folder_{"tissage-x11"};
    std::unique_ptr<WindowManager> windowManager_;
    std::unique_ptr<Program> program_;
};

TEST_P(ProgramOnX11, TheWindowsShownWhileTheMainWindowIsOffTheScreenStayInViewAboveIt) {
    WindowStates states;
    program_->start();
    FenetreMessageCourt* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
    EXPECT_TRUE(message->geometry().intersects(program_->fenetre().geometry()));
    expectInViewAbove(*message, "the start-up's message");
    ASSERT_TRUE(clickMainWindowBeside(*message));
    expectInViewAbove(*message, "the start-up's message, after a click on the main window");
    EXPECT_FALSE(states.wasIconified(*message)) << "the start-up's message was iconified";
    Attente* attente = program_->fenetres().attente.ifLoaded();
    ASSERT_NE(attente, nullptr) << "the start-up showed no wait window";
    EXPECT_TRUE(states.wasMapped(*attente)) << "the start-up's wait window never came on the screen";
    EXPECT_FALSE(states.wasIconified(*attente)) << "the start-up's wait window was iconified";

    // The refresh reads the settings file again and shows the main window again. The start-up
    // left an empty settings file; taken away, it is reported missing again: first with the
    // start-up's message still shown, then once a click has closed it.
    for (const char* which : {"the refresh's message over the start-up's", "the refresh's message"}) {
        SCOPED_TRACE(which);
        std::filesystem::remove(folder_.path() / "Data" / "Configuration.Con");
        program_->connexe.TexteMessage.clear();
        program_->fenetre().BoutonProgramme_Click(16);
        ASSERT_FALSE(program_->connexe.TexteMessage.empty())
            << "the refresh reported no missing settings file";
        message = shownMessage();
        ASSERT_NE(message, nullptr) << "the refresh reported no missing settings file";
        expectInViewAbove(*message, which);
        ASSERT_TRUE(clickMainWindowBeside(*message));
        expectInViewAbove(*message, std::string(which) + ", after a click on the main window");
        EXPECT_FALSE(states.wasIconified(*message)) << which << " was iconified";
        QTest::mouseClick(message, Qt::LeftButton, {}, QPoint(8, 8));
        ASSERT_TRUE(message->isUnloaded()) << "a click on the message leaves it";
    }
}

// The main window asks to be active when it comes on the screen, never when it is minimised:
// the window manager would bring it back. With no notification area on these desktops, the
// minimise button puts it in the task bar.
TEST_P(ProgramOnX11, TheMinimiseButtonLeavesTheMainWindowMinimised) {
    if (!windowManager_)
        GTEST_SKIP() << "a bare X server minimises no window";
    program_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program_->fenetre()));
    settle();
    program_->fenetre().BoutonProgramme_Click(12);
    const auto main = static_cast<xcb_window_t>(program_->fenetre().winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wmStateOf(main) == IconicState; }, 10000))
        << "the main window was not minimised";
    settle();
    EXPECT_EQ(wmStateOf(main), IconicState) << "the main window came back";
}

INSTANTIATE_TEST_SUITE_P(Desktops, ProgramOnX11,
                         ::testing::Values(Desktop{"Bare", nullptr}, Desktop{"UnderOpenbox", "openbox"},
                                           Desktop{"UnderXfwm4", "xfwm4"}, Desktop{"UnderKwin", "kwin_x11"}),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return info.param.name; });

} // namespace
} // namespace tissage::testing_app
