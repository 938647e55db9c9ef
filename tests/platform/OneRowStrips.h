#pragma once
// The outline of a picture as one-pixel-high strips, one per run of each row, worked out pixel
// by pixel: what the tracing must cover, whatever rectangles it makes of it.

#include <QImage>
#include <QRect>
#include <QVector>

namespace tissage {

inline QVector<QRect> oneRowStrips(const QImage& picture) {
    const QRgb key = picture.pixel(0, 0);
    QVector<QRect> strips;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0, start = -1; x < picture.width(); ++x) {
            const bool inside = x != picture.width() - 1 && picture.pixel(x, y) != key;
            if (inside && start < 0)
                start = x;
            if (!inside && start >= 0) {
                strips.append(QRect(start, y, x - start, 1));
                start = -1;
            }
        }
    return strips;
}

} // namespace tissage
