#pragma once
// A label: plain text only (paths and error texts come from outside and must show as they
// are, never as markup), top-aligned and word-wrapped inside its rectangle. A carriage return
// and line feed start a new line. Transparent or opaque background, text colour, font.

#include "platform/Colour.h"
#include "platform/Control.h"
#include "platform/ControlLook.h"

#include <QLabel>

namespace tissage {

class Label : public Control<QLabel> {
public:
    explicit Label(QWidget* parent);

    // The text as it was given (CR LF kept).
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& text);

    TextAlignment Alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);

    // 0 transparent: the container shows through; 1 opaque in BackColor.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour colour);
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour colour);

    void setFont(const QString& name, double points, bool bold, bool italic = false);

    // On: the label keeps its left edge and top and takes the size of its text.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

private:
    void applyLook();
    void fitText();

    QString caption_;
    TextAlignment alignment_ = TextAlignment::Left;
    int backStyle_ = 1;
    Colour backColor_ = RGB(212, 208, 200);
    Colour foreColor_ = RGB(0, 0, 0);
    bool autoSize_ = false;
    bool wordWrap_ = true;
};

// CR LF and lone CR become line breaks.
QString plainLines(const QString& text);

} // namespace tissage
