#pragma once
// Small pictures kept as data: a grid of cells placed by its top-left corner, counted from
// the near or the far edge of the drawing area, and straight strokes placed the same way.

#include "platform/Colour.h"

#include <cstdint>
#include <span>

namespace tissage {

class Surface;

// One ordinate of a point: an offset from 0 (the left or top edge) or from the far extent
// (the width or the height the painter measured).
struct Ordinate {
    bool fromFar = false;
    int offset = 0;
    constexpr int resolve(int farExtent) const { return fromFar ? farExtent + offset : offset; }
};
constexpr Ordinate fromStart(int offset) { return {false, offset}; }
constexpr Ordinate fromEnd(int offset) { return {true, offset}; }

struct PlacedPoint {
    Ordinate x;
    Ordinate y;
};

// A cell of a tile: a grey level 0..255, a cell the tile leaves alone, or a full colour.
using TileCell = std::int32_t;
constexpr TileCell CellNotSet = -1;
constexpr TileCell colourCell(int red, int green, int blue) { return 0x1000000 | RGB(red, green, blue); }
constexpr bool isSet(TileCell cell) { return cell >= 0; }
constexpr Colour cellColour(TileCell cell) {
    return cell <= 0xFF ? RGB(cell, cell, cell) : static_cast<Colour>(cell) & 0xFFFFFF;
}

// A tile, row by row from the top, each row from the left.
struct PixelTile {
    PlacedPoint topLeft;
    int columns = 0;
    int rows = 0;
    std::span<const TileCell> cells;
    constexpr TileCell at(int column, int row) const { return cells[row * columns + column]; }
};

// Sets the tile's set cells on the target, one point each at the target's pen width, its
// top-left cell at (left, top) in the target's unit.
void paintTile(Surface& target, const PixelTile& tile, int left, int top);

} // namespace tissage
