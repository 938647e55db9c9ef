#pragma once
// Pieces of a control's look that several controls set the same way: the horizontal alignment
// of its text and one colour of its palette.

#include "platform/Colour.h"

#include <QPalette>
#include <QWidget>

namespace tissage {

enum class TextAlignment { Left, Right, Centre };

inline Qt::Alignment horizontalAlignment(TextAlignment alignment) {
    if (alignment == TextAlignment::Right)
        return Qt::AlignRight;
    if (alignment == TextAlignment::Centre)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

inline void setPaletteColour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
    QPalette p = widget.palette();
    p.setColor(role, toQColor(colour));
    widget.setPalette(p);
}

} // namespace tissage
