#include "window/TrayIcon.h"

#include "platform/WindowManagerRoundTrip.h"

#include <QTimer>

namespace tissage {

TrayIcon::TrayIcon(Form &fenetre, NotificationArea &zone, QIcon icone, QString titre)
    : fenetre_(fenetre), zone_(zone), icone_(std::move(icone)), titre_(std::move(titre)) {
    connect(&fenetre_, &Form::windowStateChanged, this, [this] { Form_Resize(); });
    zone_.onMessage = [this](int message) { messageZoneNotification(message); };
}

TrayIcon::~TrayIcon() { zone_.onMessage = nullptr; }

void TrayIcon::reduire() { BasculerZoneNotification(fenetre_, titre_, true); }

void TrayIcon::Form_Resize() {
    switch (fenetre_.WindowState()) {
    case EtatFenetre::Reduite:
        // Minimised by the desktop; one the program put into the task bar stays there.
        if (!fenetre_.ShowInTaskbar())
            BasculerZoneNotification(fenetre_, titre_, true);
        break;
    case EtatFenetre::Agrandie:
        BasculerZoneNotification(fenetre_, titre_, false);
        break;
    case EtatFenetre::Normal:
        // Back from the task bar: out of it again, as the window always is.
        if (fenetre_.ShowInTaskbar())
            fenetre_.setShowInTaskbar(false);
        break;
    }
}

void TrayIcon::BasculerZoneNotification(Form &Fenetre, const QString &Infobulle, bool Reduire) {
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
        Fenetre.Restore();
        Fenetre.whenOnScreen([this](bool onScreen) {
            if (onScreen)
                ResultatZoneNotification = zone_.remove() ? 1 : 0;
        });
    }
}

void TrayIcon::minimiseIntoTaskBar(Form &Fenetre) {
    // Out of the task bar the window would be as lost minimised as hidden.
    Fenetre.setShowInTaskbar(true);
    if (Fenetre.Visible())
        Fenetre.Minimise();
    else
        Fenetre.ShowMinimised();
    // A window manager that minimises nothing (i3, bspwm, xmonad) leaves the window on the screen:
    // out of the task bar again, as the window always is there.
    QTimer::singleShot(WindowManagerWaitLimit, &Fenetre, [&Fenetre] {
        if (Fenetre.Visible() && Fenetre.WindowState() != EtatFenetre::Reduite && Fenetre.OnScreen())
            Fenetre.setShowInTaskbar(false);
    });
}

void TrayIcon::messageZoneNotification(int message) {
    if (ResultatZoneNotification != 1)
        return;
    if (message != NotificationMessage::LeftDown)
        return;
    BasculerZoneNotification(fenetre_, titre_, false);
}

} // namespace tissage
