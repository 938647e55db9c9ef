#pragma once
// What a control asks of the windows and boxes it lives in: the screen that turns its twips
// into pixels, the window that previews its keys, the window that must be on the screen before
// the control is repainted at once, and the place where a failing handler is reported. Found by
// walking up the widget tree, so a control needs nothing but its parent.

#include "platform/ScreenMetrics.h"

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace tissage {

class ScreenSource {
public:
    virtual ~ScreenSource() = default;
    virtual const ScreenMetrics& screenMetrics() const = 0;
};

class KeyPreviewer {
public:
    virtual ~KeyPreviewer() = default;
    // Runs the window's KeyDown first when its KeyPreview is on; the handler may set the
    // code to 0 to swallow the key.
    virtual void previewKey(int& keyCode, int shift) = 0;
};

class ExposureAwaiter {
public:
    virtual ~ExposureAwaiter() = default;
    // Returns once the window system has exposed the window, when it is shown and not yet
    // exposed (waiting at most once per showing).
    virtual void awaitExposure() = 0;
};

class HandlerFailureSink {
public:
    virtual ~HandlerFailureSink() = default;
    virtual void handlerFailed(const QString& description, int number) = 0;
};

// The screen of the nearest container that knows it; the standard screen otherwise.
const ScreenMetrics& screenFor(const QWidget* widget);
KeyPreviewer* keyPreviewerFor(const QWidget* widget);

// Repaints the widget at once, on the screen also inside a long handler: when its window was
// only just shown, the window first waits to be exposed, since Qt paints nothing before.
void repaintNow(QWidget& widget);

// Runs an event handler so that no exception leaves it into the event loop: a failure goes
// to the nearest window's sink (or the log when there is none).
void runHandler(QWidget* where, const std::function<void()>& handler);

// A pointer: 0 default, 99 custom with its picture (hot spot at the given pixel).
constexpr int PointerDefault = 0;
constexpr int PointerSizeAll = 15; // the four-way arrow
constexpr int PointerCustom = 99;
void applyPointer(QWidget& widget, int pointer, const QPixmap& icon, QPoint hotSpot);

} // namespace tissage
