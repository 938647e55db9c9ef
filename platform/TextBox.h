#pragma once
// A one-line text box. Change runs whenever its text changes.

#include "platform/Colour.h"
#include "platform/Control.h"
#include "platform/Label.h"

#include <QLineEdit>

namespace tissage {

class TextBox : public Control<QLineEdit> {
public:
    explicit TextBox(QWidget* parent);

    QString Text() const { return text(); }
    void setText(const QString& text) { QLineEdit::setText(text); }
    void setAlignment(TextAlignment alignment);
    void setFont(const QString& name, double points, bool bold, bool italic = false);
    void setBackColor(Colour colour);
    void setForeColor(Colour colour);
    // 0 none: plain, without a frame.
    void setBorderStyle(int style) { setFrame(style != 0); }

    std::function<void()> Change;
};

} // namespace tissage
