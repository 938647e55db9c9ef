#pragma once
// The secondary windows' pictures: the wait window's plate and band, the help bubble,
// the information window's banners and OK picture, and the about picture.

#include <QImage>

namespace tissage::assets {

inline constexpr int WaitWidth = 547;
inline constexpr int WaitHeight = 186;
inline constexpr int WaitBandTop = 113;
QImage drawWaitPicture(); // 547 x 186: plate and band, key blue elsewhere and in the last column

inline constexpr int BubbleWidth = 152;
inline constexpr int BubbleHeight = 102;
// The bubble's ellipse: whether pixel (x, y) lies inside it.
bool insideBubble(int x, int y);
QImage drawBubblePicture(); // 152 x 102: sand ellipse with a dark outline, key blue outside

QImage drawFrenchBanner();  // 482 x 57: "Message d'erreur !"
QImage drawEnglishBanner(); // 482 x 57: "Error Message !"
// The notice window's face where the OK picture stands: the fill of its painted border.
inline constexpr QRgb NoticeFace = 0xffdce2deu; // RGB(220, 226, 222)
QImage drawOkPicture();                         // 42 x 44, on the notice's face

// The about box's panel shows the picture from its top-left corner, 518 pixels wide.
inline constexpr int AboutPanelWidth = 518;
QImage drawAboutPicture(); // 535 x 305, what matters within its first 518 columns

} // namespace tissage::assets
