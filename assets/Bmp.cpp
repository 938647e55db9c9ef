/*
 * Writes pictures as 24-bit BMP bytes. encodeBmp24 converts the picture to RGB32 and writes the
 * 14-byte file header and the 40-byte info header field by field through putLittleEndian. It then
 * writes the rows from bottom to top, each padded. writeBmp24 passes those bytes to a QSaveFile,
 * so the target is replaced only when commit succeeds.
 */
#include "assets/Bmp.h"

#include <QFile>
#include <QSaveFile>

namespace tissage::assets {

namespace {

// Appends the lowest size bytes of value, low byte first: 0x0102 with size 2 gives 0x02, then
// 0x01.
void putLittleEndian(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

QByteArray encodeBmp24(const QImage& picture) {
    // After conversion every pixel is one QRgb, which is what the row loop reads.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Rows round up to four bytes: width 10 gives 30 bytes, padded to 32; width 16 gives 48,
    // unchanged.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const quint32 pixelBytes = static_cast<quint32>(rowBytes) * static_cast<quint32>(height);
    const quint32 headerBytes = 14 + 40;

    QByteArray bytes;
    bytes.reserve(static_cast<int>(headerBytes + pixelBytes));
    bytes.append("BM");
    putLittleEndian(bytes, headerBytes + pixelBytes, 4);
    putLittleEndian(bytes, 0, 4); // reserved
    putLittleEndian(bytes, headerBytes, 4);
    putLittleEndian(bytes, 40, 4); // info header size
    putLittleEndian(bytes, static_cast<quint32>(width), 4);
    putLittleEndian(bytes, static_cast<quint32>(height), 4); // positive: bottom-up rows
    putLittleEndian(bytes, 1, 2);                            // planes
    putLittleEndian(bytes, 24, 2);                           // bits per pixel
    putLittleEndian(bytes, 0, 4);                            // no compression
    putLittleEndian(bytes, pixelBytes, 4);
    putLittleEndian(bytes, 2835, 4); // 72 dots per inch, both ways
    putLittleEndian(bytes, 2835, 4);
    putLittleEndian(bytes, 0, 4); // no palette
    putLittleEndian(bytes, 0, 4);

    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            bytes.append(static_cast<char>(qBlue(line[x])));
            bytes.append(static_cast<char>(qGreen(line[x])));
            bytes.append(static_cast<char>(qRed(line[x])));
        }
        // Zero bytes fill each row out to rowBytes.
        for (int pad = width * 3; pad < rowBytes; ++pad)
            bytes.append('\0');
    }
    return bytes;
}

bool writeBmp24(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encodeBmp24(picture));
    // When commit fails, an existing file at the path is left as it was.
    return file.commit();
}

} // namespace tissage::assets
