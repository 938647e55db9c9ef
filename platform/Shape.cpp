/*
 * Paints a rectangle shape from its own properties; each setter stores its value and schedules a
 * repaint, and a border width below 1 throws error 380.
 */
#include "platform/Shape.h"

#include <QPainter>

namespace tissage {

Shape::Shape(QWidget* parent) : Control<QWidget>(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setBorderColor(Colour colour) {
    borderColor_ = colour;
    update();
}

void Shape::setBorderWidth(int pixels) {
    if (pixels < 1)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    borderWidth_ = pixels;
    update();
}

void Shape::setBorderStyle(int style) {
    // Any non-zero style counts as 1.
    borderStyle_ = style == 0 ? 0 : 1;
    update();
}

void Shape::setBackStyle(int style) {
    backStyle_ = style == 0 ? 0 : 1;
    update();
}

void Shape::setBackColor(Colour colour) {
    backColor_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (backStyle_ == 1)
        painter.fillRect(rect(), toQColor(backColor_));
    if (borderStyle_ == 1) {
        // The border lies inside the shape's rectangle, whatever its width.
        const int w = std::min({borderWidth_, width(), height()});
        const QColor c = toQColor(borderColor_);
        // The four bands overlap at the corners, painted in the same colour.
        painter.fillRect(0, 0, width(), w, c);
        painter.fillRect(0, height() - w, width(), w, c);
        painter.fillRect(0, 0, w, height(), c);
        painter.fillRect(width() - w, 0, w, height(), c);
    }
}

} // namespace tissage
