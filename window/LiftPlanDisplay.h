#pragma once
// The 20-row lift-plan display and the starting-pick entry. The cells are data: which of
// the 20 x 32 cells is shown and which of the three cell pictures it carries; each redraw
// composes the shown cells over the grid picture of PicPourTissage.

#include "engine/ModuleTissage.h"
#include "skin/FondFenetre.h"
#include "window/CommandButtonSkin.h"
#include "window/DisplayRows.h"
#include "window/MainWindowControls.h"
#include "window/MainWindowState.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

namespace tissage {

class LiftPlanDisplay {
public:
    LiftPlanDisplay(ModuleTissage& tissage, FondFenetre& fond, MainWindowState& etat,
                    MainWindowControls& controls, CommandButtonSkin& boutons);
    ~LiftPlanDisplay();
    LiftPlanDisplay(const LiftPlanDisplay&) = delete;
    LiftPlanDisplay& operator=(const LiftPlanDisplay&) = delete;

    // Sends the current pick to the loom (EnvoyerDuiteAuMetier of the link); the main
    // window wires it. A redraw calls it first while weaving runs.
    std::function<void()> EnvoyerDuiteAuMetier;

    // Redraws around the pick in the Down layout, or hands over to the Up layout when
    // SensHaut is set. Nothing is drawn or sent while there is no pattern.
    void AfficherDuite(std::int16_t duite);
    void AfficherDuiteOrdreInverse();
    void AfficherEtiquetteDuite(int row, int pick);
    void InitialiserGrilleDuites();
    // The sent-bit cells are hidden at start-up and never shown: there is nothing to hide.
    void EffacerBitsEnvoyes() {}
    void EffacerGrille();
    void ReinitialiserGrille();

    // The starting-pick entry: command 8 opens it; the key handlers filter what is typed
    // and accept a pick with Enter.
    void ouvrirEntreeDuite();
    void TxtDuite_KeyPress(int& keyAscii);
    void TxtDuite_KeyDown(int keyCode, int shift);

    bool isCellShown(int row, int harness) const;
    CellPicture cellPictureOf(int row, int harness) const;

private:
    void redraw(int centre, DisplayLayout layout);
    void hideEverything();
    void composeCells();
    const QImage& pictureOf(CellPicture picture) const;

    ModuleTissage& tissage_;
    FondFenetre& fond_;
    MainWindowState& etat_;
    MainWindowControls& controls_;
    CommandButtonSkin& boutons_;

    std::array<std::array<bool, CellulesParRang + 1>, RangsAffiches + 1> shown_{};
    std::array<std::array<CellPicture, CellulesParRang + 1>, RangsAffiches + 1> pictures_{};
    QPointer<TextBox> field_;
    QPointer<QObject> keyFilter_;
};

} // namespace tissage
