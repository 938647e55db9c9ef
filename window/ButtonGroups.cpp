/*
 * Shows and hides groups of command buttons through the CommandButtonVisibility interface, one
 * call per control, in a fixed order. Refresh (16) always takes the opposite state to the weaving
 * group. Showing the main group leaves save (2) as it was.
 */
#include "window/ButtonGroups.h"

#include "engine/ModuleTissage.h"

namespace tissage {

namespace {

constexpr int GroupeTissage[] = {4, 5, 17, 6, 7, 8};

} // namespace

void MasquerBoutonsTissage(CommandButtonVisibility& boutons) {
    for (int i : GroupeTissage)
        boutons.setButtonVisible(i, false);
    boutons.setButtonVisible(16, true);
}

void AfficherBoutonsTissage(CommandButtonVisibility& boutons) {
    for (int i : GroupeTissage)
        boutons.setButtonVisible(i, true);
    boutons.setButtonVisible(16, false);
}

void AfficherBoutons9Et10(CommandButtonVisibility& boutons) {
    boutons.setButtonVisible(9, true);
    boutons.setButtonVisible(10, true);
}

void CacherBoutons9Et10(CommandButtonVisibility& boutons) {
    boutons.setButtonVisible(9, false);
    boutons.setButtonVisible(10, false);
}

void CacherBoutonsPrincipaux(CommandButtonVisibility& boutons) {
    for (int i : {0, 1, 2, 3, 9, 10, 14, 18, 16})
        boutons.setButtonVisible(i, false);
    boutons.setLanguageFlagsVisible(false);
}

void AfficherBoutonsPrincipaux(CommandButtonVisibility& boutons, std::int16_t patronPret) {
    for (int i : {0, 1, 3, 14, 18, 16})
        boutons.setButtonVisible(i, true);
    boutons.setLanguageFlagsVisible(true);
    // Stop and start are shown only when patronPret equals Vrai. Any other value leaves buttons 9
    // and 10 as they were.
    if (patronPret == Vrai)
        AfficherBoutons9Et10(boutons);
}

} // namespace tissage
