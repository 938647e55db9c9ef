#pragma once
// A window of the program. One instance per window, created and loaded on first touch through
// its FormSlot; Form_Load runs before the touching statement goes on. Geometry in twips on the
// screen, a retained drawing surface of its own, modeless or modal showing, unloading.
// Borderless; out of the task bar unless told otherwise; what it is to the desktop is its kind
// (WindowKind). Closing a window never ends the program: only the program's own quit does.

#include "platform/Colour.h"
#include "platform/ControlSupport.h"
#include "platform/DesktopConventions.h"
#include "platform/Placement.h"
#include "platform/SurfacePlaced.h"
#include "platform/WindowKind.h"
#include "platform/WindowState.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;

namespace tissage {

class WindowManagerRoundTrip;

class Form : public QWidget,
             public SurfacePlaced<Placement>,
             public SurfaceObserver,
             public ScreenSource,
             public KeyPreviewer,
             public ExposureAwaiter,
             public HandlerFailureSink {
    Q_OBJECT
public:
    explicit Form(const ScreenMetrics& screen, WindowKind kind = WindowKind::Main);
    ~Form() override;

    // The twips move, not QWidget's pixel one.
    using SurfacePlaced<Placement>::move;

    // Modeless: returns at once.
    void Show();
    // Modal: returns once the window is unloaded (or hidden by the program); other windows'
    // events and timers run meanwhile, input to other windows is blocked.
    void ShowModal();
    void Hide();
    // Shown or hidden; a hidden window stays loaded.
    bool Visible() const { return isVisible(); }
    // Window and controls are gone; the next touch through the slot loads a fresh instance.
    // Unloading an unloaded window does nothing.
    void Unload();
    bool isUnloaded() const { return unloaded_; }
    bool isLoaded() const { return loaded_ && !unloaded_; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // The window this one belongs to and stays above while both are shown (the main window, for the
    // program's messages), for a secondary window. Each time the owner comes back on the screen, the
    // window manager is told the tie again, brings back those it kept minimised with it, and they are
    // raised above it.
    void setOwner(Form* owner);
    Form* Owner() const { return owner_; }

    WindowKind kind() const { return kind_; }

    // Whether the window takes keys: one that takes none never takes the keyboard from another
    // window, not even when the window manager brings it forward. Said before it is first shown.
    void setTakesKeyboard(bool takes);
    bool TakesKeyboard() const { return takesKeyboard_; }

    // In the task bar or out of it; a window shown in it is listed there by the desktop. A shown
    // window is listed or taken out by the window manager; where it does not do so when asked (fvwm3
    // and fvwm2 read those states only as they map a window), the window is withdrawn and mapped again
    // with them, as it stood: minimised, or on the screen out of the task bar. One to be listed that is
    // not minimised stays as it is: on the screen, it is within reach.
    void setShowInTaskbar(bool show);
    bool ShowInTaskbar() const { return showInTaskbar_; }

    // The state the window manager keeps the window in, once it lasts: a window manager passes
    // through the minimised state while it frames, maps or brings back a window (fvwm3 does), so a
    // minimise of a window not yet on the screen counts only once it is still there at the end of
    // WindowManagerWaitLimit. Whoever asked for it, a minimise counts once the window manager has
    // done it: one it ignores leaves the window normal. A hidden window keeps the state it had.
    // windowStateChanged() says each change.
    // On an X server this is the one word of the state: the window manager's reports are kept from
    // Qt, so Qt's own view (isMinimized(), windowState(), QWindow::windowStateChanged) stays as the
    // window was shown, and its showNormal()/showMinimized() would map the window against it.
    EtatFenetre WindowState() const { return windowState_; }
    // Asks the desktop to minimise the shown window.
    void Minimise();
    // Shown afresh, minimised from the start: a hidden window goes straight into the task bar.
    void ShowMinimised();
    // Back on the screen: shown afresh where the window is hidden, brought back where the window
    // manager keeps it minimised, out of the maximised state where it keeps it maximised, made the
    // active window where it is shown but not on the screen for another reason (a shown desktop,
    // another workspace, a window manager that has not mapped it yet). Each call asks again.
    void Restore();
    // Shown, and come on the screen since.
    bool OnScreen() const { return isVisible() && cameOnScreen_; }
    // Runs `step` with true once the window is on the screen (at once where it is), however late it
    // comes, or with false where the program hides it first. A later call replaces a step still
    // waiting.
    void whenOnScreen(std::function<void(bool onScreen)> step);

    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    int MousePointer() const { return pointer_; }
    void setMousePointer(int pointer);
    void setMouseIcon(const QPixmap& icon, QPoint hotSpot = {});

    // The outline: pixels outside it let the desktop show through; an empty region gives the
    // plain rectangle back.
    void setOutline(const QRegion& region);

    // Where a failing handler of this window is reported (the program's error window);
    // without one, the log.
    void setFailureReporter(std::function<void(const QString& description, int number)> reporter) {
        failureReporter_ = std::move(reporter);
    }

    const ScreenMetrics& screenMetrics() const override { return surface().screen(); }
    void previewKey(int& keyCode, int shift) override;
    void awaitExposure() override;
    void handlerFailed(const QString& description, int number) override;

    // Runs Form_Load once; called by the slot that created the window.
    void load();

signals:
    void unloaded();
    void windowStateChanged();

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Click() {}
    virtual void Form_MouseDown(int button, int shift, double x, double y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void Form_MouseUp(int button, int shift, double x, double y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void Form_MouseMove(int button, int shift, double x, double y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void surfaceDrawn(const QRect& pixels) override;
    void surfaceGeometryChanged() override;
    void surfaceRefreshRequested() override;
    void applyWindowFlags();
    void placeFromSurface();
    void tieToOwner();
    std::vector<Form*> shownOwnedWindows() const;
    void reclaimOwnedWindows();
    void tieOwnedWindows();
    std::vector<QPointer<Form>> ownedWindowsBelow() const;
    void raiseOwnedWindowsBelow();
    void mapAgainOwnedWindowsBelow();
    // Exposed, as Qt has it, and on an X server viewable, as the server has it.
    bool exposedOnScreen() const;
    void cameOnScreenNow();
    void finishOnScreenWait(bool onScreen);
    void askToBeActiveIfOffScreen();
    // A look at what the window manager did of the change of the task bar asked `request`th, once it
    // has answered: one that does not is asked again, each time with its full limit.
    void lookAtListing(unsigned request, int questionsLeft);
    void reviewListing();
    // Withdrawn, then, once the window manager has let it go, mapped again with its states written.
    void mapAgain(bool minimised);
    WindowManagerRoundTrip& roundTrip();
    std::optional<EtatFenetre> desktopState() const;
    void reviewWindowState(bool lasting);
    void giveKeyboardBack();
    // What the window manager reads as it maps the window.
    desktop::MapStates mapStates() const;
    void watchWindowManager();
    bool eventFilter(QObject* watched, QEvent* e) override;
    WindowKind kind_;
    bool takesKeyboard_ = true;
    // Tied to the owner as it is mapped (the owner was on the screen then).
    bool tiedAtMap_ = true;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool showInTaskbar_ = false;
    bool keyPreview_ = false;
    bool pressedLeft_ = false;
    bool exposureAwaited_ = false;
    // On the screen for the X server since it was last shown, minimised or mapped again.
    bool cameOnScreen_ = false;
    // The changes of the task bar asked of the window manager so far: a look at one counts only while
    // no other was asked since.
    unsigned listingRequests_ = 0;
    EtatFenetre windowState_ = EtatFenetre::Normal;
    // A second look at a minimised state that may be passing.
    QTimer stateLook_;
    bool reviewQueued_ = false;
    // The next show afresh maps the window minimised.
    bool startMinimised_ = false;
    std::function<void(bool)> onScreenStep_;
    // A look, once the window manager has had its time, whether a window shown afresh came on the screen.
    QTimer activationLook_;
    // A window no window manager handles is drawn again once a compositor has had its time.
    QTimer paintAgain_;
    // The window manager's words of the window's state (ICCCM's WM_STATE, EWMH's _NET_WM_STATE).
    std::uint32_t wmStateAtom_ = 0, netWmStateAtom_ = 0;
    std::unique_ptr<WindowManagerRoundTrip> roundTrip_;
    int pointer_ = PointerDefault;
    QPixmap icon_;
    QPoint hotSpot_;
    QPointer<QEventLoop> modalLoop_;
    QPointer<Form> owner_;
    std::function<void(const QString&, int)> failureReporter_;
};

} // namespace tissage
