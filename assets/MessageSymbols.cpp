/*
 * Draws the four message-window symbols on opaque white canvases with antialiasing. Each one
 * paints the same shape in grey, offset down and right, as a shadow before the shape itself. The
 * error symbol is a shaded red disc with a white cross, and the warning symbol a yellow triangle
 * with an exclamation mark. The question and information symbols share one speech bubble and
 * differ only in the sign drawn inside it.
 */
#include "assets/MessageSymbols.h"

#include "assets/Lettering.h"
#include "assets/Painting.h"

#include <QPainter>
#include <QPainterPath>

namespace tissage::assets {

namespace {

// RGB32 has no alpha, so corners outside each shape stay white rather than transparent.
QImage whiteCanvas(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// A rounded speech bubble with its tail at the lower left and a soft shadow.
QImage speechBubble(const QString& sign) {
    QImage picture = whiteCanvas(32, 32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath bubble;
    bubble.addEllipse(QRectF(2.5, 1.5, 27, 22));
    const QPainterPath tail = closedPath({{8, 18}, {5, 30}, {16, 22}});
    // The tail triangle is united with the ellipse, so the fill, shadow and outline treat bubble
    // and tail as one shape with no seam.
    bubble = bubble.united(tail);
    // The shadow is the bubble moved 1.5 pixels right and down.
    painter.fillPath(bubble.translated(1.5, 1.5), QColor(150, 150, 160));
    painter.fillPath(bubble, vertical(0, 26, QColor(255, 255, 255), QColor(220, 228, 240)));
    painter.setPen(QPen(QColor(40, 50, 80), 1.2));
    painter.drawPath(bubble);
    fillText(painter, centredTextPath(sign, Typeface::SansBold, 19, 16, 20), QColor(20, 60, 200));
    return picture;
}

} // namespace

QImage drawErrorSymbol() {
    QImage picture = whiteCanvas(32, 32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(160, 160, 170));
    painter.drawEllipse(QRectF(3, 3, 28, 28));
    // The gradient's centre at (12, 11) lies up-left of the disc's centre (15.5, 15.5), so the
    // highlight falls toward the top left.
    QRadialGradient disc(QPointF(12, 11), 18);
    disc.setColorAt(0, QColor(255, 110, 100));
    disc.setColorAt(1, QColor(190, 0, 0));
    painter.setBrush(disc);
    painter.setPen(QPen(QColor(110, 0, 0), 1));
    // The disc sits 1.5 pixels up-left of its grey shadow at (3, 3).
    painter.drawEllipse(QRectF(1.5, 1.5, 28, 28));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(21, 21));
    painter.drawLine(QPointF(21, 10), QPointF(10, 21));
    return picture;
}

QImage drawQuestionSymbol() { return speechBubble(QStringLiteral("?")); }
QImage drawInformationSymbol() { return speechBubble(QStringLiteral("i")); }

QImage drawWarningSymbol() {
    QImage picture = whiteCanvas(31, 34);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath triangle = closedPath({{15.5, 3}, {29, 29}, {2, 29}});
    // Its shadow is offset by 1 across and 2 down, which the 34-pixel height leaves room for.
    painter.fillPath(triangle.translated(1, 2), QColor(160, 160, 170));
    painter.fillPath(triangle, vertical(3, 29, QColor(255, 240, 120), QColor(245, 200, 0)));
    painter.setPen(QPen(QColor(60, 50, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(triangle);
    painter.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap));
    // The exclamation bar runs from 11 to 20, and the dot is centred at 25 with radius 1.9.
    painter.drawLine(QPointF(15.5, 11), QPointF(15.5, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(15.5, 25), 1.9, 1.9);
    return picture;
}

} // namespace tissage::assets
