// A 16-harness loom driven by the whole program, from the resume of its project to the
// diagnostics panel: every byte the loom receives on the pseudo-terminal, and the display
// laid out for 16 harnesses.

#include "tests/app/ProgramFixture.h"

#include <gtest/gtest.h>

#include <termios.h>

#include <filesystem>
#include <fstream>

namespace tissage::testing_app {
namespace {

namespace fs = std::filesystem;
using Picks = std::vector<std::vector<int>>;

// Four picks that reach harness 16.
const char* const SeizeLames = "[LIFTPLAN]\n1=1,16\n2=2,9\n3=3,4\n4=1,2,4\n";

std::string pickMessage(const std::string& pattern) {
    return "RELEASE\nSET PATTERN " + pattern + "\nPUSH PATTERN\n";
}

class ProgramWeavesSixteenHarnesses : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        loom_->setHarnesses(16);
        seize_ = folder_ / "Data" / "Seize.wif";
        std::ofstream(seize_) << SeizeLames;
    }

    // The project as a save on a 16-harness loom leaves it: pattern only, pick 1 current.
    void writeSixteenHarnessProject() {
        RecordWriter w(folder_);
        w.t.NombreLames = 16;
        w.t.ModeTissage = 1;
        w.t.DuiteCourante = 1;
        w.t.CheminWif = seize_.string();
        w.t.NombreDuites = w.t.NombreDuitesParPatron = w.t.NombreDuitesOriginal = 4;
        const char* lines[] = {"1=1,16", "2=2,9", "3=3,4", "4=1,2,4"};
        for (int i = 1; i <= 4; ++i)
            w.t.LignesDuites.set(static_cast<std::size_t>(i), lines[i - 1]);
        w.records.SauverReprise(1);
        ASSERT_EQ(w.c.EtatOperation, EtatFait) << "the resume record was not written";
        for (std::int16_t i = 1; i <= 4; ++i) {
            w.records.SauverLigneReprise(i);
            ASSERT_EQ(w.c.EtatOperation, EtatFait) << "line record " << i;
        }
    }

    // What the loom has received since it was last cleared, once it holds `count` bytes.
    std::string loomReceives(std::size_t count) {
        EXPECT_TRUE(runEventLoopUntil([&] { return loom_->received().size() >= count; }))
            << "received so far: " << loom_->received();
        return loom_->received();
    }

    void expectSixteenHarnessResume() {
        EXPECT_EQ(program_->connexe.TexteMessage, "  Erreur 16 lames seulement");
        FenetreMessageCourt* note = program_->fenetres().FenetreMessageCourt.ifLoaded();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->LblTitre.Caption(), "Erreur");
        note->Unload();

        EXPECT_EQ(program_->tissage.NombreLames, 16);
        EXPECT_EQ(window().etat.PatronPret, Vrai);
        EXPECT_EQ(lamp(9), LampGreen);
        EXPECT_EQ(lamp(10), LampRed);
        EXPECT_TRUE(button(9).isVisible());
        EXPECT_TRUE(button(10).isVisible());
        EXPECT_EQ(window().controls.LblCheminWif->Caption().toStdString(), seize_.string());

        // The display and the diagnostics panel for 16 harnesses.
        MainWindowControls& c = window().controls;
        EXPECT_EQ(program_->tissage.NombreLamesAffichees, 16);
        EXPECT_EQ(c.PicPourTissage->surface().Picture().width(), 259) << "Fond16";
        EXPECT_EQ(c.FondInscritDuite->surface().Picture().width(), 259) << "Indicateur16";
        EXPECT_DOUBLE_EQ(c.PicPourControle2->Width(), 4250);
        EXPECT_EQ(c.Indicateur24->Picture().width(), 259);
        for (int box = 1; box <= 24; ++box)
            EXPECT_EQ(c.CheckSelenoide[static_cast<std::size_t>(box)]->isVisibleTo(c.PicPourControle2),
                      box <= 16)
                << box;
    }

    fs::path seize_;
};

TEST_F(ProgramWeavesSixteenHarnesses, FromTheResumeToTheSelfTest) {
    writeSettings(1);
    writeSixteenHarnessProject();
    start();
    ASSERT_EQ(program_->tissage.NombreLames, 24) << "the settings file always holds 24";

    click(3);
    expectSixteenHarnessResume();
    EXPECT_EQ(program_->tissage.DuiteCourante, 1);
    EXPECT_TRUE(window().display().isCellShown(11, 1));
    EXPECT_TRUE(window().display().isCellShown(11, 16)) << "pick 1 raises harness 16";

    // Start: pick 2 at 9600 baud, as the 40-character message.
    click(10);
    EXPECT_EQ(loomReceives(40), pickMessage("0x0102"));
    EXPECT_EQ(program_->port().settings(), "9600,N,8,1");
    termios attributes{};
    ASSERT_EQ(::tcgetattr(program_->port().handle(), &attributes), 0);
    EXPECT_EQ(::cfgetospeed(&attributes), static_cast<speed_t>(B9600));
    EXPECT_EQ(lamp(10), LampGreen);

    // A request in one write, then one split across two writes that the program reads apart.
    loom_->clear();
    loom_->sendRequest();
    EXPECT_EQ(loomReceives(40), pickMessage("0x000C"));
    int polls = 0;
    Timer& timer3 = *window().controls.Timer3;
    const auto poll = timer3.Tick;
    timer3.Tick = [&] {
        poll();
        ++polls;
    };
    loom_->clear();
    loom_->sendRaw("[C");
    ASSERT_TRUE(loom_->waitUntilUnread(2));
    ASSERT_TRUE(runEventLoopUntil([&] { return !loom_->waitUntilUnread(1, 0); }))
        << "the program has read it";
    const int pollsBefore = polls;
    ASSERT_TRUE(runEventLoopUntil([&] { return polls > pollsBefore; })) << "a poll has read the first half";
    EXPECT_EQ(loom_->received(), "") << "half a request is no request";
    loom_->sendRaw("C]");
    EXPECT_EQ(loomReceives(40), pickMessage("0x000B"));
    EXPECT_EQ(program_->tissage.DuiteCourante, 4);

    // Stop: the release line, then the R frame of the close.
    loom_->clear();
    click(9);
    EXPECT_EQ(loomReceives(12), "RELEASE\r\x1b\x52\r\n");
    EXPECT_FALSE(program_->port().isOpen());

    // Save: the resume record keeps 16 harnesses, and resumes again.
    bool sheetSeen = false;
    dismissRemarkSheet(sheetSeen);
    click(2);
    EXPECT_TRUE(sheetSeen);
    std::ifstream record(folder_ / "Data" / "Resume.Tis", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 281u);
    EXPECT_EQ(bytes.substr(267, 2), std::string("\x10\x00", 2)) << "harness count 16";
    EXPECT_EQ(bytes.substr(277, 2), std::string("\x04\x00", 2)) << "pick 4 current";

    click(16);
    program_->connexe.TexteMessage.clear();
    click(3);
    expectSixteenHarnessResume();
    EXPECT_EQ(program_->tissage.DuiteCourante, 4);
    program_->connexe.TexteMessage.clear();

    // A diagnostics box raises exactly its harness.
    loom_->clear();
    click(18);
    QTest::mouseClick(window().controls.CheckSelenoide[9], Qt::LeftButton);
    ASSERT_EQ(window().controls.CheckSelenoide[9]->Value(), 1);
    EXPECT_EQ(loomReceives(40), pickMessage("0x0100"));

    // The self-test is the loom's own: TEST once at the start, RELEASE at the end.
    loom_->clear();
    click(20);
    EXPECT_EQ(loomReceives(5), "TEST\r");
    EXPECT_EQ(window().controls.Timer2->Interval(), 0) << "no tick of ours sends it again";
    click(21);
    EXPECT_EQ(loomReceives(13), "TEST\rRELEASE\r");
    click(19);
    EXPECT_EQ(program_->connexe.TexteMessage, "") << "nothing went wrong after the resume";
}

} // namespace
} // namespace tissage::testing_app
