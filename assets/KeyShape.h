#pragma once
// Shaped windows take their outline from the pixels that differ from the picture's
// top-left colour. These helpers cut a drawn picture to a shape so that the key colour
// is exact outside it and absent inside it, whatever antialiasing did at the edges.

#include <QImage>
#include <QPainterPath>

namespace tissage::assets {

// The pixels whose centre lies inside the path (no antialiasing), as a mask.
QImage shapeMask(const QSize& size, const QPainterPath& shape);

// Pixels outside the mask become the key; inside, a pixel that happens to be the key
// is moved one step off it. With keyLastColumn the rightmost column is keyed whole.
QImage cutToShape(const QImage& content, const QImage& mask, QRgb key, bool keyLastColumn);

// An RGB colour one step away from the key, used for inside pixels that hit it.
QRgb awayFromKey(QRgb key);

} // namespace tissage::assets
