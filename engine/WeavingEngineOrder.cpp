// Parsing the working list, building it by weaving mode and stepping the current pick.

#include "engine/ParseProgress.h"
#include "engine/PickLine.h"
#include "engine/PickOrder.h"
#include "engine/Texte.h"
#include "engine/WeavingEngine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace tissage {

namespace {

// The harnesses of a pick and, once a parse of a built list has written its row and loom
// string, the entry it wrote them to: the same pick met again is copied from there.
struct KnownPick {
    HarnessSet harnesses = 0;
    std::size_t writtenAt = 0; // 0: not written yet
};

// A tabby line comes back at every other entry of a list with tabby: the harnesses it
// raises are read once for the whole list.
class TabbyHarnesses {
public:
    explicit TabbyHarnesses(const std::string& line) : line_(line) {}
    // An entry of a list a builder has just made is the tabby line when it was taken from
    // it; an entry of the working list as it stands, when it holds its text.
    bool holds(std::string_view entry, bool built) const {
        return built ? entry.data() == line_.data() : entry == line_;
    }
    KnownPick& pick() {
        if (!read_) {
            pick_.harnesses = harnessesOf(pickList(line_));
            read_ = true;
        }
        return pick_;
    }

private:
    const std::string& line_;
    KnownPick pick_;
    bool read_ = false;
};

// Two texts of the same size are the same: compared eight characters at a time, the last
// eight of a text of eight or more read from its end. A lift plan's lists are a few dozen
// characters, where a call to the library's compare costs more than the comparing.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const std::size_t size = a.size();
    if (size < 8)
        return a == b;
    const auto eight = [](const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        return word;
    };
    for (std::size_t at = 0; at + 8 < size; at += 8)
        if (eight(a.data() + at) != eight(b.data() + at))
            return false;
    return eight(a.data() + size - 8) == eight(b.data() + size - 8);
}

// A lift plan repeats its motif: the harnesses of a list met before in this parse are
// taken from there rather than read again. Each list has one place, by its hash; a list
// that falls on a taken place takes it over. A plan that does not repeat itself (fewer
// than half of its first lists met again) is read list by list: looking each up would
// cost more than it saves.
class ListHarnesses {
public:
    KnownPick& of(std::string_view list) {
        if (!worthLookingUp()) {
            unlisted_ = {harnessesOf(list), 0};
            return unlisted_;
        }
        ++lookedUp_;
        Place& place = places_[placeOf(list)];
        if (place.read && sameText(place.list, list)) {
            ++found_;
            return place.pick;
        }
        place = {list, {harnessesOf(list), 0}, true};
        return place.pick;
    }

private:
    static constexpr int Trial = 256;
    bool worthLookingUp() const { return lookedUp_ < Trial || 2 * found_ >= Trial; }

    // From the list's length and its first and last eight characters: a hash of all of it
    // cost as much as reading its harnesses. Lists that share them are told apart by
    // comparing them whole.
    static std::size_t placeOf(std::string_view list) {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        if (list.size() >= 8) {
            std::memcpy(&head, list.data(), 8);
            std::memcpy(&tail, list.data() + list.size() - 8, 8);
        } else if (!list.empty()) {
            std::memcpy(&head, list.data(), list.size());
        }
        const std::uint64_t mixed = (head ^ (tail * 0x9E3779B97F4A7C15u) ^ list.size()) * 0xBF58476D1CE4E5B9u;
        return static_cast<std::size_t>(mixed >> (64 - PlaceBits));
    }

    static constexpr int PlaceBits = 10;
    struct Place {
        std::string_view list;
        KnownPick pick;
        bool read = false;
    };
    std::array<Place, std::size_t{1} << PlaceBits> places_{};
    KnownPick unlisted_; // a list not looked up is never met again
    int lookedUp_ = 0;
    int found_ = 0;
};

} // namespace

void WeavingEngine::AnalyserPlanDeLevee() { parseWorkingList(nullptr); }

void WeavingEngine::parseWorkingList(const std::vector<std::string_view>* built) {
    const int n = std::clamp<int>(modele_.NombreDuites, 0, MaxDuites);
    seams_.attente.show();
    // Entries 1 to n are each written below, over their old text.
    modele_.ChainesDuites.clearFrom(static_cast<std::size_t>(n) + 1);
    TabbyHarnesses tabbyA(modele_.ToileA);
    TabbyHarnesses tabbyB(modele_.ToileB);
    ListHarnesses lists;
    const bool fromBuilder = built != nullptr;
    // The label is written where its percentage changes: a long list spends many lines on
    // one, and writing the same text again changes nothing on the screen. No event runs
    // while the loop does, so the window stays as it is until the end.
    const bool visible = seams_.attente.isVisible();
    int nextShown = 1;
    const auto& lines = std::as_const(modele_.LignesDuites);
    const std::size_t loomSize = loomStringSize(modele_.NombreLames);
    for (int i = 1; i <= n; ++i) {
        if (i == nextShown) {
            if (visible)
                seams_.attente.setPercentText(withLeadingBlank(percentDone(i, n)) + " %");
            nextShown = nextPercentLine(i, n);
        }
        const std::string_view entry =
            fromBuilder ? (*built)[static_cast<std::size_t>(i) - 1] : lines[static_cast<std::size_t>(i)];
        KnownPick& pick = tabbyA.holds(entry, fromBuilder)   ? tabbyA.pick()
                          : tabbyB.holds(entry, fromBuilder) ? tabbyB.pick()
                                                             : lists.of(pickList(entry));
        const auto index = static_cast<std::size_t>(i);
        auto& row = modele_.PlanDeLevee[index];
        if (!fromBuilder) {
            raiseHarnesses(pick.harnesses, row);
            storeLoomString(i, raisedIn(row));
        } else if (pick.writtenAt != 0) {
            row = modele_.PlanDeLevee[pick.writtenAt];
            modele_.ChainesDuites.copy(pick.writtenAt, index);
        } else {
            writePick(pick.harnesses, row, modele_.ChainesDuites.write(index, loomSize));
            pick.writtenAt = index;
        }
    }
    seams_.attente.hide();
}

void WeavingEngine::AnalyserLigneLevee(std::string_view liste, int duite) {
    if (duite < 0 || duite > MaxDuites)
        return;
    auto& row = modele_.PlanDeLevee[duite];
    raiseHarnesses(liste, row);
    storeLoomString(duite, raisedIn(row));
}

void WeavingEngine::storeLoomString(int duite, HarnessSet raised) {
    const auto room =
        modele_.ChainesDuites.write(static_cast<std::size_t>(duite), loomStringSize(modele_.NombreLames));
    loomString(raised, room);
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

// Entries 1 to count are written, the entries and the lift-plan rows after them cleared.
// Rows 1 to count are left for the parse of the built list that follows to write whole.
void WeavingEngine::storeWorkingList(const std::vector<std::string_view>& entries) {
    const std::size_t count = std::min<std::size_t>(entries.size(), MaxDuites);
    modele_.LignesDuites.clearFrom(1);
    modele_.LignesDuites.setAll(1, std::span(entries).first(count), modele_.LignesPatronOriginal);
    modele_.PlanDeLevee.clearFrom(count + 1);
    modele_.NombreDuites = static_cast<std::int16_t>(count);
}

void WeavingEngine::ConstruireSequencePatron() {
    const auto list = patternOnlyList(patternLines(modele_, 1, patternCount()));
    storeWorkingList(list);
    parseWorkingList(&list);
}

void WeavingEngine::ConstruireSequenceToile() {
    const auto list = tabbyOnlyList(modele_.ToileA, modele_.ToileB);
    storeWorkingList(list);
    parseWorkingList(&list);
}

void WeavingEngine::RecopierPatronDepuisDuite() {
    storeWorkingList(patternOnlyList(patternLines(modele_, 1, patternCount())));
    modele_.PlanDeLevee.clearFrom(1);
    modele_.LignesDuites.set(0, modele_.LignesPatronOriginal[0]);
}

void WeavingEngine::ConstruireSequencePatronEtToile() {
    // Always the whole list, whatever the current pick: a list begun from the middle
    // would keep entries and raised harnesses of the previous one.
    const auto list =
        patternWithTabbyList(patternLines(modele_, 1, patternCount()), modele_.ToileA, modele_.ToileB);
    storeWorkingList(list);
    modele_.LignesDuites.set(0, modele_.LignesPatronOriginal[0]);
    parseWorkingList(&list);
}

void WeavingEngine::rebuildForMode() {
    switch (modele_.ModeTissage) {
    case ModePatronEtToile:
        // The whole list is built here from the pattern lines: the copy of the pattern
        // picks that would come first is written over entirely, and is left out.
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
