// Every picture the windows look up is registered, at the size it is laid out for.
#include "assets/PictureNames.h"
#include "assets/RegisterPictures.h"

#include <gtest/gtest.h>

namespace tissage::assets {
namespace {

// The number a resource is registered under, and the pixel size its windows lay it out at.
struct NumberedSize {
    int number;
    int width;
    int height;
};

TEST(Registry, HoldsEveryResourceAtItsSize) {
    const NumberedSize expected[] = {
        {101, 183, 28},  {102, 183, 28},  {278, 32, 32},   {279, 32, 32},   {280, 31, 34},   {281, 32, 32},
        {775, 30, 30},   {776, 30, 30},   {777, 30, 30},   {778, 30, 30},   {779, 30, 30},   {780, 30, 30},
        {787, 100, 100}, {788, 100, 100}, {789, 100, 100}, {869, 135, 179}, {870, 100, 179}, {871, 148, 179},
    };
    PictureRegistry registry;
    registerPictures(registry);
    for (const NumberedSize& resource : expected) {
        SCOPED_TRACE(resource.number);
        // ASSERT stops the test at a missing number, so resource() is never called for a number
        // the registry lacks.
        ASSERT_TRUE(registry.hasResource(resource.number));
        EXPECT_EQ(registry.resource(resource.number).size(), QSize(resource.width, resource.height));
    }
}

// Names are plain C strings, so the pictures:: name constants and literals can share one table;
// they are converted with fromUtf8 for lookup.
struct NamedSize {
    const char* name;
    int width;
    int height;
};

TEST(Registry, HoldsEveryNamedPictureAtItsSize) {
    const NamedSize expected[] = {
        {"Fond8", 131, 320},
        {"Fond12", 194, 320},
        {"Fond16", 259, 320},
        {"Fond24", 387, 320},
        {"Fond32", 515, 320},
        {"Indicateur8", 130, 16},
        {"Indicateur12", 195, 16},
        {"Indicateur16", 259, 16},
        {"Indicateur24", 387, 16},
        {"Indicateur32", 515, 16},
        {pictures::ImageHautOngletNoir, 2, 29},
        {pictures::ImageBasOngletNoir, 8, 17},
        {pictures::ImageBasDroitOngletNoir, 8, 17},
        {pictures::Main, 32, 32},
        {pictures::MainBackdrop, 807, 638},
        {pictures::MainIcon, 48, 48},
        {pictures::MainPicture3, 71, 95},
        {pictures::ScreenCentre, 45, 36},
        {pictures::MoveBar, 182, 26},
        {pictures::InfoButton, 45, 32},
        {pictures::MakerLogo, 81, 45},
        {pictures::LoomPicture, 84, 75},
        {pictures::FrenchFlag, 32, 20},
        {pictures::EnglishFlag, 32, 20},
        {pictures::BlankCell, 15, 14},
        {pictures::RedCell, 15, 14},
        {pictures::BlackCell, 15, 14},
        {pictures::PencilPointer, 32, 32},
        {pictures::WaitPicture, 547, 186},
        {pictures::BubblePicture, 152, 102},
        {pictures::FrenchBanner, 482, 57},
        {pictures::EnglishBanner, 482, 57},
        {pictures::OkPicture, 42, 44},
        {pictures::AboutPicture, 535, 305},
    };
    // A fresh registry filled only by registerPictures, so every name found here came from that
    // call.
    PictureRegistry registry;
    registerPictures(registry);
    for (const NamedSize& picture : expected) {
        SCOPED_TRACE(picture.name);
        ASSERT_TRUE(registry.hasNamed(QString::fromUtf8(picture.name)));
        EXPECT_EQ(registry.named(QString::fromUtf8(picture.name)).size(),
                  QSize(picture.width, picture.height));
    }
}

// In the blank and red cells, only the outer ring of a 15 x 14 square is black, with a white or
// (168, 0, 0) inside; the black cell is black throughout. pixel() is compared with qRgb, which
// carries full alpha, so these pixels must also be opaque.
TEST(CellPictures, AreTheBlankRedAndBlackSquares) {
    PictureRegistry registry;
    registerPictures(registry);
    const QImage blank = registry.named(pictures::BlankCell);
    const QImage red = registry.named(pictures::RedCell);
    const QImage black = registry.named(pictures::BlackCell);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 15; ++x) {
            // Columns 0 and 14 and rows 0 and 13 are the last pixels on each side of the 15 x 14
            // cell.
            const bool border = x == 0 || y == 0 || x == 14 || y == 13;
            EXPECT_EQ(blank.pixel(x, y), border ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
            EXPECT_EQ(red.pixel(x, y), border ? qRgb(0, 0, 0) : qRgb(168, 0, 0)) << x << "," << y;
            EXPECT_EQ(black.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
        }
}

// The hand may be visible only inside the box of columns 16 to 28 and rows 17 to 30 (13 x 14 = 182
// pixels). For the pencil, its top-left pixel must be opaque and its top-right pixel transparent.
TEST(Pointers, TheHandIsOpaqueOnlyInItsCornerAndThePencilTipIsTheTopLeftPixel) {
    PictureRegistry registry;
    registerPictures(registry);
    const QImage hand = registry.named(pictures::Main);
    ASSERT_TRUE(hand.hasAlphaChannel());
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inBox = x >= 16 && x <= 28 && y >= 17 && y <= 30;
            if (!inBox) {
                EXPECT_EQ(qAlpha(hand.pixel(x, y)), 0) << x << "," << y;
            }
            // This counts over the whole picture, but by the check above only pixels in the box
            // can be opaque.
            opaque += qAlpha(hand.pixel(x, y)) == 255;
        }
    // More than 60 of the box's 182 pixels must be fully opaque, so the hand cannot be nearly
    // empty.
    EXPECT_GT(opaque, 60);
    const QImage pencil = registry.named(pictures::PencilPointer);
    EXPECT_EQ(qAlpha(pencil.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(pencil.pixel(31, 0)), 0);
}

} // namespace
} // namespace tissage::assets
