#pragma once
// Helpers of the skin tests: surfaces of a given size, solid-colour pictures that show order
// and overlap, and an observer that records every drawing the surface reports.

#include "platform/Colour.h"
#include "platform/PictureRegistry.h"
#include "platform/Surface.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace tissage::test {

constexpr Colour grey(int g) { return RGB(g, g, g); }

inline QImage solid(int width, int height, Colour colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(toQRgb(colour));
    return picture;
}

// A surface of the given outer size in twips, in twips, on the standard screen.
inline void sizeTwips(Surface& surface, double width, double height) {
    surface.setWidth(width);
    surface.setHeight(height);
}

// Every drawing the surface reports, with the colour of its top-left pixel at that moment:
// with solid-colour pictures this tells which picture went where, in order.
class DrawRecorder : public SurfaceObserver {
public:
    explicit DrawRecorder(Surface& surface) : surface_(surface) { surface_.setObserver(this); }
    ~DrawRecorder() override { surface_.setObserver(nullptr); }

    struct Drawn {
        QRect pixels;
        Colour topLeft;
    };
    std::vector<Drawn> drawn;
    int refreshes = 0;

    void surfaceDrawn(const QRect& pixels) override {
        drawn.push_back({pixels, surface_.Pixel(pixels.left(), pixels.top())});
    }
    void surfaceGeometryChanged() override {}
    void surfaceRefreshRequested() override { ++refreshes; }

    // Top-left corners of the drawings whose top-left pixel is the given colour.
    std::vector<QPoint> placesOf(Colour colour) const {
        std::vector<QPoint> places;
        for (const Drawn& d : drawn)
            if (d.topLeft == colour)
                places.push_back(d.pixels.topLeft());
        return places;
    }

private:
    Surface& surface_;
};

// Pixels that differ between two pictures of the same size.
inline int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
    return count;
}

} // namespace tissage::test
