/*
 * Finds what a control needs by walking from the widget up through its parents to the first one
 * that implements the wanted interface, the widget itself included. runHandler keeps every
 * exception out of the event loop and hands it to the nearest failure sink, or to the log when
 * there is none.
 */
#include "platform/ControlSupport.h"

#include "platform/PlatformError.h"

#include <QCursor>
#include <QWidget>
#include <QtDebug>

#include <exception>

namespace tissage {

namespace {

template <class T> T* nearest(const QWidget* widget) {
    // The const_cast is only for the walk: parentWidget is reached through a non-const pointer,
    // and nothing found is changed here.
    for (auto* w = const_cast<QWidget*>(widget); w; w = w->parentWidget())
        if (auto* found = dynamic_cast<T*>(w))
            return found;
    return nullptr;
}

void report(QWidget* where, const QString& description, int number) {
    // A sink that throws is not given a second chance. The failure is logged instead, so a report
    // never escapes into the event loop either.
    if (auto* sink = nearest<HandlerFailureSink>(where)) {
        try {
            sink->handlerFailed(description, number);
            return;
        } catch (...) {
            // A sink that fails itself falls back to the log.
        }
    }
    qWarning("tissage: unhandled failure %d in an event handler: %s", number, qPrintable(description));
}

} // namespace

const ScreenMetrics& screenFor(const QWidget* widget) {
    if (auto* source = nearest<ScreenSource>(widget))
        return source->screenMetrics();
    return standardScreen();
}

KeyPreviewer* keyPreviewerFor(const QWidget* widget) { return nearest<KeyPreviewer>(widget); }

void repaintNow(QWidget& widget) {
    if (auto* window = nearest<ExposureAwaiter>(&widget))
        window->awaitExposure();
    widget.repaint();
}

void runHandler(QWidget* where, const std::function<void()>& handler) {
    if (!handler)
        return;
    // A PlatformError keeps its own number. Any other exception is reported with number 0, and a
    // thrown value that is not a std::exception is reported as "Unknown failure".
    try {
        handler();
    } catch (const PlatformError& e) {
        report(where, QString::fromStdString(e.what()), e.number());
    } catch (const std::exception& e) {
        report(where, QString::fromStdString(e.what()), 0);
    } catch (...) {
        report(where, QStringLiteral("Unknown failure"), 0);
    }
}

void applyPointer(QWidget& widget, int pointer, const QPixmap& icon, QPoint hotSpot) {
    // A custom pointer with no picture falls back to the default cursor. So does any number other
    // than 15 and 99.
    if (pointer == PointerCustom && !icon.isNull())
        widget.setCursor(QCursor(icon, hotSpot.x(), hotSpot.y()));
    else if (pointer == PointerSizeAll)
        widget.setCursor(Qt::SizeAllCursor);
    else
        widget.unsetCursor();
}

} // namespace tissage
