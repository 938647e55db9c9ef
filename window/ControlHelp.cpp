/*
 * Each control's hover goes to one helper, which clears the lower-right bubble and writes the
 * control's status text in the current language. When bubbles are on, it also shows the control's
 * bubble, placed from the control's box. The information button and the logo return early while
 * the window counts as moved. The flags skip that test, and the move bar's entry expects its
 * caller to have made it.
 */
#include "window/ControlHelp.h"

#include "dialogs/MakerLinks.h"

namespace tissage {

ControlHelp::ControlHelp(HoverHelp &hover, LinkOpener &liens) : hover_(hover), liens_(liens) {}

void ControlHelp::BoutonAide_MouseMove() {
    if (hover_.fenetreDeplacee())
        return;
    aide(HelpControl::BoutonAide, *hover_.controls().BoutonAide);
}

void ControlHelp::Drapeau_MouseMove(int index) {
    if (index == 1)
        aide(HelpControl::DrapeauFrancais, *hover_.controls().Drapeau[1]);
    else if (index == 2)
        aide(HelpControl::DrapeauAnglais, *hover_.controls().Drapeau[2]);
}

void ControlHelp::LogoVarnel_MouseMove() {
    if (hover_.fenetreDeplacee())
        return;
    aide(HelpControl::LogoVarnel, *hover_.controls().LogoVarnel);
}

void ControlHelp::aideBarreDeplacement() {
    aide(HelpControl::BarreDeplacement, *hover_.controls().BarreDeplacement);
}

// The status text is written even with bubbles off. The lifted button's height is counted only for
// an index inside the button list, so an index such as -1 or 22 places the bubble as if no button
// were lifted (height 0).
void ControlHelp::aide(HelpControl control, const Placement &box) {
    hover_.viderBulle(Bulle::BasDroit);
    hover_.ecrireStatut(controlStatusText(control, hover_.langue()));
    if (!hover_.bullesActives())
        return;
    auto &boutons = hover_.controls().BoutonProgramme;
    const int lifted = hover_.fond().IndexBoutonSouleve;
    const double liftedHeight = lifted >= 0 && lifted < static_cast<int>(boutons.size())
                                    ? boutons[static_cast<std::size_t>(lifted)]->Height()
                                    : 0;
    hover_.afficherBulle(controlBubble(control), controlHelp(control, hover_.langue()),
                         controlBubblePlace(control, boxOf(box), liftedHeight));
}

void ControlHelp::LogoVarnel_Click() { liens_.open(links::ProgramMakerWebPage); }

void ControlHelp::PicTVCentre_MouseMove() {
    hover_.controls().PicTVCentre->setToolTip(screenCentreTooltip(hover_.langue()));
}

} // namespace tissage
