/*
 * Drives the lift-and-explain cycle of the command buttons over state shared through FondFenetre.
 * BoutonSouleve and IndexBoutonSouleve record the one lifted button: a pointer move over a button
 * sets them and lifts it. A move over the backdrop or a panel closes the bubbles and hands the
 * recorded button to dropLiftedButton. Texts come from the help tables and positions from the
 * placement helpers. Bubbles go through the HelpBubbles interface, which the window-moved test
 * also uses to close them.
 */
#include "window/HoverHelp.h"

#include "skin/LiftShadows.h"
#include "window/CommandButtonTable.h"
#include "window/WindowMovedTest.h"

namespace tissage {

TwipsBox boxOf(const Placement &placement) {
    return {placement.Left(), placement.Top(), placement.Width(), placement.Height()};
}

HoverHelp::HoverHelp(ModuleTissage &tissage, FondFenetre &fond, MainWindowState &etat,
                     MainWindowControls &controls, const Placement &fenetre, HelpBubbles &bulles,
                     const PictureRegistry &pictures)
    : tissage_(tissage), fond_(fond), etat_(etat), controls_(controls), fenetre_(fenetre), bulles_(bulles),
      pictures_(pictures) {}

void HoverHelp::BoutonProgramme_MouseMove(int index) {
    if (index < 0 || index >= NombreBoutons)
        return;
    // While a button is already lifted, moves over any button do nothing, so no second button
    // lifts before the first drops.
    if (fond_.BoutonSouleve == Vrai)
        return;
    // A window moved from its load place gets no lift; in that case fenetreDeplacee has already
    // closed the bubbles.
    if (fenetreDeplacee())
        return;
    fond_.BoutonSouleve = Vrai;
    fond_.IndexBoutonSouleve = static_cast<std::int16_t>(index);
    Surface &bouton = controls_.bouton(fond_.IndexBoutonSouleve);
    // Dark-faced and light-faced buttons each have their own lift drawing, chosen from the button
    // table.
    if (buttonLook(index).face == ButtonFace::Dark)
        SouleverBoutonFonce(fond_, bouton);
    else
        SouleverBoutonClair(fond_, bouton);
    AfficherAideBouton(fond_.IndexBoutonSouleve);
}

void HoverHelp::Picture2_MouseMove() {
    controls_.BarreDeplacement->setPicture(pictures_.resource(MoveBarAtRest));
    drop();
}

void HoverHelp::FenetreConfiguration_MouseMove() { drop(); }

void HoverHelp::PicVarnel_MouseMove() { drop(); }

void HoverHelp::drop() {
    FermerBullesAide();
    // With a recorded index outside 0 to 21 there is no button to drop, but the bubbles have still
    // been closed.
    if (fond_.IndexBoutonSouleve < 0 || fond_.IndexBoutonSouleve >= NombreBoutons)
        return;
    dropLiftedButton(fond_, controls_.bouton(fond_.IndexBoutonSouleve));
}

void HoverHelp::FermerBullesAide() {
    controls_.Remarque->setCaption(QString());
    // Only visible bubbles are unloaded; a bubble that is loaded but hidden, such as one emptied
    // by viderBulle, stays loaded.
    for (Bulle bulle : {Bulle::HautDroit, Bulle::HautGauche, Bulle::BasGauche, Bulle::BasDroit})
        if (bulles_.visible(bulle))
            bulles_.unload(bulle);
}

bool HoverHelp::fenetreDeplacee() {
    if (!windowHasMoved(fenetre_.Top(), fenetre_.Left(), etat_.HautFenetreChargement,
                        etat_.GaucheFenetreChargement, tissage_.BullesAideActives))
        return false;
    FermerBullesAide();
    // Command 11 toggles the bubbles, so it runs only while they are on; the check on the function
    // keeps an unwired dispatcher from being called.
    if (bullesActives() && BoutonProgramme_Click)
        BoutonProgramme_Click(11);
    return true;
}

void HoverHelp::AfficherAideBouton(int index) {
    if (index < 0 || index >= NombreBoutons)
        return;
    // Button 18 empties the bottom-left bubble and every other button the bottom-right one, even
    // with bubbles off.
    viderBulle(index == 18 ? Bulle::BasGauche : Bulle::BasDroit);
    const HelpText &help = buttonHelp(index, tissage_.LangueFrancaise);
    ecrireStatut(helpString(help.statut));
    if (!bullesActives())
        return;
    // A missing panel counts as an empty box.
    auto panel = [](const PictureBox *box) { return box ? boxOf(*box) : TwipsBox{}; };
    const BubblePlace place =
        buttonBubblePlace(index, boxOf(*controls_.BoutonProgramme[static_cast<std::size_t>(index)]),
                          panel(controls_.FenetreConfiguration), panel(controls_.PicVarnel));
    afficherBulle(buttonBubble(index), help, place);
}

void HoverHelp::viderBulle(Bulle bulle) {
    for (int line = 1; line <= 6; ++line)
        bulles_.setLine(bulle, line, QString());
}

void HoverHelp::ecrireStatut(const QString &text) { controls_.Remarque->setCaption(text); }

void HoverHelp::afficherBulle(Bulle bulle, const HelpText &help, BubblePlace place) {
    for (int line = 1; line <= 6; ++line)
        bulles_.setLine(bulle, line, helpString(help.lignes[static_cast<std::size_t>(line - 1)]));
    bulles_.show(bulle);
    // The place is worked out for a centred window on a 1024 x 768 screen; besideWindow shifts it
    // to the window's actual box.
    const BubblePlace beside = besideWindow(place, boxOf(fenetre_));
    bulles_.setTop(bulle, beside.top);
    bulles_.setLeft(bulle, beside.left);
}

} // namespace tissage
