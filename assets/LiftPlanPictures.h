#pragma once
// The pictures of the lift-plan display: the empty grid backgrounds, the harness-number
// strips and the three cell pictures.

#include <QImage>

namespace tissage::assets {

// Harness column h (from 1) covers columns harnessColumnLeft(h) to harnessColumnLeft(h) + 15.
inline constexpr int harnessColumnLeft(int harness) { return 1 + 16 * (harness - 1); }

// Width of the grid background for a harness count: one frame line, four-harness bands
// (the first white one 64 wide, grey ones 65, later white ones 63), the closing frame line.
int fondWidth(int harnesses);
// Width of the number strip: the same as the background but for 8 harnesses (one less)
// and 12 (one more), the sizes the display's strip controls are laid out for.
int indicateurWidth(int harnesses);

inline constexpr int FondHeight = 320;
inline constexpr int FondRuleRow = 304;
inline constexpr int IndicateurHeight = 16;
inline constexpr QRgb BandWhite = 0xffffffffu;
inline constexpr QRgb BandGrey = 0xffd4d4d4u;

// The empty grid: frame, bands above the rule, numbers under the rule.
QImage drawFond(int harnesses);
// The harness-number strip: frame around a white strip with the numbers.
QImage drawIndicateur(int harnesses);

// 15 x 14 cells: white with a black border; black throughout; RGB(168,0,0) with a black border.
QImage drawBlankCell();
QImage drawBlackCell();
QImage drawRedCell();

} // namespace tissage::assets
