#include "platform/Outline.h"

#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QRect>
#include <QVector>

#include <cmath>

namespace tissage {

int outlineRowPercent(int row, int rows) {
    if (rows <= 1)
        return 100;
    return static_cast<int>(std::nearbyint(row * 100.0 / static_cast<double>(rows - 1)));
}

QString percentText(int percent) { return QStringLiteral(" %1 %").arg(percent); }

QRegion CreerRegionDepuisImage(const QImage& source, OutlineProgress& progress) {
    const QImage picture =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width(), height = picture.height();
    progress.setRemark(QStringLiteral("Ini. "));
    if (width <= 0 || height <= 0)
        return {};
    const QRgb key = picture.pixel(0, 0) & 0x00FFFFFFu;
    // Rows come top to bottom and runs left to right, one pixel high: already the banded,
    // sorted form a region is made of, so the strips go in at once instead of one union each.
    QVector<QRect> strips;
    for (int y = 0; y < height; ++y) {
        if (progress.isShowing())
            progress.setPercentText(percentText(outlineRowPercent(y, height)));
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int runStart = -1;
        for (int x = 0; x < width; ++x) {
            const bool qualifies = x != width - 1 && (line[x] & 0x00FFFFFFu) != key;
            if (qualifies) {
                if (runStart < 0)
                    runStart = x;
            } else if (runStart >= 0) {
                strips.append(QRect(runStart, y, x - runStart, 1));
                runStart = -1;
            }
        }
    }
    QRegion region;
    if (!strips.isEmpty())
        region.setRects(strips.constData(), static_cast<int>(strips.size()));
    return region;
}

QRegion CreerRegionDepuisImage(const Surface& box, OutlineProgress& progress) {
    return CreerRegionDepuisImage(box.image(), progress);
}

void shapeWindowToPicture(Form& window, PictureBox& box, OutlineProgress& progress) {
    Surface& surface = box.surface();
    surface.setAutoRedraw(true);
    surface.setAutoSize(true);
    surface.setBorderStyle(0);
    const int savedUnit = surface.ScaleMode();
    surface.setScaleMode(ScalePixels);
    surface.setTop(0);
    surface.setLeft(0);
    window.setOutline(CreerRegionDepuisImage(surface, progress));
    surface.setScaleMode(savedUnit);
}

} // namespace tissage
