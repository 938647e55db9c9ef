#pragma once
// The main window's periphery in one piece: the hover help of the command buttons and of the other controls,
// the language switch, the move bar with the re-centre picture and the notification-area icon. The main
// window builds one and calls connecter() once its controls exist; from then on the controls' mouse handlers
// lead here.

#include "platform/Form.h"
#include "platform/LinkOpener.h"
#include "platform/NotificationArea.h"
#include "window/ControlHelp.h"
#include "window/HelpBubbles.h"
#include "window/HoverHelp.h"
#include "window/LanguageSwitch.h"
#include "window/MoveBar.h"
#include "window/TrayIcon.h"

#include <memory>

namespace tissage {

// The main window's own parts the periphery works on.
struct PeripheryParts {
    ModuleTissage &tissage;
    FondFenetre &fond;
    MainWindowState &etat;
    MainWindowControls &controls;
    Form &fenetre; // the main window
    const ScreenMetrics &screen;
    const PictureRegistry &pictures;
};

struct PeripheryServices : PeripheryParts {
    HelpBubbles &bulles;
    LinkOpener &liens;
    NotificationArea &zone;
    // The icon that stands for the window in the notification area when the window has none of its own, and
    // the icon's tip (the program's title).
    QIcon icone;
    QString titre;
};

class MainWindowPeriphery {
public:
    // `commande`: the command dispatcher (the hover switches the bubbles off by command 11).
    MainWindowPeriphery(PeripheryServices services, LanguageSwitchActions langue,
                        std::function<void(int index)> commande);
    MainWindowPeriphery(const MainWindowPeriphery &) = delete;
    MainWindowPeriphery &operator=(const MainWindowPeriphery &) = delete;

    // Connects the mouse handlers of the command buttons, the backdrop, both panels, the information button,
    // the flags, the move bar, the logo and the re-centre picture.
    void connecter();

    HoverHelp aide;
    ControlHelp aideControles;
    LanguageSwitch langue;
    MoveBar barre;
    TrayIcon zoneNotification;

private:
    MainWindowControls &controls_;
};

} // namespace tissage
