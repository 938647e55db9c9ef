/*
 * Shapes pictures for key-colour windows. shapeMask draws the path white on black, and cutToShape
 * reads that mask back to key every pixel outside it. The mask must be at least the content's
 * size, because its rows are read alongside the content's.
 */
#include "assets/KeyShape.h"

#include <QPainter>

namespace tissage::assets {

QImage shapeMask(const QSize& size, const QPainterPath& shape) {
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(shape, Qt::white);
    return mask;
}

QRgb awayFromKey(QRgb key) {
    const int blue = qBlue(key);
    // Example: blue 255 becomes 254. A key whose blue is 0 gets blue 1 instead, since it cannot go
    // lower.
    return qRgb(qRed(key), qGreen(key), blue > 0 ? blue - 1 : 1);
}

QImage cutToShape(const QImage& content, const QImage& mask, QRgb key, bool keyLastColumn) {
    QImage result = content.convertToFormat(QImage::Format_RGB32);
    // Alpha is forced opaque on both sides of the comparison, so a pixel matches the key on its
    // RGB alone.
    const QRgb opaqueKey = key | 0xff000000u;
    const QRgb nudged = awayFromKey(opaqueKey);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* inside = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Only the mask's red channel is read: 0 means outside.
            const bool keyed = (keyLastColumn && x == result.width() - 1) || qRed(inside[x]) == 0;
            if (keyed)
                line[x] = opaqueKey;
            else if ((line[x] | 0xff000000u) == opaqueKey)
                line[x] = nudged;
        }
    }
    return result;
}

} // namespace tissage::assets
