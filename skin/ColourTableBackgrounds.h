#pragma once
// Backgrounds drawn as runs of outline boxes one unit-step (15 twips) apart, each box in
// its own colour taken from the shared colour table. They draw in the target's own unit
// (twips on every window that uses them) and leave it alone. A failure stops the painter
// and passes to the caller with what was drawn so far left on the target.

#include "platform/PictureRegistry.h"
#include "platform/Surface.h"
#include "skin/FondFenetre.h"

#include <cstdint>

namespace tissage {

// Names of the corner pieces in the picture holder.
namespace remarkcorner {
inline const QString Top = QStringLiteral("ImageHautOngletNoir");
inline const QString BottomLeft = QStringLiteral("ImageBasOngletNoir");
inline const QString BottomRight = QStringLiteral("ImageBasDroitOngletNoir");
} // namespace remarkcorner

// Sets the target's drawing colour from an entry of TableCouleurs (PlatformError 9 for an
// index outside 0 to 100).
void setForeColourFromTable(const FondFenetre& etat, Surface& target, int entry);

// Twenty-one rings from the edge inward and a pale fill over the whole target.
void DessinerBordureMessage(FondFenetre& etat, Surface& Fenetre);

// Three rings and a fill in the rectangle (X1, Y1)-(X2, Y2).
void DessinerPanneauMessage(FondFenetre& etat, Surface& Fenetre, std::int16_t X1, std::int16_t Y1,
                            std::int16_t X2, std::int16_t Y2);

// Header bands, a navy fill, a footer, the corner pieces of the picture holder and two side
// strips in the rectangle (X1, Y1)-(X2, Y2). A missing corner piece is PlatformError 481.
void DessinerFondRemarque(FondFenetre& etat, Surface& Fenetre, std::int16_t X1, std::int16_t Y1,
                          std::int16_t X2, std::int16_t Y2, const PictureRegistry& images);

} // namespace tissage
