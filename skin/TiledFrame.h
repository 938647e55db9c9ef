#pragma once
// The skin frame tiled from bitmap resources (rounded corners, edges, a grey face and a
// darker band along the bottom), and the note background: that frame with a notepad page
// laid across its top.

#include "platform/PictureRegistry.h"
#include "platform/Surface.h"
#include "skin/FondFenetre.h"

namespace tissage {

// Resource numbers of the tiles.
namespace tile {
constexpr int TopLeft = 775;
constexpr int Top = 776;
constexpr int TopRight = 777;
constexpr int Left = 778;
constexpr int Face = 779;
constexpr int Right = 780;
constexpr int BottomLeft = 787;
constexpr int Bottom = 788;
constexpr int BottomRight = 789;
constexpr int PageLeft = 869;
constexpr int PageMiddle = 870;
constexpr int PageRight = 871;
} // namespace tile

// Covers the target with the frame; does not refresh it. A missing resource stops the
// painter with PlatformError 326.
void DessinerCadreTuiles(FondFenetre& etat, Surface& Fenetre, const PictureRegistry& images);

// The frame, then the page, then a refresh.
void DessinerFondNote(FondFenetre& etat, Surface& Fenetre, const PictureRegistry& images);

} // namespace tissage
