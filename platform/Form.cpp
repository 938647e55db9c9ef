#include "platform/Form.h"

#include "platform/DesktopConventions.h"
#include "platform/Exposure.h"
#include "platform/InputCodes.h"
#include "platform/PlatformError.h"
#include "platform/Timer.h"
#include "platform/WindowManagerRoundTrip.h"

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

Form::Form(const ScreenMetrics& screen, WindowKind kind)
    : QWidget(nullptr), SurfacePlaced(screen), kind_(kind) {
    surface().setObserver(this);
    // A window closing is never the end of the program; the quit command ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    applyWindowFlags();
    placeFromSurface();
    watchWindowManager();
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

void Form::setOwner(Form* owner) { owner_ = owner; }

void Form::Show() {
    if (unloaded_)
        throw PlatformError(364, "Object was unloaded");
    const bool shownAfresh = !isVisible();
    // Where the program puts it; a shown window stays where the window manager keeps it.
    if (shownAfresh) {
        tieToOwner();
        placeFromSurface();
    }
    // The window manager reads the type and the states when it maps the window.
    if (shownAfresh && managedByWindowManager(kind_)) {
        winId();
        if (declaredOrdinary(kind_))
            desktop::declareOrdinary(*windowHandle());
        desktop::writeMapStates(*windowHandle(), mapStates());
    }
    const bool minimised = startMinimised_ || (!shownAfresh && windowState_ == EtatFenetre::Reduite);
    startMinimised_ = false;
    show();
    // The headless platform of the tests cannot raise windows and says so on every show. A
    // minimised window raised or made active is brought back by the window manager.
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && !minimised) {
        raise();
        if (shownAfresh && activatesWhenShown(kind_)) {
            windowHandle()->requestActivate();
            activationLook_.start();
            // While the desktop is shown, one the window manager leaves off the screen asks at once.
            roundTrip().then([this](bool answered) {
                if (answered && desktop::showsDesktop())
                    askToBeActiveIfOffScreen();
            });
        }
    }
}

void Form::tieToOwner() {
    if (!owner_)
        return;
    // Tied as it is mapped where its owner is on the screen, to nothing otherwise: once the owner
    // comes on the screen, the window manager is told (reclaimOwnedWindows).
    const bool tied = owner_->OnScreen();
    if (tied != tiedAtMap_) {
        tiedAtMap_ = tied;
        applyWindowFlags();
    }
    // A window manager reads the tie when it maps the window: both need their native windows.
    owner_->winId();
    winId();
    windowHandle()->setTransientParent(tied ? owner_->windowHandle() : nullptr);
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
    if (e->spontaneous())
        return;
    // Hidden by the program.
    cameOnScreen_ = false;
    activationLook_.stop();
    finishOnScreenWait(false);
    giveKeyboardBack();
    // A modal window hidden by the program ends its modal show, as unloading does: otherwise an
    // invisible window would keep the others from taking input.
    if (modalLoop_)
        modalLoop_->quit();
}

void Form::changeEvent(QEvent* e) {
    // Off an X server, Qt's own word of the window's state is the desktop's.
    if (e->type() == QEvent::WindowStateChange && !desktop::onXServer())
        reviewWindowState(false);
    QWidget::changeEvent(e);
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
    if (show == showInTaskbar_)
        return;
    showInTaskbar_ = show;
    // A hidden window takes it on as it is mapped; the window manager is asked for a shown one, and
    // what it did is looked at once it has had its time: it may write the states it keeps a while
    // after it has handled the request (mutter does, now and then).
    if (!isVisible() || !managedByWindowManager(kind_) || !desktop::onXServer())
        return;
    desktop::requestSkipTaskbar(*windowHandle(), skipsTaskbar(kind_, showInTaskbar_));
    QTimer::singleShot(WindowManagerWaitLimit, this, [this, request = ++listingRequests_] {
        lookAtListing(request, WindowManagerQuestions);
    });
}

void Form::setTakesKeyboard(bool takes) {
    takesKeyboard_ = takes;
    applyWindowFlags();
}

void Form::applyWindowFlags() { setWindowFlags(windowFlagsOf(kind_, takesKeyboard_, tiedAtMap_)); }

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
    // A window has at least one pixel: the desktop refuses empty ones. It has the one size the
    // program gives it, and says so: a tiling window manager (xmonad, bspwm) leaves a window of one
    // size where the program puts it rather than stretching it over its tile.
    const QSize size(std::max(1, surface().pixelWidth()), std::max(1, surface().pixelHeight()));
    setFixedSize(size);
    setGeometry(QRect(QPoint(surface().pixelLeft(), surface().pixelTop()), size));
}

} // namespace tissage
