/*
 * Turns a harness count into picture names and places the display area's neighbours from the
 * measured boxes, all in float twips.
 */
#include "window/DisplayAreaLayout.h"

namespace tissage {

// Each name joins the count's decimal digits to a fixed prefix, so 12 gives Fond12 and
// Indicateur12; any other count, 0 included, gives nothing.
std::optional<HarnessPictures> harnessPictures(int nombreLames) {
    switch (nombreLames) {
    case 8:
    case 12:
    case 16:
    case 24:
    case 32: {
        const std::string count = std::to_string(nombreLames);
        return HarnessPictures{"Fond" + count, "Indicateur" + count};
    }
    default:
        return std::nullopt;
    }
}

DisplayAreaPlaces layoutDisplayArea(const DisplayAreaInputs& in) {
    DisplayAreaPlaces out;
    out.controlPanelWidth = in.stripWidth + 300.0f;
    // Centred over the backdrop the way the placement procedure does it: the backdrop's
    // own Left and Top are added.
    out.displayLeft = in.backdrop.left + (in.backdrop.width / 2.0f - in.display.width / 2.0f);
    // Every later place reads displayLeft, so this shift must come first. Example: backdrop Left 0
    // and Width 12120, display Width 7000. Centring gives 6060 - 3500 = 2560, the shift gives
    // 1660, the row labels land at 8710 and the indicator panel at 1510.
    out.displayLeft = out.displayLeft - 900.0f;
    out.displayTop = 2160.0f;
    out.rowLabelsHeight = in.display.height;
    out.rowLabelsTop = 2160.0f;
    out.rowLabelsLeft = out.displayLeft + in.display.width + 50.0f;
    out.controlPanelLeft = out.displayLeft - 150.0f;
    out.pathLabelTop = out.displayTop - in.pathLabelHeight + 10.0f;
    out.pathLabelLeft = out.displayLeft;
    // The pick count reads the date label's old place from the inputs, so the date label's move
    // below does not shift it.
    out.pickCountTop = in.dateLabel.top;
    out.pickCountLeft = in.dateLabel.left + in.dateLabel.width + 10.0f;
    out.dateLabelTop = out.pathLabelTop;
    return out;
}

} // namespace tissage
