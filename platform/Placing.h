#pragma once
// Placing windows and controls: on the screen, over another object, in a container. Twips,
// computed in double precision and kept as single-precision values, as layouts always were.

#include "platform/Placement.h"
#include "platform/ScreenMetrics.h"

namespace tissage {

// Left := screen width / 2 - Width / 2, then Top := screen height / 2 - Height / 2.
void CentrerFenetreEcran(Placement& f, const ScreenMetrics& screen);
// A centred over B: A.Left := B.Left + (B.Width / 2 - A.Width / 2), then the same for Top.
// B's own position counts, also when A lies inside B.
void CentrerSurFenetre(Placement& a, const Placement& b);
// A centred across B, its container: A.Left := B.Width / 2 - A.Width / 2; Top unchanged.
void CentrerDansConteneur(Placement& a, const Placement& b);

} // namespace tissage
