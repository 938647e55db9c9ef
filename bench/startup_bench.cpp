// The program's start-up: from nothing to the main window painted for the first time, with
// the pictures drawn, the settings read, the outline traced, the buttons built and the
// configuration applied. Headless; the application folder is a scratch folder holding the
// program's button pictures.

#include "app/Program.h"
#include "bench/OffscreenBenchMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Notes the first paint of the window it watches.
struct FirstPaint : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        painted = painted || e->type() == QEvent::Paint;
        return false;
    }
};

void BM_StartUpToFirstPaint(benchmark::State& state) {
    namespace fs = std::filesystem;
    QTemporaryDir folder;
    fs::create_directory(fs::path(folder.path().toStdString()) / "Data");
    fs::copy(fs::path(TISSAGE_APP_DIR) / "Dessins Boutons",
             fs::path(folder.path().toStdString()) / "Dessins Boutons", fs::copy_options::recursive);
    tissage::FixedScreen screen(1280, 1024);
    for (auto _ : state) {
        tissage::ProgramOptions options;
        options.applicationFolder = folder.path().toStdString();
        options.screen = &screen;
        tissage::Program program(options);
        FirstPaint watcher;
        program.fenetre().installEventFilter(&watcher);
        program.start();
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        program.fenetre().removeEventFilter(&watcher);
        state.PauseTiming();
        program.fenetre().Hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks<QApplication>(argc, argv); }
