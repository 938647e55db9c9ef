// Writes a saved project into an application folder, as the save command leaves it: the
// settings file, the resume record and one line record per pattern pick, for the pattern
// file given, weaving pattern only on a 24-harness loom on port 1.
//
//   make_saved_project APPLICATION_FOLDER PATTERN_FILE CURRENT_PICK

#include "engine/RecordFiles.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// What the record procedures report; a write that still succeeded (a file written for the
// first time reports that it had no attributes to clear) is no failure.
struct KeptErrors : tissage::FenetreErreur {
    std::string last;
    void afficherErreur(const std::string& texte, const std::string&) override { last = texte; }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_saved_project APPLICATION_FOLDER PATTERN_FILE CURRENT_PICK\n";
        return 2;
    }
    using namespace tissage;
    ModuleTissage tissage;
    ProcedureConnexe connexe;
    KeptErrors errors;
    connexe.CheminApplication = std::string(argv[1]) + "/";
    connexe.NumeroPortCom = 1;
    tissage.NombreLames = 24;
    tissage.ModeTissage = 1;
    tissage.LangueFrancaise = Vrai;
    tissage.CheminWif = argv[2];
    tissage.DuiteCourante = static_cast<std::int16_t>(std::atoi(argv[3]));

    // The pick lines of the pattern's lift plan, one per line after the section line.
    std::ifstream pattern(argv[2]);
    std::string line;
    bool inLiftPlan = false;
    int count = 0;
    while (std::getline(pattern, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "[LIFTPLAN]") {
            inLiftPlan = true;
            continue;
        }
        if (inLiftPlan && !line.empty() && line.front() == '[')
            break;
        if (inLiftPlan && !line.empty() && count < MaxLignesPatron)
            tissage.LignesDuites.set(static_cast<std::size_t>(++count), line);
    }
    tissage.NombreDuites = tissage.NombreDuitesParPatron = tissage.NombreDuitesOriginal =
        static_cast<std::int16_t>(count);

    RecordFiles records(tissage, connexe, errors);
    auto done = [&](const char* what) {
        if (connexe.EtatOperation == EtatFait)
            return true;
        std::cerr << "make_saved_project: " << what << ": " << errors.last << '\n';
        return false;
    };
    records.SauverConfiguration();
    if (!done("settings"))
        return 1;
    records.SauverReprise(1);
    if (!done("resume record"))
        return 1;
    for (int i = 1; i <= count; ++i) {
        records.SauverLigneReprise(static_cast<std::int16_t>(i));
        if (!done("line record"))
            return 1;
    }
    return 0;
}
