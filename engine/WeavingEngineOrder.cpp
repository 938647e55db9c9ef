// Parsing the working list, building it by weaving mode and stepping the current pick.

#include "engine/PickLine.h"
#include "engine/PickOrder.h"
#include "engine/Texte.h"
#include "engine/WeavingEngine.h"

#include <algorithm>

namespace tissage {

void WeavingEngine::AnalyserPlanDeLevee() {
    const int n = std::clamp<int>(modele_.NombreDuites, 0, MaxDuites);
    seams_.attente.show();
    for (int i = 1; i <= MaxDuites; ++i)
        modele_.ChainesDuites[i].clear();
    for (int i = 1; i <= n; ++i) {
        const auto percent = static_cast<long long>(roundHalfEven(i * 100.0 / n));
        if (seams_.attente.isVisible())
            seams_.attente.setPercentText(withLeadingBlank(percent) + " %");
        AnalyserLigneLevee(pickList(modele_.LignesDuites[i]), i);
    }
    seams_.attente.hide();
}

void WeavingEngine::AnalyserLigneLevee(std::string_view liste, int duite) {
    if (duite < 0 || duite > MaxDuites)
        return;
    auto& row = modele_.PlanDeLevee[duite];
    raiseHarnesses(liste, row);
    modele_.ChainesDuites[duite] = loomString(row, modele_.NombreLames);
}

void WeavingEngine::ConstruireToilesAB() {
    if (modele_.NombreDuites < 1)
        return;
    const std::string shown = seams_.vue.startingTabbyChoice();
    const auto choice = trimBlanks(shown);
    modele_.ToileAEnPremier = choice == "Liaison A" || choice == "Tabby A" ? Vrai : Faux;
    modele_.ToileA = tabbyALine(modele_.NombreLames);
    modele_.ToileB = tabbyBLine(modele_.NombreLames);
    const bool aFirst = modele_.ToileAEnPremier == Vrai;
    seams_.vue.setTabbyLabels(modele_.ToileA, aFirst ? Rouge : Noir, modele_.ToileB, aFirst ? Noir : Rouge);
}

int WeavingEngine::patternCount() const {
    return std::clamp<int>(modele_.NombreDuitesOriginal, 0, MaxLignesPatron);
}

void WeavingEngine::clearWorkingList() {
    for (int i = 1; i <= MaxDuites; ++i)
        modele_.LignesDuites[i].clear();
    std::fill(modele_.PlanDeLevee.begin() + 1, modele_.PlanDeLevee.end(), LigneLevee{});
}

void WeavingEngine::storeWorkingList(const std::vector<std::string>& entries) {
    clearWorkingList();
    const int count = std::min<int>(static_cast<int>(entries.size()), MaxDuites);
    for (int i = 1; i <= count; ++i)
        modele_.LignesDuites[i] = entries[i - 1];
    modele_.NombreDuites = static_cast<std::int16_t>(count);
}

namespace {

std::vector<std::string> patternPicks(const ModuleTissage& modele, int count) {
    return {modele.LignesPatronOriginal.begin() + 1, modele.LignesPatronOriginal.begin() + 1 + count};
}

} // namespace

void WeavingEngine::ConstruireSequencePatron() {
    storeWorkingList(patternOnlyList(patternPicks(modele_, patternCount())));
    AnalyserPlanDeLevee();
}

void WeavingEngine::ConstruireSequenceToile() {
    storeWorkingList(tabbyOnlyList(modele_.ToileA, modele_.ToileB));
    AnalyserPlanDeLevee();
}

void WeavingEngine::RecopierPatronDepuisDuite() {
    storeWorkingList(patternOnlyList(patternPicks(modele_, patternCount())));
    modele_.LignesDuites[0] = modele_.LignesPatronOriginal[0];
}

void WeavingEngine::ConstruireSequencePatronEtToile() {
    // Always the whole list, whatever the current pick: a list begun from the middle
    // would keep entries and raised harnesses of the previous one.
    storeWorkingList(
        patternWithTabbyList(patternPicks(modele_, patternCount()), modele_.ToileA, modele_.ToileB));
    modele_.LignesDuites[0] = modele_.LignesPatronOriginal[0];
    AnalyserPlanDeLevee();
}

void WeavingEngine::rebuildForMode() {
    switch (modele_.ModeTissage) {
    case ModePatronEtToile:
        RecopierPatronDepuisDuite();
        ConstruireSequencePatronEtToile();
        break;
    case ModeToile:
        ConstruireSequenceToile();
        break;
    case ModePatron:
        ConstruireSequencePatron();
        break;
    default:
        break;
    }
}

void WeavingEngine::placeCurrentPickAtEnd() { modele_.DuiteCourante = modele_.NombreDuites; }

void WeavingEngine::placeCurrentPickBeforePatternPick(int c) {
    modele_.DuiteCourante = static_cast<std::int16_t>(entryBeforePatternPick(c, patternCount()));
}

void WeavingEngine::AvancerDuite() {
    if (modele_.SensInverse == Vrai) {
        ReculerDuite();
        return;
    }
    modele_.DuiteCourante = static_cast<std::int16_t>(nextPick(modele_.DuiteCourante, modele_.NombreDuites));
    seams_.vue.AfficherDuite(modele_.DuiteCourante);
    if (!seams_.vue.isSaveButtonVisible())
        seams_.vue.showSaveButton();
}

void WeavingEngine::ReculerDuite() {
    modele_.DuiteCourante =
        static_cast<std::int16_t>(previousPick(modele_.DuiteCourante, modele_.NombreDuites));
    seams_.vue.AfficherDuite(modele_.DuiteCourante);
    seams_.vue.showSaveButton();
}

} // namespace tissage
