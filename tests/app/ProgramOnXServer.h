#pragma once
// The whole program on the test's X server, in this process, with an application folder of its
// own: the button pictures and a Data/ folder, with or without a settings file. What the weaver
// sees of its windows is read from the X server and the screen.

#include "ProgramDoubles.h"
#include "XServerProbe.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace tissage::testing_app {

// Counts the events of one type that a widget has (the releases of a button, the moves of the
// pointer over it).
struct EventCount : QObject {
    explicit EventCount(QEvent::Type type) : type(type) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type)
            ++count;
        return false;
    }
    QEvent::Type type;
    int count = 0;
};

// A point on the screen where the window shows its backdrop, away from `avoid` (on the screen): a
// click there is on no control.
inline std::optional<QPoint> backdropAwayFrom(const QWidget& window, const QWidget& backdrop,
                                              const QRect& avoid = {}) {
    const QRegion shown = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
    for (int y = 0; y < window.height(); y += 8)
        for (int x = 0; x < window.width(); x += 8) {
            const QPoint p(x, y);
            if (shown.contains(p) && window.childAt(p) == &backdrop && !avoid.contains(window.mapToGlobal(p)))
                return window.mapToGlobal(p);
        }
    return std::nullopt;
}

// The program's icon in the notification area, once the area shows it whole (Qt names its window).
inline QWidget* notificationIcon() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("QSystemTrayIconSys") && w->isVisible() && viewable(idOf(*w)) &&
            shownWhole(idOf(*w)))
            return w;
    return nullptr;
}

// A press of the left button on the icon, through the X server as the weaver's is. Qt takes a press
// for the second of a double click when it comes soon after a press at the same place, also on
// another window: the pointer first crosses the icon, as the weaver's does.
inline ::testing::AssertionResult pressNotificationIcon() {
    QWidget* icon = nullptr;
    if (!QTest::qWaitFor([&] { return (icon = notificationIcon()) != nullptr; }, 10000))
        return ::testing::AssertionFailure() << "no icon in the notification area";
    const QPoint corner = rootPlaceOf(idOf(*icon)) + QPoint(1, 1);
    const QPoint at = rootPlaceOf(idOf(*icon)) + QPoint(icon->width() / 2, icon->height() / 2);
    EventCount moves(QEvent::MouseMove);
    icon->installEventFilter(&moves);
    const bool crossed = xdotool({"mousemove", QString::number(corner.x()), QString::number(corner.y())}) &&
                         QTest::qWaitFor([&] { return moves.count > 0; }, 10000);
    icon->removeEventFilter(&moves);
    if (!crossed)
        return ::testing::AssertionFailure() << "the pointer did not reach the icon";
    if (!xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}))
        return ::testing::AssertionFailure() << "xdotool failed";
    return ::testing::AssertionSuccess();
}

class ProgramOnXServer {
protected:
    void createProgram() {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(folder_.exists());
        namespace fs = std::filesystem;
        fs::copy(fs::path(TISSAGE_APP_DIR) / "Dessins Boutons", folder_.path() / "Dessins Boutons",
                 fs::copy_options::recursive);
        fs::create_directory(folder_.path() / "Data");
        ProgramOptions options;
        options.applicationFolder = folder_.path().string();
        options.dialogue = &dialog_;
        program_ = std::make_unique<Program>(options);
        program_->fenetre().quitProgram = nullptr;
        // The message takes itself away after four seconds: it stays for the whole test here.
        program_->fenetres().etatMessageCourt.DureeMessageCourt = 30000;
    }

    // A folder of its own, for the desktop's programs.
    std::filesystem::path home() {
        const std::filesystem::path home = folder_.path() / "home";
        if (!std::filesystem::exists(home)) {
            std::filesystem::create_directory(home);
            // It is also their runtime folder, which is the user's alone.
            std::filesystem::permissions(home, std::filesystem::perms::owner_all);
        }
        return home;
    }

    // The settings file the start-up reads: port 1, a 24-harness loom. Without one the start-up
    // reports it missing.
    void writeSettings() {
        RecordWriter w(folder_.path());
        w.records.SauverConfiguration();
        ASSERT_TRUE(std::filesystem::exists(folder_.path() / "Data" / "Configuration.Con"));
    }

    // Once the window manager has done all it was asked and the program has handled what came of it.
    virtual void settle() = 0;
    virtual bool managed() const = 0;

    FenetreTissagePrincipale& mainWindow() { return program_->fenetre(); }

    // The error window, shown, once the main window is on the screen.
    FenetreMessageCourt* shownMessage() {
        FenetreMessageCourt* message = program_->fenetres().FenetreMessageCourt.ifLoaded();
        if (!message || !message->isVisible())
            return nullptr;
        if (!QTest::qWaitFor([&] { return mainWindow().testAttribute(Qt::WA_Mapped); }, 10000))
            return nullptr;
        return message;
    }

    // A secondary window as the weaver is to see it: tied to the main window on the X server,
    // viewable there and stacked above it, in the normal state where a window manager manages it,
    // exposed, out of the task bar, and, once the window manager has done all it was asked, all of
    // it on the screen where the program placed it. A compositing window manager draws the screen
    // some time after it has restacked the windows: the screen is looked at until it shows the
    // window. It is looked at only once the windows stand as they should: a look at the screen
    // takes long, and the program's steps with the test's own window manager, which runs in this
    // thread too, wait between two looks (under load, longer than the looks' limit).
    void expectInViewAbove(Form& window, const std::string& which) {
        const xcb_window_t id = idOf(window), main = idOf(mainWindow());
        const bool inView = QTest::qWaitFor(
            [&] {
                return transientFor(id) == main && viewable(id) && viewable(main) && stackedAbove(id, main) &&
                       (!managed() || wmStateOf(id) == NormalState) && window.windowHandle()->isExposed();
            },
            10000);
        ASSERT_TRUE(inView) << which << " is not shown tied to the main window, above it: tie "
                            << transientFor(id) << " (main window " << main << "), viewable " << viewable(id)
                            << " (main window " << viewable(main) << "), above " << stackedAbove(id, main)
                            << ", state " << wmStateOf(id).value_or(XCB_NONE) << ", exposed "
                            << window.windowHandle()->isExposed();
        settle();
        EXPECT_TRUE(hasState(id, "_NET_WM_STATE_SKIP_TASKBAR")) << which << " is listed in the task bar";
        EXPECT_FALSE(hasState(id, "_NET_WM_STATE_HIDDEN")) << which << " is hidden";
        const bool seen = QTest::qWaitFor([&] { return pixelsHidden(window) == 0; }, 5000);
        EXPECT_TRUE(seen) << "the main window covers " << which << " (" << pixelsHidden(window) << " pixels)";
        EXPECT_EQ(rootPlaceOf(id), QPoint(window.surface().pixelLeft(), window.surface().pixelTop()))
            << which << " is not where the program placed it";
    }

    // The screen as it stands, kept as a picture in the folder TISSAGE_X11_SHOTS names, if it does.
    void shoot(const std::string& name) {
        const QByteArray folder = qgetenv("TISSAGE_X11_SHOTS");
        if (folder.isEmpty())
            return;
        settle();
        screenNow().save(QString::fromLocal8Bit(folder) + '/' + QString::fromStdString(shotPrefix() + name) +
                         ".png");
    }
    virtual std::string shotPrefix() const { return {}; }

    // The keyboard goes to the main window.
    void expectKeyboardOnMainWindow(const std::string& when) {
        settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return inputFocus() == idOf(mainWindow()); }, 5000))
            << "the main window has not the keyboard " << when << ": it is with " << inputFocus()
            << " (main window " << idOf(mainWindow()) << ")";
    }

    // A click of the left button on the main window's backdrop beside the window, made through the X
    // server as the weaver's is; done once the main window has had it (a window manager lets the press
    // through only once it has done what it does on a click).
    bool clickMainWindowBeside(const QWidget& window) {
        settle();
        QWidget& backdrop = *mainWindow().controls.Picture2;
        const std::optional<QPoint> at = backdropAwayFrom(mainWindow(), backdrop, window.geometry());
        if (!at)
            return false;
        EventCount releases(QEvent::MouseButtonRelease);
        backdrop.installEventFilter(&releases);
        const bool clicked =
            xdotool({"mousemove", QString::number(at->x()), QString::number(at->y()), "click", "1"}) &&
            QTest::qWaitFor([&] { return releases.count > 0; }, 10000);
        backdrop.removeEventFilter(&releases);
        return clicked;
    }

    TempFolder folder_{"tissage-x11"};
    AnsweringDialog dialog_;
    std::unique_ptr<Program> program_;
};

} // namespace tissage::testing_app
