#pragma once
// The status lamp of a command button: a 4 x 4 square near the bottom-right corner, green
// for on and red for off, with a one-pixel grey shadow along its top and left side.
// Both painters set the pen width to 1 first (a once-lifted button keeps the lift's 2).
// No failure is reported: a step that fails is skipped and the next one runs, the giving
// back of the button's unit included.

#include "platform/Colour.h"
#include "platform/Surface.h"
#include "skin/FondFenetre.h"

namespace tissage {

constexpr Colour CouleurVoyantAllume = RGB(10, 239, 123);
constexpr Colour CouleurVoyantEteint = RGB(250, 3, 3);
constexpr Colour CouleurOmbreVoyant = RGB(85, 85, 85);

// On a button at rest.
void DessinerVoyant(FondFenetre& etat, Surface& Bouton, Colour Couleur);

// On a lifted button: while BoutonSouleve is true the lamp stands 5 pixels further left and
// up, at the same place on the face.
void DessinerVoyantSouleve(FondFenetre& etat, Surface& Bouton, Colour Couleur);

} // namespace tissage
