/*
 * Drives the solenoid-test logic against a recording port and host. Clicking any box sends one
 * pick built from every ticked box. The self-test timer steps through harnesses 1 to 24 and wraps
 * back to 1. On 16 harnesses the self-test becomes the loom's own TEST command. A failed open or
 * write gives exactly one report.
 */
#include "LinkFixture.h"
#include "link/LoomProtocol.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

class DiagnosticsTest : public LinkFixture {
protected:
    // The fixture argument is the port number, which every open logs as "number 1".
    DiagnosticsTest() : LinkFixture(1) {}

    // Clears every box first, so each call gives the full tick state and does not add to the last
    // one.
    void tick(std::initializer_list<int> boxes) {
        host.ticked = {};
        for (int box : boxes)
            host.ticked[box] = true;
    }

    // It shares the fixture's link, so it sends through the same recording port the tests inspect.
    LoomDiagnostics diagnostics{tissage, link, host};
};

TEST_F(DiagnosticsTest, TwentyFourHarnessBoxesSendThreeFrames) {
    struct Case {
        std::initializer_list<int> boxes;
        std::string frameI;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, byteString({0x1B, 0x49, 0x0F, 0x00, 0x00, 0x00, 0x0D, 0x0A})},
        {{24}, byteString({0x1B, 0x49, 0x00, 0x00, 0x80, 0x00, 0x0D, 0x0A})},
        {{}, byteString({0x1B, 0x49, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x0A})}, // the last box unticked
        {{1, 9, 17}, byteString({0x1B, 0x49, 0x01, 0x01, 0x01, 0x00, 0x0D, 0x0A})},
    };
    for (const auto& c : cases) {
        port.writes.clear();
        tick(c.boxes);
        diagnostics.CheckSelenoide_Click(3);
        EXPECT_EQ(port.writes, (std::vector<std::string>{frameR(), c.frameI, frameE()}));
    }
    // Four clicks cause only one open.
    EXPECT_EQ(port.count("open"), 1); // the first send opened the port, the others found it open
    EXPECT_TRUE(fenetre.shown.empty());
}

TEST_F(DiagnosticsTest, EveryBoxChangePutsOutTheEndOfSelfTestLamp) {
    diagnostics.CheckSelenoide_Click(1);
    tissage.NombreLames = 8; // no protocol: nothing sent, the lamp still goes out
    diagnostics.CheckSelenoide_Click(1);
    // Lamp 21 goes out on both clicks, even with 8 harnesses. All three writes come from the first
    // click.
    EXPECT_EQ(host.lamps, (std::vector<std::pair<int, bool>>{{21, false}, {21, false}}));
    EXPECT_EQ(port.writes.size(), 3u);
}

TEST_F(DiagnosticsTest, SixteenHarnessBoxesSendReleaseThenThePattern) {
    tissage.NombreLames = 16;
    tick({1, 9, 20}); // boxes above 16 count even while hidden, but are not in the text
    diagnostics.CheckSelenoide_Click(9);
    // Each 16-harness send sets up the port again before writing: it clears input, lowers RTS and
    // turns handshake off. The pattern 0x0101 has bits for boxes 1 and 9 only.
    EXPECT_EQ(port.log, (std::vector<std::string>{"number 1", "settings 9600,N,8,1", "open", "text", "clear",
                                                  "rts 0", "handshake none", "write", "write"}));
    EXPECT_EQ(port.writes, (std::vector<std::string>{"RELEASE\n", "SET PATTERN 0x0101\nPUSH PATTERN\n"}));
}

TEST_F(DiagnosticsTest, ASendThatCannotOpenThePortStopsWithOneReport) {
    port.failNext("open", kPortErrorNoSuchPort, "absent");
    tick({1});
    diagnostics.CheckSelenoide_Click(1);
    EXPECT_EQ(port.count("write"), 0);
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "Erreur numéro: 8002; Description: absent");
    // Only a missing port also shows the configuration button.
    EXPECT_EQ(host.configurationButtonShown, 1);
}

TEST_F(DiagnosticsTest, AFailedSolenoidWriteIsReportedWithItsNumberAndEndsTheSend) {
    link.OuvrirPortSerie();
    // The report quotes whatever code and text the port gave.
    port.failNext("write", 8099, "écriture");
    connexe.EtatOperation = EtatFait;
    diagnostics.CheckSelenoide_Click(1);
    EXPECT_EQ(port.count("write"), 1);
    ASSERT_EQ(fenetre.shown.size(), 1u);
    EXPECT_EQ(fenetre.shown[0].texte, "Erreur numéro: 8099; Description: écriture");
    // A failed write leaves the operation state as it was before the click.
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
}

TEST_F(DiagnosticsTest, SelfTestRaisesOneHarnessPerTickAndWrapsAfterTwentyFour) {
    diagnostics.CompteurAutoTest = 1;
    diagnostics.ExecuterEtapeAutoTest();
    for (int tickCount = 0; tickCount < 24; ++tickCount)
        diagnostics.Timer2_Timer();
    EXPECT_EQ(diagnostics.CompteurAutoTest, 1);
    // One step and then 24 ticks make 25 sends of three frames each. Each tick moves the counter
    // and then sends. Tick 23 sends harness 24, and tick 24 wraps the counter to harness 1, where
    // it stays.
    ASSERT_EQ(port.writes.size(), 25u * 3);
    EXPECT_EQ(port.writes[1], frameI({0x01, 0, 0, 0}));
    EXPECT_EQ(port.writes[3 * 23 + 1], frameI({0, 0, 0x80, 0})); // harness 24
    EXPECT_EQ(port.writes[3 * 24 + 1], frameI({0x01, 0, 0, 0})); // back to harness 1
}

TEST_F(DiagnosticsTest, ASuspendedOrOutOfRangeSelfTestStepSendsNothing) {
    diagnostics.CompteurAutoTest = 5;
    diagnostics.AutoTestSuspendu = Vrai;
    diagnostics.ExecuterEtapeAutoTest();
    diagnostics.Timer2_Timer(); // a tick after the end command
    diagnostics.AutoTestSuspendu = Faux;
    // Zero, negative values and values above 24 are outside the harness range.
    for (int k : {0, -2, 25, 300}) {
        diagnostics.CompteurAutoTest = static_cast<std::int16_t>(k);
        diagnostics.ExecuterEtapeAutoTest();
    }
    tissage.NombreLames = 16;
    diagnostics.CompteurAutoTest = 3;
    diagnostics.ExecuterEtapeAutoTest(); // the 16-harness loom tests itself
    // None of these steps even opened the port.
    EXPECT_TRUE(port.log.empty());
}

TEST_F(DiagnosticsTest, SixteenHarnessSelfTestIsTheLoomsTestCommand) {
    tissage.NombreLames = 16;
    diagnostics.CompteurAutoTest = 24;
    diagnostics.Timer2_Timer();
    // On 16 harnesses, a tick from 24 still wraps the counter to 1. It then sends TEST instead of
    // a pick, without the RTS and handshake steps.
    EXPECT_EQ(diagnostics.CompteurAutoTest, 1);
    EXPECT_EQ(port.log, (std::vector<std::string>{"number 1", "settings 9600,N,8,1", "open", "text", "clear",
                                                  "write"}));
    EXPECT_EQ(port.writes, (std::vector<std::string>{"TEST\r"}));
    EXPECT_EQ(host.lamps, (std::vector<std::pair<int, bool>>{{21, false}}));
}

TEST_F(DiagnosticsTest, LoomTestOnTwentyFourHarnessesOnlyPutsTheLampOut) {
    // With 24 harnesses there is no loom test command, so the port is never opened.
    diagnostics.LancerAutoTestMetier();
    EXPECT_TRUE(port.log.empty());
    EXPECT_EQ(host.lamps.size(), 1u);
}

TEST_F(DiagnosticsTest, ALoomTestThatCannotOpenWritesNothing) {
    tissage.NombreLames = 16;
    port.failNext("open", kPortErrorBusy, "occupé");
    diagnostics.LancerAutoTestMetier();
    EXPECT_EQ(port.count("write"), 0);
    EXPECT_EQ(fenetre.shown.size(), 1u);
}

} // namespace
} // namespace tissage
