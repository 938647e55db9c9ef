#include "assets/NotePage.h"

#include "assets/Lettering.h"
#include "assets/Painting.h"
#include "assets/SkinTiles.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace tissage::assets {

namespace {

constexpr int PencilTop = 5;      // first row of the pencil's outline
constexpr int PencilBottom = 16;  // last row of the pencil's outline
constexpr int SheetEdgeTop = 166; // first row of the stacked sheets under the page

// The pencil body, top to bottom: outline, light yellow, orange, yellow, orange, dark yellow, outline.
constexpr std::array<QRgb, 12> pencilRows{
    0xff785000u, 0xffffdc3cu, 0xffffd028u, 0xfff09620u, 0xffe88a18u, 0xfffac814u,
    0xfff5c010u, 0xffe18214u, 0xffd87810u, 0xffe6b400u, 0xffd8a800u, 0xff6e4600u,
};
constexpr QRgb PencilShadowDark = 0xffc8c8cdu;
constexpr QRgb PencilShadowLight = 0xffdedee2u;
constexpr QRgb PageWhite = 0xffffffffu;
constexpr QRgb PageEdge = 0xffc8c8c8u;

QRgb faceColour() { return qRgb(FaceGrey, FaceGrey, FaceGrey); }

// The colour of a page row in the middle piece.
QRgb rowColour(int y) {
    if (y == 0)
        return PageEdge;
    if (y >= PencilTop && y <= PencilBottom)
        return pencilRows[static_cast<std::size_t>(y - PencilTop)];
    if (y == PencilBottom + 1)
        return PencilShadowDark;
    if (y == PencilBottom + 2)
        return PencilShadowLight;
    if (y >= SheetEdgeTop) {
        // Sheet edges under the page: alternately a shadow line and a paler sheet.
        const int step = y - SheetEdgeTop;
        if (step == 0)
            return PageEdge;
        const int tone = 252 - step * 3;
        return step % 2 == 1 ? qRgb(tone - 40, tone - 40, tone - 36) : qRgb(tone, tone, tone);
    }
    if (isRuledRow(y))
        return RuledLine;
    return PageWhite;
}

QImage pageTile(int width) {
    QImage picture(width, NotePageHeight, QImage::Format_RGB32);
    for (int y = 0; y < NotePageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const QRgb colour = rowColour(y);
        for (int x = 0; x < width; ++x)
            line[x] = colour;
    }
    return picture;
}

// Clears everything left of (or right of) the page edge to the frame's face, stepping
// the lower sheets one pixel further in each, so the stack shows at the ends.
void cutPageEnd(QImage& picture, int edge, bool leftEnd) {
    for (int y = 0; y < NotePageHeight; ++y) {
        const int step = y >= SheetEdgeTop ? (y - SheetEdgeTop + 1) / 2 : 0;
        const int limit = leftEnd ? edge + step : edge - step;
        for (int x = 0; x < picture.width(); ++x) {
            const bool outside = leftEnd ? x < limit : x > limit;
            if (outside)
                picture.setPixel(x, y, faceColour());
            else if (x == limit)
                picture.setPixel(x, y, qRgb(150, 150, 150));
        }
    }
}

// Fills the pencil rows and their shadow with white where the pencil does not reach.
void clearPencilRows(QImage& picture, int from, int to) {
    for (int y = PencilTop; y <= PencilBottom + 2; ++y)
        for (int x = from; x < to; ++x)
            picture.setPixel(x, y, PageWhite);
}

} // namespace

bool isRuledRow(int y) { return y >= 25 && y < SheetEdgeTop - 4 && (y - 25) % 19 == 0; }

QImage drawNotePageLeft() {
    constexpr int width = 135;
    constexpr int pageEdge = 10;
    constexpr int eraserLeft = 52;
    constexpr int ferruleLeft = 64;
    constexpr int bodyLeft = 74;
    QImage picture = pageTile(width);
    clearPencilRows(picture, 0, bodyLeft);
    // The margin line, and the page's left edge with the stacked sheets.
    for (int y = 1; y < SheetEdgeTop; ++y)
        picture.setPixel(40, y, qRgb(240, 160, 160));
    cutPageEnd(picture, pageEdge, true);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The eraser and its metal ferrule, with the pencil's shadow under them.
    painter.fillRect(QRectF(eraserLeft + 2, PencilBottom + 1, bodyLeft - eraserLeft, 2),
                     QColor(PencilShadowDark));
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(eraserLeft, PencilTop, ferruleLeft - eraserLeft + 2, 12), 3, 3);
    painter.fillPath(eraser, QColor(232, 128, 140));
    painter.setPen(QPen(QColor(150, 70, 80), 1));
    painter.drawPath(eraser);
    QLinearGradient metal(0, PencilTop, 0, PencilBottom + 1);
    metal.setColorAt(0, QColor(235, 235, 240));
    metal.setColorAt(0.5, QColor(160, 160, 170));
    metal.setColorAt(1, QColor(110, 110, 120));
    painter.fillRect(QRectF(ferruleLeft, PencilTop, bodyLeft - ferruleLeft, 12), metal);
    painter.setPen(QPen(QColor(90, 90, 100), 1));
    for (int x = ferruleLeft + 2; x < bodyLeft; x += 3)
        painter.drawLine(QPointF(x + 0.5, PencilTop), QPointF(x + 0.5, PencilBottom + 1));

    // Spiral rings through holes along the left edge.
    for (int y = 14; y < SheetEdgeTop - 6; y += 12) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 70, 80));
        painter.drawEllipse(QRectF(pageEdge + 6, y - 2.5, 5, 5));
        QPainterPath ring;
        ring.moveTo(pageEdge + 8.5, y);
        ring.cubicTo(pageEdge + 2, y - 7, pageEdge - 9, y - 4, pageEdge - 7, y + 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(60, 60, 66), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(ring);
        painter.setPen(QPen(QColor(220, 220, 228), 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(ring.translated(0, -0.6));
    }
    return picture;
}

QImage drawNotePageMiddle() { return pageTile(100); }

QImage drawNotePageRight() {
    constexpr int width = 148;
    constexpr int pageEdge = 136;
    constexpr int woodLeft = 58;
    constexpr int leadLeft = 80;
    constexpr int tip = 90;
    QImage picture = pageTile(width);
    clearPencilRows(picture, woodLeft, width);
    cutPageEnd(picture, pageEdge, false);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double middle = (PencilTop + PencilBottom + 1) / 2.0;
    // The shadow of the point, then the sharpened wood and the lead.
    const QPainterPath shadow =
        closedPath({{woodLeft, PencilBottom + 1}, {tip + 2, middle + 2.5}, {woodLeft, PencilBottom + 3}});
    painter.fillPath(shadow, QColor(PencilShadowDark));
    const QPainterPath wood =
        closedPath({{woodLeft, PencilTop}, {tip, middle}, {woodLeft, PencilBottom + 1}});
    painter.fillPath(wood, QColor(236, 196, 146));
    painter.setPen(QPen(QColor(150, 110, 60), 1));
    painter.drawPath(wood);
    QPainterPath lead;
    const double leadHalf = (tip - leadLeft) * (middle - PencilTop) / (tip - woodLeft);
    lead.moveTo(leadLeft, middle - leadHalf);
    lead.lineTo(tip, middle);
    lead.lineTo(leadLeft, middle + leadHalf);
    lead.closeSubpath();
    painter.fillPath(lead, QColor(55, 55, 60));

    // The tab at the top right with a clip and the word Note.
    const QRectF tab(100, 22, 33, 38);
    QPainterPath tabPath;
    tabPath.addRoundedRect(tab, 4, 4);
    painter.fillPath(tabPath, QColor(172, 200, 238));
    painter.setPen(QPen(QColor(70, 100, 150), 1));
    painter.drawPath(tabPath);
    QPainterPath clip;
    clip.moveTo(112, 40);
    clip.lineTo(112, 14);
    clip.arcTo(QRectF(112, 9, 10, 10), 180, -180);
    clip.lineTo(122, 34);
    clip.arcTo(QRectF(115, 30, 7, 7), 0, -180);
    clip.lineTo(115, 18);
    painter.setPen(QPen(QColor(90, 90, 100), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(clip);
    fillText(painter, centredTextPath(QStringLiteral("Note"), Typeface::SansBold, 11, tab.center().x(), 56),
             QColor(30, 50, 110));
    return picture;
}

} // namespace tissage::assets
