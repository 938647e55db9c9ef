// The lift-plan display redrawn around a pick, as each next-pick request of the loom
// has it: twenty rows of a 24-harness pattern composed over the grid picture, with
// their labels. The worst case raises every harness of every pick.
#include "assets/RegisterPictures.h"
#include "bench/OffscreenBenchMain.h"
#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "engine/Rapport.h"
#include "skin/FondFenetre.h"
#include "window/CommandButtonSkin.h"
#include "window/LiftPlanDisplay.h"
#include "window/MainWindowControls.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

using namespace tissage;

namespace {

// Discards error messages so that no dialog interrupts the timed redraws.
struct SilentErrors : FenetreErreur {
    void afficherErreur(const std::string&, const std::string&) override {}
};

void redraw(benchmark::State& state) {
    const bool everyHarness = state.range(0) != 0;
    PictureRegistry pictures;
    assets::registerPictures(pictures);
    QWidget host;
    MainWindowControls controls(host, pictures);
    // The 24-harness grid picture goes in before the grid is initialised and the pattern is
    // filled.
    controls.PicPourTissage->surface().setPicture(pictures.named(QStringLiteral("Fond24")));
    ModuleTissage tissage;
    ProcedureConnexe connexe;
    FondFenetre fond;
    MainWindowState etat;
    SilentErrors erreurs;
    CommandButtonSkin boutons(tissage, connexe, fond, etat, controls, erreurs);
    LiftPlanDisplay display(tissage, fond, etat, controls, boutons);
    display.InitialiserGrilleDuites();
    tissage.NombreLames = 24;
    tissage.NombreLamesAffichees = 24;
    tissage.NombreDuites = 2000;
    for (int p = 1; p <= tissage.NombreDuites; ++p) {
        auto& lift = tissage.PlanDeLevee[static_cast<std::size_t>(p)];
        for (int h = 1; h <= 24; ++h)
            lift[static_cast<std::size_t>(h)] = everyHarness || (p + h) % 3 == 0 ? 1 : 0;
        // Each pick gets a label such as "7=1".
        tissage.LignesDuites.set(static_cast<std::size_t>(p), std::to_string(p) + "=1");
    }
    std::int16_t pick = 1;
    for (auto _ : state) {
        tissage.DuiteCourante = pick;
        display.AfficherDuite(pick);
        // Cycles through all 2000 picks, going from 2000 back to 1, so each iteration draws a
        // different pick.
        pick = static_cast<std::int16_t>(pick % tissage.NombreDuites + 1);
    }
}
// Argument 0 is the patterned plan, 1 the worst case with every harness raised.
BENCHMARK(redraw)->Arg(0)->Arg(1)->ArgNames({"every_harness"})->Unit(benchmark::kMicrosecond);

} // namespace

// Runs headless on the offscreen platform, with a widget application so that the controls can be
// built.
int main(int argc, char** argv) { return runOffscreenBenchmarks<QApplication>(argc, argv); }
