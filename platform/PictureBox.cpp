/*
 * Shows a retained drawing surface as a widget: the widget registers as the surface's observer,
 * takes its place and size from the surface's pixel geometry, and repaints the areas the surface
 * reports as drawn, shifted by the frame margin. When the surface's BorderStyle is non-zero, a
 * two-pixel frame is painted over the edges after the surface.
 */
#include "platform/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace tissage {

PictureBox::PictureBox(QWidget* parent) : SurfacePlaced(screenFor(parent), parent) {
    // Registered before the first placement so that later geometry and drawing changes reach this
    // widget; the destructor unregisters it again.
    surface().setObserver(this);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the widget before paintEvent, since the surface's picture is painted over
    // the area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    placeFromSurface();
}

PictureBox::~PictureBox() { surface().setObserver(nullptr); }

void PictureBox::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    paintSurface(painter, e->region(), contentsRect().topLeft());
    if (surface().BorderStyle() != 0) {
        // A sunken two-pixel frame around the drawing area.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    }
}

// The surface reports pixels of its inner image, and the margin (0 or 2) moves them into widget
// coordinates: a drawn (0, 0, 10 x 10) with a border updates (2, 2, 10 x 10).
void PictureBox::surfaceDrawn(const QRect& pixels) { update(pixels.translated(contentsRect().topLeft())); }

void PictureBox::surfaceGeometryChanged() { placeFromSurface(); }

void PictureBox::surfaceRefreshRequested() { repaintNow(*this); }

void PictureBox::placeFromSurface() {
    // The same two pixels the frame paints; the margins keep contentsRect inside the frame.
    const int border = surface().BorderStyle() == 0 ? 0 : 2;
    setContentsMargins(border, border, border, border);
    QPoint origin;
    if (auto* parent = parentWidget())
        origin = parent->contentsRect().topLeft();
    setGeometry(QRect(origin + QPoint(surface().pixelLeft(), surface().pixelTop()),
                      QSize(surface().pixelWidth(), surface().pixelHeight())));
    update();
}

} // namespace tissage
