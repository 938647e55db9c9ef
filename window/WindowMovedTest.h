#pragma once
// Whether the main window has left the place it had at the end of its start-up, as far as the help bubbles
// care: their places are worked out for that place. A window moved up or down counts only while bubbles are
// on; a window moved sideways counts in any case.

#include <cstdint>

namespace tissage {

// `top` and `left`: the window's place now, in twips. The load place was kept rounded to whole twips, so the
// place now is rounded the same way before the exact comparison: a window centred at a half twip is not
// "moved" from the place recorded for it.
bool windowHasMoved(double top, double left, std::int32_t hautFenetreChargement,
                    std::int32_t gaucheFenetreChargement, std::int16_t bullesAideActives);

} // namespace tissage
