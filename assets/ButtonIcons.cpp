/*
 * Draws the button icons with QPainter in fixed coordinates, on a 16-by-16 picture for most of
 * them. Every drawing ignores its area argument. Most shapes go through solid, which paints a
 * faint shadow, the fill and an outline in that order, so the outline stays on top. The woven
 * icons go through weave, whose callback decides per cell whether warp or weft shows. The step and
 * direction arrows are drawn pointing right and mirrored for the other way.
 */
#include "assets/ButtonIcons.h"

#include "assets/Lettering.h"
#include "assets/Painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace tissage::assets::icons {

namespace {

// The default edge for solid and the frame colour of the woven grids.
const QColor Outline(30, 30, 36);

// A filled shape with a dark outline and a one-pixel shadow to the lower right.
void solid(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QColor& edge = Outline) {
    // The shadow is painted first, so the fill covers all of it except a one-pixel sliver to the
    // lower right.
    p.fillPath(shape.translated(1, 1), QColor(0, 0, 0, 70));
    p.fillPath(shape, fill);
    p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// A small square grid of woven cells: warpUp tells, per cell, whether the warp shows.
template <typename WarpUp>
void weave(QPainter& p, int cells, qreal cell, QPointF origin, WarpUp warpUp, const QColor& warp,
           const QColor& weft) {
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            // Row picks y and column picks x; cell is the side of one square.
            const QRectF box(origin.x() + column * cell, origin.y() + row * cell, cell, cell);
            const bool up = warpUp(row, column);
            p.fillRect(box, up ? warp : weft);
            // A thin shade on one side gives each float its over-under look.
            p.fillRect(up ? QRectF(box.right() - 0.8, box.top(), 0.8, box.height())
                          : QRectF(box.left(), box.bottom() - 0.8, box.width(), 0.8),
                       QColor(0, 0, 0, 60));
        }
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn last so it lies over the cells' edges.
    p.drawRect(QRectF(origin, QSizeF(cells * cell, cells * cell)));
}

void stepArrow(QPainter& p, bool forward) {
    const QColor blue(30, 90, 200);
    // A triangle pointing right with a bar after its tip.
    QPainterPath shape = closedPath({QPointF(2, 2.5), QPointF(11, 8), QPointF(2, 13.5)});
    shape.addRect(QRectF(11.5, 2.5, 2.5, 11));
    if (!forward)
        shape = QTransform(-1, 0, 0, 1, 16, 0).map(shape);
    solid(p, shape, vertical(2, 14, blue.lighter(150), blue));
}

// Two arrows, the one of the current direction bright, the other grey.
void directionArrows(QPainter& p, bool forward) {
    auto arrow = [](qreal y, bool right) {
        // The shaft runs from 1.5 to 9.5, and the head reaches 14.5 with a half-height of 4,
        // centred on y.
        const QPainterPath path = closedPath({{1.5, y - 1.4},
                                              {9.5, y - 1.4},
                                              {9.5, y - 4},
                                              {14.5, y},
                                              {9.5, y + 4},
                                              {9.5, y + 1.4},
                                              {1.5, y + 1.4}});
        return right ? path : QTransform(-1, 0, 0, 1, 16, 0).map(path);
    };
    const QColor active(20, 160, 60);
    const QColor idle(150, 150, 150);
    // The upper arrow points right and the lower one left. The active one gets green and the dark
    // outline; the idle one is grey with a grey edge.
    solid(p, arrow(4.5, true), forward ? QBrush(active) : QBrush(idle),
          forward ? Outline : QColor(110, 110, 110));
    solid(p, arrow(11.5, false), forward ? QBrush(idle) : QBrush(active),
          forward ? QColor(110, 110, 110) : Outline);
}

} // namespace

void quit(QPainter& p, const QRectF&) {
    const QColor red(200, 20, 20);
    p.setBrush(Qt::NoBrush);
    // Two passes: the shadow offset by one pixel first, then the red stroke over it.
    for (const auto& [offset, colour] : {std::pair{1.0, QColor(0, 0, 0, 70)}, std::pair{0.0, red}}) {
        p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
        // Qt's arc angles are in sixteenths of a degree: a start at 120°, then 300° swept
        // clockwise.
        p.drawArc(QRectF(2.5 + offset, 3 + offset, 11, 11), 120 * 16, -300 * 16);
        p.drawLine(QPointF(8 + offset, 1.5 + offset), QPointF(8 + offset, 8 + offset));
    }
}

void open(QPainter& p, const QRectF&) {
    // The folder's back is drawn, then a white sheet, then the front, which covers the sheet's
    // lower part.
    const QPainterPath back = closedPath({{1, 3}, {6, 3}, {7.5, 4.5}, {13, 4.5}, {13, 13.5}, {1, 13.5}});
    solid(p, back, QColor(200, 150, 30));
    p.fillRect(QRectF(3, 5.5, 8.5, 4), Qt::white);
    const QPainterPath front = closedPath({{1, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {13, 13.5}});
    solid(p, front, vertical(7.5, 13.5, QColor(255, 225, 110), QColor(235, 180, 40)));
}

void save(QPainter& p, const QRectF&) {
    // The disk spans x 0.5 to 10.5, which fits the narrower 12-pixel picture this icon is drawn
    // on.
    const QPainterPath disk = closedPath({{0.5, 1.5}, {8.5, 1.5}, {10.5, 3.5}, {10.5, 13.5}, {0.5, 13.5}});
    solid(p, disk, vertical(1.5, 14.5, QColor(70, 110, 210), QColor(20, 50, 140)));
    p.fillRect(QRectF(2.5, 2, 5.5, 4), QColor(210, 210, 220));
    p.fillRect(QRectF(6, 2.8, 1.3, 2.4), QColor(40, 50, 80));
    p.fillRect(QRectF(2, 8, 7, 5), Qt::white);
    p.fillRect(QRectF(3, 9.5, 5, 0.8), QColor(150, 150, 170));
    p.fillRect(QRectF(3, 11.5, 5, 0.8), QColor(150, 150, 170));
}

void resume(QPainter& p, const QRectF&) {
    const QPainterPath page = closedPath({{1.5, 0.5}, {8.5, 0.5}, {11.5, 3.5}, {11.5, 14.5}, {1.5, 14.5}});
    solid(p, page, Qt::white);
    // This gives four lines, at y 4.5, 6.7, 8.9 and 11.1; the next step, 13.3, fails the test.
    for (qreal y = 4.5; y < 12; y += 2.2)
        p.fillRect(QRectF(3, y, 6, 0.9), QColor(120, 130, 160));
    solid(p, closedPath({QPointF(7.5, 6.5), QPointF(15.5, 11), QPointF(7.5, 15.5)}),
          vertical(6.5, 15.5, QColor(120, 240, 120), QColor(10, 150, 40)));
}

void tabby(QPainter& p, const QRectF&) {
    // A checkerboard of four cells of 3.25, covering 1.5 to 14.5 each way.
    weave(
        p, 4, 3.25, QPointF(1.5, 1.5), [](int r, int c) { return (r + c) % 2 == 0; }, QColor(40, 90, 190),
        QColor(245, 225, 170));
}

void pattern(QPainter& p, const QRectF&) {
    // Adding 8 keeps the left side of % non-negative, since % of a negative number is negative in
    // C++. Row 0 raises columns 0 and 1, row 1 raises columns 1 and 2, so the diagonal moves one
    // column per row.
    weave(
        p, 4, 3.25, QPointF(1.5, 1.5), [](int r, int c) { return (c - r + 8) % 4 < 2; }, QColor(170, 30, 40),
        QColor(245, 225, 170));
}

void patternWithTabby(QPainter& p, const QRectF&) {
    // Tabby rows (blue checks) between the pattern's twill rows (red diagonals).
    const qreal cell = 13.0 / 5.0;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const QRectF box(1.5 + column * cell, 1.5 + row * cell, cell, cell);
            const bool tabbyRow = row % 2 == 0;
            // Even rows are tabby, using row / 2 so that successive tabby rows alternate: row 0
            // raises columns 0, 2 and 4, row 2 raises 1 and 3. Odd rows are twill: row 1 raises 0,
            // 1 and 4.
            const bool up = tabbyRow ? (row / 2 + column) % 2 == 0 : (column - row / 2 + 8) % 4 < 2;
            p.fillRect(box,
                       up ? (tabbyRow ? QColor(40, 90, 190) : QColor(170, 30, 40)) : QColor(245, 225, 170));
        }
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

void stepForward(QPainter& p, const QRectF&) { stepArrow(p, true); }
void stepBackward(QPainter& p, const QRectF&) { stepArrow(p, false); }
void directionForward(QPainter& p, const QRectF&) { directionArrows(p, true); }
void directionReversed(QPainter& p, const QRectF&) { directionArrows(p, false); }

void startingPick(QPainter& p, const QRectF&) {
    // Three rows of a lift plan, the middle one (the chosen pick) red, and a pointer to it.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF cell(6.5 + column * 3, 2.5 + row * 4, 3, 4);
            // The middle row is raised whole; the other rows alternate.
            const bool raised = row == 1 || (row + column) % 2 == 0;
            p.fillRect(cell, row == 1 ? QColor(200, 10, 10) : (raised ? QColor(20, 20, 20) : Qt::white));
        }
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 2.5, 9, 12));
    solid(p, closedPath({QPointF(0.5, 5), QPointF(5.5, 8.5), QPointF(0.5, 12)}), QColor(250, 200, 20));
}

void stop(QPainter& p, const QRectF&) {
    QPainterPath octagon;
    for (int i = 0; i < 8; ++i) {
        // Corners every 45°, starting at 22.5°, on a radius of 6.8 around (8, 8), so the edges lie
        // flat at the top, bottom and sides.
        const qreal angle = qDegreesToRadians(22.5 + 45.0 * i);
        const QPointF corner(8 + 6.8 * qCos(angle), 8 + 6.8 * qSin(angle));
        // The first corner starts the path and the rest extend it.
        i == 0 ? octagon.moveTo(corner) : octagon.lineTo(corner);
    }
    octagon.closeSubpath();
    solid(p, octagon, vertical(1, 15, QColor(255, 80, 70), QColor(180, 0, 0)));
    p.fillRect(QRectF(4, 7, 8, 2.2), Qt::white);
}

void start(QPainter& p, const QRectF&) {
    solid(p, closedPath({QPointF(3, 1.5), QPointF(14.5, 8), QPointF(3, 14.5)}),
          vertical(1.5, 14.5, QColor(120, 240, 120), QColor(10, 150, 40)));
}

void helpBubbles(QPainter& p, const QRectF&) {
    QPainterPath bubble;
    bubble.addEllipse(QRectF(0.5, 0.5, 15, 11.5));
    // The bubble's tail is merged into the ellipse, so one outline goes round both.
    bubble = bubble.united(closedPath({QPointF(3, 9), QPointF(2, 15.5), QPointF(8, 11)}));
    solid(p, bubble, QColor(255, 255, 235));
    fillText(p, centredTextPath(QStringLiteral("?"), Typeface::SansBold, 11, 8, 10.5), QColor(20, 60, 200));
}

void minimise(QPainter& p, const QRectF&) {
    QPainterPath window;
    window.addRect(QRectF(1.5, 1.5, 11, 8.5));
    solid(p, window, Qt::white);
    p.fillRect(QRectF(2, 2, 10, 2.5), QColor(30, 70, 170));
    p.fillRect(QRectF(1.5, 12.5, 12.5, 2), QColor(40, 40, 46));
    // A triangle pointing down onto the bar below the window.
    solid(p, closedPath({QPointF(8, 5.5), QPointF(14.5, 5.5), QPointF(11.25, 11)}), QColor(250, 200, 20));
}

void apply(QPainter& p, const QRectF&) {
    const QPainterPath tick = closedPath({{1.5, 8.5}, {4, 6}, {6.5, 8.5}, {12.5, 1.5}, {15, 4}, {6.5, 14}});
    solid(p, tick, vertical(1.5, 14, QColor(110, 230, 110), QColor(10, 140, 40)));
}

void configure(QPainter& p, const QRectF&) {
    QPainterPath gear;
    const int teeth = 8;
    // 32 points, 11.25° apart, four to a tooth. Points 1 and 2 of each four sit on the outer
    // radius, 7.2, and points 0 and 3 on the inner, 5.4, giving eight flat-topped teeth.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal angle = qDegreesToRadians(360.0 * i / (teeth * 4));
        const qreal radius = (i % 4 == 1 || i % 4 == 2) ? 7.2 : 5.4;
        const QPointF point(8 + radius * qCos(angle), 8 + radius * qSin(angle));
        i == 0 ? gear.moveTo(point) : gear.lineTo(point);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(8, 8), 2.2, 2.2);
    // The centre hole is cut out, so the face shows through it.
    solid(p, gear.subtracted(hole), vertical(1, 15, QColor(235, 235, 240), QColor(140, 140, 150)));
}

void cancel(QPainter& p, const QRectF&) {
    QPainterPath cross;
    // One bar is turned 90° about the centre, then both bars are turned 45°, which makes an X.
    const QTransform turn = QTransform().translate(8, 8).rotate(45).translate(-8, -8);
    QPainterPath bar;
    bar.addRect(QRectF(1.5, 6.6, 13, 2.8));
    cross =
        turn.map(bar).united(turn.map(QTransform().translate(8, 8).rotate(90).translate(-8, -8).map(bar)));
    // simplified merges the bars' overlap, so one outline is drawn.
    solid(p, cross.simplified(), vertical(1, 15, QColor(255, 90, 80), QColor(180, 0, 0)));
}

void refresh(QPainter& p, const QRectF&) {
    // Two arrows chasing each other round a circle.
    const QColor green(60, 220, 90);
    for (int half = 0; half < 2; ++half) {
        // The second pass is the first turned 180° about the centre.
        const QTransform turn = QTransform().translate(8, 8).rotate(180.0 * half).translate(-8, -8);
        QPainterPath arc;
        // The arc starts at 200° and sweeps 130° clockwise, ending at 70°.
        arc.arcMoveTo(QRectF(2, 2, 12, 12), 200);
        arc.arcTo(QRectF(2, 2, 12, 12), 200, -130);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 90), 2.4, Qt::SolidLine, Qt::FlatCap));
        // The dark copy, offset by 0.8, is stroked first as a shadow.
        p.drawPath(turn.map(arc).translated(0.8, 0.8));
        p.setPen(QPen(green, 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(turn.map(arc));
        // The arrowhead at the arc's end, turned along with it.
        solid(p, turn.map(closedPath({QPointF(11.2, 4.2), QPointF(15.8, 5.6), QPointF(13.9, 10.2)})), green,
              QColor(10, 80, 30));
    }
}

void diagnostics(QPainter& p, const QRectF&) {
    QPainterPath screen;
    screen.addRoundedRect(QRectF(0.5, 1.5, 15, 12), 2, 2);
    solid(p, screen, QColor(200, 200, 206));
    p.fillRect(QRectF(2, 3, 12, 9), QColor(10, 50, 20));
    QPainterPath pulse;
    pulse.moveTo(2, 8);
    pulse.lineTo(5, 8);
    pulse.lineTo(6.5, 4);
    pulse.lineTo(8.5, 11);
    pulse.lineTo(10, 8);
    pulse.lineTo(14, 8);
    p.setPen(QPen(QColor(80, 255, 110), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pulse);
}

void selfTest(QPainter& p, const QRectF&) {
    // Harnesses raised one after another: four bars climbing, each a step higher.
    for (int i = 0; i < 4; ++i) {
        // Heights 3, 6, 9 and 12, all standing on y = 13.5. Bars are 2.6 wide every 3.4, leaving
        // 0.8 between them; the last one is green.
        const qreal height = 3 + 3 * i;
        QPainterPath bar;
        bar.addRect(QRectF(1.5 + 3.4 * i, 13.5 - height, 2.6, height));
        solid(p, bar, i == 3 ? QBrush(QColor(20, 170, 60)) : QBrush(QColor(40, 90, 190)));
    }
}

} // namespace tissage::assets::icons
