#pragma once
// The weaving model: the pattern's lift-plan lines, the working pick list, the lift
// plan, the per-pick loom strings, the counters and the weaving settings. One
// instance lives for the whole run; the application owns it and hands it out.

#include "engine/HighWaterArray.h"
#include "engine/LineTable.h"
#include "engine/LoomStringTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tissage {

// Truth values are 16-bit integers, also in the record files.
constexpr std::int16_t Vrai = -1;
constexpr std::int16_t Faux = 0;

constexpr int MaxLignesPatron = 2500; // pick lines of a pattern file (index 0: the section line)
constexpr int MaxDuites = 7000;       // working picks
constexpr int MaxLames = 32;          // harnesses the model has room for

// The lines of a pattern's lift-plan section: index 0 holds the section line itself.
using PatternLines = LineTable<MaxLignesPatron + 1>;

// A row of the lift plan: cell h holds 1 when the pick raises harness h (cell 0 stands for a
// harness numbered 0). A cell is one byte: a rebuild writes and clears thousands of rows,
// and the values a cell takes are small.
using LiftCell = std::int8_t;
using LigneLevee = std::array<LiftCell, MaxLames + 1>;

// The model's counters, texts and settings: all of it but its rows.
struct WeavingCountersAndSettings {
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

    friend bool operator==(const WeavingCountersAndSettings&, const WeavingCountersAndSettings&) = default;
};

struct ModuleTissage : WeavingCountersAndSettings {
    // Pattern model. Each table remembers how far it was written, so that clearing it costs
    // what the pattern used. The lines and strings read as views.
    PatternLines LignesPatronOriginal;
    LineTable<MaxDuites + 1> LignesDuites;
    HighWaterArray<LigneLevee, MaxDuites + 1> PlanDeLevee;
    // One "0"/"1" character per harness, highest harness first, for every working pick:
    // what the loom receives.
    LoomStringTable<MaxDuites + 1, MaxLames> ChainesDuites;

    // Everything as when the program starts, at the cost of what was used since.
    void reset() {
        static_cast<WeavingCountersAndSettings&>(*this) = WeavingCountersAndSettings{};
        LignesPatronOriginal.clearFrom(0);
        LignesDuites.clearFrom(0);
        PlanDeLevee.clearFrom(0);
        ChainesDuites.clearFrom(0);
    }

    friend bool operator==(const ModuleTissage&, const ModuleTissage&) = default;
};

// Views of `count` pattern lines from line `first` on, valid until the lines are next written.
inline std::vector<std::string_view> patternLines(const ModuleTissage& modele, int first, int count) {
    std::vector<std::string_view> lines(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = modele.LignesPatronOriginal[static_cast<std::size_t>(first) + i];
    return lines;
}

} // namespace tissage
