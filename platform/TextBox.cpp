/*
 * Wires a one-line edit box to the program: every text change runs the Change handler through
 * runHandler, and alignment, font and colours go to Qt, with vertical centring added and the font
 * built by makeFont.
 */
#include "platform/TextBox.h"

#include "platform/ControlLook.h"
#include "platform/FontSubstitutes.h"

namespace tissage {

TextBox::TextBox(QWidget* parent) : Control<QLineEdit>(parent) {
    // textChanged is emitted for setText as well as typing, so a text assigned by code also runs
    // Change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) { runHandler(this, Change); });
}

void TextBox::setAlignment(TextAlignment alignment) {
    QLineEdit::setAlignment(horizontalAlignment(alignment) | Qt::AlignVCenter);
}

void TextBox::setFont(const QString& name, double points, bool bold, bool italic) {
    QLineEdit::setFont(makeFont(name, points, bold, italic));
}

void TextBox::setBackColor(Colour colour) { setPaletteColour(*this, QPalette::Base, colour); }

void TextBox::setForeColor(Colour colour) { setPaletteColour(*this, QPalette::Text, colour); }

} // namespace tissage
