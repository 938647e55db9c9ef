/*
 * Draws the main window's pictures with QPainter: the backdrop, the icon, the move bar in three
 * forms, the small pictures that stand on the backdrop, a maker's plaque and two flags.
 * paintBackdropFace is the one source of the backdrop's face: drawMainBackdrop paints all of it,
 * and onBackdrop paints just the piece under a picture's place, so those pictures blend into the
 * backdrop pixel for pixel. bevel gives the raised or sunken edges shared by the move bar, the rim
 * and the grooves. Lettering comes from centredTextPath and fillText.
 */
#include "assets/WindowPictures.h"

#include "assets/KeyShape.h"
#include "assets/Lettering.h"
#include "assets/LoomDrawing.h"
#include "assets/Painting.h"
#include "assets/PictureNames.h"

#include <QPainter>
#include <algorithm>

namespace tissage::assets {

namespace {

// Used by both backdropShape and the rim in paintBackdropFace, so the drawn rim follows the edge
// the backdrop is cut to.
constexpr qreal BackdropRadius = 22;

// RGB32 has no alpha, so anything left unpainted shows this fill; the backdrop grey by default,
// while the flags pass their own.
QImage canvas(int width, int height, QRgb fill = BackdropFace) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(fill);
    return picture;
}

// A raised or sunken bevel along a rounded rectangle: light on the top and left, shade on
// the bottom and right, split along the diagonals of the corners.
void bevel(QPainter& painter, const QRectF& box, qreal radius, bool raised, qreal width = 1) {
    const QColor light(250, 250, 250);
    const QColor shade(110, 110, 110);
    QPainterPath outline;
    outline.addRoundedRect(box, radius, radius);
    // Half the shorter side, so the corner diagonals meet on the box's middle line: for a 100 x 20
    // box, reach 10 turns the split at (90, 10) and (10, 10), one horizontal cut between the lit
    // top and the shaded bottom.
    const qreal reach = std::min(box.width(), box.height()) / 2;
    QPolygonF upperLeft;
    // The two-pixel margins take in the half of the pen that falls outside the box.
    upperLeft << box.topLeft() - QPointF(2, 2) << box.topRight() + QPointF(2, -2)
              << box.topRight() + QPointF(-reach, reach) << box.bottomLeft() + QPointF(reach, -reach)
              << box.bottomLeft() + QPointF(-2, 2);
    QPainterPath lit;
    lit.addPolygon(upperLeft);
    lit.closeSubpath();
    QPainterPath all;
    all.addRect(box.adjusted(-2, -2, 2, 2));
    // save and restore keep the clip and pen from leaking into the caller's later drawing.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setClipPath(lit);
    painter.setPen(QPen(raised ? light : shade, width));
    painter.drawPath(outline);
    // The rest of the enlarged rectangle, so the two clips cover the whole outline without
    // overlap.
    painter.setClipPath(all.subtracted(lit));
    painter.setPen(QPen(raised ? shade : light, width));
    painter.drawPath(outline);
    painter.restore();
}

QImage drawMoveBar(int width, int height, bool lit) {
    QImage picture = canvas(width, height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Half-pixel coordinates put the one-pixel outline on pixel centres, so it stays sharp under
    // antialiasing.
    const QRectF bar(0.5, 0.5, width - 1, height - 1);
    QPainterPath body;
    body.addRoundedRect(bar, 5, 5);
    painter.fillPath(body, vertical(0, height, QColor(226, 226, 230), QColor(150, 150, 156)));
    painter.setPen(QPen(QColor(60, 60, 66), 1));
    painter.drawPath(body);
    bevel(painter, bar.adjusted(1.5, 1.5, -1.5, -1.5), 4, true);
    // The grille: a row of slots across the bar, dark red at rest, bright red when lit.
    const QRectF grille(14, height * 0.28, width - 28, height * 0.44);
    QPainterPath well;
    well.addRoundedRect(grille, 3, 3);
    painter.fillPath(well, QColor(40, 30, 30));
    const QColor slot = lit ? QColor(255, 40, 30) : QColor(120, 10, 10);
    const QColor glow = lit ? QColor(255, 190, 150) : QColor(170, 40, 40);
    // Slots are 3 wide on a 6-pixel pitch, starting 3 inside the grille and stopping 2 short of
    // its right edge; at width 183 the grille spans 14 to 169, so x runs 17, 23, … 161: 25 slots.
    for (qreal x = grille.left() + 3; x + 3 <= grille.right() - 2; x += 6) {
        const QRectF opening(x, grille.top() + 2, 3, grille.height() - 4);
        painter.fillRect(opening, vertical(opening.top(), opening.bottom(), glow, slot));
    }
    bevel(painter, grille, 3, false);
    // Grip dots at both ends.
    for (qreal x : {5.5, width - 8.5})
        for (int i = 0; i < 3; ++i) {
            // Three dots 4 apart around the middle: at height 28, y is 9, 13 and 17; each gets a
            // one-pixel white highlight below and right.
            const qreal y = height / 2.0 - 5 + i * 4;
            painter.fillRect(QRectF(x, y, 2, 2), QColor(90, 90, 96));
            painter.fillRect(QRectF(x + 1, y + 1, 1, 1), Qt::white);
        }
    return picture;
}

} // namespace

QPainterPath backdropShape() {
    QPainterPath shape;
    // Only the width is one short; the height is the full 638.
    shape.addRoundedRect(QRectF(0, 0, BackdropWidth - 1, BackdropHeight), BackdropRadius, BackdropRadius);
    return shape;
}

namespace {

// The backdrop's face as it lies under `content`, whose top-left pixel is the backdrop's pixel
// `origin`: the whole picture from (0, 0), or the piece under one of the pictures that stand on
// it, drawn the same pixel for pixel.
void paintBackdropFace(QImage& content, QPoint origin) {
    // The same rectangle as backdropShape, so the rim lies on the cut edge.
    const QRectF outline(0, 0, BackdropWidth - 1, BackdropHeight);
    // A faint twill on the face, like cloth under the controls.
    for (int y = 0; y < content.height(); ++y) {
        // Writes pixels directly, which relies on the 32-bit format canvas gives every picture.
        auto* line = reinterpret_cast<QRgb*>(content.scanLine(y));
        for (int x = 0; x < content.width(); ++x) {
            // Uses backdrop coordinates, not the piece's own, so a piece at (591, 3) repeats the
            // full backdrop's pattern there. Diagonal bands two pixels wide alternate: x + y of 0
            // to 3 gives 194, 4 to 7 gives 190.
            const int g = ((origin.x() + x + origin.y() + y) / 2) % 4 < 2 ? 194 : 190;
            line[x] = qRgb(g, g, g);
        }
    }
    QPainter painter(&content);
    // Everything below is drawn in backdrop coordinates; a piece keeps only what falls inside its
    // bounds.
    painter.translate(-origin);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The title band, a brushed-metal strip that carries the move bar and the top buttons.
    painter.fillRect(QRectF(0, 0, outline.width(), 40),
                     vertical(0, 40, QColor(214, 214, 218), QColor(170, 170, 176)));
    // A dark line over a light one reads as an engraved rule under the band.
    painter.fillRect(QRectF(6, 40, outline.width() - 12, 1), QColor(120, 120, 126));
    painter.fillRect(QRectF(6, 41, outline.width() - 12, 1), QColor(236, 236, 236));
    // The program's name engraved in the band, between the move bar and the information button.
    const QPainterPath title =
        centredTextPath(QStringLiteral("Harlund"), Typeface::SerifBoldItalic, 26, 410, 29);
    // The light copy one pixel lower, under the dark one, makes the letters look cut in.
    painter.fillPath(title.translated(0, 1), QColor(240, 240, 244));
    painter.fillPath(title, QColor(96, 96, 104));

    // The status line's groove along the bottom.
    QPainterPath groove;
    const QRectF status(30, 614, 530, 21);
    groove.addRoundedRect(status, 4, 4);
    painter.fillPath(groove, QColor(184, 184, 186));
    bevel(painter, status, 4, false);

    // A thin engraved line framing the work area.
    bevel(painter, QRectF(8.5, 46.5, outline.width() - 17, 562), 10, false);

    // The rim: a dark edge, then two pixels of light and shade.
    QPainterPath rim;
    rim.addRoundedRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), BackdropRadius, BackdropRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(50, 50, 56), 1));
    painter.drawPath(rim);
    // Two raised bevels, one and two pixels inside the dark edge, each with the radius shrunk by
    // its inset so the three lines stay concentric.
    bevel(painter, outline.adjusted(1.5, 1.5, -1.5, -1.5), BackdropRadius - 1.5, true);
    bevel(painter, outline.adjusted(2.5, 2.5, -2.5, -2.5), BackdropRadius - 2.5, true);
}

// A picture that stands on the backdrop at `place`, started on the piece of the backdrop
// under it: it shows no box of its own around what it draws.
QImage onBackdrop(QPoint place, int width, int height) {
    QImage picture = canvas(width, height);
    paintBackdropFace(picture, place);
    return picture;
}

} // namespace

QImage drawMainBackdrop() {
    QImage content = canvas(BackdropWidth, BackdropHeight);
    paintBackdropFace(content, QPoint(0, 0));
    // Cut to backdropShape's mask with pictures::ShapeKey as the key colour outside the outline.
    return cutToShape(content, shapeMask(content.size(), backdropShape()), pictures::ShapeKey, true);
}

QImage drawMainIcon() {
    // ARGB32 and cleared to transparent, so the corners outside the rounded tile stay see-through;
    // the only picture here with alpha.
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, 46, 46), 9, 9);
    painter.fillPath(tile, vertical(0, 48, QColor(232, 232, 236), QColor(160, 160, 168)));
    painter.setPen(QPen(QColor(60, 60, 70), 1.2));
    painter.drawPath(tile);
    // A twill swatch with a wooden shuttle across it.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            // Adding 16 keeps the left side non-negative (column - row is at least -7), so % gives
            // 0 to 3. Row 0 has columns 0 and 1 red, row 1 has columns 1 and 2: a 2/2 twill
            // stepping one column per row.
            const bool up = (column - row + 16) % 4 < 2;
            painter.fillRect(QRectF(8 + column * 4, 8 + row * 4, 4, 4),
                             up ? QColor(170, 30, 40) : QColor(245, 230, 190));
        }
    painter.setPen(QPen(QColor(60, 20, 20), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(8, 8, 32, 32));
    // The shuttle is built around the origin, then moved to the swatch's middle and tilted 30
    // degrees.
    painter.translate(24, 25);
    painter.rotate(-30);
    QPainterPath shuttle;
    shuttle.moveTo(-21, 0);
    shuttle.cubicTo(-12, -7, 12, -7, 21, 0);
    shuttle.cubicTo(12, 7, -12, 7, -21, 0);
    // A translucent copy offset down and right, painted first, as a drop shadow.
    painter.fillPath(shuttle.translated(1, 2), QColor(0, 0, 0, 80));
    painter.fillPath(shuttle, vertical(-6, 6, QColor(230, 180, 110), QColor(130, 74, 30)));
    painter.setPen(QPen(QColor(80, 40, 10), 1));
    painter.drawPath(shuttle);
    painter.fillRect(QRectF(-7, -2, 14, 4), QColor(250, 246, 230));
    painter.setPen(QPen(QColor(110, 60, 20), 0.8));
    painter.drawRect(QRectF(-7, -2, 14, 4));
    return picture;
}

QImage drawPicture3() {
    // A cone of yarn on its stand, the thread running off to the top.
    QImage picture = onBackdrop(Picture3Place, 71, 95);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(60, 60, 66), 1));
    painter.setBrush(vertical(80, 94, QColor(160, 160, 166), QColor(90, 90, 96)));
    painter.drawRoundedRect(QRectF(10.5, 84.5, 50, 8), 3, 3);
    const QPainterPath cone = closedPath({{26, 20}, {45, 20}, {58, 84}, {13, 84}});
    QLinearGradient yarn(13, 0, 58, 0);
    yarn.setColorAt(0, QColor(120, 10, 20));
    yarn.setColorAt(0.4, QColor(230, 60, 60));
    yarn.setColorAt(1, QColor(110, 10, 20));
    painter.fillPath(cone, yarn);
    // The wound thread, as fine slanted lines across the cone.
    painter.save();
    painter.setClipPath(cone);
    painter.setPen(QPen(QColor(90, 0, 10, 150), 0.8));
    // Clipped to the cone, so the lines, drawn wider than the cone, end at its sides.
    for (qreal y = 18; y < 86; y += 3.2)
        painter.drawLine(QPointF(10, y), QPointF(61, y + 2.5));
    painter.restore();
    painter.setPen(QPen(QColor(60, 0, 10), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cone);
    painter.fillRect(QRectF(31, 8, 9, 12), vertical(8, 20, QColor(240, 220, 170), QColor(170, 130, 70)));
    painter.setPen(QPen(QColor(200, 30, 40), 1.2));
    // The thread runs up from the tip, then right to the picture's edge.
    painter.drawLine(QPointF(35.5, 8), QPointF(35.5, 2));
    painter.drawLine(QPointF(35.5, 2), QPointF(66, 2));
    return picture;
}

QImage drawScreenCentre() {
    // A screen with a target at its centre: put the window back in the middle.
    QImage picture = onBackdrop(ScreenCentrePlace, 45, 36);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath monitor;
    monitor.addRoundedRect(QRectF(2.5, 1.5, 40, 27), 4, 4);
    painter.fillPath(monitor, vertical(1, 29, QColor(220, 220, 226), QColor(140, 140, 150)));
    painter.setPen(QPen(QColor(50, 50, 56), 1));
    painter.drawPath(monitor);
    painter.fillRect(QRectF(6, 5, 33, 20), vertical(5, 25, QColor(40, 70, 140), QColor(10, 25, 70)));
    painter.fillRect(QRectF(16.5, 29, 12, 3), QColor(110, 110, 118));
    painter.fillRect(QRectF(11.5, 32, 22, 2.5), QColor(80, 80, 88));
    painter.setPen(QPen(QColor(255, 230, 80), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(22.5, 15), 5.5, 5.5);
    painter.drawLine(QPointF(22.5, 7), QPointF(22.5, 23));
    painter.drawLine(QPointF(13, 15), QPointF(32, 15));
    return picture;
}

// The three differ only in size and the lit flag; grille and grip dots follow the width and
// height.
QImage drawMoveBarAtRest() { return drawMoveBar(183, 28, false); }
QImage drawMoveBarLit() { return drawMoveBar(183, 28, true); }
QImage drawMoveBarDesign() { return drawMoveBar(182, 26, false); }

QImage drawInfoButton() {
    QImage picture = onBackdrop(InfoButtonPlace, 45, 32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath button;
    button.addRoundedRect(QRectF(1.5, 1.5, 41, 28), 6, 6);
    // A translucent copy one pixel down and right, under the button, as its shadow.
    painter.fillPath(button.translated(1, 1), QColor(0, 0, 0, 70));
    painter.fillPath(button, vertical(1, 30, QColor(236, 236, 240), QColor(160, 160, 168)));
    painter.setPen(QPen(QColor(60, 60, 66), 1));
    painter.drawPath(button);
    // The gradient's centre sits up and left of the disc's centre (22, 15.5), which gives the disc
    // a highlight.
    QRadialGradient disc(QPointF(19, 11), 14);
    disc.setColorAt(0, QColor(110, 160, 255));
    disc.setColorAt(1, QColor(20, 60, 170));
    painter.setBrush(disc);
    painter.setPen(QPen(QColor(10, 30, 90), 1));
    painter.drawEllipse(QPointF(22, 15.5), 11, 11);
    fillText(painter, centredTextPath(QStringLiteral("i"), Typeface::SerifBoldItalic, 19, 22, 22.5),
             Qt::white);
    return picture;
}

QImage drawMakerLogo() {
    // Not on the backdrop: the default grey fill shows at the rounded corners outside the plaque.
    QImage picture = canvas(81, 45);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath plaque;
    plaque.addRoundedRect(QRectF(0.5, 0.5, 80, 44), 7, 7);
    painter.fillPath(plaque, vertical(0, 45, QColor(40, 60, 120), QColor(12, 22, 60)));
    painter.setPen(QPen(QColor(220, 180, 80), 1.2));
    painter.drawPath(plaque);
    painter.setPen(QPen(QColor(220, 180, 80), 1.6));
    painter.setBrush(Qt::NoBrush);
    QPainterPath swoosh;
    swoosh.moveTo(6, 31);
    swoosh.cubicTo(26, 25, 52, 25, 75, 30);
    painter.drawPath(swoosh);
    fillText(painter, centredTextPath(QStringLiteral("Varnel"), Typeface::SerifBoldItalic, 20, 40.5, 22),
             QColor(250, 215, 110));
    fillText(painter, centredTextPath(QStringLiteral("Radozoredeza"), Typeface::SansBold, 10, 40.5, 40),
             QColor(235, 235, 245));
    return picture;
}

QImage drawLoomPicture() {
    QImage picture = onBackdrop(LoomPicturePlace, 84, 75);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The base strip is painted first and drawLoom over it.
    painter.fillRect(QRectF(2, 70, 80, 4), QColor(150, 150, 156));
    drawLoom(painter, QRectF(2, 1, 80, 72));
    return picture;
}

QImage drawFrenchFlag() {
    // The white fill is the middle stripe: blue over columns 0 to 10, white 11 to 20, red 21 to
    // 31.
    QImage picture = canvas(32, 20, 0xffffffffu);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, 11, 20), QColor(0, 85, 164));
    painter.fillRect(QRect(21, 0, 11, 20), QColor(239, 65, 53));
    painter.setPen(QColor(60, 60, 66));
    painter.drawRect(0, 0, 31, 19);
    return picture;
}

QImage drawEnglishFlag() {
    QImage picture = canvas(32, 20, qRgb(1, 33, 105));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The white diagonals go first, the thinner red ones over them.
    painter.setPen(QPen(Qt::white, 4.5));
    painter.drawLine(QPointF(0, 0), QPointF(32, 20));
    painter.drawLine(QPointF(32, 0), QPointF(0, 20));
    painter.setPen(QPen(QColor(200, 16, 46), 1.4));
    painter.drawLine(QPointF(0, 0), QPointF(32, 20));
    painter.drawLine(QPointF(32, 0), QPointF(0, 20));
    // Antialiasing off so the upright cross has hard edges: white over columns 13 to 18 and rows 7
    // to 12, red over columns 14 to 17 and rows 8 to 11.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(13, 0, 6, 20), Qt::white);
    painter.fillRect(QRect(0, 7, 32, 6), Qt::white);
    painter.fillRect(QRect(14, 0, 4, 20), QColor(200, 16, 46));
    painter.fillRect(QRect(0, 8, 32, 4), QColor(200, 16, 46));
    painter.setPen(QColor(60, 60, 66));
    painter.drawRect(0, 0, 31, 19);
    return picture;
}

} // namespace tissage::assets
