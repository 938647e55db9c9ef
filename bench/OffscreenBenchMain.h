#pragma once
// The main of a benchmark that needs a Qt application: headless, with the application of the
// kind the measured code needs (QGuiApplication for pictures, QApplication for widgets).

#include <QByteArray>
#include <benchmark/benchmark.h>

template <class Application> int runOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
