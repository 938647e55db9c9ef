#pragma once
// Where the start-up places the command buttons, row by row. Each place is computed from
// the current size and place of other buttons, so the order of the steps matters: save (2)
// is placed from where cancel (15) stood before cancel itself is placed.

#include "platform/Placement.h"

#include <array>

namespace tissage {

// buttons: BoutonProgramme(0..21); backdrop: the window's backdrop; panel: the
// configuration panel, which holds buttons 13 and 15.
void placerBoutonsProgramme(const std::array<Placement*, 22>& buttons, const Placement& backdrop,
                            const Placement& panel);

} // namespace tissage
