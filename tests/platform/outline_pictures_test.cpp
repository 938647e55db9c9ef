// The outlines of the program's own shaped pictures: the same pixels as the one-row strips they
// are traced from, in no more rectangles than Qt's own region of the same mask.
#include "assets/DialogPictures.h"
#include "assets/WindowPictures.h"
#include "platform/Outline.h"
#include "tests/platform/OneRowStrips.h"

#include <gtest/gtest.h>

#include <QBitmap>

using namespace tissage;

namespace {

class SilentProgress : public OutlineProgress {
public:
    void setRemark(const QString&) override {}
    bool isShowing() const override { return false; }
    void setPercentText(const QString&) override {}
};

// The strips, one rectangle per run of each row, as the outline was once built.
QRegion stripRegion(const QImage& picture) {
    const QVector<QRect> strips = oneRowStrips(picture);
    QRegion region;
    region.setRects(strips.constData(), static_cast<int>(strips.size()));
    return region;
}

// Qt's region of a bitmap of the picture: set (black) wherever the colour is not the key, the
// last column aside.
QRegion qtMaskRegion(const QImage& picture) {
    QImage mask(picture.size(), QImage::Format_MonoLSB);
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    const QRgb key = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            mask.setPixel(x, y, x != picture.width() - 1 && picture.pixel(x, y) != key ? 1 : 0);
    return QRegion(QBitmap::fromImage(mask));
}

TEST(OutlineOfThePictures, SamePixelsInAsFewRectanglesAsQtsOwnRegion) {
    struct Case {
        const char* what;
        QImage picture;
    };
    const Case cases[] = {
        {"main backdrop", assets::drawMainBackdrop()},
        {"wait picture", assets::drawWaitPicture()},
        {"help bubble", assets::drawBubblePicture()},
    };
    for (const Case& c : cases) {
        SilentProgress progress;
        const QRegion region = CreerRegionDepuisImage(c.picture, progress);
        const QRegion strips = stripRegion(c.picture);
        const QRegion qt = qtMaskRegion(c.picture);
        EXPECT_TRUE((region ^ strips).isEmpty()) << c.what;
        EXPECT_TRUE((region ^ qt).isEmpty()) << c.what;
        EXPECT_LE(region.rectCount(), qt.rectCount()) << c.what;
        RecordProperty(c.what, QStringLiteral("%1 rectangles (Qt %2, one-row strips %3)")
                                   .arg(region.rectCount())
                                   .arg(qt.rectCount())
                                   .arg(strips.rectCount())
                                   .toStdString());
    }
}

} // namespace
