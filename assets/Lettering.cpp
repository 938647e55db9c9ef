/*
 * Turns words into glyph outlines in the Liberation faces, and small numbers into 5 x 7 pixel
 * digits. letteringFont maps a Typeface to a registered family plus bold and italic flags.
 * textPath and centredTextPath build outlines from that font, and fillText paints them. The digit
 * helpers use only a bit table, never a font.
 */
#include "assets/Lettering.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <array>

namespace tissage::assets {

namespace {

// The face's file, and the family name to ask for if the file cannot be loaded.
struct FaceFile {
    const char* file;
    const char* fallbackFamily;
};

// The order must follow the Typeface enum, because familyOf indexes this array by the enum's
// value.
constexpr std::array<FaceFile, 4> faceFiles{{
    {"LiberationSans-Regular.ttf", "Liberation Sans"},
    {"LiberationSans-Bold.ttf", "Liberation Sans"},
    {"LiberationSans-BoldItalic.ttf", "Liberation Sans"},
    {"LiberationSerif-BoldItalic.ttf", "Liberation Serif"},
}};

// The family name each face file registered under, loaded once per process: the font
// database is the application's, and loading the same file twice would only duplicate it.
QString familyOf(Typeface face) {
    // A function-local static, so the lambda runs once, on the first call, whichever face is asked
    // for.
    static const std::array<QString, 4> families = [] {
        std::array<QString, 4> names;
        for (std::size_t i = 0; i < faceFiles.size(); ++i) {
            const QString path = QStringLiteral("/usr/share/fonts/truetype/liberation/") +
                                 QString::fromLatin1(faceFiles[i].file);
            // addApplicationFont returns -1 on failure; the fallback family name is then requested
            // from the font system as it stands.
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList loaded = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            names[i] = loaded.isEmpty() ? QString::fromLatin1(faceFiles[i].fallbackFamily) : loaded.first();
        }
        return names;
    }();
    return families[static_cast<std::size_t>(face)];
}

// The digit rows, five bits each, leftmost pixel in the highest bit.
constexpr std::array<std::array<unsigned char, 7>, 10> digitRows{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};

} // namespace

QFont letteringFont(Typeface face, qreal pixelSize) {
    QFont font(familyOf(face));
    // The size is rounded to whole pixels: 12.6 becomes 13.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(face == Typeface::SansBold || face == Typeface::SansBoldItalic ||
                 face == Typeface::SerifBoldItalic);
    font.setItalic(face == Typeface::SansBoldItalic || face == Typeface::SerifBoldItalic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // With kerning off, each glyph keeps its own advance whatever letter follows it.
    font.setKerning(false);
    return font;
}

QPainterPath textPath(const QString& text, Typeface face, qreal pixelSize, QPointF baselineStart) {
    QPainterPath path;
    path.addText(baselineStart, letteringFont(face, pixelSize), text);
    return path;
}

QPainterPath centredTextPath(const QString& text, Typeface face, qreal pixelSize, qreal centreX,
                             qreal baselineY) {
    // The path is built at x = 0 and shifted so the centre of its ink, not of its advance, lands
    // on centreX. For example, bounds from 2 to 98 with centreX 241 move it right by 191.
    QPainterPath path = textPath(text, face, pixelSize, QPointF(0, baselineY));
    const QRectF bounds = path.boundingRect();
    path.translate(centreX - bounds.center().x(), 0);
    return path;
}

void fillText(QPainter& painter, const QPainterPath& path, const QColor& colour) {
    painter.fillPath(path, colour);
}

// Example: 12 gives 2 × 5 + 1 = 11. A minus sign counts as a digit here, but drawPixelNumber skips
// it, leaving a blank cell.
int pixelNumberWidth(int number) {
    const int digits = QString::number(number).size();
    return digits * DigitWidth + (digits - 1);
}

void drawPixelNumber(QImage& picture, int number, int x, int y, QRgb colour) {
    const QString text = QString::number(number);
    for (int i = 0; i < text.size(); ++i) {
        const int digit = text[i].digitValue();
        if (digit < 0)
            continue;
        // Each digit starts 6 pixels after the last one: 5 columns plus the gap.
        const int left = x + i * (DigitWidth + 1);
        for (int row = 0; row < DigitHeight; ++row)
            for (int column = 0; column < DigitWidth; ++column)
                if (digitRows[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)] &
                    (0x10 >> column)) {
                    const int px = left + column;
                    const int py = y + row;
                    // Pixels falling outside the picture are dropped silently.
                    if (picture.rect().contains(px, py))
                        picture.setPixel(px, py, colour);
                }
    }
}

} // namespace tissage::assets
