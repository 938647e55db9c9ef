/*
 * Paints the status lamp in pixels, wrapping each unit, pen, size and box step in skipping so that
 * a failing step is passed over. The size comes from ScaleWidth and ScaleHeight after the switch
 * to pixels.
 */
#include "skin/StatusLamps.h"

#include "skin/PixelUnits.h"
#include "skin/SkippedSteps.h"

namespace tissage {

namespace {

void drawLamp(FondFenetre& etat, Surface& button, Colour colour, bool liftedPlace) {
    skipping([&] { etat.AncienScaleMode = button.ScaleMode(); });
    skipping([&] { button.setScaleMode(ScalePixels); });
    skipping([&] { button.setDrawWidth(1); });
    // Both start at 0, so after a failed read the boxes are placed from 0, with W-9 giving -9.
    std::int16_t W = 0;
    std::int16_t H = 0;
    skipping([&] { W = int16OrOverflow(button.ScaleWidth()); });
    skipping([&] { H = int16OrOverflow(button.ScaleHeight()); });
    // With W=60, H=30 and the button lifted, W and H become 55 and 25, and the lamp box runs from
    // (46,17) to (49,14).
    if (liftedPlace && isTrue(etat.BoutonSouleve)) {
        skipping([&] { W = checked16(W - 5); });
        skipping([&] { H = checked16(H - 5); });
    }
    const auto box = [&](long long x1, long long y1, long long x2, long long y2) {
        skipping([&] {
            button.Line(checked16(x1), checked16(y1), checked16(x2), checked16(y2), LineKind::FilledBox);
        });
    };
    button.setForeColor(CouleurOmbreVoyant);
    box(W - 9, H - 12, W - 6, H - 12);  // top shadow
    box(W - 10, H - 8, W - 10, H - 12); // left shadow
    // Any colour other than these two leaves the shadow grey as the lamp's colour.
    if (colour == CouleurVoyantAllume)
        button.setForeColor(CouleurVoyantAllume);
    if (colour == CouleurVoyantEteint)
        button.setForeColor(CouleurVoyantEteint);
    box(W - 9, H - 8, W - 6, H - 11); // the lamp
    skipping([&] { button.setScaleMode(etat.AncienScaleMode); });
}

} // namespace

void DessinerVoyant(FondFenetre& etat, Surface& Bouton, Colour Couleur) {
    drawLamp(etat, Bouton, Couleur, false);
}

void DessinerVoyantSouleve(FondFenetre& etat, Surface& Bouton, Colour Couleur) {
    drawLamp(etat, Bouton, Couleur, true);
}

} // namespace tissage
