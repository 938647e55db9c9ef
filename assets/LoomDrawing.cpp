#include "assets/LoomDrawing.h"

#include "assets/Painting.h"

#include <QPainter>
#include <QPainterPath>

namespace tissage::assets {

void drawLoom(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / 100.0, area.height() / 90.0);
    // Drawn in a 100 x 90 box.
    const QColor woodDark(110, 62, 24);
    const QColor woodLight(214, 160, 96);
    QLinearGradient post(0, 0, 8, 0);
    post.setColorAt(0, woodLight);
    post.setColorAt(1, woodDark);
    auto beam = [&](const QRectF& box) {
        painter.fillRect(box, vertical(box.top(), box.bottom(), woodLight, woodDark));
        painter.setPen(QPen(QColor(70, 36, 10), 0.6));
        painter.drawRect(box);
    };
    // The warp: threads from the back beam down over the shafts to the cloth.
    painter.setPen(QPen(QColor(250, 246, 230), 0.7));
    for (qreal x = 24; x <= 76; x += 2.6)
        painter.drawLine(QPointF(x, 12), QPointF(x, 60));
    // The woven cloth on the front.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 20; ++column) {
            const bool up = (column - row + 40) % 4 < 2;
            painter.fillRect(QRectF(24 + column * 2.6, 60 + row * 2.2, 2.6, 2.2),
                             up ? QColor(170, 30, 40) : QColor(236, 220, 180));
        }
    // The shafts: two frames with heddles, and the reed below them.
    for (int shaft = 0; shaft < 2; ++shaft) {
        const qreal top = 26 + shaft * 10;
        painter.fillRect(QRectF(20, top, 60, 1.6), QColor(60, 60, 66));
        painter.fillRect(QRectF(20, top + 7, 60, 1.6), QColor(60, 60, 66));
        painter.setPen(QPen(QColor(90, 90, 100), 0.5));
        for (qreal x = 24 + shaft * 1.3; x <= 76; x += 2.6)
            painter.drawLine(QPointF(x, top + 1.6), QPointF(x, top + 7));
    }
    beam(QRectF(20, 50, 60, 4)); // beater
    // The frame: two posts, the castle at the top, breast beam and treadles.
    painter.fillRect(QRectF(10, 4, 8, 84), post);
    painter.fillRect(QRectF(82, 4, 8, 84), post);
    painter.setPen(QPen(QColor(70, 36, 10), 0.6));
    painter.drawRect(QRectF(10, 4, 8, 84));
    painter.drawRect(QRectF(82, 4, 8, 84));
    beam(QRectF(6, 2, 88, 6));
    beam(QRectF(14, 10, 72, 3));
    beam(QRectF(12, 73, 76, 5));
    for (int treadle = 0; treadle < 4; ++treadle)
        beam(QRectF(28 + treadle * 12, 83, 8, 3));
    painter.restore();
}

} // namespace tissage::assets
