/*
 * Each panel is an array of strokes that the bevel painters walk in order. A stroke sets the pen
 * width unless it holds KeepPen, then sets its colour and draws a line, box or filled box between
 * two points resolved against the target's measured size. Later strokes paint over earlier ones
 * where they meet, so the order of each array is part of the drawing.
 */
#pragma once
// The strokes of the bevelled panels as data, in drawing order. Points are in pixels,
// counted from 0 or from the panel's measured width W and height H.

#include "skin/PixelTile.h"

#include <array>

namespace tissage::bevel {

enum class StrokeKind { Line, Box, FilledBox };
enum class StrokeColour { White, Grey, Black };

constexpr Colour WhiteRgb = RGB(255, 255, 255);
constexpr Colour GreyRgb = RGB(129, 129, 129);
constexpr Colour BlackRgb = RGB(0, 0, 0);

// Anything other than White or Grey comes out as BlackRgb.
constexpr Colour colourOf(StrokeColour c) {
    return c == StrokeColour::White ? WhiteRgb : c == StrokeColour::Grey ? GreyRgb : BlackRgb;
}

// Pen width the stroke sets first; KeepPen draws with the width the target already has.
constexpr int KeepPen = 0;

// The defaults describe a black line at the kept width; every entry in the tables below gives all
// five members.
struct Stroke {
    int pen = KeepPen;
    StrokeColour colour = StrokeColour::Black;
    StrokeKind kind = StrokeKind::Line;
    PlacedPoint from;
    PlacedPoint to;
};

using enum StrokeKind;
using enum StrokeColour;

// clang-format off

constexpr std::array<Stroke, 8> Engraved = {{
    {3, White, Line, {fromStart(0), fromStart(1)}, {fromEnd(0), fromStart(1)}},
    {3, White, Line, {fromStart(1), fromStart(0)}, {fromStart(1), fromEnd(0)}},
    {3, White, Line, {fromEnd(-3), fromStart(1)}, {fromEnd(-3), fromEnd(-3)}},
    {3, White, Line, {fromStart(3), fromEnd(-2)}, {fromEnd(-3), fromEnd(-2)}},
    {2, Grey, Line, {fromStart(3), fromStart(3)}, {fromEnd(0), fromStart(3)}},
    {2, Grey, Line, {fromStart(3), fromStart(2)}, {fromStart(3), fromEnd(0)}},
    {2, Grey, Line, {fromEnd(-1), fromStart(2)}, {fromEnd(-1), fromEnd(-2)}},
    {2, Grey, Line, {fromStart(2), fromEnd(0)}, {fromEnd(-1), fromEnd(0)}},
}};

// This table, AboutButton, Well and Double open with a black box at KeepPen, so the outline takes
// whatever width the target last had. Here white lines the right and bottom and grey lines the top
// and left.
constexpr std::array<Stroke, 5> Sunken = {{
    {KeepPen, Black, Box, {fromStart(1), fromStart(1)}, {fromEnd(-1), fromEnd(-1)}},
    {4, White, Line, {fromEnd(-4), fromStart(8)}, {fromEnd(-4), fromEnd(-6)}},
    {4, White, Line, {fromStart(7), fromEnd(-4)}, {fromEnd(-4), fromEnd(-4)}},
    {4, Grey, Line, {fromStart(4), fromStart(5)}, {fromEnd(-5), fromStart(5)}},
    {4, Grey, Line, {fromStart(5), fromStart(5)}, {fromStart(5), fromEnd(-5)}},
}};

// At pen 2, white runs along the top and left and grey along the right and bottom.
constexpr std::array<Stroke, 5> AboutButton = {{
    {KeepPen, Black, Box, {fromStart(1), fromStart(1)}, {fromEnd(-1), fromEnd(-1)}},
    {2, White, Line, {fromStart(2), fromStart(4)}, {fromEnd(-4), fromStart(4)}},
    {2, White, Line, {fromStart(4), fromStart(5)}, {fromStart(4), fromEnd(-4)}},
    {2, Grey, Line, {fromEnd(-3), fromStart(6)}, {fromEnd(-3), fromEnd(-5)}},
    {2, Grey, Line, {fromStart(6), fromEnd(-3)}, {fromEnd(-3), fromEnd(-4)}},
}};

// A raised rim at pen 4, white on top and left and grey on right and bottom, surrounds an inner
// edge at pen 2 with those colours swapped.
constexpr std::array<Stroke, 9> Well = {{
    {KeepPen, Black, Box, {fromStart(1), fromStart(1)}, {fromEnd(-1), fromEnd(-1)}},
    {4, White, Line, {fromStart(3), fromStart(4)}, {fromEnd(-4), fromStart(5)}},
    {4, White, Line, {fromStart(3), fromStart(4)}, {fromStart(4), fromEnd(-5)}},
    {4, Grey, Line, {fromEnd(-4), fromStart(8)}, {fromEnd(-4), fromEnd(-6)}},
    {4, Grey, Line, {fromStart(7), fromEnd(-4)}, {fromEnd(-4), fromEnd(-4)}},
    {2, Grey, Line, {fromStart(8), fromStart(8)}, {fromEnd(-7), fromStart(8)}},
    {2, Grey, Line, {fromStart(6), fromStart(7)}, {fromStart(7), fromEnd(-7)}},
    {2, White, Line, {fromEnd(-7), fromStart(8)}, {fromEnd(-7), fromEnd(-7)}},
    {2, White, Line, {fromStart(7), fromEnd(-7)}, {fromEnd(-7), fromEnd(-7)}},
}};

// Two raised bevels at pen 2, one near the edge and one about ten pixels in, each white on top and
// left and grey on right and bottom.
constexpr std::array<Stroke, 9> Double = {{
    {KeepPen, Black, Box, {fromStart(1), fromStart(1)}, {fromEnd(-1), fromEnd(-1)}},
    {2, White, Line, {fromStart(4), fromStart(5)}, {fromEnd(-5), fromStart(5)}},
    {2, White, Line, {fromStart(5), fromStart(5)}, {fromStart(5), fromEnd(-5)}},
    {2, White, Line, {fromStart(11), fromStart(10)}, {fromEnd(-10), fromStart(10)}},
    {2, White, Line, {fromStart(11), fromStart(10)}, {fromStart(11), fromEnd(-10)}},
    {2, Grey, Line, {fromEnd(-4), fromStart(7)}, {fromEnd(-4), fromEnd(-6)}},
    {2, Grey, Line, {fromStart(5), fromEnd(-4)}, {fromEnd(-4), fromEnd(-4)}},
    {2, Grey, Line, {fromStart(11), fromEnd(-9)}, {fromEnd(-10), fromEnd(-9)}},
    {2, Grey, Line, {fromEnd(-10), fromStart(10)}, {fromEnd(-10), fromEnd(-10)}},
}};

// clang-format on

// The titled double bevel draws the same points: its outline at pen 2 and the other
// strokes as filled boxes.
constexpr std::array<Stroke, 9> DoubleFilled = [] {
    auto strokes = Double;
    // The outline gets pen 2 rather than the width the target already had.
    strokes[0].pen = 2;
    // Starting at 1 leaves the outline a hollow Box.
    for (std::size_t i = 1; i < strokes.size(); ++i)
        strokes[i].kind = FilledBox;
    return strokes;
}();

} // namespace tissage::bevel
