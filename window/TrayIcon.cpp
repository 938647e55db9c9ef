#include "window/TrayIcon.h"

#include <QEvent>

namespace tissage {

EtatFenetre etatFenetreOf(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized)
        return EtatFenetre::Reduite;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return EtatFenetre::Agrandie;
    return EtatFenetre::Normal;
}

TrayIcon::TrayIcon(Form &fenetre, NotificationArea &zone, QIcon icone, QString titre)
    : fenetre_(fenetre), zone_(zone), icone_(std::move(icone)), titre_(std::move(titre)) {
    fenetre_.installEventFilter(this);
    zone_.onMessage = [this](int message) { messageZoneNotification(message); };
}

TrayIcon::~TrayIcon() {
    zone_.onMessage = nullptr;
    fenetre_.removeEventFilter(this);
}

void TrayIcon::reduire() { fenetre_.setWindowState(fenetre_.windowState() | Qt::WindowMinimized); }

bool TrayIcon::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &fenetre_ && event->type() == QEvent::WindowStateChange && !switching_ &&
        !passingMinimise(*event))
        Form_Resize();
    return false;
}

bool TrayIcon::passingMinimise(const QEvent &event) const {
    // What the window manager reports is news, not a request: it passes through the minimised
    // state while it frames, maps or brings back a window (fvwm3 and xmonad do, at start-up). A
    // minimise counts when the program asked for it, or when the desktop minimised the window the
    // weaver had on the screen.
    return (fenetre_.windowState() & Qt::WindowMinimized) && event.spontaneous() && !fenetre_.cameOnScreen();
}

void TrayIcon::Form_Resize() {
    switch (etatFenetreOf(fenetre_.windowState())) {
    case EtatFenetre::Reduite:
        BasculerZoneNotification(fenetre_, titre_, true);
        break;
    case EtatFenetre::Agrandie:
        BasculerZoneNotification(fenetre_, titre_, false);
        break;
    case EtatFenetre::Normal:
        break;
    }
}

void TrayIcon::BasculerZoneNotification(Form &Fenetre, const QString &Infobulle, bool Reduire) {
    // The window's own state changes made here are not new requests to handle.
    const bool wasSwitching = switching_;
    switching_ = true;
    const QIcon icon = Fenetre.windowIcon().isNull() ? icone_ : Fenetre.windowIcon();
    if (Reduire) {
        OperationZoneNotification = 0;
        bool added = false;
        if (zone_.available()) {
            Fenetre.Hide();
            added = zone_.add(icon, Infobulle);
        }
        ResultatZoneNotification = added ? 1 : 0;
        if (!added)
            minimiseIntoTaskBar(Fenetre);
    } else {
        OperationZoneNotification = 2;
        Fenetre.setWindowState(Fenetre.windowState() &
                               ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        Fenetre.Show();
        ResultatZoneNotification = zone_.remove() ? 1 : 0;
    }
    switching_ = wasSwitching;
}

void TrayIcon::minimiseIntoTaskBar(Form &Fenetre) {
    // Out of the task bar the window would be as lost minimised as hidden.
    if (!Fenetre.ShowInTaskbar())
        Fenetre.setShowInTaskbar(true);
    Fenetre.Minimise();
    Fenetre.Show();
}

void TrayIcon::messageZoneNotification(int message) {
    if (ResultatZoneNotification != 1)
        return;
    if (message != NotificationMessage::LeftDown)
        return;
    switching_ = true;
    fenetre_.setWindowState(fenetre_.windowState() & ~Qt::WindowMinimized);
    switching_ = false;
    BasculerZoneNotification(fenetre_, titre_, false);
}

} // namespace tissage
