/*
 * Draws review pictures. drawContactSheet works in two passes: the first places every picture in
 * rows and sizes the sheet, and the second paints each picture with its label below it. Pictures
 * with an alpha channel sit on a checkerboard. drawNoteBackgroundPreview builds the frame from its
 * tiles and then the notepad on top of it, so later tiles cover earlier ones where they overlap.
 */
#include "assets/ContactSheet.h"

#include "assets/Lettering.h"
#include "assets/NotePage.h"
#include "assets/SkinTiles.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace tissage::assets {

namespace {

constexpr int SheetWidth = 1900;
constexpr int Margin = 16;
constexpr int LabelHeight = 18;
constexpr int LabelSize = 12;

// Transparent pictures are shown over a checkerboard.
void checkerboard(QPainter& painter, const QRect& area) {
    // Squares alternate by the parity of their row and column counted from the area's corner, so
    // every board starts with the grey square (225) at its top-left; squares at the edge are
    // clipped to the area.
    for (int y = area.top(); y < area.bottom(); y += 8)
        for (int x = area.left(); x < area.right(); x += 8)
            painter.fillRect(QRect(x, y, 8, 8).intersected(area),
                             ((x - area.left()) / 8 + (y - area.top()) / 8) % 2 ? QColor(255, 255, 255)
                                                                                : QColor(225, 225, 225));
}

// The size shown is the picture's own size, not the doubled one, e.g. "IMG487.BMP  32x30".
QString labelOf(const CataloguedPicture& picture) {
    return QStringLiteral("%1  %2x%3")
        .arg(picture.label)
        .arg(picture.image.width())
        .arg(picture.image.height());
}

// The right edge of the label's outline drawn from x = 0, rounded up, so a cell is never narrower
// than its label.
int labelWidth(const CataloguedPicture& picture) {
    return qCeil(textPath(labelOf(picture), Typeface::Sans, LabelSize, QPointF(0, 0)).boundingRect().right());
}

} // namespace

QImage drawContactSheet(const std::vector<CataloguedPicture>& pictures) {
    // Lay the pictures out in rows, left to right, at twice their size.
    struct Place {
        QPoint at;
        QSize size;
    };
    std::vector<Place> places;
    int x = Margin, y = Margin, rowHeight = 0;
    for (const CataloguedPicture& picture : pictures) {
        const QSize size = picture.image.size() * 2;
        const int cellWidth = std::max(size.width(), labelWidth(picture));
        // A row wraps only if it already holds a picture (x > Margin), so a picture wider than the
        // sheet is still placed, alone on its row. Each new row starts below the tallest picture
        // of the last row plus the label strip and a margin.
        if (x + cellWidth > SheetWidth - Margin && x > Margin) {
            x = Margin;
            y += rowHeight + LabelHeight + Margin;
            rowHeight = 0;
        }
        places.push_back({QPoint(x, y), size});
        // Example: a 40 x 30 picture becomes 80 x 60; with a 100-pixel label its cell is 100 wide,
        // so x goes from 16 to 132.
        x += cellWidth + Margin;
        rowHeight = std::max(rowHeight, size.height());
    }
    // An empty list still gives a 1900 x 50 sheet of plain background.
    const int height = y + rowHeight + LabelHeight + Margin;

    QImage sheet(SheetWidth, height, QImage::Format_RGB32);
    sheet.fill(qRgb(246, 246, 240));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QRect area(places[i].at, places[i].size);
        if (pictures[i].image.hasAlphaChannel())
            checkerboard(painter, area);
        // With smoothing off, each source pixel becomes a sharp 2 x 2 block.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(area, pictures[i].image);
        // Antialiasing is on for the label only and off again before the next picture.
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QString label = labelOf(pictures[i]);
        // The baseline sits 15 pixels under the picture's last row, inside the 18-pixel label
        // strip.
        fillText(painter,
                 textPath(label, Typeface::Sans, LabelSize, QPointF(area.left(), area.bottom() + 15)),
                 QColor(20, 20, 20));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    return sheet;
}

QImage drawNoteBackgroundPreview() {
    constexpr int width = 589, height = 248;
    const int frameHeight = height - 2; // the frame leaves 30 twips off the height
    QImage preview(width, height, QImage::Format_RGB32);
    preview.fill(qRgb(255, 192, 128));
    QPainter painter(&preview);
    painter.drawImage(0, 0, drawFrameTopLeft());
    // The top edge tiles step 29 pixels from x = 30 up to x = 559; the right corner is then drawn
    // over the last of them at x = 559.
    for (int x = 30; x <= width - 30; x += 29)
        painter.drawImage(x, 0, drawFrameTop());
    painter.drawImage(width - 30, 0, drawFrameTopRight());
    // With frameHeight 246, the rows start at y = 30, 60, … 210.
    for (int y = 30; y <= frameHeight - 30; y += 30) {
        painter.drawImage(0, y, drawFrameLeft());
        for (int x = 30; x <= width - 30; x += 30)
            painter.drawImage(x, y, drawFrameFace());
        painter.drawImage(width - 30, y, drawFrameRight());
    }
    // The bottom band starts at y = 148 and covers the lower tile rows drawn before it.
    const int band = height - 100;
    painter.drawImage(0, band, drawFrameBottomLeft());
    for (int x = 30; x <= width - 100; x += 29)
        painter.drawImage(x, band, drawFrameBottom());
    painter.drawImage(width - 100, band, drawFrameBottomRight());
    // The notepad comes last so it lies over the frame: its middle tiles run from x = 130 to x =
    // 459, and its right piece at x = 429 covers their end.
    painter.drawImage(12, 20, drawNotePageLeft());
    for (int x = 130; x <= width - 130; x += 29)
        painter.drawImage(x, 20, drawNotePageMiddle());
    painter.drawImage(width - 160, 20, drawNotePageRight());
    return preview;
}

} // namespace tissage::assets
