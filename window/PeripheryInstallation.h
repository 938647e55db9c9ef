#pragma once
// The periphery as the main window installs it, in one statement: the help bubbles are the secondary windows'
// four, the link opener is theirs, the icon goes to the desktop's notification area with the program's own
// icon and name. Building it connects the controls' mouse handlers.

#include "dialogs/SecondaryWindows.h"
#include "window/MainWindowPeriphery.h"

namespace tissage {

struct PeripheryHost : PeripheryParts {
    SecondaryWindows &fenetres;
};

class PeripheryInstallation {
public:
    PeripheryInstallation(const PeripheryHost &host, LanguageSwitchActions langue,
                          std::function<void(int index)> commande);

    SecondaryHelpBubbles bulles;
    QtNotificationArea zone;
    MainWindowPeriphery periphery;
};

} // namespace tissage
