// A shaped top-level window on a real X server: where its picture has the key colour, what lies
// under the window shows through; elsewhere the window's own pixels are on the screen.
#include "platform/Form.h"
#include "platform/Outline.h"
#include "platform/PictureBox.h"
#include "platform/QtScreenMetrics.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

using namespace tissage;

namespace {

constexpr QRgb Desktop = qRgb(20, 160, 60);
constexpr QRgb KeyBlue = qRgb(0, 0, 255);
constexpr QRgb Plate = qRgb(220, 30, 30);

class SilentProgress : public OutlineProgress {
public:
    void setRemark(const QString&) override {}
    bool isShowing() const override { return false; }
    void setPercentText(const QString&) override {}
};

// A 200 x 100 picture: a red plate with rounded-off corners and a key-coloured window in its
// middle, key blue all around.
QImage platePicture() {
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(KeyBlue);
    QPainter painter(&picture);
    painter.fillRect(QRect(20, 20, 160, 60), QColor(Plate));
    painter.fillRect(QRect(90, 40, 20, 20), QColor(KeyBlue));
    return picture;
}

QRgb screenPixel(const QImage& screen, int x, int y) { return screen.pixel(x, y) & 0x00FFFFFFu; }

TEST(ShapedWindowOnX11, DesktopShowsThroughTheKeyColouredArea) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QtScreenMetrics metrics;

    // Stands for the desktop: a plain window under the shaped one.
    QWidget desktop(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette palette = desktop.palette();
    palette.setColor(QPalette::Window, QColor(Desktop));
    desktop.setPalette(palette);
    desktop.setAutoFillBackground(true);
    desktop.setGeometry(0, 0, 400, 300);
    desktop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop));

    Form shaped(metrics);
    shaped.move(50 * 15, 40 * 15, 200 * 15, 100 * 15);
    PictureBox box(&shaped);
    box.surface().setPicture(platePicture());
    SilentProgress progress;
    shapeWindowToPicture(shaped, box, progress);
    shaped.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shaped));
    QTest::qWait(300);

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_FALSE(screen.isNull());
    struct Probe {
        const char* where;
        int x, y;
        QRgb expected;
    };
    const Probe probes[] = {
        {"the plate", 50 + 30, 40 + 30, Plate},
        {"the plate's last row", 50 + 150, 40 + 79, Plate},
        {"the key-coloured hole in the plate", 50 + 100, 40 + 50, Desktop},
        {"the key-coloured corner", 50 + 5, 40 + 5, Desktop},
        {"the key-coloured band below the plate", 50 + 100, 40 + 90, Desktop},
        {"outside the window", 300, 200, Desktop},
    };
    for (const auto& p : probes)
        EXPECT_EQ(screenPixel(screen, p.x, p.y), p.expected & 0x00FFFFFFu) << p.where;
}

} // namespace
