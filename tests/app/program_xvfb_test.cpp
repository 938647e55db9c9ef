// The whole program on a real X server of its own, bare and under a window manager (openbox,
// started by the test): what the weaver sees of the windows that the start-up and the refresh
// show while the main window comes up, also once the weaver has clicked the main window.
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

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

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

// Sees the X server's word that the window manager wrote its answer on a window of ours, among
// the events the program reads, in their order.
struct Answer : QAbstractNativeEventFilter {
    Answer(xcb_window_t window, xcb_atom_t property) : window(window), property(property) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Answer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            seen = seen || (change->window == window && change->atom == property &&
                            change->state == XCB_PROPERTY_NEW_VALUE);
        }
        return false;
    }
    xcb_window_t window;
    xcb_atom_t property;
    bool seen = false;
};

// openbox on the test's X server, away from the user's own settings, with the usual answer to a
// click: a press of the left button on a window focuses it and raises it. Stopped when the
// object goes.
class WindowManager {
public:
    explicit WindowManager(const std::filesystem::path& home) {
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            environment.insert(name, QString::fromStdString(home.string()));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start("openbox",
                       {"--sm-disable", "--config-file", QString::fromStdString(configuration.string())});
    }
    ~WindowManager() { stop(); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Waits until the windows mapped from now on are the window manager's: it announces itself on
    // the root window once their mapping comes to it.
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
    // reaches it in order and answers a request for the frame that a window would get by writing
    // it on that window, and the X server's word of that change comes after its words before.
    bool catchUp() {
        xcb_connection_t* x = connection();
        if (probe_ == 0) {
            probe_ = xcb_generate_id(x);
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_create_window(x, XCB_COPY_FROM_PARENT, probe_, rootWindow(), -10, -10, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        }
        Answer answer(probe_, atomNamed("_NET_FRAME_EXTENTS"));
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = probe_;
        request.type = atomNamed("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(x, 0, rootWindow(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(x);
        return QTest::qWaitFor([&] { return answer.seen; }, 10000);
    }

    void stop() {
        if (probe_ != 0) {
            xcb_destroy_window(connection(), probe_);
            xcb_flush(connection());
            probe_ = 0;
        }
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    bool stopped() const { return process_.state() == QProcess::NotRunning; }
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }

private:
    QProcess process_;
    xcb_window_t probe_ = 0;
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
    bool windowManager;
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
            windowManager_ = std::make_unique<WindowManager>(folder_.path() / "home");
            ASSERT_TRUE(windowManager_->waitUntilManaging()) << "openbox does not manage the windows:\n"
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
            EXPECT_TRUE(windowManager_->stopped()) << "openbox is still running";
        }
    }

    // The error window, shown and exposed, with the main window exposed too.
    QWidget* shownMessage() {
        FenetreMessageCourt* message = program_->fenetres().FenetreMessageCourt.ifLoaded();
        if (!message || !message->isVisible())
            return nullptr;
        if (!QTest::qWaitForWindowExposed(message) || !QTest::qWaitForWindowExposed(&program_->fenetre()))
            return nullptr;
        return message;
    }

    // Once the window manager has done all it was asked and the program knows where its windows
    // stand and has repainted what came into view.
    void settle() {
        if (windowManager_) {
            EXPECT_TRUE(windowManager_->catchUp()) << "openbox does not answer";
        }
    }

    int hiddenPixels(QWidget& window) {
        settle();
        return pixelsHidden(window);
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

TEST_P(ProgramOnX11, TheMessagesOfTheStartUpAndOfTheRefreshStayAboveTheMainWindow) {
    program_->start();
    QWidget* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the start-up reported no missing settings file";
    EXPECT_TRUE(message->geometry().intersects(program_->fenetre().geometry()));
    EXPECT_EQ(hiddenPixels(*message), 0) << "the main window covers the start-up's message";
    ASSERT_TRUE(clickMainWindowBeside(*message));
    EXPECT_EQ(hiddenPixels(*message), 0) << "a click on the main window puts it over the start-up's message";

    // The refresh reads the settings file again, reports it missing again and shows the
    // main window again.
    program_->fenetre().BoutonProgramme_Click(16);
    message = shownMessage();
    ASSERT_NE(message, nullptr) << "the refresh reported no missing settings file";
    EXPECT_EQ(hiddenPixels(*message), 0) << "the main window covers the refresh's message";
    ASSERT_TRUE(clickMainWindowBeside(*message));
    EXPECT_EQ(hiddenPixels(*message), 0) << "a click on the main window puts it over the refresh's message";
}

INSTANTIATE_TEST_SUITE_P(Desktops, ProgramOnX11,
                         ::testing::Values(Desktop{"Bare", false}, Desktop{"UnderOpenbox", true}),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return info.param.name; });

} // namespace
} // namespace tissage::testing_app
