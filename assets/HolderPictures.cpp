#include "assets/HolderPictures.h"

#include "assets/Painting.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace tissage::assets {

QImage drawImageHautOngletNoir() {
    // Row by row: the gold line, near-black, then olive brightening toward pale yellow-olive.
    constexpr std::array<QRgb, 29> rows{
        RemarkGold,  0xff0c0a04u, 0xff14120au, 0xff1e1c10u, 0xff282614u, 0xff323018u,
        0xff3c3a1cu, 0xff464320u, 0xff504c24u, 0xff5a5528u, 0xff645e2cu, 0xff6e6830u,
        0xff787134u, 0xff827a38u, 0xff8c843cu, 0xff968d40u, 0xffa09644u, 0xffa9a04au,
        0xffb2a850u, 0xffbab058u, 0xffc2b860u, 0xffc8be68u, 0xffcec470u, 0xffd3c978u,
        0xffd8ce80u, 0xffdcd288u, 0xffe0d690u, 0xffe3d998u, 0xffe6dca0u,
    };
    QImage picture(2, 29, QImage::Format_RGB32);
    for (int y = 0; y < 29; ++y) {
        picture.setPixel(0, y, rows[static_cast<std::size_t>(y)]);
        picture.setPixel(1, y, rows[static_cast<std::size_t>(y)]);
    }
    picture.setPixel(1, 28, 0xffd2c888u); // the outer column ends a shade darker
    return picture;
}

QImage drawImageBasOngletNoir() {
    QImage picture(8, 17, QImage::Format_RGB32);
    constexpr double radius = 8.0;
    const QPointF centre(8.0, 8.5); // the curve bends from the left edge to the bottom edge
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 8; ++x) {
            const double dx = x + 0.5 - centre.x();
            const double dy = std::max(0.0, y + 0.5 - centre.y());
            const double distance = std::sqrt(dx * dx + dy * dy);
            QRgb colour;
            if (distance > radius) {
                colour = qRgb(192, 192, 192);
            } else if (distance > radius - 2.2) {
                // The curve darkens from olive at the top to near-black at the bottom.
                const double t = y / 16.0;
                colour = qRgb(int(110 - 96 * t), int(104 - 92 * t), int(40 - 32 * t));
            } else {
                colour = qRgb(22, 26, 44);
            }
            picture.setPixel(x, y, colour);
        }
    return picture;
}

QImage drawImageBasDroitOngletNoir() { return drawImageBasOngletNoir().mirrored(true, false); }

QImage drawHandPointer() {
    // Pixel by pixel, so the pointer's mask is crisp: '#' outline, 'o' skin.
    constexpr std::array<const char*, 14> rows{
        ".......##....", "....###oo###.", "...#oo#oo#oo#", "...#oo#oo#oo#", ".#.#oo#oo#oo#",
        "#o##oo#oo#oo#", "#oo#oo#oo#oo#", ".#oooooooooo#", "..#ooooooooo#", "..#ooooooooo#",
        "..#ooooooooo#", "...#oooooooo#", "....#oooooo#.", ".....######..",
    };
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; rows[static_cast<std::size_t>(y)][x] != '\0'; ++x) {
            const char cell = rows[static_cast<std::size_t>(y)][x];
            if (cell == '#')
                picture.setPixel(HandLeft + x, HandTop + y, qRgba(60, 30, 10, 255));
            else if (cell == 'o')
                picture.setPixel(HandLeft + x, HandTop + y, qRgba(250, 214, 170, 255));
        }
    return picture;
}

QImage drawPencilPointer() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Drawn lying along the diagonal, tip at the top-left corner.
    painter.rotate(45);
    // Along the x axis: lead 0-4, wood 4-10, body 10-34, ferrule, eraser.
    const QPainterPath wood = closedPath({{0, 0}, {10, -3.5}, {10, 3.5}});
    painter.fillPath(wood, QColor(236, 196, 146));
    const QPainterPath lead = closedPath({{0, 0}, {4, -1.4}, {4, 1.4}});
    painter.fillPath(lead, QColor(40, 40, 44));
    painter.fillRect(QRectF(10, -3.5, 22, 7), QColor(250, 200, 20));
    painter.fillRect(QRectF(10, -1, 22, 2), QColor(232, 140, 20));
    painter.fillRect(QRectF(32, -3.5, 4, 7), QColor(170, 170, 180));
    painter.fillRect(QRectF(36, -3.5, 4, 7), QColor(232, 128, 140));
    painter.setPen(QPen(QColor(40, 30, 10), 1));
    painter.setBrush(Qt::NoBrush);
    const QPainterPath outline = closedPath({{0, 0}, {10, -3.5}, {40, -3.5}, {40, 3.5}, {10, 3.5}});
    painter.drawPath(outline);
    painter.resetTransform();
    // The tip pixel is the hot spot: keep it solid.
    picture.setPixel(0, 0, qRgb(40, 40, 44));
    return picture;
}

} // namespace tissage::assets
