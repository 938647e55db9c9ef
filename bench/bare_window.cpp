// The start-up benchmark's baseline: a bare Qt Widgets window of the main window's size,
// from nothing to its first paint, in a program that links Qt Widgets and nothing else, so
// that it costs what any bare Qt program costs and nothing of the benchmark's executable (its
// size, its other libraries, its set-up) creeps into it. startup_bench spawns it.

#include "bench/FirstPaint.h"

#include <QApplication>

int main(int argc, char** argv) {
    useStartupPlatform();
    QApplication application(argc, argv);
    BareWindow window;
    untilFirstPaint(window, [&] { window.show(); });
    reportFirstPaintAndEnd();
}
