/*
 * Holds a table that gives each button picture's file name a face shade, a size, a description and
 * its icon drawing. The first drawButtonPicture fills an RGB32 picture of that size with the face
 * colour and runs the drawing over it, antialiased. The other looks the file name up in the table
 * and draws the entry it finds.
 */
#include "assets/ButtonPictures.h"

#include "assets/ButtonIcons.h"

#include <QPainter>
#include <array>

namespace tissage::assets {

namespace {

using ButtonFace::Dark;
using ButtonFace::Light;

// The save icon is narrower: its button's French caption starts close to it. Each
// direction pair shares one size, since one icon is painted over the other.
constexpr std::array<ButtonPicture, 22> table{{
    {"IMG487.BMP", Light, 16, 16, "quit: power switch", icons::quit},
    {"IMG571.BMP", Dark, 16, 16, "open: folder", icons::open},
    {"IMG002.BMP", Dark, 12, 16, "save: diskette", icons::save},
    {"IMG563.BMP", Dark, 16, 16, "resume: page and play", icons::resume},
    {"IMG564.BMP", Light, 16, 16, "tabby: plain weave", icons::tabby},
    {"IMG460.BMP", Light, 16, 16, "pattern: twill", icons::pattern},
    {"IMG051.BMP", Light, 16, 16, "step forward", icons::stepForward},
    {"IMG052.BMP", Light, 16, 16, "step backward", icons::stepBackward},
    {"IMG567.BMP", Light, 16, 16, "direction: forward", icons::directionForward},
    {"IMG568.BMP", Light, 16, 16, "direction: reversed", icons::directionReversed},
    {"IMG569.BMP", Light, 16, 16, "starting pick", icons::startingPick},
    {"IMG566.BMP", Light, 16, 16, "stop", icons::stop},
    {"IMG565.BMP", Light, 16, 16, "start", icons::start},
    {"IMG578.BMP", Dark, 16, 16, "help bubbles", icons::helpBubbles},
    {"IMG579.BMP", Dark, 16, 16, "minimise", icons::minimise},
    {"IMG547.BMP", Light, 16, 16, "apply: tick", icons::apply},
    {"IMG572.BMP", Dark, 16, 16, "configure: gear", icons::configure},
    {"IMG545.BMP", Light, 16, 16, "cancel: cross", icons::cancel},
    {"IMG573.BMP", Dark, 16, 16, "refresh", icons::refresh},
    {"IMG575.BMP", Light, 16, 16, "tabby + pattern", icons::patternWithTabby},
    {"IMG576.BMP", Dark, 16, 16, "diagnostics: scope", icons::diagnostics},
    {"IMG577.BMP", Light, 16, 16, "self-test: harnesses in turn", icons::selfTest},
}};

} // namespace

// A view of the static table, valid for the whole run.
std::span<const ButtonPicture> buttonPictures() { return table; }

QImage drawButtonPicture(const ButtonPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // The face shade picks the background, and each icon draws over that grey.
    image.fill(picture.face == Dark ? DarkFaceColour : LightFaceColour);
    QPainter painter(&image);
    // The icons use half-pixel coordinates, which need antialiasing to come out smooth.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The area given is the whole picture, though the icons use fixed coordinates.
    picture.draw(painter, QRectF(0, 0, picture.width, picture.height));
    return image;
}

QImage drawButtonPicture(const QString& file) {
    // A linear search ignoring case, so "img487.bmp" finds the first entry; the first match wins.
    for (const ButtonPicture& picture : table)
        if (file.compare(QLatin1String(picture.file), Qt::CaseInsensitive) == 0)
            return drawButtonPicture(picture);
    // A name found nowhere in the table gives a null QImage.
    return {};
}

} // namespace tissage::assets
