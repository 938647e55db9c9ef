#pragma once
// Minimising the main window into the desktop's notification area: the window is hidden and an icon stands
// for it; a left press on the icon shows the window again, and the icon goes once the window is back on the
// screen. A maximise request puts the window back to its normal state at once (the window has one size). A
// desktop without a notification area (or an icon that cannot be added) gets the window minimised into the
// task bar instead, where the desktop can bring it back (a hidden window with no icon would be lost), and
// out of the task bar again once back.

#include "platform/Form.h"
#include "platform/NotificationArea.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <cstdint>

namespace tissage {

class TrayIcon : public QObject {
public:
    // `fenetre`: the main window, whose state changes this object follows from now on; `icone` stands for it
    // when the window has no icon of its own; `titre` is the tip.
    TrayIcon(Form &fenetre, NotificationArea &zone, QIcon icone, QString titre);
    ~TrayIcon() override;
    TrayIcon(const TrayIcon &) = delete;
    TrayIcon &operator=(const TrayIcon &) = delete;

    // The minimise command's own step: the window becomes minimised, into the notification area.
    void reduire();

    // Reduire true: hidden, then the icon added; false: state normal, shown, then the icon deleted once the
    // window is on the screen, however late it comes, unless the program hides it first (until then the icon
    // stays: it is the way back, and each press asks again).
    void BasculerZoneNotification(Form &Fenetre, const QString &Infobulle, bool Reduire);
    // The window's state changed: the window manager minimised, maximised or brought back the window.
    void Form_Resize();
    // Mouse activity over the icon; a left press brings the window back.
    void messageZoneNotification(int message);

    // 0 add the icon, 2 delete it: the last operation asked.
    int OperationZoneNotification = 0;
    // 1 when the last operation succeeded.
    std::int16_t ResultatZoneNotification = 0;

private:
    void minimiseIntoTaskBar(Form &Fenetre);

    Form &fenetre_;
    NotificationArea &zone_;
    QIcon icone_;
    QString titre_;
};

} // namespace tissage
