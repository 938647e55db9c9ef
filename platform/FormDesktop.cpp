// What a window is to the window manager over its life: the state the window manager keeps it in,
// minimising it and bringing it back, its coming on the screen, and the windows tied to it.

#include "platform/DesktopConventions.h"
#include "platform/Form.h"
#include "platform/WindowManagerRoundTrip.h"
#include "platform/XRequests.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <utility>

namespace tissage {

void Form::watchWindowManager() {
    stateLook_.setSingleShot(true);
    stateLook_.setInterval(WindowManagerWaitLimit);
    connect(&stateLook_, &QTimer::timeout, this, [this] { reviewWindowState(true); });
    activationLook_.setSingleShot(true);
    activationLook_.setInterval(WindowManagerWaitLimit);
    connect(&activationLook_, &QTimer::timeout, this, [this] { askToBeActiveIfOffScreen(); });
    paintAgain_.setSingleShot(true);
    paintAgain_.setInterval(WindowManagerWaitLimit);
    connect(&paintAgain_, &QTimer::timeout, this, [this] {
        if (isVisible())
            update();
    });
    if (xcb_connection_t* x = xrequests::programConnection()) {
        wmStateAtom_ = xrequests::atomNamed(x, "WM_STATE");
        netWmStateAtom_ = xrequests::atomNamed(x, "_NET_WM_STATE");
    }
}

bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (wmStateAtom_ != 0 && (change->atom == wmStateAtom_ || change->atom == netWmStateAtom_)) {
            // Read once the X server's events of the moment are handled, not inside their handling.
            if (!reviewQueued_) {
                reviewQueued_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        reviewQueued_ = false;
                        reviewWindowState(false);
                    },
                    Qt::QueuedConnection);
            }
            // Kept from Qt, which would take the window manager's word for a state of the window's
            // own and write it back at the next map (Qt 6.4): a minimised state, passing or not,
            // as the window's initial state and its hidden state, and its leaving as a map of the
            // window where the program had hidden it.
            return true;
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}

std::optional<EtatFenetre> Form::desktopState() const {
    if (desktop::onXServer())
        return windowHandle() ? desktop::managedState(*windowHandle()) : std::nullopt;
    return etatFenetreOf(windowState());
}

void Form::reviewWindowState(bool lasting) {
    // What the window manager says of a window the program hid is of its leaving.
    if (!isVisible())
        return;
    const std::optional<EtatFenetre> seen = desktopState();
    if (!seen || *seen == windowState_) {
        stateLook_.stop();
        return;
    }
    if (*seen == EtatFenetre::Reduite && !cameOnScreen_ && !lasting) {
        if (!stateLook_.isActive())
            stateLook_.start();
        return;
    }
    stateLook_.stop();
    windowState_ = *seen;
    emit windowStateChanged();
    // Brought back, the window comes on the screen afresh; the headless platform never takes it off.
    if (windowState_ == EtatFenetre::Reduite)
        cameOnScreen_ = false;
    else if (!cameOnScreen_ && exposedOnScreen())
        cameOnScreenNow();
}

void Form::Minimise() {
    if (!isVisible())
        return;
    if (!desktop::onXServer()) {
        setWindowState(windowState() | Qt::WindowMinimized);
        return;
    }
    desktop::requestIconic(*windowHandle());
}

void Form::lookAtListing(unsigned request, int questionsLeft) {
    roundTrip().then([this, request, questionsLeft](bool answered) {
        // The window manager's answer tells what it did of the requests sent before the question: of a
        // change asked since, the look that change started tells. One held up for a few seconds
        // (stopped, or kept busy) is waited for.
        if (request != listingRequests_)
            return;
        if (!answered && questionsLeft > 1)
            lookAtListing(request, questionsLeft - 1);
        else
            reviewListing();
    });
}

void Form::reviewListing() {
    // Where no answer came at all, what the X server holds is all there is to go by. One that does not
    // manage the window lists nothing.
    if (!isVisible() || !desktop::managedState(*windowHandle()))
        return;
    const bool skips = skipsTaskbar(kind_, showInTaskbar_);
    const bool minimised = windowState_ == EtatFenetre::Reduite;
    if (desktop::skipsTaskbarNow(*windowHandle()) == skips)
        return;
    // fvwm3 and fvwm2 list a window or take it out only as they map it: minimised out of the task bar,
    // with no icon in a notification area, nothing on the screen would lead back to it. It is mapped
    // again with the states asked, as it lastingly is (fvwm3 passes through the minimised state as it
    // brings a window back). One to be listed that is not minimised is on the screen, within reach,
    // and stays as it is: a window manager that minimises nothing (i3) is not asked to map it again.
    if (!skips && !minimised)
        return;
    mapAgain(minimised);
}

void Form::mapAgain(bool minimised) {
    // Off the screen until it comes back: the minimised state fvwm3 passes through as it maps the
    // window again is not taken for a minimise.
    cameOnScreen_ = false;
    desktop::withdraw(*windowHandle());
    roundTrip().then([this, minimised] {
        if (!isVisible())
            return;
        desktop::MapStates states = mapStates();
        states.startMinimised = minimised;
        desktop::writeMapStates(*windowHandle(), states);
        desktop::requestNormal(*windowHandle());
    });
}

WindowManagerRoundTrip& Form::roundTrip() {
    if (!roundTrip_)
        roundTrip_ = std::make_unique<WindowManagerRoundTrip>();
    return *roundTrip_;
}

void Form::ShowMinimised() {
    if (isVisible()) {
        Minimise();
        return;
    }
    if (!desktop::onXServer())
        setWindowState(windowState() | Qt::WindowMinimized);
    startMinimised_ = true;
    Show();
}

void Form::Restore() {
    if (!desktop::onXServer()) {
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        if (!isVisible())
            Show();
        return;
    }
    if (!isVisible()) {
        Show();
        return;
    }
    // Asked of the window manager as it keeps the window now, whatever the program last heard.
    if (desktop::isIconic(*windowHandle()))
        desktop::requestNormal(*windowHandle());
    else if (desktop::managedState(*windowHandle()) == EtatFenetre::Agrandie)
        desktop::requestNotMaximised(*windowHandle());
    else if (!desktop::isViewable(*windowHandle()))
        desktop::requestActive(*windowHandle());
}

void Form::askToBeActiveIfOffScreen() {
    // openbox shows a window it maps only if it makes it active, and while the desktop is shown it
    // makes active only a window listed in the task bar, unless the program asks: the window would
    // stay framed and off the screen. Asked of the X server, not of what the program has heard: a
    // window on the screen made active late is raised over those put above it meanwhile (i3 does).
    // A window the window manager keeps minimised stays so.
    if (isVisible() && !cameOnScreen_ && !desktop::isViewable(*windowHandle()) &&
        desktop::managedState(*windowHandle()) != EtatFenetre::Reduite)
        desktop::requestActive(*windowHandle());
}

void Form::whenOnScreen(std::function<void(bool)> step) {
    if (OnScreen() && windowState_ != EtatFenetre::Reduite) {
        onScreenStep_ = nullptr;
        step(true);
        return;
    }
    onScreenStep_ = std::move(step);
}

void Form::finishOnScreenWait(bool onScreen) {
    if (std::function<void(bool)> step = std::exchange(onScreenStep_, nullptr))
        step(onScreen);
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    // Qt takes the map of the window itself for its exposure, even inside a frame the window manager
    // does not map: fvwm2 maps so a window it takes in minimised. On an X server the window is on the
    // screen once the server has it viewable; the exposure that follows tells.
    if (watched == windowHandle() && e->type() == QEvent::Expose && !cameOnScreen_ && exposedOnScreen())
        cameOnScreenNow();
    return QWidget::eventFilter(watched, e);
}

bool Form::exposedOnScreen() const {
    return isVisible() && windowHandle()->isExposed() &&
           (!desktop::onXServer() || desktop::isViewable(*windowHandle()));
}

void Form::cameOnScreenNow() {
    cameOnScreen_ = true;
    activationLook_.stop();
    // A compositor may miss what a window no window manager handles drew as it came (mutter shows
    // then, now and then, what lay under it for as long as it is up): drawn again once it has had its
    // time.
    if (!managedByWindowManager(kind_) && desktop::onXServer())
        paintAgain_.start();
    reclaimOwnedWindows();
    finishOnScreenWait(true);
    reviewWindowState(false);
}

std::vector<Form*> Form::shownOwnedWindows() const {
    std::vector<Form*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* owned = qobject_cast<Form*>(window); owned && owned->owner_ == this && owned->isVisible())
            shown.push_back(owned);
    return shown;
}

void Form::reclaimOwnedWindows() {
    // The window is back on the screen. A window manager may forget the tie of a window to one it
    // no longer manages, and read it again only when it changes (KWin does both, once this one was
    // hidden): the tie is taken away, then, once the window manager has read that, written again. A
    // window it minimised with this one and kept minimised while this one was hidden (KWin and
    // openbox do) comes back.
    const std::vector<Form*> owned = shownOwnedWindows();
    if (owned.empty())
        return;
    for (Form* window : owned) {
        if (desktop::isIconic(*window->windowHandle()))
            desktop::requestNormal(*window->windowHandle());
        desktop::writeTie(*window->windowHandle(), nullptr);
    }
    roundTrip().then([this] { tieOwnedWindows(); });
}

void Form::tieOwnedWindows() {
    // Raised once tied: a plain X server knows no tie and keeps on top the window mapped last, and
    // openbox keeps below this window one whose tie it read after it had mapped this one.
    for (Form* window : shownOwnedWindows()) {
        desktop::writeTie(*window->windowHandle(), windowHandle());
        window->raise();
    }
    roundTrip().then([this] { raiseOwnedWindowsBelow(); });
}

std::vector<QPointer<Form>> Form::ownedWindowsBelow() const {
    std::vector<QPointer<Form>> below;
    if (OnScreen())
        for (Form* window : shownOwnedWindows())
            if (desktop::stackedBelow(*window->windowHandle(), *windowHandle()))
                below.emplace_back(window);
    return below;
}

void Form::raiseOwnedWindowsBelow() {
    // openbox may raise this window over them once more as it makes it the active one: raised again.
    const std::vector<QPointer<Form>> below = ownedWindowsBelow();
    if (below.empty())
        return;
    for (const QPointer<Form>& window : below)
        window->raise();
    roundTrip().then([this] { mapAgainOwnedWindowsBelow(); });
}

void Form::mapAgainOwnedWindowsBelow() {
    // A window manager that reads a tie only when it maps a window keeps below this one a window it
    // mapped before it, and restacks none when asked (i3 does): withdrawn, then, once the window
    // manager has let it go (and taken its states away), mapped again, tied, its states written.
    for (const QPointer<Form>& window : ownedWindowsBelow())
        window->mapAgain(false);
}

desktop::MapStates Form::mapStates() const {
    return {skipsTaskbar(kind_, showInTaskbar_), startMinimised_, windowModality() != Qt::NonModal};
}

void Form::giveKeyboardBack() {
    // A window that had the keyboard gives it back to the one it belongs to as it goes, once the
    // window manager has let it go and given the keyboard where it gives it: openbox and xfwm4 give
    // it to no window of the program's (a window of their own), and openbox keeps naming the one that
    // is gone as the active one. Asked before, they handle the request first and the window's going
    // after it.
    if (!owner_ || !owner_->isVisible() || !windowHandle() ||
        QGuiApplication::focusWindow() != windowHandle())
        return;
    QPointer<Form> owner = owner_;
    // Unless another window has it by then (Qt tells a window's loss of the keyboard some time after
    // the X server).
    owner_->roundTrip().then([owner] {
        const QWindow* focus = QGuiApplication::focusWindow();
        if (owner && owner->OnScreen() && (!focus || !focus->isVisible()))
            owner->activateWindow();
    });
}

} // namespace tissage
