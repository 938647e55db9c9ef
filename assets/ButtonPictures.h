#pragma once
// The 22 icon pictures of the command buttons, written as files "IMGnnn.BMP" into the
// folder "Dessins Boutons" of the application folder. Each is copied whole onto its
// button over the face, so its background is the face's grey; each stays clear of the
// caption and of the lamp at the place its button shows it.

#include <QImage>
#include <QRgb>
#include <QString>
#include <span>

class QPainter;

namespace tissage::assets {

enum class ButtonFace { Light, Dark };

inline constexpr QRgb LightFaceColour = 0xffc0c0c0u; // RGB(192,192,192)
inline constexpr QRgb DarkFaceColour = 0xff858585u;  // RGB(133,133,133)

struct ButtonPicture {
    const char* file; // "IMG487.BMP"
    ButtonFace face;
    int width;
    int height;
    const char* says; // what the icon shows, for the contact sheet
    void (*draw)(QPainter& painter, const QRectF& area);
};

std::span<const ButtonPicture> buttonPictures();

// The picture on its face colour; a null image for an unknown file name.
QImage drawButtonPicture(const ButtonPicture& picture);
QImage drawButtonPicture(const QString& file);

inline constexpr char ButtonFolder[] = "Dessins Boutons";

} // namespace tissage::assets
