#pragma once
// Where the configuration apply puts the display area and its neighbours, and which
// pictures they take for a harness count. Lengths in twips, worked in single precision
// in the order the steps read each other's results.

#include <optional>
#include <string>

namespace tissage {

// The picture-holder names for a harness count: "Fond24" and "Indicateur24"; nothing for
// a count without pictures (only 8, 12, 16, 24 and 32 have them).
struct HarnessPictures {
    std::string grid;  // for PicPourTissage
    std::string strip; // for FondInscritDuite
};
std::optional<HarnessPictures> harnessPictures(int nombreLames);

// The diagnostics panel is adapted for 16 and 24 harnesses only.
constexpr bool adaptsDiagnosticsPanel(int nombreLames) { return nombreLames == 16 || nombreLames == 24; }

struct TwipsBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// What the layout reads: the backdrop, the display area and the strip as their pictures
// sized them, the path label's height, and the date label as it stands.
struct DisplayAreaInputs {
    TwipsBox backdrop;         // Picture2
    TwipsBox display;          // PicPourTissage
    float stripWidth = 0;      // FondInscritDuite
    float pathLabelHeight = 0; // LblCheminWif
    TwipsBox dateLabel;        // LblDate
};

struct DisplayAreaPlaces {
    float controlPanelWidth = 0; // PicPourControle
    float controlPanelLeft = 0;
    float displayLeft = 0; // PicPourTissage
    float displayTop = 0;
    float rowLabelsLeft = 0; // PicLblIndiqueLigneRendu
    float rowLabelsTop = 0;
    float rowLabelsHeight = 0;
    float pathLabelLeft = 0; // LblCheminWif
    float pathLabelTop = 0;
    float pickCountLeft = 0; // LblNombreLigne
    float pickCountTop = 0;
    float dateLabelTop = 0; // LblDate
};

// The display area centred over the backdrop, moved 900 left and to Top 2160; the row
// labels 50 right of it with its height; the indicator panel 150 left of it and 300
// wider than the strip; the path label just above it; the pick count after the date
// label on the date label's old line, and the date label on the path label's line.
DisplayAreaPlaces layoutDisplayArea(const DisplayAreaInputs& in);

} // namespace tissage
