#include "EngineFakes.h"
#include "engine/FileUtilities.h"
#include "engine/RecordFiles.h"
#include "engine/RecordLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace tissage {
namespace {

using namespace tissage::testing;
namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool readOnly(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

void makeReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

struct RecordFilesTest : ::testing::Test {
    ScratchFolder folder;
    ModuleTissage modele;
    ProcedureConnexe connexe;
    FakeErrorWindow erreur;
    RecordFiles files{modele, connexe, erreur};

    RecordFilesTest() {
        connexe.CheminApplication = folder.application();
        modele.NombreLames = 24;
    }
    fs::path data(const std::string& name) const { return folder.data() / name; }

    // A model in the middle of weaving a pattern with tabby.
    void weaving() {
        connexe.DateSauvegarde = 38106.0;
        connexe.NumeroPortCom = 2;
        modele.CheminWif = "/home/tisserand/Data/Serge.wif";
        modele.NombreDuitesParPatron = 3;
        modele.NombreDuites = 7;
        modele.DuitesActives = 3;
        modele.ModeTissage = 3;
        modele.SensInverse = Vrai;
        modele.SensHaut = Faux;
        modele.DuiteCourante = 5;
        modele.ToileAEnPremier = Vrai;
        const char* lines[] = {"TabbyA=1,3", "1=1,2", "TabbyB=2,4", "2=2,3"};
        for (int i = 0; i < 4; ++i)
            modele.LignesDuites.set(i + 1, lines[i]);
    }
    void save() {
        files.SauverReprise(1);
        for (std::int16_t n = 1; n <= modele.NombreDuitesParPatron; ++n)
            files.SauverLigneReprise(n);
    }
    // The record and its lines as one save, as the save command writes them.
    void saveWhole() {
        files.beginSave();
        save();
        if (connexe.EtatOperation == EtatFait)
            files.commitSave();
        else
            files.abandonSave();
    }
};

TEST_F(RecordFilesTest, AFirstSaveWritesTheResumeRecord) {
    weaving();
    files.SauverReprise(1);
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(connexe.NomFichierDonnees, "Resume.Tis");
    const auto bytes = contents(data("Resume.Tis"));
    ASSERT_EQ(bytes.size(), 281u);
    const auto expected = encodeReprise({38106.0, modele.CheminWif, 3, 2, 24, 3, 3, -1, 0, 5, -1});
    EXPECT_EQ(bytes, std::string(expected.begin(), expected.end()));
    EXPECT_TRUE(erreur.shown.empty());
    EXPECT_FALSE(fs::exists(data("Resume.Tis.tmp")));
}

TEST_F(RecordFilesTest, SaveThenResumeGivesBackEveryField) {
    weaving();
    save();
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(connexe.NomFichierDonnees, "Resume2.Tis");
    EXPECT_EQ(fs::file_size(data("Resume2.Tis")), 3u * 70);
    EXPECT_EQ(contents(data("Resume2.Tis")).substr(70, 70), "1=1,2" + std::string(65, ' '));

    ModuleTissage resumed;
    ProcedureConnexe connexe2;
    connexe2.CheminApplication = folder.application();
    RecordFiles reader{resumed, connexe2, erreur};
    reader.LireReprise(1);
    EXPECT_EQ(connexe2.EtatOperation, EtatFait);
    EXPECT_EQ(connexe2.NomFichierDonnees, "Resume.Tis");
    EXPECT_EQ(connexe2.DateSauvegarde, 38106.0);
    EXPECT_EQ(connexe2.NumeroPortCom, 2);
    EXPECT_EQ(resumed.CheminWif, modele.CheminWif);
    EXPECT_EQ(resumed.NombreDuitesParPatron, 3);
    EXPECT_EQ(resumed.NombreDuites, 3);
    EXPECT_EQ(resumed.NombreDuitesOriginal, 3);
    EXPECT_EQ(resumed.NombreLames, 24);
    EXPECT_EQ(resumed.DuitesActives, 3);
    EXPECT_EQ(resumed.ModeTissage, 3);
    EXPECT_EQ(resumed.SensInverse, Vrai);
    EXPECT_EQ(resumed.SensHaut, Faux);
    EXPECT_EQ(resumed.DuiteCourante, 5);
    EXPECT_EQ(resumed.ToileAEnPremier, Vrai);
    for (std::int16_t n = 1; n <= 3; ++n)
        reader.LireLigneReprise(n);
    EXPECT_EQ(connexe2.NomFichierDonnees, "Resume2.Tis");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(resumed.LignesDuites[n], modele.LignesDuites[n]) << n;
    EXPECT_TRUE(erreur.shown.empty() || erreur.shown.size() == 1u); // the first line save finds no file
}

TEST_F(RecordFilesTest, AFailedSaveKeepsThePreviousOne) {
    weaving();
    files.SauverReprise(1);
    const auto before = contents(data("Resume.Tis"));
    modele.DuiteCourante = 6;
    fs::create_directory(data("Resume.Tis.tmp")); // the new record cannot be written
    files.SauverReprise(1);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    ASSERT_EQ(erreur.shown.size(), 1u);
    EXPECT_EQ(erreur.shown[0].texte.rfind("L'erreur #  75 a été générée par tissage\r", 0), 0u);
    EXPECT_EQ(contents(data("Resume.Tis")), before);
}

TEST_F(RecordFilesTest, WhatStandsAtATemporaryNameNeitherStopsTheSaveNorIsWrittenThrough) {
    weaving();
    saveWhole();
    const auto expected = contents(data("Resume.Tis"));
    const auto expectedLines = contents(data("Resume2.Tis"));
    erreur.shown.clear();
    const fs::path elsewhere = fs::path(folder.application()) / "precious.txt";
    const std::string precious = "a file the weaver keeps\n";
    const struct {
        const char* name;
        void (*plant)(const fs::path& temporary, const fs::path& elsewhere);
    } cases[] = {
        {"the leftover of a save cut short",
         [](const fs::path& temporary, const fs::path&) {
             std::ofstream(temporary) << std::string(400, 'x');
         }},
        {"a link to another file",
         [](const fs::path& temporary, const fs::path& target) { fs::create_symlink(target, temporary); }},
        {"a link to nothing", [](const fs::path& temporary,
                                 const fs::path&) { fs::create_symlink("/nonexistent/tissage", temporary); }},
    };
    for (const char* temporary : {"Resume.Tis.tmp", "Resume2.Tis.tmp"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + temporary);
            std::ofstream(elsewhere, std::ios::trunc) << precious;
            c.plant(data(temporary), elsewhere);
            connexe.EtatOperation = EtatEchec;
            saveWhole();
            EXPECT_EQ(connexe.EtatOperation, EtatFait);
            EXPECT_TRUE(erreur.shown.empty());
            EXPECT_EQ(contents(elsewhere), precious);
            for (const char* record : {"Resume.Tis", "Resume2.Tis"}) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data(record)))) << record;
                EXPECT_FALSE(fs::exists(fs::symlink_status(data(std::string(record) + ".tmp")))) << record;
            }
            EXPECT_EQ(contents(data("Resume.Tis")), expected);
            EXPECT_EQ(contents(data("Resume2.Tis")), expectedLines);
        }
    }
}

TEST_F(RecordFilesTest, ASaveThatFailsHalfwayKeepsThePreviousProjectWhole) {
    weaving();
    saveWhole();
    const auto record = contents(data("Resume.Tis"));
    const auto lines = contents(data("Resume2.Tis"));
    // Another project, whose save stops after its second line.
    modele.CheminWif = "/home/tisserand/Data/Chevron.wif";
    modele.NombreDuitesParPatron = 4;
    modele.LignesDuites.set(1, "1=5,6");
    files.beginSave();
    files.SauverReprise(1);
    files.SauverLigneReprise(1);
    files.SauverLigneReprise(2);
    ASSERT_EQ(connexe.EtatOperation, EtatFait);
    files.abandonSave(); // the save command's answer to a failed line
    EXPECT_EQ(contents(data("Resume.Tis")), record);
    EXPECT_EQ(contents(data("Resume2.Tis")), lines);
    EXPECT_FALSE(fs::exists(data("Resume.Tis.tmp")));
    EXPECT_FALSE(fs::exists(data("Resume2.Tis.tmp")));

    // Without a save begun, each procedure writes its file in place, as before.
    files.SauverReprise(1);
    EXPECT_NE(contents(data("Resume.Tis")), record);
}

TEST_F(RecordFilesTest, AReadOnlyResumeRecordIsKept) {
    weaving();
    files.SauverReprise(1);
    const auto before = contents(data("Resume.Tis"));
    makeReadOnly(data("Resume.Tis"));
    modele.DuiteCourante = 6;
    files.SauverReprise(1);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    ASSERT_EQ(erreur.shown.size(), 1u);
    EXPECT_EQ(erreur.shown[0].texte, "L'erreur #  75 a été générée par tissage\rPermission denied");
    EXPECT_EQ(connexe.TexteMessage, erreur.shown[0].texte);
    EXPECT_EQ(contents(data("Resume.Tis")), before);
}

TEST_F(RecordFilesTest, APathLongerThanItsFieldFailsTheSave) {
    weaving();
    files.SauverReprise(1);
    const auto before = contents(data("Resume.Tis"));
    modele.CheminWif = "/" + std::string(254, 'a'); // 255 bytes: fits
    files.SauverReprise(1);
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    modele.CheminWif = "/" + std::string(253, 'a') + "é"; // 256 bytes
    const auto fitted = contents(data("Resume.Tis"));
    files.SauverReprise(1);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    ASSERT_EQ(erreur.shown.size(), 1u);
    EXPECT_NE(erreur.shown[0].texte.find("longer than 255 bytes"), std::string::npos);
    EXPECT_EQ(contents(data("Resume.Tis")), fitted);
    EXPECT_NE(fitted, before);
}

TEST_F(RecordFilesTest, ResumeWithoutARecordFails) {
    weaving();
    const auto untouched = modele.DuiteCourante;
    connexe.EtatOperation = EtatFait;
    files.LireReprise(1); // no file
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    EXPECT_TRUE(fs::exists(data("Resume.Tis")));
    EXPECT_EQ(fs::file_size(data("Resume.Tis")), 0u);
    connexe.EtatOperation = EtatFait;
    files.LireReprise(1); // empty file
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    folder.write("Resume.Tis", std::string(280, 'x')); // shorter than a record
    connexe.EtatOperation = EtatFait;
    files.LireReprise(1);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    EXPECT_EQ(modele.DuiteCourante, untouched);
    EXPECT_TRUE(erreur.shown.empty());
}

TEST_F(RecordFilesTest, ResumeRecordValuesAreCheckedBeforeUse) {
    struct Case {
        std::int16_t count, mode, current;
        std::int16_t status, resumedMode;
    };
    const Case cases[] = {
        {2500, 2, 7, EtatFait, 2}, {0, 1, 0, EtatFait, 1},     {2501, 1, 1, EtatEchec, 0},
        {-1, 1, 1, EtatEchec, 0},  {4, 0, 1, EtatFait, 1},     {4, 7, 1, EtatFait, 1},
        {4, -1, 1, EtatFait, 1},   {4, 3, 32767, EtatFait, 3},
    };
    for (const auto& c : cases) {
        const auto bytes = encodeReprise({38106.0, "/p.wif", c.count, 1, 24, 0, c.mode, 0, 0, c.current, 0});
        folder.write("Resume.Tis", std::string(bytes.begin(), bytes.end()));
        ModuleTissage resumed;
        RecordFiles reader{resumed, connexe, erreur};
        reader.LireReprise(1);
        EXPECT_EQ(connexe.EtatOperation, c.status) << c.count << " " << c.mode;
        EXPECT_EQ(resumed.ModeTissage, c.resumedMode) << c.count << " " << c.mode;
        if (c.status == EtatFait) {
            EXPECT_EQ(resumed.NombreDuites, c.count);
            EXPECT_EQ(resumed.DuiteCourante, c.current); // stepping brings it back into the list
        } else {
            EXPECT_EQ(resumed.CheminWif, "");
        }
    }
}

TEST_F(RecordFilesTest, ResumeLines) {
    modele.LignesDuites.set(1, std::string(80, '7'));
    modele.LignesDuites.set(2, "  2=2,4  ");
    files.SauverLigneReprise(1);
    files.SauverLigneReprise(2);
    // A missing file is reported (by its description alone) and created.
    ASSERT_EQ(erreur.shown.size(), 1u);
    EXPECT_EQ(erreur.shown[0].texte, "No such file or directory");
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(contents(data("Resume2.Tis")), std::string(70, '7') + "  2=2,4" + std::string(63, ' '));

    ModuleTissage resumed;
    RecordFiles reader{resumed, connexe, erreur};
    reader.LireLigneReprise(1);
    reader.LireLigneReprise(2);
    EXPECT_EQ(resumed.LignesDuites[1], std::string(70, '7'));
    EXPECT_EQ(resumed.LignesDuites[2], "2=2,4");
    resumed.LignesDuites.set(3, "kept");
    connexe.EtatOperation = EtatEchec;
    reader.LireLigneReprise(3); // past the last record: nothing changes
    EXPECT_EQ(resumed.LignesDuites[3], "kept");
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);

    // The file is never shortened.
    modele.LignesDuites.set(1, "1=1");
    files.SauverLigneReprise(1);
    EXPECT_EQ(fs::file_size(data("Resume2.Tis")), 140u);
}

TEST_F(RecordFilesTest, RecordNumberZeroOnlyNamesTheFile) {
    files.SauverReprise(0);
    EXPECT_EQ(connexe.NomFichierDonnees, "Resume.Tis");
    files.LireLigneReprise(0);
    EXPECT_EQ(connexe.NomFichierDonnees, "Resume2.Tis");
    EXPECT_TRUE(fs::is_empty(folder.data()));
}

TEST_F(RecordFilesTest, RecordNumbersOutsideTheModelAreRefused) {
    for (std::int16_t n : {-1, 7001, 32767}) {
        erreur.shown.clear();
        files.LireLigneReprise(n);
        EXPECT_EQ(connexe.EtatOperation, EtatEchec);
        ASSERT_EQ(erreur.shown.size(), 1u) << n;
        files.SauverLigneReprise(n);
        EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    }
}

TEST_F(RecordFilesTest, ConfigurationGoldenBytesAndRoundTrip) {
    connexe.NumeroPortCom = 2;
    modele.NombreLames = 16;
    modele.DuitesActives = 3;
    modele.SensHaut = Vrai;
    modele.ModeTissage = 3;
    modele.SensInverse = Faux;
    modele.DuiteCourante = 17;
    modele.ToileAEnPremier = Vrai;
    modele.BullesAideActives = Vrai;
    modele.LangueFrancaise = Faux;
    folder.write("Configuration.Con", "");
    files.SauverConfiguration();
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_EQ(modele.NombreLames, 24);
    const auto expected = encodeConfiguration({2, 24, 3, -1, 3, 0, 17, -1, -1, 0});
    EXPECT_EQ(contents(data("Configuration.Con")), std::string(expected.begin(), expected.end()));
    EXPECT_TRUE(erreur.shown.empty());

    ModuleTissage read;
    ProcedureConnexe connexe2;
    connexe2.CheminApplication = folder.application();
    RecordFiles reader{read, connexe2, erreur};
    reader.LireConfiguration();
    EXPECT_EQ(connexe2.EtatOperation, EtatFait);
    EXPECT_EQ(connexe2.NumeroPortCom, 2);
    EXPECT_EQ(read.NombreLames, 24);
    EXPECT_EQ(read.DuitesActives, 3);
    EXPECT_EQ(read.SensHaut, Vrai);
    EXPECT_EQ(read.ModeTissage, 3);
    EXPECT_EQ(read.DuiteCourante, 17);
    EXPECT_EQ(read.ToileAEnPremier, Vrai);
    EXPECT_EQ(read.BullesAideActives, Vrai);
    EXPECT_EQ(read.LangueFrancaise, Faux);
}

TEST_F(RecordFilesTest, AStored16HarnessesReadsAs24) {
    const auto bytes = encodeConfiguration({1, 16, 0, 0, 2, 0, 1, 0, 0, -1});
    folder.write("Configuration.Con", std::string(bytes.begin(), bytes.end()));
    files.LireConfiguration();
    EXPECT_EQ(modele.NombreLames, 24);
    EXPECT_EQ(modele.ModeTissage, 2);
    EXPECT_EQ(modele.LangueFrancaise, Vrai);
}

TEST_F(RecordFilesTest, HelpAndLanguageFlagsOtherThanMinusOneReadAsFalse) {
    const std::int16_t stored[][2] = {{-1, -1}, {0, 0}, {1, 1}, {5, -2}, {-32768, 32767}};
    for (const auto& flags : stored) {
        const auto bytes = encodeConfiguration({1, 24, 0, 0, 1, 0, 1, 0, flags[0], flags[1]});
        folder.write("Configuration.Con", std::string(bytes.begin(), bytes.end()));
        files.LireConfiguration();
        EXPECT_EQ(modele.BullesAideActives, flags[0] == -1 ? Vrai : Faux) << flags[0];
        EXPECT_EQ(modele.LangueFrancaise, flags[1] == -1 ? Vrai : Faux) << flags[1];
    }
}

TEST_F(RecordFilesTest, NoConfigurationFileStartsFromZeros) {
    modele.LangueFrancaise = Vrai;
    modele.ModeTissage = 2;
    connexe.NumeroPortCom = 3;
    files.LireConfiguration();
    ASSERT_EQ(erreur.shown.size(), 1u);
    EXPECT_EQ(erreur.shown[0].texte, "No such file or directory");
    EXPECT_EQ(erreur.shown[0].titre, "Erreur"); // the language before the read
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_TRUE(fs::exists(data("Configuration.Con")));
    EXPECT_EQ(connexe.NumeroPortCom, 0);
    EXPECT_EQ(modele.LangueFrancaise, Faux);
    EXPECT_EQ(modele.ModeTissage, 1); // an opened pattern is always parsed
    EXPECT_EQ(modele.NombreLames, 24);
}

TEST_F(RecordFilesTest, AReadOnlyConfigurationIsMadeWritable) {
    folder.write("Configuration.Con", std::string(20, '\0'));
    makeReadOnly(data("Configuration.Con"));
    files.SauverConfiguration();
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_FALSE(readOnly(data("Configuration.Con")));
    EXPECT_TRUE(erreur.shown.empty());
}

// A link at a record file's name may lead to a file that is kept read-only outside Data/:
// nothing makes that file writable. The save puts a file of its own in the link's place and
// writes nothing into the file it led to; the settings, written in place, fail with the reason
// (only the superuser writes into a read-only file all the same).
TEST_F(RecordFilesTest, ALinkAtARecordNameNeverMakesItsTargetWritable) {
    const std::string kept(3 * 70, 'k');
    const auto target = [&](const std::string& name) {
        return folder.data().parent_path() / (name + ".kept");
    };
    for (const std::string name : {"Resume2.Tis", "Configuration.Con"}) {
        std::ofstream(target(name), std::ios::binary) << kept;
        makeReadOnly(target(name));
        fs::create_symlink(target(name), data(name));
    }
    weaving();
    saveWhole();
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data("Resume2.Tis"))));
    EXPECT_EQ(fs::file_size(data("Resume2.Tis")), 3u * 70u);
    EXPECT_TRUE(readOnly(target("Resume2.Tis")));
    EXPECT_EQ(contents(target("Resume2.Tis")), kept);

    erreur.shown.clear();
    files.SauverConfiguration();
    EXPECT_TRUE(readOnly(target("Configuration.Con")));
    EXPECT_TRUE(fs::is_symlink(data("Configuration.Con")));
    if (geteuid() != 0) {
        EXPECT_EQ(connexe.EtatOperation, EtatEchec);
        ASSERT_EQ(erreur.shown.size(), 1u);
        EXPECT_EQ(erreur.shown[0].texte, "L'erreur #  75 a été générée par tissage\rPermission denied");
        EXPECT_EQ(contents(target("Configuration.Con")), kept);
    }
}

TEST_F(RecordFilesTest, AMissingDataFolderFailsEveryRecordFile) {
    fs::remove_all(folder.data());
    modele.ModeTissage = 2;
    files.LireConfiguration();
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    ASSERT_EQ(erreur.shown.size(), 2u); // the read-only check, then the open
    EXPECT_EQ(erreur.shown[1].texte, "L'erreur #  76 a été générée par tissage\rNo such file or directory");
    EXPECT_EQ(modele.ModeTissage, 2);
    files.SauverConfiguration();
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    weaving();
    files.SauverReprise(1);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    files.LireReprise(1);
    EXPECT_EQ(connexe.EtatOperation, EtatEchec);
    EXPECT_FALSE(fs::exists(folder.data()));
}

TEST(FileUtilities, ClearingReadOnly) {
    ScratchFolder folder;
    ProcedureConnexe connexe;
    FakeErrorWindow erreur;
    std::int16_t etat = 7;
    const auto plain = folder.write("plain", "x");
    RetirerLectureSeule(plain, etat, connexe, erreur, Faux);
    EXPECT_EQ(etat, EtatFait);
    makeReadOnly(plain);
    EXPECT_TRUE(estEnLectureSeule(plain));
    RetirerLectureSeule(plain, etat, connexe, erreur, Faux);
    EXPECT_EQ(etat, EtatLectureSeuleRetiree);
    EXPECT_FALSE(estEnLectureSeule(plain));
    EXPECT_TRUE(erreur.shown.empty());
    RetirerLectureSeule(folder.data().string() + "/none", etat, connexe, erreur, Vrai);
    EXPECT_EQ(etat, EtatEchec);
    ASSERT_EQ(erreur.shown.size(), 1u);
    EXPECT_EQ(connexe.TexteMessage, "No such file or directory");
    EXPECT_EQ(erreur.shown[0].titre, "Erreur");

    // A link is left as it is, and so is the read-only file it leads to.
    const auto kept = folder.write("kept", "x");
    makeReadOnly(kept);
    const auto link = folder.data() / "link";
    fs::create_symlink(kept, link);
    etat = 7;
    RetirerLectureSeule(link.string(), etat, connexe, erreur, Faux);
    EXPECT_EQ(etat, EtatFait);
    EXPECT_TRUE(estEnLectureSeule(kept));
    EXPECT_EQ(erreur.shown.size(), 1u);
}

TEST(FileUtilities, Deleting) {
    ScratchFolder folder;
    FakeErrorWindow erreur;
    std::string message;
    std::int16_t etat = 7;
    const auto file = folder.write("f", "x");
    SupprimerFichier(file, message, etat, erreur, Faux);
    EXPECT_EQ(etat, EtatFait);
    EXPECT_FALSE(fs::exists(file));
    etat = 7;
    SupprimerFichier(file, message, etat, erreur, Faux); // already gone
    EXPECT_EQ(etat, EtatFait);
    EXPECT_TRUE(erreur.shown.empty());

    const auto kept = folder.write("kept", "x");
    makeReadOnly(kept);
    SupprimerFichier(kept, message, etat, erreur, Faux);
    EXPECT_EQ(etat, EtatEchec);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(message, "L'erreur #  75 a été générée par tissage\rPermission denied");
    ASSERT_EQ(erreur.shown.size(), 1u);
    SupprimerFichier(folder.data().string(), message, etat, erreur, Faux); // a folder
    EXPECT_EQ(etat, EtatEchec);
    EXPECT_TRUE(fs::exists(folder.data()));
}

TEST(FileUtilities, EffacerFichierTrimsThePath) {
    ScratchFolder folder;
    ModuleTissage modele;
    ProcedureConnexe connexe;
    FakeErrorWindow erreur;
    RecordFiles files{modele, connexe, erreur};
    const auto file = folder.write("f", "x");
    files.EffacerFichier("  " + file + "  ");
    EXPECT_EQ(connexe.EtatOperation, EtatFait);
    EXPECT_FALSE(fs::exists(file));
}

TEST(FileUtilities, TheDataFolder) {
    EXPECT_EQ(dossierDonnees("/opt/tissage/"), "/opt/tissage/Data/");
    EXPECT_EQ(dossierDonnees("/opt/tissage"), "/opt/tissage/Data/");
}

} // namespace
} // namespace tissage
