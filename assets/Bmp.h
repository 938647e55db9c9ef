#pragma once
// 24-bit BMP files written byte by byte, so the button pictures come out the same at
// every build whatever Qt's own image writers do.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tissage::assets {

// Bottom-up rows of blue, green, red, each row padded to four bytes; alpha is dropped.
QByteArray encodeBmp24(const QImage& picture);

// Writes the file whole; false when it cannot be written.
bool writeBmp24(const QImage& picture, const QString& path);

} // namespace tissage::assets
