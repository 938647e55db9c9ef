/*
 * Stores a picture and a stretch flag, fits the control to an unstretched picture, and paints from
 * that state on each repaint request.
 */
#include "platform/ImageControl.h"

#include <QPainter>

namespace tissage {

ImageControl::ImageControl(QWidget* parent) : Control<QWidget>(parent) { setFocusPolicy(Qt::NoFocus); }

void ImageControl::setPicture(const QImage& picture) {
    picture_ = picture;
    // A null picture or stretch mode leaves the control's size unchanged.
    if (!stretch_ && !picture_.isNull())
        adoptPixelSize(picture_.size());
    update();
}

void ImageControl::setStretch(bool on) {
    stretch_ = on;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), picture_);
    else
        painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace tissage
