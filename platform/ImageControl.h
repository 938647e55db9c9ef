#pragma once
// An image control: shows a picture at its natural size from its top-left corner (the control
// takes the picture's size when the picture is set, and cuts it when made smaller later), or
// stretched over the whole control. Gets its own clicks; never takes the focus.

#include "platform/Control.h"

#include <QImage>

namespace tissage {

class ImageControl : public Control<QWidget> {
public:
    explicit ImageControl(QWidget* parent);

    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);

    bool Stretch() const { return stretch_; }
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage picture_;
    bool stretch_ = false;
};

} // namespace tissage
