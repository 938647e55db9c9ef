#pragma once
// A picture box: a control whose place and size live in its retained drawing surface, so that
// painters (which know only Surface) and layout code see the same twips. The widget shows the
// surface's picture; drawings made while hidden appear when it is shown. Mouse positions are
// reported in the surface's current unit. Takes the keyboard focus like any input control.

#include "platform/Control.h"
#include "platform/SurfacePlaced.h"

namespace tissage {

class PictureBox : public SurfacePlaced<Control<QWidget>>, public SurfaceObserver, public ScreenSource {
public:
    explicit PictureBox(QWidget* parent);
    ~PictureBox() override;

    const ScreenMetrics& screenMetrics() const override { return surface().screen(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    double unitX(double pixels) const override { return surfaceUnitX(pixels); }
    double unitY(double pixels) const override { return surfaceUnitY(pixels); }

private:
    void surfaceDrawn(const QRect& pixels) override;
    void surfaceGeometryChanged() override;
    void surfaceRefreshRequested() override;
    void placeFromSurface();
};

} // namespace tissage
