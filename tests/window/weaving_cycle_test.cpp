// The working cycle through the dispatcher: open, start, the loom's requests, stop, save,
// resume, start again; the exact picks the loom receives in every weaving mode.

#include "tests/window/CommandFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace tissage::testing {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes, so saved records compare exactly; a file that cannot be opened
// reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Expected frames built by lift from harness numbers: P1 to P4 are the fixture pattern's four
// picks in mode 1's order, TA and TB the tabbies of the odd and the even harnesses up to 24.
const std::string P1 = lift({1, 3}), P2 = lift({2}), P3 = lift({3, 4}), P4 = lift({1, 2, 4});
const std::string TA = lift({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23});
const std::string TB = lift({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24});

TEST(OpenCommand, ReadsThePatternAndPlacesThePickForAFreshStart) {
    struct Case {
        int mode;
        int picks;
    };
    // Mode 1 lists the 4 pattern picks, mode 2 forty picks, and mode 3 the 4 picks with a tabby
    // before, between and after them, 9 entries in all: TA, P1, TB, P2, TA, P3, TB, P4, TA.
    for (const Case c : {Case{1, 4}, Case{2, 40}, Case{3, 9}}) {
        CommandFixture f;
        f.tissage.ModeTissage = static_cast<std::int16_t>(c.mode);
        f.click(1);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(f.tissage.NombreDuites, c.picks);
        EXPECT_EQ(f.tissage.DuiteCourante, c.picks) << "the first step begins the list";
        EXPECT_EQ(f.etat.PatronPret, Vrai);
        EXPECT_TRUE(f.window.isVisible(9));
        EXPECT_TRUE(f.window.isVisible(10));
        // Lamp 1 is lit while the file is read and put out once it is read.
        EXPECT_EQ(f.window.lampLog, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));
        EXPECT_EQ(f.connexe.EtatOperation, EtatEchec);
        ASSERT_FALSE(f.window.redraws.empty());
        EXPECT_EQ(f.window.redraws.back(), c.picks);
    }
}

TEST(OpenCommand, ACancelledDialogClearsThePatternAndItsReadiness) {
    CommandFixture f;
    f.click(1);
    ASSERT_EQ(f.etat.PatronPret, Vrai);
    // The dialogue now reports a cancel with no path; the next open takes this answer.
    f.dialogue.answer = {PatternFileChoice::Outcome::Cancelled, "", 0, {}};
    const auto redraws = f.window.redraws.size();
    f.click(1);
    EXPECT_EQ(f.tissage.NombreDuites, 0);
    EXPECT_EQ(f.etat.PatronPret, Faux) << "a cleared pattern is not ready";
    EXPECT_EQ(f.window.lamp(1), false);
    // Clearing the pattern asks for no redraw of the pick view.
    EXPECT_EQ(f.window.redraws.size(), redraws);
    // Start now weaves nothing.
    f.click(10);
    EXPECT_FALSE(f.port.opened);
    EXPECT_TRUE(f.port.writes.empty());
}

TEST(StartCommand, WithoutAPatternOnlyMarksWeavingAndHidesSave) {
    CommandFixture f;
    // Save is made visible first, so that start's hiding of it can be seen.
    f.window.visible[2] = true;
    f.click(10);
    EXPECT_EQ(f.etat.TissageEnMarche, Vrai);
    EXPECT_FALSE(f.window.isVisible(2));
    EXPECT_TRUE(f.window.isVisible(1));
    // With no pattern ready, start touches neither the port nor any lamp.
    EXPECT_TRUE(f.port.log.empty());
    EXPECT_TRUE(f.window.lampLog.empty());
}

TEST(StartCommand, OpensThePortShowsTheWeavingGroupAndSendsTheFirstPick) {
    CommandFixture f;
    f.click(1);
    f.click(10);
    EXPECT_EQ(f.etat.TissageEnMarche, Vrai);
    EXPECT_TRUE(f.port.opened);
    // The default loom's port settings; a 16-harness loom opens at 9600 instead.
    EXPECT_EQ(f.port.settings(), "1200,N,8,1");
    EXPECT_EQ(f.picksSent(), (std::vector<std::string>{P1}));
    // The open left the current pick at the last entry, 4, so the start's step wraps to entry 1
    // and sends P1.
    EXPECT_EQ(f.tissage.DuiteCourante, 1);
    EXPECT_EQ(f.window.lamp(10), true);
    EXPECT_EQ(f.window.lamp(9), false);
    for (int i : {4, 5, 17, 6, 7, 8})
        EXPECT_TRUE(f.window.isVisible(i)) << i;
    for (int i : {1, 3, 14, 18, 16})
        EXPECT_FALSE(f.window.isVisible(i)) << i;
    EXPECT_TRUE(f.window.isVisible(2)) << "the step shows save again";
    // Start sets the poll timer to 100; stop, a failed open and a save leave it at 0.
    EXPECT_EQ(f.link.timer3Interval(), 100);
}

TEST(StartCommand, APortThatCannotOpenEndsTheCommand) {
    CommandFixture f;
    f.click(1);
    const auto pick = f.tissage.DuiteCourante;
    // Only the next open fails; the shown error must carry the port error's number.
    f.port.failNext("open", kPortErrorNoSuchPort, "pas de port");
    f.click(10);
    EXPECT_EQ(f.etat.TissageEnMarche, Faux);
    EXPECT_EQ(f.tissage.DuiteCourante, pick) << "no pick is stepped";
    EXPECT_TRUE(f.port.writes.empty());
    EXPECT_EQ(f.link.timer3Interval(), 0) << "no poll";
    for (int i : {1, 3, 14, 18})
        EXPECT_TRUE(f.window.isVisible(i)) << i;
    EXPECT_FALSE(f.window.lamp(10).has_value());
    ASSERT_EQ(f.erreur.shown.size(), 1u);
    EXPECT_NE(f.erreur.shown[0].texte.find("8002"), std::string::npos);
}

TEST(WeavingCycle, EachModeSendsItsExactPickSequenceAndWraps) {
    struct Case {
        int mode;
        std::vector<std::string> picks;
    };
    // After entry 9, tabby A, mode 3 wraps to entry 1, also tabby A, so TA is sent twice in a row.
    const std::vector<Case> cases = {
        {1, {P1, P2, P3, P4, P1, P2}},
        {2, {TA, TB, TA, TB, TA, TB}},
        {3, {TA, P1, TB, P2, TA, P3, TB, P4, TA, TA, P1}},
    };
    for (const auto& c : cases) {
        CommandFixture f;
        f.tissage.ModeTissage = static_cast<std::int16_t>(c.mode);
        f.click(1);
        f.click(10);
        // Start sends the first pick and each loom request one more, so a list of n picks needs n
        // minus 1 requests.
        for (std::size_t i = 1; i < c.picks.size(); ++i)
            f.loomAsks();
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(f.picksSent(), c.picks);
    }
}

TEST(WeavingCycle, OneRequestPerLetterAndNothingForOtherBytes) {
    CommandFixture f;
    f.click(1);
    f.click(10);
    // Each C byte is one request, so CC steps twice; the x byte steps nothing, leaving the pick at
    // 3.
    f.loomAsks("CC");
    f.loomAsks("x");
    EXPECT_EQ(f.picksSent(), (std::vector<std::string>{P1, P2, P3}));
    EXPECT_EQ(f.tissage.DuiteCourante, 3);
}

TEST(StopCommand, ClosesThePortWithTheReleaseFrameAndShowsTheMainCommands) {
    CommandFixture f;
    f.click(1);
    f.click(10);
    // Save is hidden first, so that stop's showing of it can be seen.
    f.window.visible[2] = false;
    f.port.writes.clear();
    f.click(9);
    // The writes of start were cleared, so stop is seen to send only the release frame.
    EXPECT_EQ(f.port.writes, (std::vector<std::string>{"\x1bR\r\n"}));
    EXPECT_FALSE(f.port.opened);
    EXPECT_EQ(f.etat.TissageEnMarche, Faux);
    EXPECT_EQ(f.link.timer3Interval(), 0);
    EXPECT_EQ(f.window.lamp(9), true);
    EXPECT_EQ(f.window.lamp(10), false);
    for (int i : {4, 5, 17, 6, 7, 8})
        EXPECT_FALSE(f.window.isVisible(i)) << i;
    for (int i : {16, 14, 18, 2})
        EXPECT_TRUE(f.window.isVisible(i)) << i;
    EXPECT_FALSE(f.window.isVisible(1)) << "open stays hidden until a save or a panel";
    EXPECT_EQ(f.connexe.EtatOperation, EtatEchec);
}

TEST(StopCommand, SixteenHarnessesSendReleaseThenTheFrameOfTheClose) {
    CommandFixture f;
    f.tissage.NombreLames = 16;
    // Opens the port directly, without a start, so that stop's writes follow nothing else.
    f.link.OuvrirPortSerie();
    f.port.writes.clear();
    f.click(9);
    // A 16-harness loom gets RELEASE before the same closing frame.
    EXPECT_EQ(f.port.writes, (std::vector<std::string>{"RELEASE\r", "\x1bR\r\n"}));
    EXPECT_EQ(f.port.settings(), "9600,N,8,1");
}

TEST(SaveCommand, WritesTheRecordsShowsTheSheetAndClosesThePort) {
    CommandFixture f;
    f.click(1);
    f.click(10);
    f.loomAsks("CC");
    int pollDuringSheet = -1;
    // Samples the poll interval while the sheet is up, to check that polling stopped before it was
    // shown.
    f.window.duringRemark = [&] { pollDuringSheet = f.link.timer3Interval(); };
    f.click(2);
    // The record file is 281 bytes; the lines file holds 70 bytes for each of the pattern's 4
    // picks.
    EXPECT_EQ(fs::file_size(f.dossier.data() / "Resume.Tis"), 281u);
    EXPECT_EQ(fs::file_size(f.dossier.data() / "Resume2.Tis"), 4u * 70u);
    ASSERT_TRUE(f.window.remark.has_value());
    EXPECT_EQ(f.window.remark->lignes[1], "03-07-2026");
    EXPECT_EQ(f.window.remark->lignes[2], f.pattern);
    EXPECT_EQ(f.window.remark->lignes[3], "Sauvegarde dans le fichier: Resume2.Tis");
    // After two requests the current pick is 3, and the sheet reports that line.
    EXPECT_EQ(f.window.remark->lignes[4], "Ligne Rendu:  3");
    EXPECT_EQ(pollDuringSheet, 0) << "no loom request steps the pick under the sheet";
    EXPECT_EQ(f.etat.TissageEnMarche, Faux);
    EXPECT_FALSE(f.port.opened);
    EXPECT_EQ(f.window.lamp(2), true) << "the save lamp stays green";
    EXPECT_EQ(f.window.lamp(9), true);
    EXPECT_EQ(f.window.lamp(10), false);
    for (int i : {1, 3, 14, 16})
        EXPECT_TRUE(f.window.isVisible(i)) << i;
    for (int i : {2, 4, 5, 17, 6, 7, 8})
        EXPECT_FALSE(f.window.isVisible(i)) << i;
}

TEST(SaveCommand, AFailedWriteShowsNoSheet) {
    CommandFixture f;
    f.click(1);
    f.click(10);
    // A folder where the lines file should be: the line records cannot be written.
    fs::create_directory(f.dossier.data() / "Resume2.Tis");
    f.click(2);
    // With a directory in the way the line records cannot be written, and no sheet is shown.
    EXPECT_FALSE(f.window.remark.has_value());
    EXPECT_FALSE(f.erreur.shown.empty()) << "the weaver is told";
    EXPECT_EQ(f.connexe.EtatOperation, EtatEchec);
    EXPECT_TRUE(f.port.opened) << "nothing after the failure runs";
}

// The disk fills up while this lives: no file of this process grows past `bytes`, and a write
// that would is refused as on a full disk.
class DiskFullPast {
public:
    // Lowers only the soft file-size limit, keeping the hard limit copied from the saved one, and
    // ignores SIGXFSZ so that a write past the limit fails with an error instead of ending the
    // process.
    explicit DiskFullPast(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores the saved limit and the previous handler when the scope ends, so later saves have
    // room again.
    ~DiskFullPast() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    // Copies are deleted, since each copy's destructor would restore the limit again.
    DiskFullPast(const DiskFullPast&) = delete;
    DiskFullPast& operator=(const DiskFullPast&) = delete;

private:
    rlimit saved_{};
    void (*signal_)(int) = nullptr;
};

TEST(SaveCommand, ADiskFullMidSaveKeepsThePreviousProjectWhole) {
    CommandFixture f;
    f.click(1);
    f.click(2);
    const auto record = readFile(f.dossier.data() / "Resume.Tis");
    const auto lines = readFile(f.dossier.data() / "Resume2.Tis");
    // The first save, of the 4-pick pattern, wrote 4 records of 70 bytes.
    ASSERT_EQ(lines.size(), 4u * 70u);
    // A longer pattern, whose lines need more room than the disk has left.
    f.dialogue.choose(f.dossier.write("Douze.wif", "[WEAVING]\nShafts=4\n[LIFTPLAN]\n1=1\n2=2\n3=3\n"
                                                   "4=4\n5=1\n6=2\n7=3\n8=4\n9=1\n10=2\n11=3\n12=4\n"));
    f.click(1);
    ASSERT_EQ(f.tissage.NombreDuitesParPatron, 12);
    f.window.remark.reset();
    f.erreur.shown.clear();
    {
        // 6 times 70 is 420 bytes: the 12-pick lines need 840 and fail, while the 281-byte record
        // and 280-byte lines of the first save fit under it.
        const DiskFullPast full(6 * 70);
        f.click(2);
    }
    EXPECT_FALSE(f.window.remark.has_value());
    ASSERT_FALSE(f.erreur.shown.empty()) << "the weaver is told";
    // The error text must begin with "L'erreur #": rfind from position 0 finds it only at the
    // start.
    EXPECT_EQ(f.erreur.shown.back().texte.rfind("L'erreur #", 0), 0u) << f.erreur.shown.back().texte;
    // Both files keep the first save's bytes, and no .tmp file is left behind.
    EXPECT_EQ(readFile(f.dossier.data() / "Resume.Tis"), record) << "not a new record over old lines";
    EXPECT_EQ(readFile(f.dossier.data() / "Resume2.Tis"), lines);
    EXPECT_FALSE(fs::exists(f.dossier.data() / "Resume.Tis.tmp"));
    EXPECT_FALSE(fs::exists(f.dossier.data() / "Resume2.Tis.tmp"));

    // The saved project resumes as it was saved: the four-pick pattern.
    f.click(3);
    EXPECT_EQ(f.tissage.CheminWif, f.pattern);
    EXPECT_EQ(f.tissage.NombreDuites, 4);

    // With room again, the longer project saves whole.
    f.window.remark.reset();
    f.dialogue.choose((f.dossier.data() / "Douze.wif").string());
    f.click(1);
    // Outside the limit, the 12 lines, 840 bytes, are written whole and the sheet is shown.
    f.click(2);
    EXPECT_TRUE(f.window.remark.has_value());
    EXPECT_EQ(fs::file_size(f.dossier.data() / "Resume2.Tis"), 12u * 70u);
}

// The first save in a folder says once that there was no lines file to keep, however many
// lines it writes, and goes on to save them all.
TEST(SaveCommand, AFirstSaveTellsOnceThatThereWasNoLinesFile) {
    CommandFixture f;
    f.dialogue.choose(f.dossier.write("Douze.wif", "[WEAVING]\nShafts=4\n[LIFTPLAN]\n1=1\n2=2\n3=3\n"
                                                   "4=4\n5=1\n6=2\n7=3\n8=4\n9=1\n10=2\n11=3\n12=4\n"));
    f.click(1);
    ASSERT_EQ(f.tissage.NombreDuitesParPatron, 12);
    f.erreur.shown.clear();
    f.click(2);
    // Exactly one error, the system's text for a missing file, although 12 lines are written.
    ASSERT_EQ(f.erreur.shown.size(), 1u);
    EXPECT_EQ(f.erreur.shown[0].texte, "No such file or directory");
    EXPECT_TRUE(f.window.remark.has_value()) << "the save went on";
    EXPECT_EQ(fs::file_size(f.dossier.data() / "Resume2.Tis"), 12u * 70u);

    // The next save finds the file and says nothing.
    f.erreur.shown.clear();
    f.click(2);
    EXPECT_TRUE(f.erreur.shown.empty());
}

// A save puts its new lines in place first, then its new record: a stop between the two
// renames leaves the new lines beside the old record. The resume rebuilds every line from the
// pattern the old record names, so the old project is woven, whole, whichever pattern is the
// longer and in every weaving mode.
TEST(ResumeCommand, TheOldRecordBesideNewLinesResumesTheOldProjectWhole) {
    // An 8-shaft pattern of 6 picks that lifts only shafts 5 to 8, so its frames differ from every
    // frame of the 4-pick pattern.
    const std::string Six = "[WEAVING]\nShafts=8\n[LIFTPLAN]\n1=5\n2=6\n3=7\n4=8\n5=5,6\n6=7,8\n";
    const std::string tabbyA = "TabbyA=1,3,5,7,9,11,13,15,17,19,21,23";
    const std::string tabbyB = "TabbyB=2,4,6,8,10,12,14,16,18,20,22,24";
    struct Case {
        int mode;
        bool oldIsQuatre;
        std::vector<std::string> entries; // the old project's working list
        std::string pickAfterStart;       // the pick after the saved one, entry 3
    };
    // The saved pick is entry 3, so start sends entry 4: "4=1,2,4" or "4=8" in mode 1, and the
    // second pattern pick, "2=2" or "2=6", in mode 3.
    const Case cases[] = {
        {1, true, {"1=1,3", "2=2", "3=3,4", "4=1,2,4"}, lift({1, 2, 4})},
        {1, false, {"1=5", "2=6", "3=7", "4=8", "5=5,6", "6=7,8"}, lift({8})},
        {3, true, {tabbyA, "1=1,3", tabbyB, "2=2", tabbyA, "3=3,4", tabbyB, "4=1,2,4", tabbyA}, lift({2})},
        {3,
         false,
         {tabbyA, "1=5", tabbyB, "2=6", tabbyA, "3=7", tabbyB, "4=8", tabbyA, "5=5,6", tabbyB, "6=7,8",
          tabbyA},
         lift({6})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << c.mode << (c.oldIsQuatre ? ", old 4 picks" : ", old 6 picks"));
        CommandFixture f;
        const std::string six = f.dossier.write("Six.wif", Six);
        // f.pattern is the fixture's 4-pick pattern; each case takes it as either the old project
        // or the new one.
        const std::string oldPattern = c.oldIsQuatre ? f.pattern : six;
        const std::string newPattern = c.oldIsQuatre ? six : f.pattern;
        f.tissage.ModeTissage = static_cast<std::int16_t>(c.mode);
        // The old project: woven to entry 3, stopped and saved.
        f.dialogue.choose(oldPattern);
        f.click(1);
        f.click(10);
        f.loomAsks("CC");
        f.click(9);
        f.click(2);
        ASSERT_TRUE(f.window.remark.has_value());
        // Keeps the old record's bytes, to be put back after the new save.
        const auto oldRecord = readFile(f.dossier.data() / "Resume.Tis");
        // The new project's save, stopped between its two renames: its lines are in place, its
        // record is not.
        f.dialogue.choose(newPattern);
        f.click(1);
        f.click(2);
        // Writing the old record back over the new one leaves what a stop between the renames
        // leaves: new lines beside the old record.
        std::ofstream(f.dossier.data() / "Resume.Tis", std::ios::binary | std::ios::trunc) << oldRecord;

        // Button 16 clears the loaded pattern, so the resume cannot draw on anything still in
        // memory.
        f.click(16);
        f.click(3);
        EXPECT_EQ(f.etat.PatronPret, Vrai);
        EXPECT_EQ(f.tissage.CheminWif, oldPattern);
        EXPECT_EQ(f.tissage.ModeTissage, c.mode);
        EXPECT_EQ(f.tissage.DuiteCourante, 3);
        ASSERT_EQ(f.tissage.NombreDuites, static_cast<int>(c.entries.size()));
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            EXPECT_EQ(f.tissage.LignesDuites[i + 1], c.entries[i]) << "entry " << i + 1;
        f.port.writes.clear();
        f.click(10);
        EXPECT_EQ(f.picksSent(), (std::vector<std::string>{c.pickAfterStart}));
    }
}

TEST(SaveCommand, AClearedPatternNeverOverwritesTheSavedProject) {
    CommandFixture f;
    f.click(1);
    f.click(2);
    const auto saved = fs::last_write_time(f.dossier.data() / "Resume.Tis");
    // A cancelled open clears the pattern; the save that follows must neither show a sheet nor
    // touch the record, whose write time and 281 bytes stay as they were.
    f.dialogue.answer = {PatternFileChoice::Outcome::Cancelled, "", 0, {}};
    f.click(1);
    f.window.remark.reset();
    f.click(2);
    EXPECT_FALSE(f.window.remark.has_value());
    EXPECT_EQ(fs::last_write_time(f.dossier.data() / "Resume.Tis"), saved);
    EXPECT_EQ(fs::file_size(f.dossier.data() / "Resume.Tis"), 281u);
}

TEST(ResumeCommand, RestoresTheSavedStateAndStartGoesOnFromTheSavedPick) {
    CommandFixture f;
    f.tissage.ModeTissage = 3;
    f.click(1);
    f.click(10);
    f.loomAsks("CC"); // entry 3, tabby B
    f.click(9);
    f.click(2);
    f.click(16);
    ASSERT_EQ(f.tissage.NombreDuites, 0);
    ASSERT_EQ(f.etat.PatronPret, Faux);
    // Mode set to 1 so that the resume is seen to restore the saved mode 3.
    f.tissage.ModeTissage = 1;
    f.window.lampLog.clear();
    f.click(3);
    EXPECT_EQ(f.etat.PatronPret, Vrai);
    EXPECT_EQ(f.tissage.ModeTissage, 3);
    // Mode 3 with the 4-pick pattern has 9 entries.
    EXPECT_EQ(f.tissage.NombreDuites, 9);
    EXPECT_EQ(f.tissage.DuiteCourante, 3);
    EXPECT_EQ(f.tissage.CheminWif, f.pattern);
    EXPECT_EQ(f.window.lamp(9), true);
    EXPECT_EQ(f.window.lamp(10), false);
    EXPECT_EQ(f.window.lamp(3), false);
    EXPECT_TRUE(f.window.isVisible(9));
    EXPECT_TRUE(f.window.isVisible(10));
    f.port.writes.clear();
    f.click(10);
    f.loomAsks();
    // From the saved entry 3, start sends entry 4, P2, and the next request entry 5, TA.
    EXPECT_EQ(f.picksSent(), (std::vector<std::string>{P2, TA}));
}

TEST(ResumeCommand, ASixteenHarnessRecordIsToldAndWovenAllTheSame) {
    CommandFixture f;
    f.click(1);
    f.tissage.NombreLames = 16; // a project of a 16-harness loom
    f.tissage.ModeTissage = 2;
    f.click(2);
    ASSERT_TRUE(f.window.remark.has_value());
    f.click(16);
    // The loom settings change before the resume, to see it bring back 16 harnesses and mode 2.
    f.tissage.NombreLames = 24;
    f.tissage.ModeTissage = 1;
    f.window.lamps.clear();
    f.click(3);
    ASSERT_FALSE(f.erreur.shown.empty());
    // The 16-harness record is reported, yet the resume goes on.
    EXPECT_EQ(f.erreur.shown.back().texte, "  Erreur 16 lames seulement");
    EXPECT_EQ(f.tissage.NombreLames, 16);
    EXPECT_EQ(f.tissage.ModeTissage, 2);
    EXPECT_EQ(f.tissage.NombreDuites, 40) << "twenty tabby pairs";
    EXPECT_EQ(f.tissage.NombreDuitesParPatron, 4);
    // The first pick's string holds one character per harness, 16 here.
    EXPECT_EQ(f.tissage.ChainesDuites[1], "0101010101010101");
    EXPECT_EQ(f.etat.PatronPret, Vrai);
    EXPECT_EQ(f.window.lamp(9), true);
    EXPECT_EQ(f.window.lamp(10), false);
    EXPECT_TRUE(f.window.isVisible(9));
    EXPECT_TRUE(f.window.isVisible(10));

    f.port.writes.clear();
    f.click(10);
    // The 16-harness protocol opens at 9600 and sends its pick as a single write.
    EXPECT_EQ(f.port.settings(), "9600,N,8,1");
    EXPECT_EQ(f.port.writes, (std::vector<std::string>{"RELEASE\nSET PATTERN 0x5555\nPUSH PATTERN\n"}))
        << "tabby A, after the saved tabby B";
}

TEST(ResumeCommand, ARefusedRecordLeavesEverySettingAsItWasAndShowsNoPattern) {
    // A pattern gone since the save, for either loom.
    for (const std::int16_t lames : {24, 16}) {
        SCOPED_TRACE(lames);
        CommandFixture f;
        f.click(1);
        f.tissage.NombreLames = lames;
        f.tissage.ModeTissage = 2;
        f.click(2);
        ASSERT_TRUE(f.window.remark.has_value());
        fs::remove(f.pattern);
        // Settings changed after the save: a refused resume must leave these values, not take the
        // record's.
        f.tissage.NombreLames = 24;
        f.tissage.ModeTissage = 1;
        f.tissage.DuiteCourante = 2;
        f.connexe.NumeroPortCom = 3;
        f.window.lamps.clear();
        f.click(3);
        // The refusal is shown once as a notice.
        EXPECT_EQ(f.notice.shown, 1);
        EXPECT_EQ(f.tissage.NombreLames, 24) << "never left on the 16-harness protocol";
        EXPECT_EQ(f.tissage.ModeTissage, 1);
        EXPECT_EQ(f.tissage.DuiteCourante, 2);
        EXPECT_EQ(f.connexe.NumeroPortCom, 3);
        EXPECT_EQ(f.etat.PatronPret, Faux);
        EXPECT_EQ(f.tissage.NombreDuites, 0);
        EXPECT_EQ(f.tissage.NombreDuitesParPatron, 0);
        EXPECT_EQ(f.tissage.CheminWif, "");
        EXPECT_EQ(f.window.pathLabel, "") << "no path of a pattern that is not loaded";
        EXPECT_EQ(f.window.pickCountLabel, "");
        EXPECT_EQ(f.window.lamp(3), false);
        // Lamp 9 was never set after the lamps were cleared.
        EXPECT_FALSE(f.window.lamp(9).has_value());
        f.click(10);
        // With no pattern ready, start opens no port.
        EXPECT_FALSE(f.port.opened);
    }
}

TEST(ResumeCommand, AMissingRecordIsReportedAndChangesNothing) {
    CommandFixture f;
    f.tissage.ModeTissage = 2;
    // No save has run in the fresh folder, so there is no record to read.
    f.click(3);
    EXPECT_EQ(f.tissage.ModeTissage, 2);
    EXPECT_EQ(f.etat.PatronPret, Faux);
    ASSERT_EQ(f.erreur.shown.size(), 1u);
    EXPECT_EQ(f.erreur.shown[0].texte, "  Aucun projet enregistré");
    EXPECT_EQ(f.connexe.EtatOperation, EtatEchec);
}

} // namespace
} // namespace tissage::testing
