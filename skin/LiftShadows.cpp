/*
 * Grows a command button by 80 twips each way and paints its lift shadow from a Shadow table: the
 * pre-growth size is saved, the unit switches to pixels for the painting, then bands and corner
 * tiles go on. The drop gives back the saved size and unit only while BoutonSouleve is set.
 */
#include "skin/LiftShadows.h"

#include "skin/LiftShadowTiles.h"
#include "skin/PixelUnits.h"

namespace tissage {

namespace {

void lift(FondFenetre& etat, Surface& button, const liftshadow::Shadow& shadow) {
    // Saved before the growth, so the drop gives back the pre-lift size; a size outside 16 bits
    // throws before the button is touched.
    etat.LargeurBoutonOrigine = int16OrOverflow(button.Width());
    etat.HauteurBoutonOrigine = int16OrOverflow(button.Height());
    button.setWidth(button.Width() + 80);
    button.setHeight(button.Height() + 80);

    PixelUnitScope pixels(etat, button);
    // W x H come from the grown outer size, not from the drawing area.
    const auto [W, H] = measureInPixels(button, HeightTaken::Whole);

    button.setDrawWidth(shadow.bandPenWidth);
    for (const liftshadow::Band& band : shadow.bands) {
        button.setForeColor(RGB(band.grey, band.grey, band.grey));
        // With W=100, H=40 the first light band runs from (5,36) to (95,36), a one-row box in grey
        // 89.
        button.Line(checked16(band.from.x.resolve(W)), checked16(band.from.y.resolve(H)),
                    checked16(band.to.x.resolve(W)), checked16(band.to.y.resolve(H)), LineKind::FilledBox);
    }
    button.setDrawWidth(1);
    // Drawn after the bands, so where they overlap a set tile cell wins and a CellNotSet cell
    // keeps the band's pixel.
    for (const PixelTile& tile : shadow.tiles)
        paintTile(button, tile, checked16(tile.topLeft.x.resolve(W)), checked16(tile.topLeft.y.resolve(H)));
    button.setDrawWidth(2);
}

} // namespace

void SouleverBoutonClair(FondFenetre& etat, Surface& Bouton) { lift(etat, Bouton, liftshadow::LightShadow); }

void SouleverBoutonFonce(FondFenetre& etat, Surface& Bouton) { lift(etat, Bouton, liftshadow::DarkShadow); }

void dropLiftedButton(FondFenetre& etat, Surface& Bouton) {
    // While BoutonSouleve is 0 nothing changes, so a second drop after the first does nothing.
    if (etat.BoutonSouleve == 0)
        return;
    Bouton.setWidth(etat.LargeurBoutonOrigine);
    Bouton.setHeight(etat.HauteurBoutonOrigine);
    Bouton.setScaleMode(etat.AncienScaleMode);
    etat.BoutonSouleve = 0;
}

} // namespace tissage
