#include "assets/SkinTiles.h"

#include <array>
#include <cmath>

namespace tissage::assets {

namespace {

// Grey by depth into the rim, from the outer edge: a light edge, a groove about seven
// pixels in, then a soft shade into the face. The top groove is the darker.
constexpr std::array<int, 14> topRim{236, 222, 205, 178, 120, 60, 28, 16, 40, 90, 130, 158, 175, 184};
constexpr std::array<int, 14> sideRim{236, 222, 205, 180, 140, 95, 62, 49, 70, 105, 140, 163, 178, 185};
constexpr int CornerRadius = 10;
constexpr int BarGrey = 140;
constexpr int BarLight = 222;
constexpr int BarBottom = 48;

QRgb grey(int g) { return qRgb(g, g, g); }

int rimGrey(const std::array<int, 14>& rim, double depth) {
    if (depth < 0)
        return OutsideGrey;
    const auto index = static_cast<std::size_t>(depth);
    return index < rim.size() ? rim[index] : FaceGrey;
}

// The top-left rounding: above the diagonal the top rim, below it the side rim; inside
// the corner square the depth is measured from the rounded edge.
int cornerGrey(int x, int y) {
    double depthTop = y;
    double depthSide = x;
    if (x < CornerRadius && y < CornerRadius) {
        const double dx = CornerRadius - (x + 0.5);
        const double dy = CornerRadius - (y + 0.5);
        const double depth = std::floor(CornerRadius - std::sqrt(dx * dx + dy * dy));
        depthTop = depthSide = depth;
    }
    return y <= x ? rimGrey(topRim, depthTop) : rimGrey(sideRim, depthSide);
}

QImage tile(int width, int height) { return QImage(width, height, QImage::Format_RGB32); }

// The bottom band: the rim (left corner only) down to the light line, the bar below it
// with a dark bottom line, rounded at its lower-left corner.
int bandGrey(int x, int y, bool corner) {
    if (y == BandLightRow)
        return corner && x < 2 ? sideRim[static_cast<std::size_t>(x)] : BarLight;
    if (y < BandLightRow)
        return corner ? rimGrey(sideRim, x) : FaceGrey;
    const int fromBottom = BandSize - 1 - y;
    if (corner && x < CornerRadius && fromBottom < CornerRadius) {
        const double dx = CornerRadius - (x + 0.5);
        const double dy = CornerRadius - (fromBottom + 0.5);
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance > CornerRadius)
            return OutsideGrey;
        if (distance > CornerRadius - 1.5)
            return BarBottom;
    }
    if (fromBottom == 0)
        return BarBottom;
    if (corner && x == 0)
        return BarBottom;
    return BarGrey;
}

QImage drawBand(bool corner) {
    QImage picture = tile(BandSize, BandSize);
    for (int y = 0; y < BandSize; ++y)
        for (int x = 0; x < BandSize; ++x)
            picture.setPixel(x, y, grey(bandGrey(x, y, corner)));
    return picture;
}

} // namespace

QImage drawFrameTopLeft() {
    QImage picture = tile(TileSize, TileSize);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            picture.setPixel(x, y, grey(cornerGrey(x, y)));
    return picture;
}

QImage drawFrameTop() {
    QImage picture = tile(TileSize, TileSize);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            picture.setPixel(x, y, grey(rimGrey(topRim, y)));
    return picture;
}

QImage drawFrameTopRight() { return drawFrameTopLeft().mirrored(true, false); }

QImage drawFrameLeft() {
    QImage picture = tile(TileSize, TileSize);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            picture.setPixel(x, y, grey(rimGrey(sideRim, x)));
    return picture;
}

QImage drawFrameFace() {
    QImage picture = tile(TileSize, TileSize);
    picture.fill(grey(FaceGrey));
    return picture;
}

QImage drawFrameRight() { return drawFrameLeft().mirrored(true, false); }
QImage drawFrameBottomLeft() { return drawBand(true); }
QImage drawFrameBottom() { return drawBand(false); }
QImage drawFrameBottomRight() { return drawFrameBottomLeft().mirrored(true, false); }

} // namespace tissage::assets
