#include "platform/TextBox.h"

#include "platform/FontSubstitutes.h"

namespace tissage {

TextBox::TextBox(QWidget* parent) : Control<QLineEdit>(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) { runHandler(this, Change); });
}

void TextBox::setAlignment(TextAlignment alignment) {
    Qt::Alignment a = Qt::AlignLeft;
    if (alignment == TextAlignment::Right)
        a = Qt::AlignRight;
    else if (alignment == TextAlignment::Centre)
        a = Qt::AlignHCenter;
    QLineEdit::setAlignment(a | Qt::AlignVCenter);
}

void TextBox::setFont(const QString& name, double points, bool bold, bool italic) {
    QLineEdit::setFont(makeFont(name, points, bold, italic));
}

void TextBox::setBackColor(Colour colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(colour));
    setPalette(p);
}

void TextBox::setForeColor(Colour colour) {
    QPalette p = palette();
    p.setColor(QPalette::Text, toQColor(colour));
    setPalette(p);
}

} // namespace tissage
