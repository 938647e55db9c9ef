// The weaving engine on the largest pattern it takes: 2500 picks on 24 harnesses, read
// from a file, parsed and ordered in each weaving mode, beside a plain read of the same
// file's bytes in the same run; the open and a rebuild apart; and one step of the current
// pick. Two lift plans: one that repeats its motif, as lift plans do, and one in which no
// pick repeats another.

#include "engine/PickOrder.h"
#include "engine/WeavingEngine.h"
#include "tests/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tissage {
namespace {

struct SilentWindows : FenetreErreur, NoLiftPlanNotice, WaitProgress, PatternFileDialog, WeavingView {
    std::string chosen;
    bool visible = false;
    void afficherErreur(const std::string&, const std::string&) override { std::abort(); }
    void AfficherMessageSansPlanDeLevee() override { std::abort(); }
    void show() override { visible = true; }
    void hide() override { visible = false; }
    bool isVisible() const override { return visible; }
    void setPercentText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    PatternFileChoice choosePatternFile(const std::string&, const std::string&) override {
        return {PatternFileChoice::Outcome::Chosen, chosen, 0, {}};
    }
    void AfficherDuite(std::int16_t duite) override { benchmark::DoNotOptimize(duite); }
    void setPatternPath(const std::string&) override {}
    bool isPickCountVisible() const override { return true; }
    void setPickCount(const std::string&) override {}
    std::string startingTabbyChoice() const override { return "Tabby A"; }
    void setTabbyLabels(const std::string&, Rgb, const std::string&, Rgb) override {}
    bool isSaveButtonVisible() const override { return true; }
    void showSaveButton() override {}
};

// The lift plans read: 2500 picks on 24 harnesses.
enum class Plan {
    Twill,    // a broken twill, half the harnesses up: its motif of 24 picks over and over
    NoRepeat, // a different set of harnesses on every pick: no list comes back
};

std::string pickList(Plan plan, int pick) {
    std::string list;
    if (plan == Plan::Twill) {
        for (int k = 0; k < 12; ++k)
            list += (k ? "," : "") + std::to_string((pick * 5 + k) % 24 + 1);
        return list;
    }
    // Multiplying by an odd number modulo 2^24 gives every pick its own 24-bit set.
    const auto raised = (static_cast<std::uint32_t>(pick) * 0x9E3779u) & 0xFFFFFFu;
    for (int harness = 1; harness <= 24; ++harness)
        if ((raised >> (harness - 1)) & 1)
            list += (list.empty() ? "" : ",") + std::to_string(harness);
    return list;
}

class PatternFile {
public:
    explicit PatternFile(Plan plan) {
        if (!folder_.exists())
            std::abort();
        std::ofstream out(path(), std::ios::binary);
        out << "[WIF]\r\nVersion=1.1\r\n[WEAVING]\r\nShafts=24\r\n[LIFTPLAN]\r\n";
        for (int pick = 1; pick <= 2500; ++pick)
            out << pick << '=' << pickList(plan, pick) << "\r\n";
        out << "[TREADLING]\r\n";
    }
    std::string path() const { return (folder_.path() / "large.wif").string(); }

private:
    TempFolder folder_{"tissage-bench"};
};

const PatternFile& patternFile(Plan plan) {
    static const PatternFile twill(Plan::Twill);
    static const PatternFile noRepeat(Plan::NoRepeat);
    return plan == Plan::Twill ? twill : noRepeat;
}

struct Engine {
    ModuleTissage modele;
    ProcedureConnexe connexe;
    SilentWindows windows;
    WeavingEngine engine{modele, connexe, {windows, windows, windows, windows, windows}};
    Engine(std::int16_t mode, Plan plan) {
        modele.NombreLames = 24;
        modele.ModeTissage = mode;
        windows.chosen = patternFile(plan).path();
    }
    void openAndOrder() {
        engine.OuvrirFichierWif();
        engine.ConstruireToilesAB();
        engine.rebuildForMode();
        engine.placeCurrentPickAtEnd();
    }
};

// The baseline: the file's bytes read into memory and nothing done with them, the least any
// reader of the pattern must spend.
void BM_PlainRead(benchmark::State& state) {
    const std::string path = patternFile(static_cast<Plan>(state.range(0))).path();
    std::vector<char> bytes(1 << 20);
    std::size_t total = 0;
    for (auto _ : state) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            std::abort();
        total = 0;
        for (ssize_t got; (got = ::read(descriptor, bytes.data(), bytes.size())) > 0;)
            total += static_cast<std::size_t>(got);
        ::close(descriptor);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(total);
}

// What the open command costs: read, parse and order, on the one model the program keeps
// for its whole run (the entries keep their room from the pattern before).
void BM_ReadParseOrder(benchmark::State& state) {
    Engine e(static_cast<std::int16_t>(state.range(0)), static_cast<Plan>(state.range(1)));
    for (auto _ : state) {
        e.openAndOrder();
        benchmark::DoNotOptimize(e.modele.ChainesDuites[e.modele.NombreDuites].data());
    }
    state.counters["picks"] = e.modele.NombreDuites;
}

// The same on a model that has never held a pattern, as the first open of a run: every
// line and loom string is given its room. Building and freeing the model is not counted.
void BM_ReadParseOrderFirstOpen(benchmark::State& state) {
    std::optional<Engine> e;
    for (auto _ : state) {
        state.PauseTiming();
        e.reset();
        e.emplace(static_cast<std::int16_t>(state.range(0)), static_cast<Plan>(state.range(1)));
        state.ResumeTiming();
        e->openAndOrder();
        benchmark::DoNotOptimize(e->modele.ChainesDuites[e->modele.NombreDuites].data());
    }
}

// The two halves: the open alone, and a rebuild alone (a change of weaving mode).
void BM_Open(benchmark::State& state) {
    Engine e(ModePatron, static_cast<Plan>(state.range(0)));
    for (auto _ : state) {
        e.engine.OuvrirFichierWif();
        benchmark::DoNotOptimize(e.modele.NombreDuites);
    }
}

void BM_Rebuild(benchmark::State& state) {
    Engine e(static_cast<std::int16_t>(state.range(0)), static_cast<Plan>(state.range(1)));
    e.openAndOrder();
    for (auto _ : state) {
        e.engine.rebuildForMode();
        benchmark::DoNotOptimize(e.modele.ChainesDuites[e.modele.NombreDuites].data());
    }
}

void BM_Step(benchmark::State& state) {
    Engine e(ModePatronEtToile, Plan::Twill);
    e.openAndOrder();
    for (auto _ : state) {
        e.engine.AvancerDuite();
        benchmark::DoNotOptimize(e.modele.DuiteCourante);
    }
}

// Each plan: its plain read first, the engine beside it.
void everyMode(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "plan"});
    for (long plan : {static_cast<long>(Plan::Twill), static_cast<long>(Plan::NoRepeat)})
        for (long mode : {ModePatron, ModeToile, ModePatronEtToile})
            b->Args({mode, plan});
}

BENCHMARK(BM_PlainRead)->ArgName("plan")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadParseOrder)->Apply(everyMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadParseOrderFirstOpen)->Apply(everyMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open)->ArgName("plan")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rebuild)->Apply(everyMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step);

} // namespace
} // namespace tissage
