#pragma once
// The four help bubbles are one window with four tables: a name, a design position and the
// places of the six text lines, which follow the ellipse (widest in the middle).

#include <array>
#include <string_view>

namespace tissage {

struct TwipsRect {
    int left, top, width, height;
};

struct BubbleLayout {
    std::string_view name;
    int designLeft, designTop; // screen twips, before the caller places it
    std::array<TwipsRect, 6> lines;
    // Line 1 keeps its left edge and takes the width of its text (not centred on the bubble).
    bool firstLineSizesItself;
};

// The window's client area, 152 x 102 pixels.
constexpr int BubbleWidth = 2280;
constexpr int BubbleHeight = 1530;

constexpr BubbleLayout BulleInfoBasGaucheLayout{"BulleInfoBasGauche",
                                                6180,
                                                6690,
                                                {{{495, 150, 1305, 240},
                                                  {150, 345, 1995, 240},
                                                  {0, 540, 2280, 240},
                                                  {-30, 750, 2355, 240},
                                                  {105, 945, 2070, 240},
                                                  {270, 1140, 1755, 240}}},
                                                false};

constexpr BubbleLayout BulleInfoHautDroitLayout{"BulleInfoHautDroit",
                                                7875,
                                                2295,
                                                {{{525, 165, 1305, 240},
                                                  {180, 360, 1995, 240},
                                                  {30, 555, 2280, 240},
                                                  {0, 765, 2355, 240},
                                                  {135, 960, 2070, 240},
                                                  {300, 1155, 1755, 240}}},
                                                false};

constexpr BubbleLayout BulleInfoHautGaucheLayout{"BulleInfoHautGauche",
                                                 5610,
                                                 2325,
                                                 {{{675, 195, 1035, 210},
                                                   {195, 375, 1995, 240},
                                                   {45, 555, 2280, 240},
                                                   {15, 750, 2355, 240},
                                                   {150, 930, 2070, 240},
                                                   {315, 1110, 1755, 240}}},
                                                 true};

constexpr BubbleLayout BulleInfoBasDroitLayout{"BulleInfoBasDroit",
                                               5625,
                                               3210,
                                               {{{465, 135, 1305, 240},
                                                 {120, 330, 1995, 240},
                                                 {-30, 525, 2280, 240},
                                                 {-60, 735, 2355, 240},
                                                 {75, 930, 2070, 240},
                                                 {240, 1125, 1755, 240}}},
                                               false};

} // namespace tissage
