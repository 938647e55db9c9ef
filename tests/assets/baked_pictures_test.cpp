// The pictures the build bakes into the program are the drawings, byte for byte, and a block
// that is not what the baker wrote puts nothing into the registry.
#include "assets/BakedPictureData.h"
#include "assets/BakedPictures.h"
#include "assets/RegisterPictures.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cstring>

namespace tissage::assets {
namespace {

// A drawing with a nonzero number is looked up as a numbered resource; one with number 0 is looked
// up by its name.
QImage registered(const PictureRegistry& registry, const RegisteredDrawing& drawing) {
    return drawing.number != 0 ? registry.resource(drawing.number) : registry.named(drawing.name);
}

// Gives each failure message the same key the lookup used.
std::string keyOf(const RegisteredDrawing& drawing) {
    return drawing.number != 0 ? "resource " + std::to_string(drawing.number) : drawing.name.toStdString();
}

// Same format, size, line length, colour table and bytes.
void expectSameBytes(const QImage& actual, const QImage& expected, const std::string& what) {
    // Format, size and line length are asserted before the memcmp, so both images hold the same
    // byte count and the comparison cannot read past the end of `actual`.
    ASSERT_EQ(actual.format(), expected.format()) << what;
    ASSERT_EQ(actual.size(), expected.size()) << what;
    ASSERT_EQ(actual.bytesPerLine(), expected.bytesPerLine()) << what;
    EXPECT_EQ(actual.colorTable(), expected.colorTable()) << what;
    EXPECT_EQ(
        std::memcmp(actual.constBits(), expected.constBits(), static_cast<size_t>(expected.sizeInBytes())), 0)
        << what;
}

// True only when the picture's bytes fall wholly inside the block, which shows the registry reads
// the block's memory rather than holding its own copy of the pixels.
bool lies(const QImage& picture, QByteArrayView block) {
    const auto* bits = reinterpret_cast<const char*>(picture.constBits());
    return bits >= block.data() && bits + picture.sizeInBytes() <= block.data() + block.size();
}

TEST(BakedPictures, TheProgramsBlockHoldsEveryPictureAsItIsDrawnNow) {
    PictureRegistry registry;
    ASSERT_TRUE(registerBakedPictures(registry, bakedPictureData()));
    for (const RegisteredDrawing& drawing : registeredDrawings()) {
        const QImage baked = registered(registry, drawing);
        ASSERT_FALSE(baked.isNull()) << keyOf(drawing);
        expectSameBytes(baked, drawing.draw(), keyOf(drawing));
        EXPECT_TRUE(lies(baked, bakedPictureData())) << keyOf(drawing) << ": copied out of the block";
    }
}

// Premultiplied alpha with a half-transparent stripe, an indexed picture with a three-colour
// table, a 13-pixel MonoLSB whose rows end partway through a byte, a picture registered by number
// only, and a null picture.
TEST(BakedPictures, FormatsColourTablesAndOddWidthsComeBackWhole) {
    QImage argb(7, 3, QImage::Format_ARGB32_Premultiplied);
    argb.fill(Qt::transparent);
    QPainter(&argb).fillRect(1, 1, 4, 1, QColor(10, 200, 30, 128));
    QImage indexed(5, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.fill(2);
    indexed.setPixel(3, 1, 1);
    QImage mono(13, 2, QImage::Format_MonoLSB);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    mono.setPixel(12, 1, 1);
    QImage rgb(3, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(1, 2, 3));
    const std::vector<RegisteredDrawing> drawings = {
        {0, QStringLiteral("argb"), [=] { return argb; }},
        {0, QStringLiteral("indexed"), [=] { return indexed; }},
        {0, QStringLiteral("mono"), [=] { return mono; }},
        {775, QString(), [=] { return rgb; }},
        {0, QStringLiteral("null"), [] { return QImage(); }},
    };
    const QByteArray block = bakePictures(drawings);
    PictureRegistry registry;
    ASSERT_TRUE(registerBakedPictures(registry, block));
    for (const RegisteredDrawing& drawing : drawings) {
        // The null drawing is still registered under its name, as a null picture.
        if (drawing.name == QStringLiteral("null")) {
            EXPECT_TRUE(registry.hasNamed(drawing.name));
            EXPECT_TRUE(registry.named(drawing.name).isNull());
            continue;
        }
        expectSameBytes(registered(registry, drawing), drawing.draw(), keyOf(drawing));
    }
    EXPECT_EQ(registry.resource(775).pixel(2, 1), qRgb(1, 2, 3));
    // Pixel (3, 1) holds index 1, which the colour table turns into red.
    EXPECT_EQ(registry.named(QStringLiteral("indexed")).pixel(3, 1), qRgb(255, 0, 0));
}

TEST(BakedPictures, ABlockTheBakerDidNotWriteRegistersNothing) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray good = bakePictures({{0, QStringLiteral("Fond24"), [=] { return picture; }}});
    QByteArray otherMagic = good;
    otherMagic[7] = '2';
    QByteArray longIndex = good;
    longIndex[8] = static_cast<char>(0xff); // the index's length runs past the block
    QByteArray badFormat = good;
    // The format follows the count, the number and the name in the index: make it no format.
    const qsizetype format = 16 + 4 + 4 + 4 + 6 * 2;
    std::memset(badFormat.data() + format, 0x7f, 4);

    struct Case {
        const char* what;
        QByteArray block;
    };
    // Each case is the good block cut short or with bytes altered.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(16)},
        {"another magic", otherMagic},
        {"index longer than the block", longIndex},
        {"pixels cut short", good.left(good.size() - 1)},
        {"no such format", badFormat},
    };
    for (const Case& c : cases) {
        PictureRegistry registry;
        // Each bad block must fail as a whole: not even the picture read before the fault may
        // reach the registry.
        EXPECT_FALSE(registerBakedPictures(registry, c.block)) << c.what;
        EXPECT_FALSE(registry.hasNamed(QStringLiteral("Fond24"))) << c.what;
    }
    // The unaltered block still registers, down to its last pixel (39, 29), so the failures above
    // come from the alterations alone.
    PictureRegistry registry;
    EXPECT_TRUE(registerBakedPictures(registry, good));
    EXPECT_EQ(registry.named(QStringLiteral("Fond24")).pixel(39, 29), qRgb(255, 0, 0));
}

} // namespace
} // namespace tissage::assets
