#pragma once
// Texts written twice, a copy in a second colour and the text offset from it: the raised
// titles of the bevelled panels and the captions of the skinned buttons. None of these
// painters changes the target's unit: they draw in the unit the target has.

#include "platform/Colour.h"
#include "platform/Surface.h"
#include "skin/FondFenetre.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace tissage {

constexpr Colour TitleRed = RGB(255, 0, 0);
constexpr Colour TitleWhite = RGB(255, 255, 255);

// Red over a white copy at (15, 11) and (16, 12); meant for a target in pixels.
void EcrireTitreCadre(Surface& Cadre, const QString& Titre);
// Red over a white copy at (15, 6) and (16, 7); meant for a target in pixels.
void EcrireTitreCadreHaut(Surface& Cadre, const QString& Titre);
// CouleurTexte over a CouleurOmbre copy at (200, 150) and (215, 165); meant for twips.
void EcrireTitreOmbre(Surface& Cadre, const QString& Titre, Colour CouleurTexte, Colour CouleurOmbre);

// One text write of a button caption.
struct CaptionWrite {
    bool reflection = false; // the copy in CouleurReflet, else the text in CouleurTexte
    int line = 1;            // the caption line the write belongs to (1 or 2)
    std::int16_t x = 0;
    std::int16_t y = 0;
    int fontPoints = 8;
    bool operator==(const CaptionWrite&) const = default;
};

// Where a button caption goes: its writes in drawing order, empty when nothing is drawn
// (a blank first line, or a relief other than 0 flat and 1 embossed). The width estimate
// is 53 twips per character of the untrimmed lines, the shift 200 (flat one-line) or 120
// when `decale` is true. Widths and heights are the target's outer size. Every sum is
// 16-bit: PlatformError 6 when one leaves the range.
std::vector<CaptionWrite> layoutButtonCaption(double width, double height, const QString& Texte1, bool decale,
                                              const QString& Texte2, std::int16_t Relief,
                                              std::int16_t DecalageTexteX, std::int16_t DecalageTexteX2);

// Writes the caption laid out above in Arial bold, the copy before the text of each line.
// `Decale` is compared with true (-1).
void EcrireTexteBouton(const FondFenetre& etat, Surface& Bouton, const QString& Texte1, std::int16_t Decale,
                       const QString& Texte2, std::int16_t Relief, Colour CouleurTexte, Colour CouleurReflet);

// Blanks trimmed from both ends; other white space is kept.
QString trimmedOfBlanks(const QString& text);

} // namespace tissage
