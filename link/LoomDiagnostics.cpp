/*
 * Turns the diagnostics panel's events into loom sends. A box click or a self-test step becomes
 * harness groups, and sendGroups writes them through the link's port in the protocol of the
 * harness count. Timer2's tick moves CompteurAutoTest round from 1 to kSolenoidBoxes and then, by
 * harness count, runs one step or sends the loom's own test. A failed open or write is reported
 * once through the link and ends the self-test through endSelfTest, whose AutoTestSuspendu keeps
 * later ticks from sending.
 */
#include "link/LoomDiagnostics.h"

#include "link/LoomProtocol.h"

namespace tissage {

namespace {

// Indexes of the command buttons whose lamps show the self-test's start and end; endSelfTest
// paints both.
constexpr int kStartSelfTestButton = 20;
constexpr int kEndSelfTestButton = 21;

} // namespace

LoomDiagnostics::LoomDiagnostics(ModuleTissage& tissage, LoomLink& link, DiagnosticsHost& host)
    : tissage_(tissage), link_(link), host_(host) {}

void LoomDiagnostics::CheckSelenoide_Click(std::int16_t /*index*/) {
    host_.DessinerVoyantBouton(kEndSelfTestButton, false);
    // Boxes are read by number from 1, as the host counts them; any entry below 1 keeps its
    // value-initialised state.
    TickedBoxes ticked{};
    for (int box = 1; box <= kSolenoidBoxes; ++box)
        ticked[box] = host_.isSolenoidBoxTicked(box);
    sendGroups(groupsOfTickedBoxes(ticked));
}

void LoomDiagnostics::Timer2_Timer() {
    // From 0, as endSelfTest leaves it, the first tick gives 1, and the tick after kSolenoidBoxes
    // gives 1 again.
    CompteurAutoTest = static_cast<std::int16_t>(CompteurAutoTest + 1);
    if (CompteurAutoTest > kSolenoidBoxes)
        CompteurAutoTest = 1;
    // Only 24 and 16 harnesses have a self-test, so for any other count the tick just advances the
    // counter.
    if (tissage_.NombreLames == 24)
        ExecuterEtapeAutoTest();
    else if (tissage_.NombreLames == 16 && AutoTestSuspendu == Faux) // not once the self-test has ended
        LancerAutoTestMetier();
}

void LoomDiagnostics::ExecuterEtapeAutoTest() {
    if (AutoTestSuspendu != Faux)
        return;
    // A counter outside the harnesses would raise nothing and still move the loom.
    if (CompteurAutoTest < 1 || CompteurAutoTest > kSolenoidBoxes)
        return;
    if (tissage_.NombreLames != 24)
        return;
    if (!sendGroups(groupsOfSelfTestStep(CompteurAutoTest)))
        endSelfTest();
}

void LoomDiagnostics::LancerAutoTestMetier() {
    host_.DessinerVoyantBouton(kEndSelfTestButton, false);
    if (tissage_.NombreLames != 16)
        return;
    if (!link_.ensurePortOpen())
        return endSelfTest();
    // Each step runs only when the one before succeeded, so the first error is the one reported.
    PortResult result = link_.port().clearOutputBuffer();
    if (!result)
        result = link_.port().output(kLoomTest16);
    // A success leaves the self-test running: while AutoTestSuspendu stays false, the next Timer2
    // tick sends TEST again.
    if (result) {
        report(*result);
        endSelfTest();
    }
}

void LoomDiagnostics::endSelfTest() {
    AutoTestSuspendu = Vrai;
    CompteurAutoTest = 0;
    link_.setTimer3Interval(0);
    host_.setSelfTestInterval(0);
    host_.DessinerVoyantBouton(kStartSelfTestButton, false);
    host_.DessinerVoyantBouton(kEndSelfTestButton, true);
}

bool LoomDiagnostics::sendGroups(const HarnessGroups& groups) {
    const int lames = tissage_.NombreLames;
    // A count with no protocol counts as sent, so nothing is written or reported and the self-test
    // is not ended.
    if (lames != 16 && lames != 24)
        return true;
    // A send that had to open the port and could not stops here: the open has told the
    // weaver, and writing to a closed port would only tell again.
    if (!link_.ensurePortOpen())
        return false;
    LoomPort& port = link_.port();
    PortResult result;
    if (lames == 16) {
        result = link_.prepareSixteenHarnessLine();
        if (!result)
            result = port.output(releaseMessage16());
        if (!result)
            result = port.output(setPatternMessage16(patternTextOfGroups(groups)));
    } else {
        const LiftBytes lift = liftBytesOfGroups(groups);
        result = port.output(frameR());
        if (!result)
            result = port.output(frameI(lift));
        if (!result)
            result = port.output(frameE());
    }
    // nullopt from the last step taken means every write went through.
    if (!result)
        return true;
    report(*result);
    return false;
}

void LoomDiagnostics::report(const PortError& error) { link_.reportTransferFailure(error); }

} // namespace tissage
