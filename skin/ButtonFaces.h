#pragma once
// The raised faces of the command buttons, light and dark: four corner tiles set pixel by
// pixel, then the four bevelled edges as one-pixel strokes of graded greys. The face
// follows the button's size only through where the right and bottom tiles go and how long
// the strokes are.
//
// Both painters set the pen width to 1 first: a button that was once lifted keeps the
// lift's pen width of 2, and a face painted with it comes out shifted and thickened.

#include "platform/Surface.h"
#include "skin/FondFenetre.h"

#include <cstdint>

namespace tissage {

// Sets the background to RGB(192,192,192) itself. The last two arguments are not read.
// A failure stops the painter and passes to the caller; the target gets its unit back.
void DessinerBoutonClair(FondFenetre& etat, Surface& Bouton, std::int16_t, std::int16_t);

// Paints over the background the caller set (RGB(133,133,133) on every dark button).
void DessinerBoutonFonce(FondFenetre& etat, Surface& Bouton, std::int16_t, std::int16_t);

} // namespace tissage
