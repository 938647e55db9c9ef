/*
 * Builds the window's periphery parts from the services and later hooks the controls' mouse events
 * to them. Members are constructed in their declaration order. The hover help therefore exists
 * before the control help, and both exist before the move bar, which takes references to them.
 */
#include "window/MainWindowPeriphery.h"

namespace tissage {

MainWindowPeriphery::MainWindowPeriphery(PeripheryServices s, LanguageSwitchActions langueActions,
                                         std::function<void(int index)> commande)
    : aide(s.tissage, s.fond, s.etat, s.controls, s.fenetre, s.bulles, s.pictures),
      aideControles(aide, s.liens), langue(s.tissage, s.etat, s.controls, std::move(langueActions)),
      barre(aide, aideControles, s.fenetre, s.screen, s.pictures),
      zoneNotification(s.fenetre, s.zone, s.icone, s.titre), controls_(s.controls) {
    // Command requests from the hover help go straight to the dispatcher passed in.
    aide.BoutonProgramme_Click = std::move(commande);
    // The lambda binds the window itself rather than the services copy, so it stays valid after
    // the constructor returns.
    barre.repaintWindow = [&fenetre = s.fenetre] { fenetre.repaint(); };
}

void MainWindowPeriphery::connecter() {
    MainWindowControls &c = controls_;
    // Each button's handler captures its own index by value. Every handler also captures this, so
    // the periphery must stay in place for as long as the controls can fire events.
    for (int index = 0; index < static_cast<int>(c.BoutonProgramme.size()); ++index)
        c.BoutonProgramme[static_cast<std::size_t>(index)]->MouseMove =
            [this, index](int, int, double, double) { aide.BoutonProgramme_MouseMove(index); };
    c.Picture2->MouseMove = [this](int, int, double, double) { aide.Picture2_MouseMove(); };
    c.FenetreConfiguration->MouseMove = [this](int, int, double, double) {
        aide.FenetreConfiguration_MouseMove();
    };
    c.PicVarnel->MouseMove = [this](int, int, double, double) { aide.PicVarnel_MouseMove(); };

    c.BoutonAide->MouseMove = [this](int, int, double, double) { aideControles.BoutonAide_MouseMove(); };
    // Only flags 1 and 2 exist. Each gets a hover handler for the control help and a click handler
    // for the language switch.
    for (int index : {1, 2}) {
        c.Drapeau[static_cast<std::size_t>(index)]->MouseMove = [this, index](int, int, double, double) {
            aideControles.Drapeau_MouseMove(index);
        };
        c.Drapeau[static_cast<std::size_t>(index)]->Click = [this, index] { langue.Drapeau_Click(index); };
    }
    c.LogoVarnel->MouseMove = [this](int, int, double, double) { aideControles.LogoVarnel_MouseMove(); };
    c.LogoVarnel->Click = [this] { aideControles.LogoVarnel_Click(); };

    c.BarreDeplacement->MouseDown = [this](int button, int shift, double x, double y) {
        barre.BarreDeplacement_MouseDown(button, shift, x, y);
    };
    c.BarreDeplacement->MouseMove = [this](int button, int shift, double x, double y) {
        barre.BarreDeplacement_MouseMove(button, shift, x, y);
    };
    c.BarreDeplacement->MouseUp = [this](int button, int shift, double x, double y) {
        barre.BarreDeplacement_MouseUp(button, shift, x, y);
    };
    c.PicTVCentre->Click = [this] { barre.PicTVCentre_Click(); };
    c.PicTVCentre->MouseMove = [this](int, int, double, double) { aideControles.PicTVCentre_MouseMove(); };
}

} // namespace tissage
