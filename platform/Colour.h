#pragma once
// Colours as the program stores them: one 32-bit value, red in the low byte, then green,
// then blue (0x00BBGGRR), the value a colour literal "&H00BBGGRR&" reads as.

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace tissage {

using Colour = std::uint32_t;

constexpr Colour RGB(int red, int green, int blue) {
    return static_cast<Colour>(red & 0xFF) | (static_cast<Colour>(green & 0xFF) << 8) |
           (static_cast<Colour>(blue & 0xFF) << 16);
}

constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// Opaque Qt pixel value of a colour, and back (alpha ignored).
constexpr QRgb toQRgb(Colour c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
constexpr Colour fromQRgb(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }
inline QColor toQColor(Colour c) { return QColor::fromRgb(toQRgb(c)); }

} // namespace tissage
