#pragma once
// The small pictures of the picture holder: the corner pieces of the remark sheet and
// the hand pointer; and the pencil pointer of the short message window.

#include <QImage>

namespace tissage::assets {

inline constexpr QRgb RemarkGold = 0xffcb8b0du; // RGB(203,139,13)

QImage drawImageHautOngletNoir();     // 2 x 29: gold top row, near-black, olive shades brightening
QImage drawImageBasOngletNoir();      // 8 x 17: rounded bottom-left corner, grey 192 outside the curve
QImage drawImageBasDroitOngletNoir(); // its left-right mirror

// 32 x 32 with alpha: an open hand, opaque only within columns 16-28 and rows 17-30.
QImage drawHandPointer();
inline constexpr int HandLeft = 16, HandRight = 28, HandTop = 17, HandBottom = 30;

// 32 x 32 with alpha: a pencil whose tip is the top-left pixel.
QImage drawPencilPointer();

} // namespace tissage::assets
