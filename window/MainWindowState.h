#pragma once
// The main window's own fields: the running flags, the lamp flag every lamp caller sets
// before it draws, the pick saved before tabby-only weaving, the load position and whether
// the window outline has been applied. Owned by the main window, handed to its parts.

#include "engine/ModuleTissage.h"

#include <cstdint>

namespace tissage {

struct MainWindowState {
    // Weaving runs: every redraw of the display sends the current pick first.
    std::int16_t TissageEnMarche = Faux;
    // A pattern was opened or resumed successfully.
    std::int16_t PatronPret = Faux;
    // The state of the lamp about to be drawn; it keeps the last state passed.
    std::int16_t EtatVoyant = Faux;
    // The current pick when tabby-only weaving was chosen.
    std::int16_t DuiteAvantToile = 0;
    // The window's Top and Left in twips at the end of the start-up.
    // 32-bit: on a screen past about 2200 pixels a centred window's place exceeds 16 bits.
    std::int32_t HautFenetreChargement = 0;
    std::int32_t GaucheFenetreChargement = 0;
    std::int16_t RegionFenetreAppliquee = Faux;
};

} // namespace tissage
