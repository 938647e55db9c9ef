#include "dialogs/MessageLines.h"

#include "platform/Label.h"

namespace tissage {

namespace {

const QString Ellipsis = QStringLiteral("...");

bool isBlank(QChar c) { return c == QLatin1Char(' '); }
bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// The length of the longest start of `text` that fits, at least one character so that
// every line takes something.
qsizetype fittingLength(const QString& text, int lineWidth, const TextWidth& width) {
    qsizetype fits = 1;
    while (fits < text.size() && width(text.left(fits + 1)) <= lineWidth)
        ++fits;
    return fits;
}

// Where a line of `text` ends when its first `fits` characters fit: at the last blank
// (a path then starts its own line whole), else after the last path separator, else
// inside the word.
qsizetype breakPoint(const QString& text, qsizetype fits) {
    for (qsizetype i = fits; i > 0; --i)
        if (isBlank(text[i - 1]) || (i < text.size() && isBlank(text[i])))
            return i;
    for (qsizetype i = fits; i > 0; --i)
        if (isSeparator(text[i - 1]))
            return i;
    return fits;
}

// `line` ending in "..." within the width.
QString endedShort(QString line, int lineWidth, const TextWidth& width) {
    while (!line.isEmpty() && width(line + Ellipsis) > lineWidth)
        line.chop(1);
    return line + Ellipsis;
}

} // namespace

QStringList messageLines(const QString& text, int lineCount, int lineWidth, const TextWidth& width) {
    QStringList lines;
    if (lineCount < 1)
        return lines;
    bool cut = false;
    QStringList paragraphs = plainLines(text).split(QLatin1Char('\n'));
    // A text that ends its last line has nothing more to show.
    while (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    for (qsizetype p = 0; p < paragraphs.size() && !cut; ++p) {
        QString rest = paragraphs[p];
        if (static_cast<int>(lines.size()) == lineCount) {
            cut = true;
            break;
        }
        // The paragraph's own leading blanks stay: "  Error 16 Harnesses only".
        do {
            if (static_cast<int>(lines.size()) == lineCount) {
                cut = true;
                break;
            }
            if (width(rest) <= lineWidth) {
                lines.append(rest);
                break;
            }
            const qsizetype fits = fittingLength(rest, lineWidth, width);
            const qsizetype take = breakPoint(rest, fits);
            QString line = rest.left(take);
            while (line.endsWith(QLatin1Char(' ')) && line.size() > 1)
                line.chop(1);
            lines.append(line);
            rest = rest.mid(take);
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
        } while (!rest.isEmpty());
    }
    if (cut && !lines.isEmpty())
        lines.last() = endedShort(lines.last(), lineWidth, width);
    return lines;
}

} // namespace tissage
