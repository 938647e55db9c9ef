#pragma once
// The main window's own pictures.

#include <QImage>
#include <QPainterPath>
#include <QPoint>

namespace tissage::assets {

inline constexpr int BackdropWidth = 807;
inline constexpr int BackdropHeight = 638;
inline constexpr QRgb BackdropFace = 0xffc0c0c0u; // the window's background grey

// Where the pictures that stand on the backdrop lie in it, in pixels (their design places in
// twips divided by 15). Each is drawn on the piece of the backdrop under it.
inline constexpr QPoint Picture3Place{16, 50};       // the spool, 240, 750 twips
inline constexpr QPoint InfoButtonPlace{591, 3};     // 8865, 45 twips
inline constexpr QPoint LoomPicturePlace{23, 247};   // 345, 3705 twips
inline constexpr QPoint ScreenCentrePlace{727, 120}; // 10905, 1800 twips, shown after a drag

// The backdrop's outline: a rounded rectangle one column short of the picture, since the
// outline tracer leaves the last column out whatever it holds.
QPainterPath backdropShape();
QImage drawMainBackdrop(); // 807 x 638, key blue outside the outline

QImage drawMainIcon();      // 48 x 48 with alpha
QImage drawPicture3();      // 71 x 95
QImage drawScreenCentre();  // 45 x 36
QImage drawMoveBarAtRest(); // 183 x 28, resource 101
QImage drawMoveBarLit();    // 183 x 28, resource 102
QImage drawMoveBarDesign(); // 182 x 26, the bar's picture before the first pointer move
QImage drawInfoButton();    // 45 x 32
QImage drawMakerLogo();     // 81 x 45
QImage drawLoomPicture();   // 84 x 75
QImage drawFrenchFlag();    // 32 x 20
QImage drawEnglishFlag();   // 32 x 20

} // namespace tissage::assets
