// Parsing the working list, building it by weaving mode and stepping the current pick.

#include "engine/PickLine.h"
#include "engine/PickOrder.h"
#include "engine/Texte.h"
#include "engine/WeavingEngine.h"

#include <algorithm>
#include <vector>

namespace tissage {

namespace {

// A tabby line comes back at every other entry of a list with tabby: the harnesses it
// raises are read once for the whole list and raised again from there.
class TabbyHarnesses {
public:
    explicit TabbyHarnesses(const std::string& line) : line_(line) {}
    bool holds(const std::string& line) const { return line == line_; }
    // As parsing the line would: its harnesses raised in the row, the others left as they were.
    void raise(LigneLevee& row) {
        if (!read_) {
            LigneLevee raised{};
            raiseHarnesses(pickList(line_), raised);
            for (std::size_t h = 0; h < raised.size(); ++h)
                if (raised[h] == 1)
                    harnesses_.push_back(h);
            read_ = true;
        }
        for (const std::size_t h : harnesses_)
            row[h] = 1;
    }

private:
    const std::string& line_;
    std::vector<std::size_t> harnesses_;
    bool read_ = false;
};

} // namespace

void WeavingEngine::AnalyserPlanDeLevee() {
    const int n = std::clamp<int>(modele_.NombreDuites, 0, MaxDuites);
    seams_.attente.show();
    // Entries 1 to n are each written below, over their old text.
    modele_.ChainesDuites.clearFrom(static_cast<std::size_t>(n) + 1);
    TabbyHarnesses tabbyA(modele_.ToileA);
    TabbyHarnesses tabbyB(modele_.ToileB);
    // The label shows each percentage once: a long list spends many lines on one, and
    // writing the same text again changes nothing on the screen.
    long long shown = -1;
    for (int i = 1; i <= n; ++i) {
        const auto percent = static_cast<long long>(roundHalfEven(i * 100.0 / n));
        if (percent != shown && seams_.attente.isVisible()) {
            seams_.attente.setPercentText(withLeadingBlank(percent) + " %");
            shown = percent;
        }
        const std::string& line = modele_.LignesDuites[i];
        TabbyHarnesses* tabby = tabbyA.holds(line) ? &tabbyA : tabbyB.holds(line) ? &tabbyB : nullptr;
        if (tabby == nullptr) {
            AnalyserLigneLevee(pickList(line), i);
            continue;
        }
        auto& row = modele_.PlanDeLevee[i];
        tabby->raise(row);
        loomString(row, modele_.NombreLames, modele_.ChainesDuites[i]);
    }
    seams_.attente.hide();
}

void WeavingEngine::AnalyserLigneLevee(std::string_view liste, int duite) {
    if (duite < 0 || duite > MaxDuites)
        return;
    auto& row = modele_.PlanDeLevee[duite];
    raiseHarnesses(liste, row);
    loomString(row, modele_.NombreLames, modele_.ChainesDuites[duite]);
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
    modele_.LignesDuites.clearFrom(1);
    modele_.PlanDeLevee.clearFrom(1);
}

void WeavingEngine::storeWorkingList(const std::vector<std::string_view>& entries) {
    clearWorkingList();
    const int count = std::min<int>(static_cast<int>(entries.size()), MaxDuites);
    for (int i = 1; i <= count; ++i)
        modele_.LignesDuites[i] = entries[i - 1];
    modele_.NombreDuites = static_cast<std::int16_t>(count);
}

namespace {

// Views of the model's own pattern lines, which no working list overwrites.
std::span<const std::string> patternPicks(const ModuleTissage& modele, int count) {
    return {modele.LignesPatronOriginal.begin() + 1, static_cast<std::size_t>(count)};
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
