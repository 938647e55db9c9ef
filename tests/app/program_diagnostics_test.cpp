// The diagnostics panel of the whole program when the loom goes away under it: the
// self-test ends with one report, and the panel's buttons answer the next click.

#include "tests/app/ProgramFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tissage::testing_app {
namespace {

using Picks = std::vector<std::vector<int>>;

class ProgramDiagnostics : public ProgramFixture {};

TEST_F(ProgramDiagnostics, AnAdapterUnpluggedDuringTheSelfTestEndsItWithOneReport) {
    writeSettings(1);
    start();
    click(18);
    click(20);
    ASSERT_TRUE(loomReceivesPicks(1));
    EXPECT_EQ(loom_->picks(), (Picks{{1}}));
    EXPECT_EQ(lamp(20), LampGreen);
    LoomDiagnostics& diagnostics = window().loomDiagnostics();
    ASSERT_EQ(diagnostics.AutoTestSuspendu, Faux);

    program_->connexe.TexteMessage.clear();
    // Unplugged: the adapter's device goes away with it. The terminal's number is free
    // again once the program lets it go, for any other program's terminal to take.
    loom_->hangUp();
    std::filesystem::remove(folder_ / "Data" / "COM1");
    std::filesystem::create_symlink("/nonexistent-tissage-device", folder_ / "Data" / "COM1");
    // The next step, a second later, finds the loom gone.
    ASSERT_TRUE(runEventLoopUntil([&] { return diagnostics.AutoTestSuspendu == Vrai; }));
    const std::string report = program_->connexe.TexteMessage;
    EXPECT_EQ(report.rfind("Erreur numéro: 80", 0), 0u) << report;
    EXPECT_EQ(window().controls.Timer2->Interval(), 0) << "no tick to report again";
    EXPECT_FALSE(window().controls.Timer2->isTicking());
    EXPECT_EQ(diagnostics.CompteurAutoTest, 0);
    EXPECT_EQ(lamp(20), LampRed);
    EXPECT_EQ(lamp(21), LampGreen);
    FenetreMessageCourt* fenetre = program_->fenetres().FenetreMessageCourt.ifLoaded();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_TRUE(fenetre->isVisible());

    // The weaver clicks the report away, then ends the self-test and closes the panel.
    program_->connexe.TexteMessage.clear();
    QTest::mouseClick(&fenetre->Ligne(2), Qt::LeftButton);
    EXPECT_FALSE(program_->fenetres().FenetreMessageCourt.IsLoaded());
    click(21);
    EXPECT_EQ(lamp(21), LampGreen);
    click(19);
    EXPECT_FALSE(window().controls.PicVarnel->isVisible());
    EXPECT_TRUE(button(0).isVisible()) << "Quit is back";
    EXPECT_EQ(program_->connexe.TexteMessage, "") << "nothing more to report";
    EXPECT_FALSE(program_->fenetres().FenetreMessageCourt.IsLoaded());
}

} // namespace
} // namespace tissage::testing_app
