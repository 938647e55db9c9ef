// The loom link's answer to a next-pick request over a pseudo-terminal: from the poll
// reading the request to the pick's frame written to the device. The wait for the
// request to arrive is not counted, nor the fake loom reading the answer.
#include "FakeLoom.h"
#include "ReadableWait.h"
#include "link/LoomLink.h"
#include "link/LoomProtocol.h"
#include "link/SerialLoomPort.h"
#include "tests/TempFolder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace tissage {
namespace {

// Counts error reports instead of showing them, so the benchmark can check after the loop whether
// the link reported any failure.
struct SilentWindow : FenetreErreur {
    int shown = 0;
    void afficherErreur(const std::string&, const std::string&) override { ++shown; }
};

// Stands in for the main window: when the link asks for the next pick, it steps the current pick
// and sends it to the loom at once.
struct SteppingWindow : LoomLinkHost {
    ModuleTissage& tissage;
    // Must be set to the link before any request arrives; the setup assigns it right after the
    // link is built.
    LoomLink* link = nullptr;
    explicit SteppingWindow(ModuleTissage& t) : tissage(t) {}
    void AvancerDuite() override {
        // Wraps within 1..NombreDuites: with 200 picks, pick 200 gives 200 % 200 + 1 = 1 and pick
        // 5 gives 6.
        tissage.DuiteCourante = static_cast<std::int16_t>(tissage.DuiteCourante % tissage.NombreDuites + 1);
        link->EnvoyerDuiteAuMetier();
    }
    void runPendingEvents() override {}
    void showConfigurationButton() override {}
    void pollIntervalChanged(int) override {}
};

void answerOneRequest(benchmark::State& state, int harnesses) {
    const TempFolder temp("tissage-bench");
    if (!temp.exists()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path& folder = temp.path();
    FakeLoom loom(harnesses);
    // Uses port number 1 in the scratch folder, the same number given to NumeroPortCom below, so
    // the link's port finds the fake loom's device.
    loom.linkAsPort(folder, 1);

    ModuleTissage tissage;
    tissage.NombreLames = static_cast<std::int16_t>(harnesses);
    tissage.NombreDuites = 200;
    for (int i = 1; i <= tissage.NombreDuites; ++i) {
        std::string s(harnesses, '0');
        for (int h = 0; h < harnesses; ++h)
            s[h] = ((i >> (h % 8)) & 1) ? '1' : '0';
        tissage.ChainesDuites.set(i, s);
    }
    tissage.DuiteCourante = 1;
    ProcedureConnexe connexe;
    connexe.NumeroPortCom = 1;
    SerialLoomPort port(folder);
    SilentWindow fenetre;
    SteppingWindow window(tissage);
    LoomLink link(tissage, connexe, port, fenetre, window);
    window.link = &link;
    link.OuvrirPortSerie();
    link.setTimer3Interval(100);
    if (link.LiaisonActive != Vrai) {
        state.SkipWithError("the port did not open");
    } else {
        const std::string request = harnesses == 16 ? "[CC]" : "C";
        const std::size_t answer = harnesses == 16 ? 40 : 16;
        for (auto _ : state) {
            loom.sendRaw(request);
            // Only starts the clock once the whole request is readable, so the timed poll finds it
            // complete and the arrival wait stays untimed.
            if (!waitReadable(port.handle(), static_cast<int>(request.size()))) {
                state.SkipWithError("the request did not arrive");
                break;
            }
            const auto start = std::chrono::steady_clock::now();
            link.Timer3_Timer();
            const auto end = std::chrono::steady_clock::now();
            // Only the poll counts; the benchmarks are registered with manual time, so this
            // interval is the reported time.
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            // The answer's length depends on the protocol: 16 bytes for the 24-harness pick, 40
            // for the 16-harness message.
            if (!loom.waitForReceived(answer)) {
                state.SkipWithError("the pick did not arrive");
                break;
            }
            // Resets the fake loom between rounds, so the next wait concerns only the next answer.
            loom.clear();
        }
        // Checked after the loop because the silent window only counts reports and never stops the
        // run.
        if (fenetre.shown != 0)
            state.SkipWithError("the link reported a failure");
    }
    // Reached on both the skipped and the measured path.
    port.close();
}

void BM_RequestToPickFrame24(benchmark::State& state) { answerOneRequest(state, 24); }
BENCHMARK(BM_RequestToPickFrame24)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RequestToPickMessage16(benchmark::State& state) { answerOneRequest(state, 16); }
BENCHMARK(BM_RequestToPickMessage16)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The pure part: a pick string to its 16 bytes.
void BM_PickFrames24(benchmark::State& state) {
    const std::string pick = "100000001000000010000001";
    for (auto _ : state)
        benchmark::DoNotOptimize(pickFrames24(liftBytesOfPick(pick)));
}
BENCHMARK(BM_PickFrames24);

} // namespace
} // namespace tissage

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // serial ports and socket notifiers need it
    benchmark::Initialize(&argc, argv);
    // Unknown command-line flags end the run with status 1 before any benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
