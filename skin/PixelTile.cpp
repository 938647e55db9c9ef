/*
 * Paints a tile row by row, each set cell one point at (left + column, top + row); a CellNotSet
 * cell leaves the target's pixel as it was.
 */
#include "skin/PixelTile.h"

#include "platform/Surface.h"

namespace tissage {

void paintTile(Surface& target, const PixelTile& tile, int left, int top) {
    for (int row = 0; row < tile.rows; ++row)
        for (int column = 0; column < tile.columns; ++column)
            if (const TileCell cell = tile.at(column, row); isSet(cell))
                target.PSet(left + column, top + row, cellColour(cell));
}

} // namespace tissage
