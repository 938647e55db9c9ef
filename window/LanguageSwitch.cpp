#include "window/LanguageSwitch.h"

#include "window/ConfigurationTable.h"

namespace tissage {

LanguageSwitch::LanguageSwitch(ModuleTissage &tissage, MainWindowState &etat, MainWindowControls &controls,
                               LanguageSwitchActions actions)
    : tissage_(tissage), etat_(etat), controls_(controls), actions_(std::move(actions)) {}

void LanguageSwitch::Drapeau_Click(int index) {
    if (index == 1) {
        tissage_.LangueFrancaise = Vrai;
        controls_.ShDrapeau->setLeft(MarqueurDrapeauFrancais);
    } else {
        tissage_.LangueFrancaise = Faux;
        controls_.ShDrapeau->setLeft(MarqueurDrapeauAnglais);
    }

    actions_.InitialiserBoutons();
    // The rebuild shows every lamp in its start-up state; the weaving lamps and the starting-pick lamp say
    // what is going on, and keep saying it after a switch.
    const bool enMarche = etat_.TissageEnMarche == Vrai && etat_.PatronPret == Vrai;
    const auto lamp = [this](int index, bool allume) {
        etat_.EtatVoyant = allume ? Vrai : Faux;
        actions_.DessinerVoyantBouton(index, allume);
    };
    lamp(10, enMarche);
    lamp(9, !enMarche && etat_.PatronPret == Vrai);
    lamp(8, controls_.FondEntreDuite->Visible());

    if (controls_.LblNombreLigne->Visible())
        controls_.LblNombreLigne->setCaption(QString::fromStdString(
            pickCountCaption(tissage_.LangueFrancaise, tissage_.NombreDuitesParPatron)));

    // The display keeps the layout every other redraw gives it, reversed direction or not.
    if (tissage_.NombreDuites >= 1)
        actions_.AfficherDuite(tissage_.DuiteCourante);
}

} // namespace tissage
