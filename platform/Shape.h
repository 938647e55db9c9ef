#pragma once
// A rectangle shape: a border line and an optional fill, drawn over its container. Like the
// shapes it stands for, it takes no mouse input: the container under it gets the events.

#include "platform/Colour.h"
#include "platform/Control.h"

namespace tissage {

class Shape : public Control<QWidget> {
public:
    explicit Shape(QWidget* parent);

    Colour BorderColor() const { return borderColor_; }
    void setBorderColor(Colour colour);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    // 0 no border, 1 solid.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // 0 transparent inside, 1 filled with BackColor.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour colour);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Colour borderColor_ = RGB(0, 0, 0);
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    int backStyle_ = 0;
    Colour backColor_ = RGB(255, 255, 255);
};

} // namespace tissage
