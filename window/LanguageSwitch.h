#pragma once
// The two flags switch the whole interface between French and English while the program runs: the flag marker
// moves, the command buttons and both panels are rebuilt in the new language, the lamps that the rebuild
// cannot know are put back, the pick-count label is rewritten and the lift-plan display is redrawn with its
// row labels. Texts written later (status line, bubbles, messages) read the language flag themselves. The
// configuration file is not written.

#include "engine/ModuleTissage.h"
#include "window/MainWindowControls.h"
#include "window/MainWindowState.h"

#include <functional>

namespace tissage {

// What the switch has the main window do.
struct LanguageSwitchActions {
    // Buttons 0 to 17 and both panels from scratch in the current language.
    std::function<void()> InitialiserBoutons;
    std::function<void(int index, bool allume)> DessinerVoyantBouton;
    // The display around a pick, laid out by the scroll direction.
    std::function<void(std::int16_t duite)> AfficherDuite;
};

// The flag marker's Left around flag 1 (French) and flag 2 (English).
constexpr double MarqueurDrapeauFrancais = 285;
constexpr double MarqueurDrapeauAnglais = 945;

class LanguageSwitch {
public:
    LanguageSwitch(ModuleTissage &tissage, MainWindowState &etat, MainWindowControls &controls,
                   LanguageSwitchActions actions);

    // Index 1 French; any other index English. A click on the flag already chosen runs the same steps.
    void Drapeau_Click(int index);

private:
    ModuleTissage &tissage_;
    MainWindowState &etat_;
    MainWindowControls &controls_;
    LanguageSwitchActions actions_;
};

} // namespace tissage
