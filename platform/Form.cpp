#include "platform/Form.h"

#include "platform/Exposure.h"
#include "platform/InputCodes.h"
#include "platform/PlatformError.h"
#include "platform/Timer.h"
#include "platform/TransientTie.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWindow>
#include <QtDebug>

#include <algorithm>

namespace tissage {

Form::Form(const ScreenMetrics& screen) : QWidget(nullptr), SurfacePlaced(screen) {
    surface().setObserver(this);
    // A window closing is never the end of the program; the quit command ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    applyWindowFlags();
    placeFromSurface();
}

Form::~Form() {
    surface().setObserver(nullptr);
    if (modalLoop_)
        modalLoop_->quit();
}

void Form::load() {
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Form::Show() {
    if (unloaded_)
        throw PlatformError(364, "Object was unloaded");
    placeFromSurface();
    tieToOwner();
    const bool shownAfresh = !isVisible();
    // A window that others belong to is tied to nothing either: KWin would hide it while another
    // window of the program is shown and none is active.
    if (untied_ || ownsWindows_)
        showUntied(*this);
    else
        show();
    // The headless platform of the tests cannot raise windows and says so on every show. A
    // minimised window, or one tied to it, raised or made active, is brought back by the window
    // manager.
    if (QGuiApplication::platformName() != QLatin1String("offscreen") &&
        !(windowState() & Qt::WindowMinimized)) {
        raise();
        raiseOwnedWindows();
        // KWin shows the windows tied to a window only while that window is active.
        if (ownsWindows_ && shownAfresh)
            activateWindow();
    }
}

void Form::tieToOwner() {
    if (!owner_)
        return;
    // A window manager keeps a window above the one it is transient for; the tie is read when
    // the window is mapped, so both need their native windows now. KWin hides a tool window while
    // the one it is tied to is not the active window, which a window off the screen never is:
    // until the owner is on the screen, this one goes untied.
    owner_->winId();
    winId();
    untied_ = !owner_->onScreen();
    windowHandle()->setTransientParent(untied_ ? nullptr : owner_->windowHandle());
}

bool Form::onScreen() const { return isVisible() && testAttribute(Qt::WA_Mapped); }

std::vector<Form*> Form::shownOwnedWindows() const {
    std::vector<Form*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* owned = qobject_cast<Form*>(window); owned && owned->owner_ == this && owned->isVisible())
            shown.push_back(owned);
    return shown;
}

void Form::raiseOwnedWindows() {
    for (Form* owned : shownOwnedWindows())
        owned->raise();
}

void Form::tieWindowsShownUntied() {
    // Every window manager reads the tie when it maps a window: the window is mapped again, once
    // the window manager has let it go, which it tells (nativeEvent).
    for (Form* owned : shownOwnedWindows())
        if (owned->untied_) {
            owned->untied_ = false;
            owned->windowHandle()->setTransientParent(windowHandle());
            owned->withdrawnToTie_ = withdrawToTie(*owned->windowHandle());
        }
}

bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (withdrawnToTie_ && mapWhenReleased(*windowHandle(), *withdrawnToTie_, eventType, message))
        withdrawnToTie_.reset();
    return QWidget::nativeEvent(eventType, message, result);
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    // The first exposure since the window was mapped: Qt marks it mapped once it has handled it.
    if (watched == windowHandle() && e->type() == QEvent::Expose && windowHandle()->isExposed() &&
        !testAttribute(Qt::WA_Mapped))
        tieWindowsShownUntied();
    return QWidget::eventFilter(watched, e);
}

void Form::ShowModal() {
    if (unloaded_)
        throw PlatformError(364, "Object was unloaded");
    // Modality takes effect only when a window is shown afresh.
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<Form> alive(this);
    if (!unloaded_)
        loop.exec(QEventLoop::DialogExec);
    // The window may be gone by now: touch it only through the guard.
    if (alive) {
        alive->modalLoop_ = nullptr;
        alive->setWindowModality(Qt::NonModal);
    }
}

void Form::Hide() { hide(); }

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    exposureAwaited_ = false;
    // The native window is made afresh when the window's kind changes.
    windowHandle()->installEventFilter(this);
}

void Form::awaitExposure() {
    // Once per showing: a window the desktop keeps covered is never exposed, and a task that
    // repaints it at every step must not wait each time.
    if (!isVisible() || testAttribute(Qt::WA_Mapped) || exposureAwaited_)
        return;
    exposureAwaited_ = true;
    waitUntilExposed(*this);
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Hidden by the program meanwhile: it is not to be mapped again.
    withdrawnToTie_.reset();
    // A modal window hidden by the program (not minimised) ends its modal show, as unloading
    // does: otherwise an invisible window would keep the others from taking input.
    if (modalLoop_ && !e->spontaneous())
        modalLoop_->quit();
}

void Form::Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    for (Timer* timer : findChildren<Timer*>())
        timer->stopForUnload();
    runHandler(this, [this] { Form_Unload(); });
    hide();
    if (modalLoop_)
        modalLoop_->quit();
    emit unloaded();
}

void Form::setShowInTaskbar(bool show) {
    showInTaskbar_ = show;
    const bool wasVisible = isVisible();
    applyWindowFlags();
    if (wasVisible)
        this->show();
}

void Form::applyWindowFlags() {
    // A tool window stays out of the task bar on the usual desktops.
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (!showInTaskbar_)
        flags |= Qt::Tool;
    setWindowFlags(flags);
}

void Form::setMousePointer(int pointer) {
    pointer_ = pointer;
    applyPointer(*this, pointer_, icon_, hotSpot_);
}

void Form::setMouseIcon(const QPixmap& icon, QPoint hotSpot) {
    icon_ = icon;
    hotSpot_ = hotSpot;
    applyPointer(*this, pointer_, icon_, hotSpot_);
}

void Form::setOutline(const QRegion& region) {
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}

void Form::previewKey(int& keyCode, int shift) {
    if (keyPreview_ && keyCode != 0)
        Form_KeyDown(keyCode, shift);
}

void Form::handlerFailed(const QString& description, int number) {
    if (failureReporter_)
        failureReporter_(description, number);
    else
        qWarning("tissage: unhandled failure %d in window \"%s\": %s", number, qPrintable(windowTitle()),
                 qPrintable(description));
}

void Form::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    paintSurface(painter, e->region(), QPoint(0, 0));
}

void Form::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton)
        pressedLeft_ = true;
    const int button = mouseButtonOf(e->button()), shift = shiftMaskOf(e->modifiers());
    const double x = surfaceUnitX(e->position().x()), y = surfaceUnitY(e->position().y());
    runHandler(this, [&] { Form_MouseDown(button, shift, x, y); });
}

void Form::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    const bool click =
        e->button() == Qt::LeftButton && pressedLeft_ && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        pressedLeft_ = false;
    const int button = mouseButtonOf(e->button()), shift = shiftMaskOf(e->modifiers());
    const double x = surfaceUnitX(e->position().x()), y = surfaceUnitY(e->position().y());
    runHandler(this, [&] { Form_MouseUp(button, shift, x, y); });
    if (click)
        runHandler(this, [this] { Form_Click(); });
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const int buttons = mouseButtonsOf(e->buttons()), shift = shiftMaskOf(e->modifiers());
    const double x = surfaceUnitX(e->position().x()), y = surfaceUnitY(e->position().y());
    runHandler(this, [&] { Form_MouseMove(buttons, shift, x, y); });
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Keys reach here only when the window itself has the focus: its controls keep theirs.
    int code = keyCodeOf(e->key(), e->modifiers());
    const int shift = shiftMaskOf(e->modifiers());
    if (code != 0)
        runHandler(this, [&] { Form_KeyDown(code, shift); });
    e->accept();
}

void Form::closeEvent(QCloseEvent* e) {
    // The desktop asked to close the window (Alt+F4): it is unloaded, never destroyed here.
    e->ignore();
    Unload();
}

void Form::surfaceDrawn(const QRect& pixels) { update(pixels); }

void Form::surfaceGeometryChanged() { placeFromSurface(); }

void Form::surfaceRefreshRequested() { repaintNow(*this); }

void Form::placeFromSurface() {
    // A window has at least one pixel: the desktop refuses empty ones.
    setGeometry(surface().pixelLeft(), surface().pixelTop(), std::max(1, surface().pixelWidth()),
                std::max(1, surface().pixelHeight()));
}

} // namespace tissage
