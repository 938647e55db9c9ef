#pragma once
// Letters on the pictures. Words are drawn as glyph outlines of the Liberation fonts,
// loaded from their files and filled by our own painter, so that the result depends on
// neither the system's font choice nor its hinting and antialiasing settings. Small
// harness numbers use a fixed 5 x 7 pixel digit set instead.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace tissage::assets {

enum class Typeface { Sans, SansBold, SansBoldItalic, SerifBoldItalic };

// A font of the given face at a size in pixels, unhinted.
QFont letteringFont(Typeface face, qreal pixelSize);

// The outline of a text with its baseline starting at the given point.
QPainterPath textPath(const QString& text, Typeface face, qreal pixelSize, QPointF baselineStart);

// Same, centred across on centreX.
QPainterPath centredTextPath(const QString& text, Typeface face, qreal pixelSize, qreal centreX,
                             qreal baselineY);

// Fills a path with the painter's current antialiasing setting.
void fillText(QPainter& painter, const QPainterPath& path, const QColor& colour);

// Pixel digits: 5 wide, 7 high, one blank column between digits.
inline constexpr int DigitWidth = 5;
inline constexpr int DigitHeight = 7;
int pixelNumberWidth(int number);
// Sets the pixels of the number's digits in the colour, top-left corner at (x, y).
void drawPixelNumber(QImage& picture, int number, int x, int y, QRgb colour);

} // namespace tissage::assets
