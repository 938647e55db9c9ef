#pragma once
// Failures of the file system as the program reports them: a fixed failure number per
// kind of failure, and the platform's description.

#include <string>

namespace tissage {

struct FileFailure {
    int numero = 0;
    std::string description;
};

// Failure numbers the program uses.
constexpr int EchecIndiceHorsLimites = 9;
constexpr int EchecNomDeFichier = 52;
constexpr int EchecFichierIntrouvable = 53;
constexpr int EchecEntreeSortie = 57;
constexpr int EchecDisquePlein = 61;
constexpr int EchecNumeroEnregistrement = 63;
constexpr int EchecTropDeFichiers = 67;
constexpr int EchecAcces = 75;
constexpr int EchecCheminIntrouvable = 76;

// The failure of a system call that set errno while working on path. A missing file
// whose folder is missing too is "path not found".
FileFailure fileFailure(int errorNumber, const std::string& path);

} // namespace tissage
