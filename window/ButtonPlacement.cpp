/*
 * Places the command buttons by setting each button's top, then its left, through Placement. Lefts
 * come from the backdrop's right edge, the configuration panel's width, or the right edge of a
 * button placed earlier. Each step reads widths and places at that moment, so reordering the steps
 * moves buttons.
 */
#include "window/ButtonPlacement.h"

namespace tissage {

namespace {

double rightEdge(const Placement& p) { return p.Left() + p.Width(); }

void place(Placement& button, double top, double left) {
    button.setTop(top);
    button.setLeft(left);
}

} // namespace

void placerBoutonsProgramme(const std::array<Placement*, 22>& b, const Placement& backdrop,
                            const Placement& panel) {
    auto& at = b;
    const double backdropRight = rightEdge(backdrop);
    // The backdrop's right edge minus button 0's width, then 1400 more twips to the left.
    place(*at[0], 300, backdropRight - at[0]->Width() - 1400);
    place(*at[1], 8625, 1740);
    place(*at[3], at[1]->Top(), rightEdge(*at[1]) + 250);
    place(*at[2], at[1]->Top(), rightEdge(*at[15]) + 250);
    place(*at[6], 6450, backdropRight - at[0]->Width() - 1750);
    place(*at[7], 7200, backdropRight - at[0]->Width() - 1750);
    place(*at[10], 7950, 350);
    // A row at top 7950 running 10, 9, 17, 5, 4, 8, with 325 twips between buttons. If button 10
    // is 1380 wide, button 9's left is 350 + 1380 + 325 = 2055.
    place(*at[9], 7950, rightEdge(*at[10]) + 325);
    place(*at[17], 7950, rightEdge(*at[9]) + 325);
    place(*at[5], 7950, rightEdge(*at[17]) + 325);
    place(*at[4], 7950, rightEdge(*at[5]) + 325);
    place(*at[8], 7950, rightEdge(*at[4]) + 325);
    // Right-aligned 300 twips inside the panel's right edge.
    place(*at[13], 300, panel.Width() - at[13]->Width() - 300);
    place(*at[14], at[1]->Top(), rightEdge(*at[3]) + 250);
    // Button 13's left, minus button 13's width rather than button 15's, minus 250.
    place(*at[15], 300, at[13]->Left() - at[13]->Width() - 250);
    place(*at[16], at[14]->Top(), rightEdge(*at[14]) + 250);
    place(*at[18], at[14]->Top(), rightEdge(*at[16]) + 250);
}

} // namespace tissage
