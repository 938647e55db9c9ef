/*
 * Drives the engine's WIF opening, reloading and clearing against a fake dialog, view and message
 * boxes, with real files written into a scratch folder. Each test either picks a file through the
 * fake dialog or sets the stored path, then calls the engine. It checks the operation state, the
 * pattern arrays in the model and what the fakes recorded. The counts of notices and errors
 * separate a file with no lift plan from one that cannot be read or breaks a limit.
 */
#include "EngineFakes.h"
#include "engine/PickLine.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tissage {
namespace {

using namespace tissage::testing;

// Combines the test base with the engine fakes. The application folder points at the scratch
// folder, so the dialog's start name and the data path are built from it.
struct WifReading : ::testing::Test, EngineFixture {
    ScratchFolder folder;
    WifReading() { connexe.CheminApplication = folder.application(); }

    // Builds a lift plan with CRLF endings in which pick i lifts shafts i % 24 + 1 and (i + 5) %
    // 24 + 1, so pick 4 reads "4=5,10" and pick 2500 reads "2500=5,10"; the text in after follows
    // the last pick.
    std::string pattern(int picks, const std::string& after = "[WEAVING]\r\nShafts=24\r\n") {
        std::string text = "[WIF]\r\nVersion=1.1\r\n[LIFTPLAN]\r\n";
        for (int i = 1; i <= picks; ++i)
            text += std::to_string(i) + "=" + std::to_string(i % 24 + 1) + "," +
                    std::to_string((i + 5) % 24 + 1) + "\r\n";
        return text + after;
    }
    void open(const std::string& name, const std::string& bytes) {
        dialogue.choose(folder.write(name, bytes));
        engine.OuvrirFichierWif();
    }
    void expectNoPattern() {
        EXPECT_EQ(modele.NombreDuites, 0);
        EXPECT_EQ(modele.NombreDuitesOriginal, 0);
        EXPECT_EQ(modele.NombreDuitesParPatron, 0);
        // Index 0, which holds the section header after a successful read, must be blank as well.
        for (int i = 0; i <= MaxLignesPatron; ++i)
            ASSERT_EQ(modele.LignesPatronOriginal[i], "") << i;
        for (int i = 0; i <= MaxDuites; ++i) {
            ASSERT_EQ(modele.LignesDuites[i], "") << i;
            ASSERT_EQ(modele.ChainesDuites[i], "") << i;
        }
    }
};

TEST_F(WifReading, OpenShowsTheDialogInTheDataFolder) {
    dialogue.answer.outcome = PatternFileChoice::Outcome::Cancelled;
    engine.OuvrirFichierWif();
    // The data folder and a wildcard name are appended to the application folder.
    EXPECT_EQ(dialogue.initialName, folder.application() + "Data/*.Wif");
    EXPECT_EQ(dialogue.filter, "Fichier Wif (*.WIF)|*.wif");
    connexe.CheminApplication.pop_back(); // a folder without its separator gets one
    engine.OuvrirFichierWif();
    EXPECT_EQ(dialogue.initialName, folder.application() + "Data/*.Wif");
}

TEST_F(WifReading, OpenKeepsTheLiftPlanOfAWindowsFile) {
    modele.LangueFrancaise = Vrai;
    open("Serge.wif",
         "[WIF]\r\n[LIFTPLAN]\r\n1=1,2\r\n\r\n2=2,3\r\n  \r\n3=3,4\r\n[WEAVING]\r\nShafts=8\r\n");
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(modele.NombreDuites, 3);
    EXPECT_EQ(modele.NombreDuitesOriginal, 3);
    EXPECT_EQ(modele.NombreDuitesParPatron, 3);
    // Index 0 keeps the section header, picks start at index 1, and the slot after the last pick
    // stays empty.
    const std::vector<std::string> expected{"[LIFTPLAN]", "1=1,2", "2=2,3", "3=3,4", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(modele.LignesPatronOriginal[i], expected[i]) << i;
        EXPECT_EQ(modele.LignesDuites[i], expected[i]) << i;
    }
    EXPECT_EQ(modele.CheminWif, (folder.data() / "Serge.wif").string());
    EXPECT_EQ(vue.path, modele.CheminWif);
    // LangueFrancaise selects the French label.
    EXPECT_EQ(vue.pickCount, "Nombre de duites / patron:  3");
    // Opening moves the current pick to the last one and asks for one redraw at that pick.
    EXPECT_EQ(modele.DuiteCourante, 3);
    EXPECT_EQ(vue.redraws, std::vector<std::int16_t>{3});
    EXPECT_TRUE(erreur.shown.empty());
    EXPECT_EQ(notice.shown, 0);
}

TEST_F(WifReading, TheSamplePatternOpens) {
    dialogue.choose(TISSAGE_SAMPLE_PATTERN);
    engine.OuvrirFichierWif();
    ASSERT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(modele.NombreDuites, 14);
    modele.ModeTissage = 3;
    engine.ConstruireToilesAB();
    engine.rebuildForMode();
    EXPECT_EQ(modele.NombreDuites, 29);
    // Each string holds one character per shaft out of 24, with shaft 1 at the right end.
    EXPECT_EQ(modele.ChainesDuites[2], "000000000000000000010111"); // 1=1,2,3,5
    EXPECT_TRUE(erreur.shown.empty());
}

TEST_F(WifReading, ThePickCountLabelIsWrittenOnlyWhenVisible) {
    vue.pickCountVisible = false;
    open("a.wif", pattern(2));
    // The fake keeps "unset" until the engine writes the label.
    EXPECT_EQ(vue.pickCount, "unset");
    vue.pickCountVisible = true;
    open("a.wif", pattern(2));
    // With LangueFrancaise left unset, the label is in English.
    EXPECT_EQ(vue.pickCount, "Number of picks / pattern:  2");
}

TEST_F(WifReading, ACancelLeavesNoPatternAndNoMessage) {
    open("a.wif", pattern(4));
    // A default answer acts as a cancel: the pattern opened just before and its path are dropped,
    // with no message.
    dialogue.answer = {};
    engine.OuvrirFichierWif();
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    EXPECT_EQ(modele.NombreDuites, 0);
    EXPECT_EQ(modele.CheminWif, "");
    EXPECT_TRUE(erreur.shown.empty());
    EXPECT_EQ(notice.shown, 0);
}

TEST_F(WifReading, AFailingDialogIsReported) {
    dialogue.answer = {PatternFileChoice::Outcome::Failed, "", 32755, "Dialog failed"};
    engine.OuvrirFichierWif();
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    ASSERT_EQ(erreur.shown.size(), 1u);
    // The text here uses the French wording while the title is "Error".
    EXPECT_EQ(erreur.shown[0].texte, "Erreur numéro: 32755; Description: Dialog failed");
    EXPECT_EQ(erreur.shown[0].titre, "Error");
}

TEST_F(WifReading, NoLiftPlanGivesTheNoticeAndNoPattern) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"no section", "[WIF]\r\n[WEAVING]\r\n"},
        {"lower case", "[liftplan]\r\n1=1\r\n"},
        {"trailing blank", "[LIFTPLAN] \r\n1=1\r\n"},
        {"header only", "[LIFTPLAN]\r\n\r\n   \r\n[WEAVING]\r\n"},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        notice.shown = 0;
        open("x.wif", c.bytes);
        EXPECT_EQ(connexe.EtatOperation, EtatEchec) << c.name;
        EXPECT_EQ(notice.shown, 1) << c.name;
        expectNoPattern();
    }
    // A path that names no file, or a folder.
    for (const std::string& path :
         {folder.application() + "Data/missing.wif", folder.application() + "Data", std::string("   ")}) {
        notice.shown = 0;
        dialogue.choose(path);
        engine.OuvrirFichierWif();
        EXPECT_EQ(connexe.EtatOperation, EtatEchec) << path;
        EXPECT_EQ(notice.shown, 1) << path;
        EXPECT_TRUE(erreur.shown.empty());
    }
}

TEST_F(WifReading, OneFilesSectionNeverLeaksIntoTheNext) {
    // LF line endings are accepted too.
    open("a.wif", "[LIFTPLAN]\n1=1\n2=2\n"); // the section runs to the end of the file
    ASSERT_EQ(modele.NombreDuites, 2);
    // This file has pick lines but no header, and none of the previous file's state may carry
    // over.
    open("b.wif", "1=5\n2=6\n[WEAVING]\nShafts=8\n");
    EXPECT_EQ(notice.shown, 1);
    expectNoPattern();
}

TEST_F(WifReading, ASectionAfterTheLiftPlanIsNeverTaken) {
    // The next bracketed header ends the lift plan, so the colour lines are not read as picks.
    open("a.wif", "[LIFTPLAN]\r\n1=1\r\n2=2\r\n[COLOR TABLE]\r\n1=255,0,0\r\n2=0,0,255\r\n");
    EXPECT_EQ(modele.NombreDuites, 2);
    EXPECT_EQ(modele.LignesPatronOriginal[3], "");
}

TEST_F(WifReading, AtMost2500PickLines) {
    // Exactly 2500 picks are accepted.
    open("big.wif", pattern(2500));
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(modele.NombreDuites, 2500);
    EXPECT_EQ(modele.LignesPatronOriginal[2500], "2500=5,10");

    // One more pick, or even a blank line after the 2500th, raises error 9. The limit therefore
    // counts lines read in the section rather than picks kept, and the pattern is then cleared.
    for (const std::string extra : {"2501=1,2\r\n", "\r\n"}) {
        erreur.shown.clear();
        open("big.wif", pattern(2500, extra + "[WEAVING]\r\n"));
        EXPECT_EQ(connexe.EtatOperation, EtatEchec);
        ASSERT_EQ(erreur.shown.size(), 1u);
        EXPECT_EQ(erreur.shown[0].texte.rfind("Erreur numéro: 9; Description: ", 0), 0u)
            << erreur.shown[0].texte;
        // The error text is also stored in TexteMessage.
        EXPECT_EQ(connexe.TexteMessage, erreur.shown[0].texte);
        expectNoPattern();
    }
}

TEST_F(WifReading, AnUnreadableFileIsReported) {
    // File permissions do not stop the superuser, so the read would not fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const auto path = folder.write("locked.wif", pattern(3));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    dialogue.choose(path);
    engine.OuvrirFichierWif();
    ASSERT_EQ(erreur.shown.size(), 1u);
    // The system's description follows error 75.
    EXPECT_EQ(erreur.shown[0].texte, "Erreur numéro: 75; Description: Permission denied");
    expectNoPattern();
}

TEST_F(WifReading, EffacerPatronClearsEverythingThatCouldBeSent) {
    open("a.wif", pattern(3));
    modele.ModeTissage = 3;
    engine.ConstruireToilesAB();
    engine.rebuildForMode();
    // With weaving mode 3 and the tabby built, three picks become seven.
    ASSERT_EQ(modele.NombreDuites, 7);
    ASSERT_FALSE(modele.ChainesDuites[5].empty());
    modele.NombreDuitesParPatron = 3;
    engine.EffacerPatron();
    EXPECT_EQ(modele.NombreDuites, 0);
    EXPECT_EQ(modele.CheminWif, "");
    for (int i = 1; i <= MaxDuites; ++i) {
        ASSERT_EQ(modele.LignesDuites[i], "") << i;
        ASSERT_EQ(modele.ChainesDuites[i], "") << i;
        // Every array the engine could send is cleared, from index 1 up.
        ASSERT_EQ(modele.PlanDeLevee[i], LigneLevee{}) << i;
    }
    // What the save and the rebuild of pattern with tabby read stays.
    EXPECT_EQ(modele.LignesPatronOriginal[0], "[LIFTPLAN]");
    EXPECT_EQ(modele.NombreDuitesParPatron, 3);
}

TEST_F(WifReading, ReloadReadsThePatternLinesOnly) {
    const auto path = folder.write("a.wif", pattern(4));
    // Reload reads the stored path without showing the dialog.
    modele.CheminWif = path;
    modele.LignesDuites.set(1, "from the resume lines");
    modele.DuiteCourante = 6;
    engine.RechargerFichierWif();
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(modele.NombreDuites, 4);
    EXPECT_EQ(modele.NombreDuitesOriginal, 4);
    EXPECT_EQ(modele.NombreDuitesParPatron, 4);
    EXPECT_EQ(modele.LignesPatronOriginal[4], "4=5,10");
    // Only the original lines are filled; the working lines are cleared.
    EXPECT_EQ(modele.LignesDuites[1], "");
    EXPECT_EQ(modele.CheminWif, path);
    EXPECT_EQ(vue.path, path);
    EXPECT_EQ(vue.pickCount, "Number of picks / pattern:  4");
    // Unlike opening, reload leaves the current pick alone and asks for no redraw.
    EXPECT_EQ(modele.DuiteCourante, 6);
    EXPECT_TRUE(vue.redraws.empty());
}

TEST_F(WifReading, ReloadForSixteenHarnessesTellsTheWeaverAndKeepsTheLines) {
    modele.CheminWif = folder.write("a.wif", pattern(4));
    modele.NombreLames = 16;
    modele.LangueFrancaise = Vrai;
    modele.NombreDuitesOriginal = 5; // as the resume record left it
    modele.LignesDuites.set(1, "from the resume lines");
    engine.RechargerFichierWif();
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    ASSERT_EQ(erreur.shown.size(), 1u);
    // With 16 harnesses the file is read in full before the message, whose text and title follow
    // LangueFrancaise.
    EXPECT_EQ(erreur.shown[0].texte, "  Erreur 16 lames seulement");
    EXPECT_EQ(erreur.shown[0].titre, "Erreur");
    EXPECT_EQ(connexe.TexteMessage, "  Erreur 16 lames seulement");
    EXPECT_EQ(modele.NombreDuites, 4);
    EXPECT_EQ(modele.NombreDuitesParPatron, 4);
    // The original pick count stays as it was, while the current and per-pattern counts take the
    // file's value.
    EXPECT_EQ(modele.NombreDuitesOriginal, 5);
    EXPECT_EQ(modele.LignesPatronOriginal[0], "[LIFTPLAN]");
    EXPECT_EQ(modele.LignesPatronOriginal[4], "4=5,10");
    EXPECT_EQ(modele.LignesDuites[1], "");
    EXPECT_EQ(vue.path, modele.CheminWif);

    modele.LangueFrancaise = Faux;
    engine.RechargerFichierWif();
    ASSERT_EQ(erreur.shown.size(), 2u);
    EXPECT_EQ(erreur.shown[1].texte, "  Error 16 Harnesses only");
    EXPECT_EQ(erreur.shown[1].titre, "Error");
    EXPECT_EQ(modele.NombreDuites, 4);
}

TEST_F(WifReading, ReloadForSixteenHarnessesStillRefusesWhatCannotBeRead) {
    struct Case {
        const char* name;
        std::string bytes; // empty: no file at all
        int notices, errors;
    };
    const Case cases[] = {
        {"missing", "", 1, 0},
        {"no lift plan", "[WIF]\r\n[WEAVING]\r\n", 1, 0},
        {"over 2500 picks", pattern(2501), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notice.shown = 0;
        erreur.shown.clear();
        modele.NombreLames = 16;
        modele.CheminWif =
            c.bytes.empty() ? folder.application() + "Data/gone.wif" : folder.write("a.wif", c.bytes);
        engine.RechargerFichierWif();
        // The 16-harness message is never reached here: a missing file or section gives the
        // notice, too many picks gives error 9, and the pattern is cleared.
        EXPECT_EQ(connexe.EtatOperation, EtatEchec);
        EXPECT_EQ(notice.shown, c.notices);
        ASSERT_EQ(static_cast<int>(erreur.shown.size()), c.errors);
        if (c.errors) {
            EXPECT_EQ(erreur.shown[0].texte.rfind("Erreur numéro: 9;", 0), 0u) << erreur.shown[0].texte;
        }
        expectNoPattern();
    }
}

TEST_F(WifReading, ReloadRefusesAHarnessCountOfNoLoom) {
    modele.CheminWif = folder.write("a.wif", pattern(4));
    // A count of 8 harnesses is refused with the English message and, unlike 16, leaves no pattern
    // behind.
    modele.NombreLames = 8;
    engine.RechargerFichierWif();
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    ASSERT_EQ(erreur.shown.size(), 1u);
    EXPECT_EQ(erreur.shown[0].texte, "  Error 16 Harnesses only");
    expectNoPattern();
}

TEST_F(WifReading, ReloadOfAMissingFileGivesTheNotice) {
    modele.CheminWif = folder.application() + "Data/gone.wif";
    // A count left over from before must be reset as well.
    modele.NombreDuitesParPatron = 12;
    engine.RechargerFichierWif();
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    EXPECT_EQ(notice.shown, 1);
    expectNoPattern();
}

} // namespace
} // namespace tissage
