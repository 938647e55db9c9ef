// The program weaves: opened, started, stepped by the loom, stopped, saved and resumed, with
// the real serial layer on a pseudo-terminal and the fake loom at its other end.

#include "tests/app/ProgramFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace tissage::testing_app {
namespace {

namespace fs = std::filesystem;
using Picks = std::vector<std::vector<int>>;

class ProgramWeaves : public ProgramFixture {};

TEST_F(ProgramWeaves, OpenStartStepStopSaveResumeAndGoOn) {
    writeSettings(1);
    start();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().etat.RegionFenetreAppliquee, Vrai);

    click(1);
    EXPECT_EQ(dialog_.shown, 1);
    EXPECT_EQ(window().controls.LblCheminWif->Caption().toStdString(), pattern_.string());

    click(10);
    ASSERT_TRUE(loomReceivesPicks(1));
    EXPECT_EQ(loom_->picks(), (Picks{{1, 3}}));
    EXPECT_EQ(lamp(10), LampGreen);
    EXPECT_EQ(lamp(9), LampRed);

    loom_->sendRaw("CC");
    ASSERT_TRUE(loomReceivesPicks(3));
    EXPECT_EQ(loom_->picks(), (Picks{{1, 3}, {2}, {3, 4}}));

    loom_->clear();
    click(9);
    ASSERT_TRUE(loom_->waitForReceived(4));
    EXPECT_EQ(loom_->received(), "\x1b\x52\r\n");
    EXPECT_FALSE(program_->port().isOpen());

    bool sheetSeen = false;
    dismissRemarkSheet(sheetSeen);
    click(2);
    EXPECT_TRUE(sheetSeen);
    ASSERT_EQ(remark_.size(), 6u);
    EXPECT_EQ(remark_[1], pattern_.string());
    EXPECT_EQ(remark_[2], "Sauvegarde dans le fichier: Resume2.Tis");
    EXPECT_EQ(remark_[3], "Ligne Rendu:  3");
    EXPECT_EQ(fs::file_size(folder_ / "Data" / "Resume.Tis"), 281u);
    EXPECT_EQ(fs::file_size(folder_ / "Data" / "Resume2.Tis"), 4u * 70u);

    // Another pattern in between, then the saved project again.
    click(16);
    EXPECT_EQ(program_->tissage.NombreDuites, 0);
    click(3);
    EXPECT_EQ(program_->tissage.DuiteCourante, 3);
    EXPECT_EQ(program_->tissage.NombreDuites, 4);
    EXPECT_EQ(lamp(9), LampGreen);
    EXPECT_EQ(lamp(10), LampRed);

    loom_->clear();
    click(10);
    ASSERT_TRUE(loomReceivesPicks(1));
    EXPECT_EQ(loom_->picks(), (Picks{{1, 2, 4}})) << "the pick after the saved one";
    click(9);
}

TEST_F(ProgramWeaves, ARequestSentWhileStoppedIsNoRequestAtTheNextStart) {
    writeSettings(1);
    start();
    click(1);
    click(10);
    ASSERT_TRUE(loomReceivesPicks(1));
    click(9);
    ASSERT_TRUE(loom_->waitForReceived(16 + 4));

    // The loom asks while the port is closed; the request waits in the terminal.
    loom_->sendRequest();
    ASSERT_TRUE(loom_->waitUntilUnread(1));
    loom_->clear();
    click(10);
    ASSERT_TRUE(loomReceivesPicks(1));
    click(9);
    // Everything sent before the stop has arrived once its R frame has.
    ASSERT_TRUE(runEventLoopUntil(
        [&] { return loom_->received().size() >= 4 && loom_->received().ends_with("\x1b\x52\r\n"); }));
    EXPECT_EQ(loom_->picks(), (Picks{{2}})) << "one pick: the start's own step, nothing skipped";
}

struct ModeCase {
    int mode;
    Picks picks;
};

class ProgramWeavesEachMode : public ProgramFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ProgramWeavesEachMode, TheLoomReceivesTheExactPickSequence) {
    const ModeCase& c = GetParam();
    writeSettings(c.mode);
    start();
    click(1);
    click(10);
    ASSERT_TRUE(loomReceivesPicks(1));
    for (std::size_t i = 1; i < c.picks.size(); ++i) {
        loom_->sendRequest();
        ASSERT_TRUE(loomReceivesPicks(i + 1)) << i;
    }
    EXPECT_EQ(loom_->picks(), c.picks);
    click(9);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ProgramWeavesEachMode,
    ::testing::Values(
        ModeCase{1, {{1, 3}, {2}, {3, 4}, {1, 2, 4}, {1, 3}}},
        ModeCase{2, {TabbyA, TabbyB, TabbyA, TabbyB, TabbyA}},
        ModeCase{3,
                 {TabbyA, {1, 3}, TabbyB, {2}, TabbyA, {3, 4}, TabbyB, {1, 2, 4}, TabbyA, TabbyA, {1, 3}}}));

TEST_F(ProgramWeaves, StartWithoutALoomReportsAndWeavesNothing) {
    writeSettings(1);
    fs::remove(folder_ / "Data" / "COM1");
    fs::create_symlink("/nonexistent-tissage-device", folder_ / "Data" / "COM1");
    start();
    click(1);
    click(10);
    EXPECT_EQ(window().etat.TissageEnMarche, Faux);
    for (int i : {1, 3, 14, 18})
        EXPECT_TRUE(button(i).isVisible()) << i;
    EXPECT_EQ(program_->connexe.TexteMessage.rfind("Erreur numéro: 8002", 0), 0u)
        << program_->connexe.TexteMessage;
}

// Under a file-size limit (ulimit -f) a save that would write past it fails as on a full disk:
// the error window says why and the program goes on, rather than being ended by the limit's
// signal with no word.
TEST_F(ProgramWeaves, AFileSizeLimitFailsTheSaveWithItsReason) {
    writeSettings(1);
    // As a process started from a shell has it: the limit's signal ends the process.
    const auto disposition = std::signal(SIGXFSZ, SIG_DFL);
    start();
    click(1);
    click(10);
    ASSERT_TRUE(loomReceivesPicks(1));
    click(9);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = 100; // less than the resume record
    ::setrlimit(RLIMIT_FSIZE, &limit);
    program_->connexe.TexteMessage.clear();
    click(2);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, disposition);

    // The description is the system's, in the desktop's language.
    EXPECT_EQ(program_->connexe.TexteMessage.rfind("L'erreur #  61 a été générée par tissage\r", 0), 0u)
        << program_->connexe.TexteMessage;
    FenetreMessageCourt* message = program_->fenetres().FenetreMessageCourt.ifLoaded();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(fs::exists(folder_ / "Data" / "Resume.Tis")) << "no record of a save that failed";
    EXPECT_FALSE(fs::exists(folder_ / "Data" / "Resume.Tis.tmp"));
    EXPECT_TRUE(button(2).isVisible()) << "the weaver can save again";
}

} // namespace
} // namespace tissage::testing_app
