#pragma once
// Bevelled panels: the target is cleared to a background colour, then a black outline and
// light and shadow strokes of set pen widths are drawn in pixels; three of the painters add
// a title or caption. `Largeur` is not read (callers pass 200 or 0). A failure of the
// surface stops the painter and passes to the caller; the target gets its unit back.

#include "platform/Colour.h"
#include "platform/Surface.h"
#include "skin/FondFenetre.h"

#include <QString>
#include <cstdint>

namespace tissage {

// Engraved frame; a non-blank title is written at the top.
void DessinerCadreGrave(FondFenetre& etat, Surface& Cadre, std::int16_t Largeur, const QString& Titre,
                        Colour CouleurFond);
// Sunken panel; the title is not read.
void DessinerCadreEnfonce(FondFenetre& etat, Surface& Cadre, std::int16_t Largeur, const QString& Titre,
                          Colour CouleurFond);
// Thin raised panel of the about box's exit button, with an embossed caption.
void DessinerCadreBoutonApropos(FondFenetre& etat, Surface& Cadre, std::int16_t Largeur, const QString& Titre,
                                Colour CouleurFond);
// Raised frame around a sunken well; a non-blank title is written in it.
void DessinerCadrePuits(FondFenetre& etat, Surface& Cadre, std::int16_t Largeur, const QString& Titre,
                        Colour CouleurFond);
// Double raised bevel; the title is not read.
void DessinerCadreDouble(FondFenetre& etat, Surface& Cadre, std::int16_t Largeur, const QString& Titre,
                         Colour CouleurFond);
// Double raised bevel in filled strokes; a non-blank title is written, then a refresh.
void DessinerCadreDoubleTitre(FondFenetre& etat, Surface& Cadre, std::int16_t Largeur, const QString& Titre,
                              Colour CouleurFond);

} // namespace tissage
