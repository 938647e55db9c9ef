#pragma once
// The drop shadows of a lifted command button as data: straight bands along the new bottom
// and right edges, then three corner tiles set pixel by pixel, all placed from the grown
// size W x H in pixels. Greys g stand for RGB(g,g,g).

#include "skin/PixelTile.h"

#include <array>

namespace tissage::liftshadow {

// A filled box whose corners share a row or a column, in one grey.
struct Band {
    PlacedPoint from;
    PlacedPoint to;
    int grey = 0;
};

struct Shadow {
    int bandPenWidth = 1;
    std::span<const Band> bands;
    std::array<PixelTile, 3> tiles; // bottom-left, top-right, bottom-right
};

// clang-format off

// ---- Light lift ----
constexpr std::array<Band, 10> LightBands = {{
    {{fromStart(5), fromEnd(-4)}, {fromEnd(-5), fromEnd(-4)}, 89},
    {{fromStart(5), fromEnd(-3)}, {fromEnd(-5), fromEnd(-3)}, 102},
    {{fromStart(5), fromEnd(-2)}, {fromEnd(-5), fromEnd(-2)}, 124},
    {{fromStart(5), fromEnd(-1)}, {fromEnd(-5), fromEnd(-1)}, 152},
    {{fromStart(5), fromEnd(0)},  {fromEnd(-5), fromEnd(0)},  174},
    {{fromEnd(-4), fromStart(5)}, {fromEnd(-4), fromEnd(-5)}, 89},
    {{fromEnd(-3), fromStart(5)}, {fromEnd(-3), fromEnd(-5)}, 102},
    {{fromEnd(-2), fromStart(5)}, {fromEnd(-2), fromEnd(-5)}, 124},
    {{fromEnd(-1), fromStart(5)}, {fromEnd(-1), fromEnd(-5)}, 152},
    {{fromEnd(0),  fromStart(5)}, {fromEnd(0),  fromEnd(-5)}, 174},
}};
constexpr std::array<TileCell, 8 * 7> LightBottomLeft = {
    197, 175, 102,  46,  42,  51,  50,  49,
    192, 192, 158, 120,  79,  33,  29,  32,
    192, 188, 180, 162, 139, 117, 102,  93,
    192, 190, 184, 171, 153, 133, 117, 107,
    192, 191, 188, 180, 168, 153, 139, 130,
    192, 191, 190, 187, 180, 163, 163, 156,
    192, 192, 191, 190, 188, 184, 180, 177,
};
constexpr std::array<TileCell, 8 * 7> LightTopRight = {
    153, 168, 190, 189, 190, 191, 192, 192,
    190, 138, 168, 180, 184, 188, 190, 191,
    212, 170, 129, 163, 171, 180, 189, 190,
    202, 171, 126, 139, 153, 168, 180, 188,
    189, 163, 110, 117, 133, 153, 171, 184,
    182, 149,  81, 102, 117, 139, 162, 180,
    179, 139,  74,  93, 107, 130, 156, 176,
};
constexpr std::array<TileCell, 8 * 8> LightBottomRight = {
     37,  49,  85,  93, 107, 130, 156, 176,
     40,  86,  90,  98, 115, 138, 162, 179,
     86,  85,  94, 107, 128, 151, 171, 184,
     91,  94, 104, 121, 143, 163, 179, 188,
    104, 108, 120, 137, 157, 175, 185, 190,
    126, 131, 141, 156, 171, 182, 189, 191,
    153, 157, 163, 172, 181, 188, 191, 192,
    175, 177, 180, 184, 188, 191, 191, 192,
};

// ---- Dark lift ----
// The five inner right bands stop at H-7, the outermost at H-5.
constexpr std::array<Band, 12> DarkBands = {{
    {{fromStart(5), fromEnd(-5)}, {fromEnd(-5), fromEnd(-5)}, 82},
    {{fromStart(5), fromEnd(-4)}, {fromEnd(-5), fromEnd(-4)}, 96},
    {{fromStart(5), fromEnd(-3)}, {fromEnd(-5), fromEnd(-3)}, 113},
    {{fromStart(5), fromEnd(-2)}, {fromEnd(-5), fromEnd(-2)}, 127},
    {{fromStart(5), fromEnd(-1)}, {fromEnd(-5), fromEnd(-1)}, 135},
    {{fromStart(5), fromEnd(0)},  {fromEnd(-5), fromEnd(0)},  137},
    {{fromEnd(-5), fromStart(5)}, {fromEnd(-5), fromEnd(-7)}, 82},
    {{fromEnd(-4), fromStart(5)}, {fromEnd(-4), fromEnd(-7)}, 96},
    {{fromEnd(-3), fromStart(5)}, {fromEnd(-3), fromEnd(-7)}, 113},
    {{fromEnd(-2), fromStart(5)}, {fromEnd(-2), fromEnd(-7)}, 127},
    {{fromEnd(-1), fromStart(5)}, {fromEnd(-1), fromEnd(-7)}, 135},
    {{fromEnd(0),  fromStart(5)}, {fromEnd(0),  fromEnd(-5)}, 135},
}};
constexpr std::array<TileCell, 7 * 6> DarkBottomLeft = {
    135, 128, 114,  98,  85,  78,  75,
    135, 129, 117, 103,  91,  85,  83,
    136, 131, 122, 112, 103,  98,  96,
    137, 134, 129, 122, 117, 114, 113,
    137, 136, 134, 131, 129, 128, 127,
    138, 137, 137, 136, 135, 135, 135,
};
constexpr std::array<TileCell, 6 * 6> DarkTopRight = {
    137, 135, 135, 136, 137, 138,
    128, 129, 131, 134, 136, 137,
    114, 117, 122, 129, 134, 137,
     98, 103, 112, 122, 131, 136,
     85,  91, 103, 117, 129, 135,
     78,  85,  98, 114, 128, 135,
};
// The last cell of the top row is left to right band 11.
constexpr std::array<TileCell, 7 * 7> DarkBottomRight = {
     75,  75,  83,  96, 113, 127, CellNotSet,
     75,  78,  85,  98, 114, 128, 135,
     83,  85,  91, 103, 117, 129, 135,
     96,  98, 103, 112, 122, 131, 135,
    113, 114, 117, 122, 129, 134, 135,
    127, 128, 129, 131, 134, 136, 137,
    135, 135, 135, 136, 137, 137, 137,
};

// clang-format on

constexpr Shadow LightShadow = {
    2,
    LightBands,
    {{
        {{fromStart(0), fromEnd(-7)}, 8, 7, LightBottomLeft},
        {{fromEnd(-8), fromStart(0)}, 8, 7, LightTopRight},
        {{fromEnd(-8), fromEnd(-8)}, 8, 8, LightBottomRight},
    }},
};

constexpr Shadow DarkShadow = {
    1,
    DarkBands,
    {{
        {{fromStart(0), fromEnd(-6)}, 7, 6, DarkBottomLeft},
        {{fromEnd(-6), fromStart(0)}, 6, 6, DarkTopRight},
        {{fromEnd(-7), fromEnd(-7)}, 7, 7, DarkBottomRight},
    }},
};

} // namespace tissage::liftshadow
