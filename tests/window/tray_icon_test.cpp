// Minimising into the notification area and back, with a fake area; the task-bar fallback of a desktop
// without one.
#include "platform/ScreenMetrics.h"
#include "window/TrayIcon.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tissage {
namespace {

struct FakeArea : NotificationArea {
    bool present = true;
    bool addSucceeds = true;
    bool shown = false;
    std::vector<std::string> log;
    // Whether the window was visible when the icon was asked for.
    std::vector<bool> windowVisibleAtCall;
    QWidget *window = nullptr;
    QString tip;

    bool available() const override { return present; }
    bool add(const QIcon &icon, const QString &t) override {
        log.push_back(icon.isNull() ? "add without icon" : "add");
        windowVisibleAtCall.push_back(window->isVisible());
        tip = t;
        shown = addSucceeds;
        return shown;
    }
    bool remove() override {
        log.push_back("remove");
        windowVisibleAtCall.push_back(window->isVisible());
        const bool was = shown;
        shown = false;
        return was;
    }
};

QIcon anIcon() {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::darkRed);
    return QIcon(pixmap);
}

class Tray : public ::testing::Test {
protected:
    Tray() {
        area.window = &window;
        window.move(1620, 975, 12120, 9570);
        window.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    bool minimised() const { return window.WindowState() == EtatFenetre::Reduite; }
    // The desktop's own minimise, maximise or return (the headless platform takes Qt's state for the
    // window manager's).
    void desktopSets(Qt::WindowStates state) { window.setWindowState(state); }

    FixedScreen screen;
    Form window{screen};
    FakeArea area;
    TrayIcon tray{window, area, anIcon(), QStringLiteral("tissage")};
};

TEST_F(Tray, RoundTrip) {
    tray.reduire();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(area.log, std::vector<std::string>{"add"});
    EXPECT_EQ(area.windowVisibleAtCall, std::vector<bool>{false}); // hidden before the icon comes
    EXPECT_EQ(area.tip, "tissage");
    EXPECT_EQ(tray.OperationZoneNotification, 0);
    EXPECT_EQ(tray.ResultatZoneNotification, 1);

    for (int message : {NotificationMessage::MouseMove, NotificationMessage::RightDown,
                        NotificationMessage::LeftUp, NotificationMessage::LeftDoubleClick})
        area.onMessage(message);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(area.log.size(), 1u);

    area.onMessage(NotificationMessage::LeftDown);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(tray.OperationZoneNotification, 2);
    // The icon goes once the window is on the screen: it is the way back until then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.log.size() == 2; }, 5000));
    EXPECT_EQ(area.log, (std::vector<std::string>{"add", "remove"}));
    EXPECT_TRUE(window.OnScreen());
    EXPECT_EQ(area.windowVisibleAtCall.back(), true); // shown before the icon goes
    EXPECT_EQ(tray.ResultatZoneNotification, 1);
    EXPECT_FALSE(minimised());
    EXPECT_EQ(window.Left(), 1620);
    EXPECT_EQ(window.Top(), 975);
    EXPECT_FALSE(window.ShowInTaskbar());

    // Again, by the desktop's own minimise, and back.
    desktopSets(Qt::WindowMinimized);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(area.log.back(), "add");
    area.onMessage(NotificationMessage::LeftDown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.log.back() == "remove"; }, 5000));
    EXPECT_TRUE(window.OnScreen());
    EXPECT_FALSE(minimised());
}

TEST_F(Tray, TheIconStaysUntilTheWindowIsOnTheScreen) {
    tray.reduire();
    area.onMessage(NotificationMessage::LeftDown);
    ASSERT_TRUE(window.isVisible());
    // Hidden again before it came on the screen: nothing else would bring it back.
    window.Hide();
    QTest::qWait(50);
    EXPECT_EQ(area.log, std::vector<std::string>{"add"});
    EXPECT_EQ(tray.ResultatZoneNotification, 1);
    area.onMessage(NotificationMessage::LeftDown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.log.back() == "remove"; }, 5000));
    EXPECT_TRUE(window.OnScreen());
}

TEST_F(Tray, AMaximiseRequestComesBackToNormal) {
    desktopSets(Qt::WindowMaximized);
    EXPECT_EQ(etatFenetreOf(window.windowState()), EtatFenetre::Normal);
    EXPECT_EQ(window.WindowState(), EtatFenetre::Normal);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(area.log, std::vector<std::string>{"remove"});
    EXPECT_EQ(tray.ResultatZoneNotification, 0); // there was no icon to remove
}

TEST_F(Tray, WithoutANotificationAreaTheWindowGoesToTheTaskBarAndComesOutOfItOnceBack) {
    struct Case {
        const char *what;
        bool present, addSucceeds;
    };
    for (const Case &c : {Case{"no area", false, true}, Case{"adding fails", true, false}}) {
        area.present = c.present;
        area.addSucceeds = c.addSucceeds;
        tray.reduire();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible() && minimised(); }, 5000)) << c.what;
        EXPECT_TRUE(window.ShowInTaskbar()) << c.what;
        EXPECT_EQ(tray.ResultatZoneNotification, 0) << c.what;
        // No icon: its messages mean nothing.
        area.onMessage(NotificationMessage::LeftDown);
        EXPECT_TRUE(minimised()) << c.what;
        // The desktop brings it back from the task bar.
        desktopSets(Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.OnScreen() && !minimised(); }, 5000)) << c.what;
        EXPECT_FALSE(window.ShowInTaskbar()) << c.what;
    }
}

TEST(WindowStates, AsTheResizeHandlerTellsThem) {
    EXPECT_EQ(etatFenetreOf(Qt::WindowNoState), EtatFenetre::Normal);
    EXPECT_EQ(etatFenetreOf(Qt::WindowActive), EtatFenetre::Normal);
    EXPECT_EQ(etatFenetreOf(Qt::WindowMinimized), EtatFenetre::Reduite);
    EXPECT_EQ(etatFenetreOf(Qt::WindowMinimized | Qt::WindowMaximized), EtatFenetre::Reduite);
    EXPECT_EQ(etatFenetreOf(Qt::WindowMaximized), EtatFenetre::Agrandie);
    EXPECT_EQ(etatFenetreOf(Qt::WindowFullScreen), EtatFenetre::Agrandie);
}

} // namespace
} // namespace tissage
