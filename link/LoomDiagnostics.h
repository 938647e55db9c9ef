#pragma once
// The diagnostics panel's sends: the solenoid boxes raise exactly the ticked harnesses,
// and the self-test raises one harness after another (24 harnesses) or sends the loom's
// own test command (16 harnesses). The panel's controls are the main window's: the box
// states and the lamp come through DiagnosticsHost. The real Timer2 is the window's too.

#include "engine/ModuleTissage.h"
#include "link/LoomLink.h"
#include "link/SolenoidGroups.h"

#include <cstdint>

namespace tissage {

class DiagnosticsHost {
public:
    virtual ~DiagnosticsHost() = default;
    // CheckSelenoide(box) is ticked (value 1); box 1 to 24, also while hidden.
    virtual bool isSolenoidBoxTicked(int box) const = 0;
    // Repaints the status lamp of a command button, on (green) or off (red).
    virtual void DessinerVoyantBouton(int index, bool allume) = 0;
    // Timer2's interval in milliseconds; 0 stops the self-test's tick.
    virtual void setSelfTestInterval(int milliseconds) = 0;
};

class LoomDiagnostics {
public:
    // Failures go to the short error window through the link, which owns the port.
    LoomDiagnostics(ModuleTissage& tissage, LoomLink& link, DiagnosticsHost& host);
    LoomDiagnostics(const LoomDiagnostics&) = delete;
    LoomDiagnostics& operator=(const LoomDiagnostics&) = delete;

    // The harness of the current self-test step, 1 to 24 while the self-test runs.
    std::int16_t CompteurAutoTest = 0;
    // While true a self-test step sends nothing.
    std::int16_t AutoTestSuspendu = Faux;

    // Sends the state of every box, whichever changed.
    void CheckSelenoide_Click(std::int16_t index);
    void Timer2_Timer();
    // A self-test step that cannot open the port or write ends the self-test (endSelfTest):
    // one report, and no tick comes back to report again over the panel's buttons.
    void ExecuterEtapeAutoTest();
    void LancerAutoTestMetier();

    // The self-test stops, as its end command begins: steps suspended, the counter at 0, the
    // self-test tick and the loom poll stopped, the start lamp off and the end lamp on.
    void endSelfTest();

private:
    // False when nothing could be sent (the failure has been reported).
    bool sendGroups(const HarnessGroups& groups);
    void report(const PortError& error);

    ModuleTissage& tissage_;
    LoomLink& link_;
    DiagnosticsHost& host_;
};

} // namespace tissage
