#pragma once
// The hover lift of a command button: the button grows by 80 twips to the right and
// downward and casts a grey drop shadow along its new bottom and right edges, with shaded
// corner tiles joining the shadow to the rounded corners of its face. The size before the
// growth and the button's unit are kept in the painter state for the drop.

#include "platform/Surface.h"
#include "skin/FondFenetre.h"

namespace tissage {

// For buttons with the light face. Leaves the button grown, at pen width 2, in its own
// unit, drawing in the grey of the last band. A failure passes to the caller, with what
// was done (saved size, growth) left done; the button gets its unit back.
void SouleverBoutonClair(FondFenetre& etat, Surface& Bouton);

// For buttons with the dark face; the same steps and state.
void SouleverBoutonFonce(FondFenetre& etat, Surface& Bouton);

// Puts the lifted button back to its saved size and the saved unit, when a button is lifted.
// Neither the pen width nor the drawing colour is given back, and nothing is repainted.
void dropLiftedButton(FondFenetre& etat, Surface& Bouton);

} // namespace tissage
