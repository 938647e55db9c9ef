/*
 * Compares the window's place now, rounded, with the place kept at load time.
 */
#include "window/WindowMovedTest.h"

#include "engine/ModuleTissage.h"
#include "engine/Texte.h"

namespace tissage {

bool windowHasMoved(double top, double left, std::int32_t hautFenetreChargement,
                    std::int32_t gaucheFenetreChargement, std::int16_t bullesAideActives) {
    const bool movedDown = roundHalfEven(top) != hautFenetreChargement;
    const bool movedAcross = roundHalfEven(left) != gaucheFenetreChargement;
    // A top of 1500.5 rounds half to even to 1500, which equals a load top of 1500, so the window
    // has not moved.
    return (movedDown && bullesAideActives == Vrai) || movedAcross;
}

} // namespace tissage
