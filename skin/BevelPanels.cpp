#include "skin/BevelPanels.h"

#include "skin/BevelStrokes.h"
#include "skin/Captions.h"
#include "skin/PixelUnits.h"

#include <span>

namespace tissage {

namespace {

// Steps shared by every bevel painter up to the title; the caller writes the title while
// the scope still holds the target in pixels.
void drawStrokes(FondFenetre& etat, Surface& target, Colour background,
                 std::span<const bevel::Stroke> strokes) {
    const auto [W, H] = measureInPixels(target, HeightTaken::LessThirtyTwips);
    if (!isTrue(etat.ConserverFondCadre)) {
        target.setPicture(QImage());
        target.setBackColor(background);
    }
    for (const bevel::Stroke& s : strokes) {
        if (s.pen != bevel::KeepPen)
            target.setDrawWidth(s.pen);
        target.setForeColor(bevel::colourOf(s.colour));
        const LineKind kind = s.kind == bevel::StrokeKind::Line  ? LineKind::Line
                              : s.kind == bevel::StrokeKind::Box ? LineKind::Box
                                                                 : LineKind::FilledBox;
        target.Line(s.from.x.resolve(W), s.from.y.resolve(H), s.to.x.resolve(W), s.to.y.resolve(H), kind);
    }
}

} // namespace

void DessinerCadreGrave(FondFenetre& etat, Surface& Cadre, std::int16_t, const QString& Titre,
                        Colour CouleurFond) {
    PixelUnitScope pixels(etat, Cadre);
    drawStrokes(etat, Cadre, CouleurFond, bevel::Engraved);
    EcrireTitreCadreHaut(Cadre, Titre);
}

void DessinerCadreEnfonce(FondFenetre& etat, Surface& Cadre, std::int16_t, const QString&,
                          Colour CouleurFond) {
    PixelUnitScope pixels(etat, Cadre);
    drawStrokes(etat, Cadre, CouleurFond, bevel::Sunken);
}

void DessinerCadreBoutonApropos(FondFenetre& etat, Surface& Cadre, std::int16_t, const QString& Titre,
                                Colour CouleurFond) {
    PixelUnitScope pixels(etat, Cadre);
    drawStrokes(etat, Cadre, CouleurFond, bevel::AboutButton);
    // The caption's offsets are twips while the target is still in pixels: a non-empty
    // title lands off the button and is clipped. The about box passes an empty one.
    etat.TexteDecale = -1;
    etat.DecalageTexteX = -200;
    EcrireTexteBouton(etat, Cadre, Titre, etat.TexteDecale, QString(), 1, RGB(0, 0, 0), RGB(255, 255, 255));
}

void DessinerCadrePuits(FondFenetre& etat, Surface& Cadre, std::int16_t, const QString& Titre,
                        Colour CouleurFond) {
    PixelUnitScope pixels(etat, Cadre);
    drawStrokes(etat, Cadre, CouleurFond, bevel::Well);
    EcrireTitreCadre(Cadre, Titre);
}

void DessinerCadreDouble(FondFenetre& etat, Surface& Cadre, std::int16_t, const QString&,
                         Colour CouleurFond) {
    PixelUnitScope pixels(etat, Cadre);
    drawStrokes(etat, Cadre, CouleurFond, bevel::Double);
}

void DessinerCadreDoubleTitre(FondFenetre& etat, Surface& Cadre, std::int16_t, const QString& Titre,
                              Colour CouleurFond) {
    PixelUnitScope pixels(etat, Cadre);
    drawStrokes(etat, Cadre, CouleurFond, bevel::DoubleFilled);
    EcrireTitreCadre(Cadre, Titre);
    Cadre.Refresh();
}

} // namespace tissage
