#pragma once
// The hover help of the command buttons: a button under the pointer is lifted (it grows by 80 twips to the
// right and downward and casts a shadow), the status line says what it does and, while help bubbles are on, a
// bubble says it beside the button. Moving on to the backdrop or one of the two panels drops the button,
// empties the status line and closes the bubbles. At most one button is lifted; it must drop before another
// lifts.
//
// Also the pieces the other controls' help and the move bar share: closing the bubbles, the window-moved test
// with what it does, and showing one bubble.

#include "engine/ModuleTissage.h"
#include "platform/PictureRegistry.h"
#include "platform/Placement.h"
#include "skin/FondFenetre.h"
#include "window/BubblePlacement.h"
#include "window/HelpBubbles.h"
#include "window/MainWindowControls.h"
#include "window/MainWindowState.h"

#include <functional>

namespace tissage {

class HoverHelp {
public:
    // `fenetre`: the main window, read for its place on the screen.
    HoverHelp(ModuleTissage &tissage, FondFenetre &fond, MainWindowState &etat, MainWindowControls &controls,
              const Placement &fenetre, HelpBubbles &bulles, const PictureRegistry &pictures);
    HoverHelp(const HoverHelp &) = delete;
    HoverHelp &operator=(const HoverHelp &) = delete;

    // The command dispatcher; the window-moved test runs command 11 to switch the bubbles off.
    std::function<void(int index)> BoutonProgramme_Click;

    // The pointer over command button `index`.
    void BoutonProgramme_MouseMove(int index);
    // The pointer over the backdrop (which also puts the move bar at rest) or a panel.
    void Picture2_MouseMove();
    void FenetreConfiguration_MouseMove();
    void PicVarnel_MouseMove();

    // The status line emptied; every bubble that is shown closes.
    void FermerBullesAide();
    // Status text and, with bubbles on, the bubble of button `index` (0 to 21; any other index does nothing).
    void AfficherAideBouton(int index);

    // True when the window counts as moved from its load place; then the bubbles have been closed and, if
    // they were on, switched off through command 11.
    bool fenetreDeplacee();

    // The six lines of `help` into `bulle`, shown, then placed beside the window at `place` (a place worked
    // out for the window centred on a 1024 x 768 screen).
    void afficherBulle(Bulle bulle, const HelpText &help, BubblePlace place);
    // Empties the six lines of `bulle` (loading it, hidden).
    void viderBulle(Bulle bulle);
    void ecrireStatut(const QString &text);

    bool bullesActives() const { return isTrue(tissage_.BullesAideActives); }
    std::int16_t langue() const { return tissage_.LangueFrancaise; }
    MainWindowControls &controls() { return controls_; }
    FondFenetre &fond() { return fond_; }

private:
    void drop();

    ModuleTissage &tissage_;
    FondFenetre &fond_;
    MainWindowState &etat_;
    MainWindowControls &controls_;
    const Placement &fenetre_;
    HelpBubbles &bulles_;
    const PictureRegistry &pictures_;
};

TwipsBox boxOf(const Placement &placement);

// The move bar's two pictures among the bitmap resources: at rest and lit.
constexpr int MoveBarAtRest = 101;
constexpr int MoveBarLit = 102;

} // namespace tissage
