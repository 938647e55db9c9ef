#pragma once
// The weaving model: the pattern's lift-plan lines, the working pick list, the lift
// plan, the per-pick loom strings, the counters and the weaving settings. One
// instance lives for the whole run; the application owns it and hands it out.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tissage {

// Truth values are 16-bit integers, also in the record files.
constexpr std::int16_t Vrai = -1;
constexpr std::int16_t Faux = 0;

constexpr int MaxLignesPatron = 2500; // pick lines of a pattern file (index 0: the section line)
constexpr int MaxDuites = 7000;       // working picks
constexpr int MaxLames = 32;          // harnesses the model has room for

struct ModuleTissage {
    // Pattern model.
    std::vector<std::string> LignesPatronOriginal = std::vector<std::string>(MaxLignesPatron + 1);
    std::vector<std::string> LignesDuites = std::vector<std::string>(MaxDuites + 1);
    std::vector<std::array<std::int16_t, MaxLames + 1>> PlanDeLevee =
        std::vector<std::array<std::int16_t, MaxLames + 1>>(MaxDuites + 1);
    // One "0"/"1" character per harness, highest harness first, for every working pick:
    // what the loom receives.
    std::vector<std::string> ChainesDuites = std::vector<std::string>(MaxDuites + 1);
    std::int16_t NombreDuites = 0;
    std::int16_t NombreDuitesOriginal = 0;
    std::int16_t NombreDuitesParPatron = 0;
    std::int16_t DuiteCourante = 0;
    std::string ToileA;
    std::string ToileB;
    std::string CheminWif;

    // Weaving settings.
    std::int16_t NombreLames = 0;
    std::int16_t NombreLamesAffichees = 0;
    std::int16_t DuitesActives = 0;
    std::int16_t SensHaut = Faux;
    std::int16_t ModeTissage = 0;
    std::int16_t SensInverse = Faux;
    std::int16_t ToileAEnPremier = Faux;
    std::int16_t BullesAideActives = Faux;
    std::int16_t LangueFrancaise = Faux;
};

} // namespace tissage
