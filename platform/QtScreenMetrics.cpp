/*
 * Reports the primary screen's size in twips, 15 per device-independent pixel: a screen 1920
 * pixels wide gives 28800.
 */
#include "platform/QtScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace tissage {

double QtScreenMetrics::Width() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->geometry().width() : 1024) * 15.0;
}

double QtScreenMetrics::Height() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->geometry().height() : 768) * 15.0;
}

} // namespace tissage
