#pragma once
// What a widget whose place and size live in its retained drawing surface adds to its base:
// the surface, the Placement geometry read and written through it (so that painters, which
// know only Surface, and layout code see the same twips), and mouse positions converted into
// the surface's current unit. Shared by windows and picture boxes.

#include "platform/Surface.h"

#include <QPainter>
#include <QRegion>

#include <utility>

namespace tissage {

template <class Base> class SurfacePlaced : public Base {
public:
    // The base is built from the remaining arguments first, the surface after it.
    template <class... BaseArgs>
    explicit SurfacePlaced(const ScreenMetrics& screen, BaseArgs&&... args)
        : Base(std::forward<BaseArgs>(args)...), surface_(screen) {}

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    double Left() const override { return surface_.Left(); }
    double Top() const override { return surface_.Top(); }
    double Width() const override { return surface_.Width(); }
    double Height() const override { return surface_.Height(); }
    void setLeft(double twips) override { surface_.setLeft(twips); }
    void setTop(double twips) override { surface_.setTop(twips); }
    void setWidth(double twips) override { surface_.setWidth(twips); }
    void setHeight(double twips) override { surface_.setHeight(twips); }
    void move(double left, double top, double width, double height) {
        surface_.move(left, top, width, height);
    }

protected:
    // Paints the background colour, then the retained picture with its top-left corner at
    // `origin`, over the region to repaint. Rectangle by rectangle: in a window shaped to its
    // picture the region is a union of rectangles, and through a clip of many rectangles Qt
    // draws the picture run of pixels by run, handing the runs to a pool of threads that a busy
    // machine keeps the first paint waiting for; inside one rectangle it copies the lines.
    void paintSurface(QPainter& painter, const QRegion& region, QPoint origin) const {
        const QColor background = toQColor(surface_.BackColor());
        for (const QRect& r : region) {
            painter.setClipRect(r);
            painter.fillRect(r, background);
            painter.drawImage(origin, surface_.image());
        }
        painter.setClipping(false);
    }

    // A mouse position in pixels, in the surface's current unit.
    double surfaceUnitX(double pixels) const {
        return surface_.ScaleMode() == ScalePixels ? pixels : pixels * surface_.screen().TwipsPerPixelX();
    }
    double surfaceUnitY(double pixels) const {
        return surface_.ScaleMode() == ScalePixels ? pixels : pixels * surface_.screen().TwipsPerPixelY();
    }

private:
    Surface surface_;
};

} // namespace tissage
