/*
 * Wraps a QLabel so that text stays plain and CR, LF and CR LF all render as new lines. Each look
 * setter stores its value and reapplies alignment, palette and fill together, while caption, font
 * and wrap changes refit the size when auto-size is on.
 */
#include "platform/Label.h"

#include "platform/FontSubstitutes.h"

#include <QPalette>

namespace tissage {

QString plainLines(const QString& text) {
    QString lines = text;
    // CR LF is replaced first; replacing lone CR first would turn each CR LF into two breaks.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

Label::Label(QWidget* parent) : Control<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    applyLook();
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    setText(plainLines(text));
    if (autoSize_)
        fitText();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    applyLook();
}

void Label::setBackStyle(int style) {
    // Any nonzero style counts as opaque, so 5 is stored as 1.
    backStyle_ = style == 0 ? 0 : 1;
    applyLook();
}

void Label::setBackColor(Colour colour) {
    backColor_ = colour;
    applyLook();
}

void Label::setForeColor(Colour colour) {
    foreColor_ = colour;
    applyLook();
}

void Label::setFont(const QString& name, double points, bool bold, bool italic) {
    QLabel::setFont(makeFont(name, points, bold, italic));
    if (autoSize_)
        fitText();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on)
        fitText();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    QLabel::setWordWrap(on);
    if (autoSize_)
        fitText();
}

void Label::applyLook() {
    QLabel::setAlignment(horizontalAlignment(alignment_) | Qt::AlignTop);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(foreColor_));
    p.setColor(QPalette::Window, toQColor(backColor_));
    setPalette(p);
    setAutoFillBackground(backStyle_ == 1);
}

void Label::fitText() {
    // A sized label grows to the right and down from where it stands.
    const QFontMetrics metrics(font());
    // Width is the widest line's advance and height is one font line per line, so "ab\r\ncdef"
    // takes the width of "cdef" and two line heights; wrapping is not measured.
    const QStringList lines = plainLines(caption_).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    adoptPixelSize(QSize(width, metrics.height() * static_cast<int>(lines.size())));
}

} // namespace tissage
