#pragma once
// What the tests of the whole program put in place of the weaver and the desktop: an open dialog
// the test answers, an error window that only keeps the texts, a pattern of four picks, and the
// record files written as the program writes them, in an application folder of the test's.

#include "app/Program.h"
#include "engine/RecordFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tissage::testing_app {

struct AnsweringDialog : OpenFileDialog {
    QString path;
    int shown = 0;
    OpenFileResult choose(const QString&, const QString&) override {
        ++shown;
        return {OpenFileResult::Outcome::Chosen, path, {}};
    }
};

struct SilentErrors : FenetreErreur {
    std::vector<std::string> shown;
    void afficherErreur(const std::string& texte, const std::string&) override { shown.push_back(texte); }
};

// Four picks on four harnesses.
inline const char* const QuatreDuites = "[LIFTPLAN]\n1=1,3\n2=2\n3=3,4\n4=1,2,4\n";

// A model of its own writing record files into the application folder, as the program would on
// port 1 with a 24-harness loom, in French.
struct RecordWriter {
    ModuleTissage t;
    ProcedureConnexe c;
    SilentErrors e;
    RecordFiles records{t, c, e};
    explicit RecordWriter(const std::filesystem::path& folder) {
        c.CheminApplication = folder.string() + "/";
        c.NumeroPortCom = 1;
        t.NombreLames = 24;
        t.LangueFrancaise = Vrai;
    }
};

} // namespace tissage::testing_app
