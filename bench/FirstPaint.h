#pragma once
// What the start-up benchmark and its bare window program share: the bare window itself,
// the watch for a window's first paint, and the child's side of a cold start, so that the
// program and its baseline are started, shown and timed the same way.

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

// Notes the first paint of the window it watches.
struct FirstPaint : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        painted = painted || e->type() == QEvent::Paint;
        return false;
    }
};

// Runs `show` on a window and returns at the window's first paint.
template <class Show> void untilFirstPaint(QWidget& window, Show show) {
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    show();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&watcher);
}

// The baseline: a plain window of the main window's size.
struct BareWindow : QWidget {
    BareWindow() { resize(808, 638); }
};

// A cold-started child runs headless, or on the platform TISSAGE_STARTUP_PLATFORM names.
// Called before the application is made.
inline void useStartupPlatform() {
    const QByteArray platform = qgetenv("TISSAGE_STARTUP_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
}

// A cold-started child writes one byte to its standard output at the first paint and ends
// there, without the teardown, which no weaver waits for.
[[noreturn]] inline void reportFirstPaintAndEnd() {
    const char painted = 'p';
    const bool written = write(STDOUT_FILENO, &painted, 1) == 1;
    _exit(written ? 0 : 1);
}
