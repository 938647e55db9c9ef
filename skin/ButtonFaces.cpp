/*
 * Paints a button face described as data. Each pixel tile goes at a position resolved against the
 * target's scale size. Each edge stroke then becomes a one-pixel filled box in its grey. The two
 * painters differ only in the face they paint and in whether they set the background.
 */
#include "skin/ButtonFaces.h"

#include "skin/ButtonFaceTiles.h"
#include "skin/PixelUnits.h"

namespace tissage {

namespace {

void paintFace(Surface& target, const buttonface::Face& face) {
    // Both sizes are converted to 16 bits once, before any tile is painted.
    const std::int16_t SW = int16OrOverflow(target.ScaleWidth());
    const std::int16_t SH = int16OrOverflow(target.ScaleHeight());
    for (const PixelTile& tile : face.tiles)
        paintTile(target, tile, tile.topLeft.x.resolve(SW), tile.topLeft.y.resolve(SH));
    for (const buttonface::EdgeStroke& stroke : face.strokes) {
        target.setForeColor(RGB(stroke.grey, stroke.grey, stroke.grey));
        // A side stroke is a column resolved against the width; any other stroke is a row resolved
        // against the height.
        if (stroke.side) {
            const int x = stroke.position.resolve(SW);
            target.Line(x, 7, x, checked16(SH - 8), LineKind::FilledBox);
        } else {
            const int y = stroke.position.resolve(SH);
            target.Line(8, y, checked16(SW - 8), y, LineKind::FilledBox);
        }
    }
}

} // namespace

void DessinerBoutonClair(FondFenetre& etat, Surface& Bouton, std::int16_t, std::int16_t) {
    // The scope is opened first so that tile and stroke positions are counted in pixels.
    PixelUnitScope pixels(etat, Bouton);
    Bouton.setDrawWidth(1);
    Bouton.setBackColor(buttonface::LightFaceBackground);
    paintFace(Bouton, buttonface::LightFace);
}

void DessinerBoutonFonce(FondFenetre& etat, Surface& Bouton, std::int16_t, std::int16_t) {
    PixelUnitScope pixels(etat, Bouton);
    Bouton.setDrawWidth(1);
    paintFace(Bouton, buttonface::DarkFace);
}

} // namespace tissage
