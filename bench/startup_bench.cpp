// The program's start-up: from nothing to the main window painted for the first time, with
// the pictures drawn, the settings read, the outline traced, the buttons built and the
// configuration applied, each beside a bare Qt Widgets window shown and painted the same way.
// Headless; the application folder is a scratch folder holding the program's button pictures.
//
// Two measures:
// - cold: a fresh process, from its start to the first paint, as a weaver meets it: this
//   executable for the program, and for the bare window startup_bare_window, a program of
//   its own that links Qt Widgets alone, so that the baseline is what any bare Qt program
//   costs. Both make the same QApplication, so the difference is what the program costs
//   before its window shows. They run headless, or on the platform TISSAGE_STARTUP_PLATFORM
//   names: under tests/with_xvfb.sh, "xcb" measures them on an X server.
// - warm: in this process, again and again, once the font database and Qt's caches are filled.

#include "app/Program.h"
#include "bench/FirstPaint.h"
#include "bench/OffscreenBenchMain.h"
#include "platform/DisplayPlatform.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program as main() makes it, on a fixed screen, in a given application folder.
struct StartedProgram {
    tissage::FixedScreen screen{1280, 1024};
    tissage::Program program;
    explicit StartedProgram(const std::string& applicationFolder)
        : program(tissage::ProgramOptions{applicationFolder, nullptr, &screen}) {
        untilFirstPaint(program.fenetre(), [this] { program.start(); });
    }
};

// An application folder with an empty Data/ and the program's button pictures.
struct ScratchApplicationFolder {
    QTemporaryDir folder;
    ScratchApplicationFolder() {
        const fs::path root = folder.path().toStdString();
        fs::create_directory(root / "Data");
        fs::copy(fs::path(TISSAGE_APP_DIR) / "Dessins Boutons", root / "Dessins Boutons",
                 fs::copy_options::recursive);
    }
    std::string path() const { return folder.path().toStdString(); }
};

// The program's side of a cold start, "--first-paint FOLDER": the program started in the
// application folder FOLDER, its display set up as main() sets it up.
constexpr const char* ChildFlag = "--first-paint";

[[noreturn]] void runProgramChild(int argc, char** argv) {
    useStartupPlatform();
    tissage::sendPixelsThroughTheConnection();
    QApplication application(argc, argv);
    const StartedProgram program(argv[2]);
    reportFirstPaintAndEnd();
}

// Starts an executable as a child and returns once it has painted; the wait for its end is
// not timed. The children's own processor time is reported beside the wall time: on a busy
// machine it moves less.
void coldStart(benchmark::State& state, std::string executable, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.push_back(executable.data());
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    double childSeconds = 0;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // Qt's notes on the headless platform ("does not support setting window masks").
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        char painted = 0;
        const bool heard = spawned == 0 && read(pipeEnds[0], &painted, 1) == 1;
        state.PauseTiming();
        close(pipeEnds[0]);
        int status = 0;
        rusage usage{};
        if (spawned == 0)
            wait4(child, &status, 0, &usage);
        if (!heard || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not paint");
            return;
        }
        childSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        state.ResumeTiming();
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_ColdBareWindow(benchmark::State& state) { coldStart(state, TISSAGE_BARE_WINDOW, {}); }
BENCHMARK(BM_ColdBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColdStartUpToFirstPaint(benchmark::State& state) {
    const ScratchApplicationFolder folder;
    coldStart(state, fs::read_symlink("/proc/self/exe").string(), {ChildFlag, folder.path()});
}
BENCHMARK(BM_ColdStartUpToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarmBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        BareWindow window;
        untilFirstPaint(window, [&] { window.show(); });
    }
}
BENCHMARK(BM_WarmBareWindow)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstPaint(benchmark::State& state) {
    const ScratchApplicationFolder folder;
    for (auto _ : state)
        StartedProgram program(folder.path());
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], ChildFlag) == 0)
        runProgramChild(argc, argv);
    return runOffscreenBenchmarks<QApplication>(argc, argv);
}
