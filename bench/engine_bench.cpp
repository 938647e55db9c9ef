// The weaving engine on the largest pattern it takes: 2500 picks on 24 harnesses, read
// from a file, parsed and ordered in each weaving mode, beside a plain read of the same
// file's bytes in the same run; and one step of the current pick.

#include "engine/WeavingEngine.h"
#include "tests/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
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

// A 2500-pick pattern on 24 harnesses: a broken twill, half the harnesses up on each pick.
class LargePattern {
public:
    LargePattern() {
        if (!folder_.exists())
            std::abort();
        std::ofstream out(path(), std::ios::binary);
        out << "[WIF]\r\nVersion=1.1\r\n[WEAVING]\r\nShafts=24\r\n[LIFTPLAN]\r\n";
        for (int pick = 1; pick <= 2500; ++pick) {
            out << pick << '=';
            for (int k = 0; k < 12; ++k)
                out << (k ? "," : "") << (pick * 5 + k) % 24 + 1;
            out << "\r\n";
        }
        out << "[TREADLING]\r\n";
    }
    std::string path() const { return (folder_.path() / "large.wif").string(); }

private:
    TempFolder folder_{"tissage-bench"};
};

const LargePattern& largePattern() {
    static const LargePattern pattern;
    return pattern;
}

struct Engine {
    ModuleTissage modele;
    ProcedureConnexe connexe;
    SilentWindows windows;
    WeavingEngine engine{modele, connexe, {windows, windows, windows, windows, windows}};
    explicit Engine(std::int16_t mode) {
        modele.NombreLames = 24;
        modele.ModeTissage = mode;
        windows.chosen = largePattern().path();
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
    const std::string path = largePattern().path();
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
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

void BM_ReadParseOrder(benchmark::State& state) {
    Engine e(static_cast<std::int16_t>(state.range(0)));
    for (auto _ : state) {
        e.openAndOrder();
        benchmark::DoNotOptimize(e.modele.ChainesDuites[e.modele.NombreDuites].data());
    }
    state.counters["picks"] = e.modele.NombreDuites;
}
BENCHMARK(BM_ReadParseOrder)->ArgName("mode")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_Step(benchmark::State& state) {
    Engine e(3);
    e.openAndOrder();
    for (auto _ : state) {
        e.engine.AvancerDuite();
        benchmark::DoNotOptimize(e.modele.DuiteCourante);
    }
}
BENCHMARK(BM_Step);

} // namespace
} // namespace tissage
