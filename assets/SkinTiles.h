#pragma once
// The tiles of the skinned frame that message windows are covered with: corners, edges
// and face of 30 x 30, and the bottom band of 100 x 100. The edge and face tiles are of
// one colour along their run (every row of the top edge, every column of the side
// edges), since the painter overlaps and repeats them.

#include <QImage>

namespace tissage::assets {

inline constexpr int FaceGrey = 189;    // the frame's face
inline constexpr int OutsideGrey = 192; // what shows outside the rounded corners
inline constexpr int TileSize = 30;
inline constexpr int BandSize = 100;
inline constexpr int BandLightRow = 52; // the light line over the bottom bar

QImage drawFrameTopLeft();     // 775
QImage drawFrameTop();         // 776
QImage drawFrameTopRight();    // 777, mirror of 775
QImage drawFrameLeft();        // 778
QImage drawFrameFace();        // 779
QImage drawFrameRight();       // 780, mirror of 778
QImage drawFrameBottomLeft();  // 787
QImage drawFrameBottom();      // 788
QImage drawFrameBottomRight(); // 789, mirror of 787

} // namespace tissage::assets
