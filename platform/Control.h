#pragma once
// The common part of every control: a place in twips that reads back as it was set, Tag,
// the mouse pointer, and the click, mouse and key events handed to the handlers the window
// connects. A control keeps its own clicks: they never reach the window under it. Moves are
// reported with no button held too.

#include "platform/ControlSupport.h"
#include "platform/InputCodes.h"
#include "platform/Placement.h"
#include "platform/PlatformError.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cmath>
#include <functional>

namespace tissage {

// Button (1 left, 2 right, 4 middle), shift mask, X and Y in the control's unit.
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
// Key code and shift mask; setting the code to 0 swallows the key.
using KeyHandler = std::function<void(int& keyCode, int shift)>;

template <class Base> class Control : public Base, public Placement {
public:
    explicit Control(QWidget* parent) : Base(parent) { this->setMouseTracking(true); }

    double Left() const override { return left_; }
    double Top() const override { return top_; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    void setLeft(double twips) override {
        left_ = checkedTwips(twips, false);
        applyGeometry();
    }
    void setTop(double twips) override {
        top_ = checkedTwips(twips, false);
        applyGeometry();
    }
    void setWidth(double twips) override {
        width_ = checkedTwips(twips, true);
        applyGeometry();
    }
    void setHeight(double twips) override {
        height_ = checkedTwips(twips, true);
        applyGeometry();
    }
    void move(double left, double top, double width, double height) {
        left_ = checkedTwips(left, false);
        top_ = checkedTwips(top, false);
        width_ = checkedTwips(width, true);
        height_ = checkedTwips(height, true);
        applyGeometry();
    }

    // The control's own visibility, whatever its container's.
    bool Visible() const { return !this->isHidden(); }

    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    int MousePointer() const { return pointer_; }
    void setMousePointer(int pointer) {
        pointer_ = pointer;
        applyPointer(*this, pointer_, icon_, hotSpot_);
    }
    void setMouseIcon(const QPixmap& icon, QPoint hotSpot = {}) {
        icon_ = icon;
        hotSpot_ = hotSpot;
        applyPointer(*this, pointer_, icon_, hotSpot_);
    }

    // Repainted at once, on the screen also inside a long handler.
    void Refresh() { repaintNow(*this); }

    std::function<void()> Click;
    MouseHandler MouseDown;
    MouseHandler MouseUp;
    MouseHandler MouseMove;
    KeyHandler KeyDown;

protected:
    const ScreenMetrics& screen() const { return screenFor(this); }

    // Mouse positions in the control's unit: twips unless the control says otherwise.
    virtual double unitX(double pixels) const { return pixels * screen().TwipsPerPixelX(); }
    virtual double unitY(double pixels) const { return pixels * screen().TwipsPerPixelY(); }
    // Check boxes and lists click when their value changes, not on every release.
    virtual bool clicksOnRelease() const { return true; }

    void applyGeometry() {
        const auto& s = screen();
        QPoint origin;
        if (auto* parent = this->parentWidget())
            origin = parent->contentsRect().topLeft();
        this->setGeometry(origin.x() + pixelOfPosition(left_, s.TwipsPerPixelX()),
                          origin.y() + pixelOfPosition(top_, s.TwipsPerPixelY()),
                          pixelsOfSize(width_, s.TwipsPerPixelX()),
                          pixelsOfSize(height_, s.TwipsPerPixelY()));
    }

    // After the control sized itself (a label fitting its text): twips follow the pixels.
    void adoptPixelSize(QSize size) {
        const auto& s = screen();
        width_ = size.width() * static_cast<double>(s.TwipsPerPixelX());
        height_ = size.height() * static_cast<double>(s.TwipsPerPixelY());
        applyGeometry();
    }

    void mousePressEvent(QMouseEvent* e) override {
        Base::mousePressEvent(e);
        e->accept();
        if (e->button() == Qt::LeftButton)
            pressedLeft_ = true;
        reportMouse(MouseDown, mouseButtonOf(e->button()), e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        Base::mouseReleaseEvent(e);
        e->accept();
        const bool click =
            e->button() == Qt::LeftButton && pressedLeft_ && this->rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton)
            pressedLeft_ = false;
        reportMouse(MouseUp, mouseButtonOf(e->button()), e);
        if (click && clicksOnRelease())
            runHandler(this, Click);
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        Base::mouseMoveEvent(e);
        e->accept();
        reportMouse(MouseMove, mouseButtonsOf(e->buttons()), e);
    }

    void keyPressEvent(QKeyEvent* e) override {
        const int original = keyCodeOf(e->key(), e->modifiers());
        int code = original;
        const int shift = shiftMaskOf(e->modifiers());
        if (auto* previewer = keyPreviewerFor(this); previewer && code != 0)
            runHandler(this, [&] { previewer->previewKey(code, shift); });
        if (code != 0 && KeyDown)
            runHandler(this, [&] { KeyDown(code, shift); });
        // A key with no code of its own ("é") still types; only a handler's 0 swallows one.
        if (code != 0 || original == 0)
            Base::keyPressEvent(e);
        // The key belonged to this control: the window under it does not see it again.
        e->accept();
    }

private:
    void reportMouse(const MouseHandler& handler, int button, QMouseEvent* e) {
        if (!handler)
            return;
        const int shift = shiftMaskOf(e->modifiers());
        const double x = unitX(e->position().x()), y = unitY(e->position().y());
        runHandler(this, [&] { handler(button, shift, x, y); });
    }

    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    QString tag_;
    int pointer_ = PointerDefault;
    QPixmap icon_;
    QPoint hotSpot_;
    bool pressedLeft_ = false;
};

} // namespace tissage
