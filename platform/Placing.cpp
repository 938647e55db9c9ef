/*
 * Centres placements in twips; each result goes through float precision before it is set.
 */
#include "platform/Placing.h"

namespace tissage {

namespace {
// Rounds to the nearest float: a half twip such as 4500.5 survives, digits beyond float's
// precision are dropped.
double single(double v) { return static_cast<double>(static_cast<float>(v)); }
} // namespace

void CentrerFenetreEcran(Placement& f, const ScreenMetrics& screen) {
    f.setLeft(single(screen.Width() / 2 - f.Width() / 2));
    f.setTop(single(screen.Height() / 2 - f.Height() / 2));
}

void CentrerSurFenetre(Placement& a, const Placement& b) {
    a.setLeft(single(b.Left() + (b.Width() / 2 - a.Width() / 2)));
    a.setTop(single(b.Top() + (b.Height() / 2 - a.Height() / 2)));
}

void CentrerDansConteneur(Placement& a, const Placement& b) {
    a.setLeft(single(b.Width() / 2 - a.Width() / 2));
}

} // namespace tissage
