/*
 * Checks that encodeBmp24 lays a picture out as an uncompressed 24-bit BMP, header fields and rows
 * byte for byte, and that Qt's own BMP reader gets the same pixels back from it.
 */
#include "assets/Bmp.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace tissage::assets {
namespace {

// Reads `size` bytes from `at`, the last byte as the most significant: the four bytes 4E 00 00 00
// give 78.
quint32 littleEndian(const QByteArray& bytes, int at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(Bmp, WritesBottomUpBgrRowsPaddedToFourBytes) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    picture.setPixel(1, 0, qRgb(4, 5, 6));
    picture.setPixel(2, 0, qRgb(7, 8, 9));
    picture.setPixel(0, 1, qRgb(10, 11, 12));
    picture.setPixel(1, 1, qRgb(13, 14, 15));
    picture.setPixel(2, 1, qRgb(16, 17, 18));
    const QByteArray bytes = encodeBmp24(picture);

    // A 54-byte header, then two rows: 3 pixels of 3 bytes make 9, padded up to 12.
    ASSERT_EQ(bytes.size(), 54 + 2 * 12);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // 78 is the 54 header bytes plus the 24 row bytes.
    EXPECT_EQ(littleEndian(bytes, 2, 4), 78u);  // file size
    EXPECT_EQ(littleEndian(bytes, 10, 4), 54u); // pixel offset
    EXPECT_EQ(littleEndian(bytes, 14, 4), 40u); // info header
    EXPECT_EQ(littleEndian(bytes, 18, 4), 3u);
    EXPECT_EQ(littleEndian(bytes, 22, 4), 2u);
    EXPECT_EQ(littleEndian(bytes, 28, 2), 24u); // bits per pixel
    EXPECT_EQ(littleEndian(bytes, 30, 4), 0u);  // uncompressed
    // Rows are stored bottom-up, so the picture's second row comes first, each pixel in blue,
    // green, red order: qRgb(10, 11, 12) is written 0c 0b 0a, then three zero bytes pad the row to
    // 12.
    const QByteArray bottomRow = QByteArray::fromHex("0c0b0a"
                                                     "0f0e0d"
                                                     "121110"
                                                     "000000");
    const QByteArray topRow = QByteArray::fromHex("030201"
                                                  "060504"
                                                  "090807"
                                                  "000000");
    EXPECT_EQ(bytes.mid(54, 12), bottomRow);
    EXPECT_EQ(bytes.mid(66, 12), topRow);
}

TEST(Bmp, ReadsBackAsTheSamePicture) {
    // 17 pixels make 51 bytes a row, padded to 52; the values x*15, y*50 and the product mod 256
    // all stay within a byte.
    QImage picture(17, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 17; ++x)
            picture.setPixel(x, y, qRgb(x * 15, y * 50, (x * y) % 256));
    // Brought back to the source's format, so that the comparison sees the pixels alone.
    const QImage back = QImage::fromData(encodeBmp24(picture), "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, picture);
}

} // namespace
} // namespace tissage::assets
