#pragma once
// The two raised faces of the command buttons as data: four corner tiles each and the
// graded one-pixel strokes of the four edges between them. Greys g stand for RGB(g,g,g).

#include "skin/PixelTile.h"

#include <array>

namespace tissage::buttonface {

// A stroke one pixel wide: a side stroke fills its column from row 7 to row SH-8, a top or
// bottom stroke fills its row from column 8 to column SW-8.
struct EdgeStroke {
    bool side = false;
    Ordinate position;
    int grey = 0;
};

struct Face {
    std::array<PixelTile, 4> tiles;      // top-left, top-right, bottom-left, bottom-right
    std::span<const EdgeStroke> strokes; // left, right, top, bottom, in drawing order
};

// clang-format off

// ---- Light face ----
constexpr std::array<TileCell, 8 * 7> LightTopLeft = {
    192, 192, 192, 191, 189, 186, 185, 183,
    192, 192, 189, 201, 216, 218, 215, 212,
    192, 188, 203, 234, 237, 231, 227, 226,
    185, 207, 233, 222, 210, 202, 198, 198,
    172, 209, 226, 210, 198, 192, 192, 192,
    173, 212, 215, 201, 193, 192, 192, 192,
    171, 211, 210, 198, 192, 192, 192, 192,
};
constexpr std::array<TileCell, 7 * 8> LightTopRight = {
    181, 178, 172, 177, 186, 192, 193,
    209, 206, 198, 183, 153, 168, 195,
    225, 223, 224, 220, 190, 138, 168,
    212, 212, 211, 210, 212, 170, 129,
    197, 198, 199, 200, 202, 171, 126,
    192, 192, 192, 196, 189, 163, 110,
    192, 192, 192, 195, 182, 149,  81,
    192, 192, 192, 194, 179, 139,  74,
};
constexpr std::array<TileCell, 8 * 8> LightBottomLeft = {
    166, 203, 206, 196, 191, 192, 192, 192,
    162, 200, 204, 195, 191, 192, 192, 192,
    147, 183, 203, 192, 191, 191, 192, 192,
    131, 147, 184, 176, 181, 188, 191, 192,
    176, 121, 131, 137, 140, 150, 155, 157,
    186, 122,  83,  88,  85,  84,  85,  85,
    197, 180, 102,  46,  42,  51,  50,  49,
    192, 197, 172, 120,  79,  33,  29,  32,
};
constexpr std::array<TileCell, 7 * 8> LightBottomRight = {
    192, 192, 193, 195, 176, 126,  55,
    192, 192, 193, 193, 168, 111,  43,
    192, 192, 193, 186, 147,  85,  27,
    191, 189, 184, 163, 108,  50,  45,
    155, 151, 136,  99,  60,  34,  68,
     82,  76,  64,  50,  37,  49, 126,
     48,  45,  47,  36,  40, 109, 181,
     33,  30,  37,  85, 124, 174, 196,
};
constexpr std::array<EdgeStroke, 22> LightStrokes = {{
    // left, from the outer edge inward
    {true, fromStart(0), 168}, {true, fromStart(1), 206}, {true, fromStart(2), 207},
    {true, fromStart(3), 197}, {true, fromStart(4), 192},
    // right, from the inside outward
    {true, fromEnd(-6), 192}, {true, fromEnd(-5), 193}, {true, fromEnd(-4), 195},
    {true, fromEnd(-3), 178}, {true, fromEnd(-2), 131}, {true, fromEnd(-1), 61},
    // top, from the outer edge inward
    {false, fromStart(0), 182}, {false, fromStart(1), 210}, {false, fromStart(2), 226},
    {false, fromStart(3), 212}, {false, fromStart(4), 197}, {false, fromStart(5), 192},
    // bottom, from the inside outward
    {false, fromEnd(-5), 192}, {false, fromEnd(-4), 157}, {false, fromEnd(-3), 85},
    {false, fromEnd(-2), 49}, {false, fromEnd(-1), 32},
}};

// ---- Dark face ----
constexpr std::array<TileCell, 8 * 8> DarkTopLeft = {
    138, 145, 183, 209, 203, 198, 197, 197,
    133, 168, 209, 206, 199, 192, 191, 191,
    132, 165, 201, 195, 187, 179, 178, 178,
    128, 153, 187, 179, 169, 160, 159, 159,
    124, 140, 174, 163, 150, 141, 140, 140,
    122, 133, 168, 156, 142, 133, 133, 133,
    121, 131, 166, 155, 142, 133, 133, 133,
    121, 130, 165, 154, 142, 133, 133, 133,
};
constexpr std::array<TileCell, 7 * 8> DarkTopRight = {
    197, 196, 193, 185, 155,  87,  96,
    191, 190, 188, 178, 160, 128,  54,
    178, 177, 176, 165, 144, 113,  66,
    159, 159, 158, 147, 125,  96,  68,
    140, 140, 140, 128, 106,  80,  58,
    133, 133, 132, 120,  98,  72,  53,
    133, 133, 132, 120,  96,  69,  51,
    133, 133, 132, 120,  95,  68,  51,
};
// One cell of the bottom row is not a grey: its blue falls ten short of its red and green.
constexpr std::array<TileCell, 8 * 8> DarkBottomLeft = {
    120, 129, 165, 153, 141, 133, 133, 133,
    119, 126, 163, 152, 141, 133, 133, 133,
    117, 118, 154, 143, 131, 124, 124, 125,
    111,  99, 135, 120, 107, 100, 100, 100,
    117,  82, 112,  92,  77,  70,  69,  68,
    118,  66,  77,  66,  50,  42,  40,  40,
    119,  70,  42,  30,  28,  27,  27,  27,
    138, 143, colourCell(93, 93, 83), 73, 96, 76, 76, 76,
};
constexpr std::array<TileCell, 7 * 8> DarkBottomRight = {
    133, 133, 132, 120,  95,  68,  50,
    133, 133, 131, 117,  92,  64,  48,
    125, 124, 122, 106,  81,  54,  43,
    100, 100,  96,  81,  59,  38,  36,
     68,  68,  64,  51,  35,  28,  31,
     40,  40,  36,  33,  33,  33,  51,
     27,  27,  27,  27,  19,  47,  94,
     76,  76,  76,  76,  75,  84, 141,
};
constexpr std::array<EdgeStroke, 25> DarkStrokes = {{
    // left
    {true, fromStart(0), 121}, {true, fromStart(1), 130}, {true, fromStart(2), 165},
    {true, fromStart(3), 154}, {true, fromStart(4), 142}, {true, fromStart(5), 133},
    // right
    {true, fromEnd(-6), 133}, {true, fromEnd(-5), 132}, {true, fromEnd(-4), 120},
    {true, fromEnd(-3), 95}, {true, fromEnd(-2), 68}, {true, fromEnd(-1), 51},
    // top
    {false, fromStart(0), 197}, {false, fromStart(1), 191}, {false, fromStart(2), 178},
    {false, fromStart(3), 158}, {false, fromStart(4), 140}, {false, fromStart(5), 133},
    // bottom
    {false, fromEnd(-7), 133}, {false, fromEnd(-6), 125}, {false, fromEnd(-5), 100},
    {false, fromEnd(-4), 68}, {false, fromEnd(-3), 40}, {false, fromEnd(-2), 27},
    {false, fromEnd(-1), 76},
}};

// clang-format on

constexpr Face LightFace = {
    {{
        {{fromStart(0), fromStart(0)}, 8, 7, LightTopLeft},
        {{fromEnd(-7), fromStart(0)}, 7, 8, LightTopRight},
        {{fromStart(0), fromEnd(-8)}, 8, 8, LightBottomLeft},
        {{fromEnd(-7), fromEnd(-8)}, 7, 8, LightBottomRight},
    }},
    LightStrokes,
};

constexpr Face DarkFace = {
    {{
        {{fromStart(0), fromStart(0)}, 8, 8, DarkTopLeft},
        {{fromEnd(-7), fromStart(0)}, 7, 8, DarkTopRight},
        {{fromStart(0), fromEnd(-8)}, 8, 8, DarkBottomLeft},
        {{fromEnd(-7), fromEnd(-8)}, 7, 8, DarkBottomRight},
    }},
    DarkStrokes,
};

constexpr Colour LightFaceBackground = RGB(192, 192, 192);
constexpr Colour DarkFaceBackground = RGB(133, 133, 133);

} // namespace tissage::buttonface
