#pragma once
// How a message fills the text lines of the short message window. Each label is one text
// line high and shows only what fits in it, so the text is laid out before it is given to
// them: a carriage return (or CR LF, or LF) starts the next label, and a line too wide for
// its label goes on in the labels below, broken after a blank or a path separator, or
// inside a word that alone is wider than the label. What the labels cannot hold ends the
// last one with "...".

#include <QString>
#include <QStringList>

#include <functional>

namespace tissage {

// The width of a text as a label draws it, in the unit of `lineWidth`.
using TextWidth = std::function<int(const QString&)>;

// At most `lineCount` lines, none wider than `lineWidth`; blanks at a break are dropped.
QStringList messageLines(const QString& text, int lineCount, int lineWidth, const TextWidth& width);

} // namespace tissage
