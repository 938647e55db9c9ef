// Every other command's visibility, lamp and flag results, the groups and the save note.

#include "platform/PlatformError.h"
#include "tests/window/CommandFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace tissage::testing {
namespace {

namespace fs = std::filesystem;

// Collects the indices of the fake window's 22 command buttons that report visible, so a test can
// compare the whole set at once instead of checking one button at a time.
std::set<int> visibleButtons(const FakeCommandWindow& w) {
    std::set<int> shown;
    for (int i = 0; i < 22; ++i)
        if (w.isVisible(i))
            shown.insert(i);
    return shown;
}

// Indices just past either end of the 0..21 table (-1 and 22) and far past it (100 and 32767) must
// leave visibility, lamps and the port log untouched, so the dispatcher has to reject the index
// before it looks anything up.
TEST(Dispatcher, AnIndexOutsideTheTableDoesNothing) {
    CommandFixture f;
    const auto before = f.window.visible;
    for (int index : {-1, 22, 100, 32767}) {
        f.click(index);
        EXPECT_EQ(f.window.visible, before) << index;
    }
    EXPECT_TRUE(f.window.lampLog.empty());
    EXPECT_TRUE(f.port.log.empty());
}

// The fake window throws from its apply step while command 13 runs. The click must swallow the
// exception and show exactly one error box, whose text is built as "Erreur numéro: <number>;
// Description: <text>", here with 6 and Overflow.
TEST(Dispatcher, AFailureNoOperationReportedIsShownAndGoesNoFurther) {
    CommandFixture f;
    f.window.duringApply = [] { throw PlatformError(6, "Overflow"); };
    EXPECT_NO_THROW(f.click(13));
    ASSERT_EQ(f.erreur.shown.size(), 1u);
    EXPECT_EQ(f.erreur.shown[0].texte, "Erreur numéro: 6; Description: Overflow");
    EXPECT_EQ(f.erreur.shown[0].titre, "Erreur");
}

TEST(ModeCommands, SetTheModeRebuildAndLightOnlyTheirOwnLamp) {
    struct Case {
        int command, mode, picks;
    };
    // Each case pairs a command with the mode and pick count it must produce from the fixture's
    // pattern: command 4 gives mode 2 with 40 picks, 5 gives mode 1 with 4 picks, and 17 gives
    // mode 3 with 9 picks.
    for (const Case c : {Case{4, 2, 40}, Case{5, 1, 4}, Case{17, 3, 9}}) {
        CommandFixture f;
        // The test starts from a mode that differs from the one expected (3 before command 5, 1
        // before the others), so a command that left the mode unchanged would fail the check.
        f.tissage.ModeTissage = c.command == 5 ? 3 : 1;
        f.click(1);
        // Clearing the lamps after the start click leaves only the lamp changes made by the mode
        // command itself.
        f.window.lamps.clear();
        f.click(c.command);
        SCOPED_TRACE(c.command);
        EXPECT_EQ(f.tissage.ModeTissage, c.mode);
        EXPECT_EQ(f.tissage.NombreDuites, c.picks);
        // The command switches every mode lamp off exactly once, then lights its own. The loop
        // below then proves that exactly one of lamps 4, 5 and 17 is on.
        EXPECT_EQ(f.window.modeLampsOff, 1);
        for (int lamp : {4, 5, 17})
            EXPECT_EQ(f.window.lamp(lamp), lamp == c.command) << lamp;
        // The last redraw must target the current pick as the rebuild left it, not the pick from
        // before the command.
        EXPECT_EQ(f.window.redraws.back(), f.tissage.DuiteCourante);
    }
}

TEST(ModeCommands, TheCurrentPickAfterEachModeCommand) {
    struct Case {
        std::vector<int> commands;
        int pickBefore;
        int expected;
    };
    // Each case gives the mode commands clicked in order, the pick set just before them, and the
    // pick that must be current afterward.
    const std::vector<Case> cases = {
        {{5}, 3, 1},      // without an earlier tabby-only choice, the first pick
        {{17}, 3, 1},     //
        {{4}, 3, 3},      // tabby only keeps the pick and remembers it
        {{4, 5}, 3, 4},   // pattern only goes on with the pick after it
        {{4, 17}, 2, 5},  // pattern with tabby: the tabby before pattern pick 3
        {{4, 17}, 4, 9},  // past the last pattern pick: the last entry
        {{17, 17}, 3, 1}, // pattern with tabby again, not after tabby only: pick 1
    };
    for (const auto& c : cases) {
        CommandFixture f;
        f.click(1);
        // The pick is set directly after the start click, so each mapping is traced from a known
        // point, e.g. 2 followed by 4 and then 17 must land on 5.
        f.tissage.DuiteCourante = static_cast<std::int16_t>(c.pickBefore);
        for (int command : c.commands)
            f.click(command);
        // The command count and the last command identify the failing case in the message.
        EXPECT_EQ(f.tissage.DuiteCourante, c.expected) << c.commands.size() << " " << c.commands.back();
    }
}

TEST(ModeCommands, BackFromTabbyOnlyWeavingGoesOnWithATabbyAndTheNextPatternPick) {
    CommandFixture f;
    f.click(1);
    f.click(10);
    f.loomAsks(); // pattern pick 2 woven
    f.click(4);
    // The loom's next request is answered while tabby only is active, so one tabby-only pick goes
    // out before the switch back.
    f.loomAsks("CC");
    f.click(17);
    // Earlier writes are dropped, so only the picks sent after returning to pattern with tabby are
    // compared.
    f.port.writes.clear();
    f.loomAsks("CC");
    // Pattern pick 3 lifts harnesses 3 and 4, and the tabby after it lifts the even harnesses 2
    // through 24.
    EXPECT_EQ(f.picksSent(),
              (std::vector<std::string>{lift({3, 4}), lift({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24})}))
        << "pattern pick 3 first, then the tabby after it";
}

// With weaving stopped, command 6 still sets the poll timer to 100 and advances the pick to 1. It
// writes nothing to the port and leaves button 2 visible.
TEST(StepCommand, StartsThePollAndStepsOnceWhetherOrNotWeavingRuns) {
    CommandFixture f;
    f.click(1);
    f.click(6);
    EXPECT_EQ(f.link.timer3Interval(), 100);
    EXPECT_EQ(f.tissage.DuiteCourante, 1);
    EXPECT_TRUE(f.port.writes.empty()) << "nothing goes out while weaving is stopped";
    EXPECT_TRUE(f.window.isVisible(2));
}

// Command 7 flips SensInverse, redraws the direction icons once and applies once, but adds no grid
// redraw. After the flip, a step lands on pick 3 instead of the 1 that an unreversed step gives.
TEST(DirectionCommand, TogglesTheDirectionAndRedrawsOnlyTheIcons) {
    CommandFixture f;
    f.click(1);
    const auto redraws = f.window.redraws.size();
    f.click(7);
    EXPECT_EQ(f.tissage.SensInverse, Vrai);
    EXPECT_EQ(f.window.directionIcons, 1);
    EXPECT_EQ(f.window.redraws.size(), redraws);
    EXPECT_EQ(f.window.applies, 1);
    f.click(6);
    EXPECT_EQ(f.tissage.DuiteCourante, 3) << "the next step goes backward";
    // A stored value that is neither Vrai nor Faux still toggles to Faux, so the toggle compares
    // against Faux rather than negating the number.
    f.tissage.SensInverse = 5;
    f.click(7);
    EXPECT_EQ(f.tissage.SensInverse, Faux);
}

TEST(SmallCommands, PickEntryHelpBubblesMinimiseAndQuit) {
    CommandFixture f;
    // Command 8 opens pick entry once and lights lamp 8. Command 11 toggles the help bubbles
    // together with its lamp on each click, and command 12 minimises once.
    f.click(8);
    EXPECT_EQ(f.window.pickEntries, 1);
    EXPECT_EQ(f.window.lamp(8), true);

    f.click(11);
    EXPECT_EQ(f.tissage.BullesAideActives, Vrai);
    EXPECT_EQ(f.window.lamp(11), true);
    f.click(11);
    EXPECT_EQ(f.tissage.BullesAideActives, Faux);
    EXPECT_EQ(f.window.lamp(11), false);

    f.click(12);
    EXPECT_EQ(f.window.minimised, 1);

    // Quitting while weaving runs closes the port after a last write, saves Configuration.Con as
    // 20 bytes, and asks the window to quit once.
    f.click(1);
    f.click(10);
    f.click(0);
    EXPECT_FALSE(f.port.opened);
    EXPECT_EQ(f.port.writes.back(), "\x1bR\r\n");
    EXPECT_EQ(fs::file_size(f.dossier.data() / "Configuration.Con"), 20u);
    EXPECT_EQ(f.window.quits, 1);
}

TEST(ConfigurationCommands, OpenApplyAndCancel) {
    CommandFixture f;
    f.click(1);
    // Opening the panel leaves only buttons 11 and 12 and hides the language flags. Cancel brings
    // back the main group, including 9 and 10 because a pattern is loaded, and writes no file.
    f.click(14);
    EXPECT_TRUE(f.window.configurationPanel);
    EXPECT_EQ(f.window.lamp(14), true);
    EXPECT_EQ(visibleButtons(f.window), (std::set<int>{11, 12}));
    EXPECT_FALSE(f.window.flagsVisible);

    f.click(15);
    EXPECT_FALSE(f.window.configurationPanel);
    EXPECT_EQ(f.window.lamp(14), false);
    EXPECT_EQ(visibleButtons(f.window), (std::set<int>{0, 1, 3, 9, 10, 11, 12, 14, 16, 18}));
    EXPECT_TRUE(f.window.flagsVisible);
    EXPECT_FALSE(fs::exists(f.dossier.data() / "Configuration.Con")) << "cancel writes nothing";

    f.click(14);
    // A mode changed while the panel is open is what apply rebuilds from: mode 3 gives 9 picks.
    // Apply also writes the 20-byte file and restores the same button set that cancel does.
    f.tissage.ModeTissage = 3;
    f.click(13);
    EXPECT_FALSE(f.window.configurationPanel);
    EXPECT_EQ(f.window.lamp(14), false);
    EXPECT_EQ(f.tissage.NombreDuites, 9) << "applied";
    EXPECT_EQ(fs::file_size(f.dossier.data() / "Configuration.Con"), 20u);
    EXPECT_EQ(visibleButtons(f.window), (std::set<int>{0, 1, 3, 9, 10, 11, 12, 14, 16, 18}));
}

// With no pattern loaded, closing the panel keeps stop and start (9 and 10) hidden, as the main
// group does when it is not ready.
TEST(ConfigurationCommands, WithoutPicksStopAndStartStayHidden) {
    CommandFixture f;
    f.click(14);
    f.click(15);
    EXPECT_FALSE(f.window.isVisible(9));
    EXPECT_FALSE(f.window.isVisible(10));
}

TEST(RefreshCommand, RunsTheStartUpAgainAndClearsThePattern) {
    CommandFixture f;
    f.click(1);
    // Buttons 1, 3 and 14 are hidden first, so the test proves that refresh shows them again.
    f.window.visible[1] = f.window.visible[3] = f.window.visible[14] = false;
    f.click(16);
    EXPECT_EQ(f.window.refreshes, 1);
    EXPECT_EQ(f.window.gridCleared, 1);
    EXPECT_EQ(f.tissage.NombreDuites, 0);
    EXPECT_EQ(f.tissage.CheminWif, "");
    EXPECT_EQ(f.etat.PatronPret, Faux);
    EXPECT_EQ(f.window.pathLabel, "");
    EXPECT_EQ(f.window.pickCountLabel, "");
    for (int i : {1, 3, 14})
        EXPECT_TRUE(f.window.isVisible(i)) << i;
    EXPECT_FALSE(f.window.isVisible(9));
    EXPECT_FALSE(f.window.isVisible(10));
    // A panel closed afterwards does not offer start again, and start weaves nothing.
    f.click(14);
    f.click(15);
    EXPECT_FALSE(f.window.isVisible(10));
    f.click(10);
    EXPECT_TRUE(f.port.log.empty());
}

TEST(DiagnosticsCommands, OpeningClearsTheBoxesEachWithItsSend) {
    CommandFixture f;
    // Boxes 3 and 5 start ticked. Opening diagnostics clears all 25 boxes, and each ticked box it
    // clears sends a write, which reopens the port.
    f.window.boxes[3] = f.window.boxes[5] = true;
    f.click(18);
    EXPECT_EQ(f.window.boxes, (std::array<bool, 25>{}));
    EXPECT_TRUE(f.port.opened) << "clearing a ticked box sends, which opens the port again";
    EXPECT_FALSE(f.port.writes.empty());
    EXPECT_TRUE(f.window.diagnosticsPanel);
    EXPECT_EQ(f.window.lamp(18), true);
    EXPECT_EQ(visibleButtons(f.window), (std::set<int>{11, 12}));
    EXPECT_FALSE(f.window.flagsVisible);
}

TEST(DiagnosticsCommands, ClosingStopsBothTimersAndThePort) {
    CommandFixture f;
    // The self-test is started inside diagnostics so that closing must stop both its timer and the
    // poll timer. Closing also closes the port and restores the main group, with 9 and 10 because
    // a pattern is loaded.
    f.click(1);
    f.click(18);
    f.click(20);
    ASSERT_EQ(f.window.selfTestInterval, 1000);
    f.click(19);
    EXPECT_EQ(f.window.selfTestInterval, 0);
    EXPECT_EQ(f.link.timer3Interval(), 0);
    EXPECT_GT(f.window.pendingEvents, 0);
    EXPECT_FALSE(f.port.opened);
    EXPECT_FALSE(f.window.diagnosticsPanel);
    EXPECT_EQ(f.window.lamp(19), false);
    EXPECT_EQ(f.window.lamp(18), false);
    EXPECT_EQ(visibleButtons(f.window), (std::set<int>{0, 1, 3, 9, 10, 11, 12, 14, 16, 18}));
}

TEST(SelfTestCommands, TwentyFourHarnessesStepByTimerAndEndWithTheReleaseFrame) {
    CommandFixture f;
    // With 24 harnesses, start clears the suspend flag, sets a 1000 tick and sends the frame for
    // harness 1 at once. Stop sets the suspend flag, zeroes the counter and both timers, and ends
    // with the same frame quit sends, leaving the port open.
    f.click(20);
    EXPECT_EQ(f.diagnostics.AutoTestSuspendu, Faux);
    EXPECT_EQ(f.window.selfTestInterval, 1000);
    // Harness 1 at once.
    EXPECT_NE(std::find(f.port.writes.begin(), f.port.writes.end(), "\x1bI" + lift({1}) + "\r\n"),
              f.port.writes.end());
    EXPECT_EQ(f.window.lamp(20), true);
    EXPECT_EQ(f.window.lamp(21), false);

    f.click(21);
    EXPECT_EQ(f.diagnostics.AutoTestSuspendu, Vrai);
    EXPECT_EQ(f.diagnostics.CompteurAutoTest, 0);
    EXPECT_EQ(f.window.selfTestInterval, 0);
    EXPECT_EQ(f.link.timer3Interval(), 0);
    EXPECT_EQ(f.port.writes.back(), "\x1bR\r\n");
    EXPECT_TRUE(f.port.opened) << "the port stays open";
    EXPECT_EQ(f.window.lamp(20), false);
    EXPECT_EQ(f.window.lamp(21), true);
}

TEST(SelfTestCommands, TheEndWithTheTwentyFourHarnessPortClosedSendsNothing) {
    CommandFixture f;
    // Stopping while the port is closed writes nothing and does not open the port.
    f.click(21);
    EXPECT_TRUE(f.port.writes.empty());
    EXPECT_FALSE(f.port.opened);
}

TEST(SelfTestCommands, SixteenHarnessesUseTheLoomsOwnTestAndRelease) {
    CommandFixture f;
    f.tissage.NombreLames = 16;
    // With 16 harnesses, start never sets the self-test interval. Stop sends the single plain
    // "RELEASE\r" write instead of a framed one.
    f.click(20);
    EXPECT_EQ(f.window.selfTestInterval, -1) << "no tick of ours";
    ASSERT_FALSE(f.port.writes.empty());
    f.port.writes.clear();
    f.click(21);
    EXPECT_EQ(f.port.writes, (std::vector<std::string>{"RELEASE\r"}));
}

TEST(SelfTestCommands, AStepThatCannotReachTheLoomEndsTheSelfTestWithOneReport) {
    struct Case {
        const char* name;
        std::int16_t lames;
        std::function<void(CommandFixture&)> fail; // before the start, or between its ticks
        bool duringTicks;
        int reportNumber;
    };
    // Each case injects a port failure either before start or between two ticks. Either way it
    // must give exactly one report with the listed number, a suspended self-test with the counter
    // at 0, both timers at 0, and lamp 21 lit.
    const Case cases[] = {
        {"24, unplugged between two steps", 24,
         [](CommandFixture& f) { f.port.lost = f.port.unplugged = true; }, true, 8020},
        {"24, no loom at the start", 24, [](CommandFixture& f) { f.port.unplugged = true; }, false, 8002},
        {"16, no loom at the start", 16, [](CommandFixture& f) { f.port.unplugged = true; }, false, 8002},
        {"16, the test command cannot be written", 16,
         [](CommandFixture& f) { f.port.failNext("write", kPortErrorDeviceLost); }, false, 8020},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommandFixture f;
        f.tissage.NombreLames = c.lames;
        f.click(18);
        // Failures meant for the start are injected after diagnostics opens, so opening the panel
        // itself still reaches the port.
        if (!c.duringTicks)
            c.fail(f);
        f.click(20);
        if (c.duringTicks) {
            ASSERT_TRUE(f.erreur.shown.empty());
            c.fail(f);
            // One self-test tick is driven directly, as the timer would drive it, after the port
            // is lost.
            f.diagnostics.Timer2_Timer();
        }
        ASSERT_EQ(f.erreur.shown.size(), 1u);
        // rfind at position 0 returning 0 means the report text begins with the expected number.
        EXPECT_EQ(f.erreur.shown[0].texte.rfind("Erreur numéro: " + std::to_string(c.reportNumber), 0), 0u)
            << f.erreur.shown[0].texte;
        EXPECT_EQ(f.diagnostics.AutoTestSuspendu, Vrai);
        EXPECT_EQ(f.diagnostics.CompteurAutoTest, 0);
        EXPECT_EQ(f.window.selfTestInterval, 0) << "no tick comes back";
        EXPECT_EQ(f.link.timer3Interval(), 0);
        EXPECT_EQ(f.window.lamp(20), false);
        EXPECT_EQ(f.window.lamp(21), true);
        // A tick that was already due reports nothing more.
        f.diagnostics.Timer2_Timer();
        EXPECT_EQ(f.erreur.shown.size(), 1u);

        // The panel's commands work at the next click: the loom is back.
        f.port.unplugged = false;
        // With the loom back, stop works without a second report: a 16-harness stop writes its
        // release, and closing the panel succeeds.
        f.click(21);
        EXPECT_EQ(f.window.lamp(21), true);
        if (c.lames == 16) {
            EXPECT_EQ(f.port.writes.back(), "RELEASE\r");
        }
        EXPECT_EQ(f.erreur.shown.size(), 1u);
        f.click(19);
        EXPECT_FALSE(f.window.diagnosticsPanel);
    }
}

TEST(SelfTestCommands, OtherHarnessCountsChangeOnlyFlagsTimersAndLamps) {
    CommandFixture f;
    // With 8 harnesses, start and stop only change flags, timers and lamps, and never touch the
    // port.
    f.tissage.NombreLames = 8;
    f.click(20);
    f.click(21);
    EXPECT_TRUE(f.port.log.empty());
    EXPECT_EQ(f.window.lamp(21), true);
}

// The groups, each from everything shown and from everything hidden.
struct GroupTarget : CommandButtonVisibility {
    // All 22 buttons start hidden, which is the all-hidden starting point for each group.
    std::array<bool, 22> visible{};
    bool flags = false;
    // at() throws on an index outside 0..21, so a group that touched a button past the table would
    // fail the test.
    bool isButtonVisible(int i) const override { return visible.at(static_cast<std::size_t>(i)); }
    void setButtonVisible(int i, bool v) override { visible.at(static_cast<std::size_t>(i)) = v; }
    void setLanguageFlagsVisible(bool v) override { flags = v; }
    std::set<int> shown() const {
        std::set<int> s;
        for (int i = 0; i < 22; ++i)
            if (visible[static_cast<std::size_t>(i)])
                s.insert(i);
        return s;
    }
};

// Returns every index in 0..21 that is not in hidden, e.g. allBut({9, 10}) gives the 20 other
// buttons.
std::set<int> allBut(std::set<int> hidden) {
    std::set<int> s;
    for (int i = 0; i < 22; ++i)
        if (!hidden.count(i))
            s.insert(i);
    return s;
}

// Each group runs once on an all-shown target and once on an all-hidden one. The first shows what
// the group hides and the second what it shows, e.g. MasquerBoutonsTissage hides 4 to 8 and 17 and
// shows 16. Flags end false from the hidden start unless the group sets them, and only
// CacherBoutonsPrincipaux clears them.
TEST(ButtonGroups, EachGroupChangesOnlyItsOwnButtons) {
    struct Case {
        const char* name;
        std::function<void(GroupTarget&)> run;
        std::set<int> fromAllShown;
        std::set<int> fromAllHidden;
        bool flagsFromShown, flagsFromHidden;
    };
    const std::vector<Case> cases = {
        {"MasquerBoutonsTissage",
         [](GroupTarget& t) { MasquerBoutonsTissage(t); },
         allBut({4, 5, 17, 6, 7, 8}),
         {16},
         true,
         false},
        {"AfficherBoutonsTissage",
         [](GroupTarget& t) { AfficherBoutonsTissage(t); },
         allBut({16}),
         {4, 5, 6, 7, 8, 17},
         true,
         false},
        {"AfficherBoutons9Et10",
         [](GroupTarget& t) { AfficherBoutons9Et10(t); },
         allBut({}),
         {9, 10},
         true,
         false},
        {"CacherBoutons9Et10",
         [](GroupTarget& t) { CacherBoutons9Et10(t); },
         allBut({9, 10}),
         {},
         true,
         false},
        {"CacherBoutonsPrincipaux",
         [](GroupTarget& t) { CacherBoutonsPrincipaux(t); },
         allBut({0, 1, 2, 3, 9, 10, 14, 16, 18}),
         {},
         false,
         false},
        {"AfficherBoutonsPrincipaux not ready",
         [](GroupTarget& t) { AfficherBoutonsPrincipaux(t, Faux); },
         allBut({}),
         {0, 1, 3, 14, 16, 18},
         true,
         true},
        {"AfficherBoutonsPrincipaux ready",
         [](GroupTarget& t) { AfficherBoutonsPrincipaux(t, Vrai); },
         allBut({}),
         {0, 1, 3, 9, 10, 14, 16, 18},
         true,
         true},
    };
    for (const auto& c : cases) {
        GroupTarget shown;
        shown.visible.fill(true);
        shown.flags = true;
        c.run(shown);
        EXPECT_EQ(shown.shown(), c.fromAllShown) << c.name;
        EXPECT_EQ(shown.flags, c.flagsFromShown) << c.name;
        GroupTarget hidden;
        c.run(hidden);
        EXPECT_EQ(hidden.shown(), c.fromAllHidden) << c.name;
        EXPECT_EQ(hidden.flags, c.flagsFromHidden) << c.name;
    }
}

TEST(SaveNote, FrenchLinesWithTheDateThePathTheFileAndThePick) {
    // The date is written month-day-year with two digits each. The pick follows "Ligne Rendu: "
    // with a sign position, so 57 gives two spaces and -3 one. Eight lines are filled, six are
    // counted, and the note lasts 6 seconds.
    const auto note = noteSauvegarde({2026, 12, 4}, "/home/a/motif.wif", "Resume.Tis", 57);
    EXPECT_EQ(note.lignes[0], "");
    EXPECT_EQ(note.lignes[1], "12-04-2026");
    EXPECT_EQ(note.lignes[2], "/home/a/motif.wif");
    EXPECT_EQ(note.lignes[3], "Sauvegarde dans le fichier: Resume.Tis");
    EXPECT_EQ(note.lignes[4], "Ligne Rendu:  57");
    EXPECT_EQ(note.lignes[5], " ");
    EXPECT_EQ(note.lignes[6], " ");
    EXPECT_EQ(note.lignes[7], "");
    EXPECT_EQ(note.nombreLignes, 6);
    EXPECT_EQ(note.dureeSecondes, 6);
    EXPECT_EQ(note.entete, "Enregistrer le projet");
    EXPECT_EQ(noteSauvegarde({2026, 1, 2}, "", "", -3).lignes[4], "Ligne Rendu: -3");
}

} // namespace
} // namespace tissage::testing
