#pragma once
// A linear gradient between two colours drawn as a run of straight lines, each one step
// further from the start colour. The caller sets the colours and the directions in the
// painter state first. Drawn in the target's own unit; the target's unit and drawing
// colour are left alone.

#include "platform/Surface.h"
#include "skin/FondFenetre.h"

namespace tissage {

// Never fails: a step that cannot be done (a 16-bit overflow, a division by zero, a line
// whose colour is no RGB colour) is skipped and the painter goes on with the next one.
void DessinerDegrade(FondFenetre& etat, Surface& Fenetre);

} // namespace tissage
