#pragma once
// The diagnostics panel's look and layout: its four buttons, background, title and test
// label, its place over the backdrop, and the solenoid boxes laid out for 16 or 24
// harnesses. The sends behind the boxes and the self-test are the loom link's; this
// panel is their host and wires each box's click to the solenoid send.

#include "engine/ModuleTissage.h"
#include "link/LoomDiagnostics.h"
#include "platform/PictureRegistry.h"
#include "skin/FondFenetre.h"
#include "window/CommandButtonSkin.h"
#include "window/MainWindowControls.h"

namespace tissage {

class DiagnosticsPanel : public DiagnosticsHost {
public:
    DiagnosticsPanel(ModuleTissage& tissage, FondFenetre& fond, MainWindowControls& controls,
                     const PictureRegistry& pictures, CommandButtonSkin& boutons);
    DiagnosticsPanel(const DiagnosticsPanel&) = delete;
    DiagnosticsPanel& operator=(const DiagnosticsPanel&) = delete;

    // Every change of a box, by a click or by the program, runs the solenoid send.
    void connectSolenoidBoxes(LoomDiagnostics& diagnostics);

    void PreparerPanneauDiagnostic();
    void AdapterPanneauDiagnostic();

    bool isSolenoidBoxTicked(int box) const override;
    void DessinerVoyantBouton(int index, bool allume) override;
    void setSelfTestInterval(int milliseconds) override;

private:
    ModuleTissage& tissage_;
    FondFenetre& fond_;
    MainWindowControls& controls_;
    const PictureRegistry& pictures_;
    CommandButtonSkin& boutons_;
};

} // namespace tissage
