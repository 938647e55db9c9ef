#pragma once
// A picture box: a control whose place and size live in its retained drawing surface, so that
// painters (which know only Surface) and layout code see the same twips. The widget shows the
// surface's picture; drawings made while hidden appear when it is shown. Mouse positions are
// reported in the surface's current unit. Takes the keyboard focus like any input control.

#include "platform/Control.h"
#include "platform/Surface.h"

namespace tissage {

class PictureBox : public Control<QWidget>, public SurfaceObserver, public ScreenSource {
public:
    explicit PictureBox(QWidget* parent);
    ~PictureBox() override;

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

    const ScreenMetrics& screenMetrics() const override { return surface_.screen(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    double unitX(double pixels) const override;
    double unitY(double pixels) const override;

private:
    void surfaceDrawn(const QRect& pixels) override;
    void surfaceGeometryChanged() override;
    void surfaceRefreshRequested() override;
    void placeFromSurface();

    Surface surface_;
};

} // namespace tissage
