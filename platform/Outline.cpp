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

namespace {

// Whether a row's runs continue the last band: the band ends on the row just above and its
// rectangles span the same columns, one for one.
bool sameRunsAsBandAbove(const QVector<QRect>& rectangles, qsizetype bandStart, const QVector<QRect>& row) {
    if (rectangles.size() - bandStart != row.size() || rectangles.isEmpty() ||
        rectangles.back().bottom() != row.front().top() - 1)
        return false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QRect& above = rectangles[bandStart + i];
        if (above.left() != row[i].left() || above.right() != row[i].right())
            return false;
    }
    return true;
}

} // namespace

QRegion CreerRegionDepuisImage(const QImage& source, OutlineProgress& progress) {
    const QImage picture =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width(), height = picture.height();
    progress.setRemark(QStringLiteral("Ini. "));
    if (width <= 0 || height <= 0)
        return {};
    const QRgb key = picture.pixel(0, 0) & 0x00FFFFFFu;
    // Rows come top to bottom and runs left to right: already the banded, sorted form a
    // region is made of, so the rectangles go in at once instead of one union per strip. A
    // row whose runs are those of the row above only makes that band one row taller: the
    // backdrop's 638 rows become 25 rectangles, where one-row strips would be 638 of them.
    QVector<QRect> rectangles;
    qsizetype bandStart = 0; // the first rectangle of the band the row above belongs to
    QVector<QRect> row;
    // The wait window's label keeps its text from one row to the next, so it is written (and
    // repainted on the screen at once) only when the percentage changes: 101 times whatever
    // the height, not once per row. -1: the window was hidden on the row above.
    int shownPercent = -1;
    for (int y = 0; y < height; ++y) {
        if (!progress.isShowing()) {
            shownPercent = -1;
        } else if (const int percent = outlineRowPercent(y, height); percent != shownPercent) {
            progress.setPercentText(percentText(percent));
            shownPercent = percent;
        }
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // The last column never qualifies: it ends the run that reaches it.
        row.clear();
        const int last = width - 1;
        for (int x = 0; x < last;) {
            while (x < last && (line[x] & 0x00FFFFFFu) == key)
                ++x;
            if (x == last)
                break;
            const int runStart = x;
            while (x < last && (line[x] & 0x00FFFFFFu) != key)
                ++x;
            row.append(QRect(runStart, y, x - runStart, 1));
        }
        if (row.isEmpty())
            continue;
        if (sameRunsAsBandAbove(rectangles, bandStart, row)) {
            for (qsizetype i = bandStart; i < rectangles.size(); ++i)
                rectangles[i].setBottom(y);
        } else {
            bandStart = rectangles.size();
            rectangles.append(row);
        }
    }
    QRegion region;
    if (!rectangles.isEmpty())
        region.setRects(rectangles.constData(), static_cast<int>(rectangles.size()));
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
