/*
 * Builds the main window's periphery from its host parts: the help bubbles and link opener come
 * from the secondary windows, and the notification area gets an icon from the picture registry and
 * the application's name as its title. Building it connects the periphery at once.
 */
#include "window/PeripheryInstallation.h"

#include <QCoreApplication>

namespace tissage {

namespace {

QIcon programIcon(const PictureRegistry& pictures) {
    return QIcon(QPixmap::fromImage(pictures.named(QStringLiteral("FenetreTissagePrincipale.Icon"))));
}

QString programTitle() {
    const QString name = QCoreApplication::applicationName();
    // With no application name set, the title falls back to "tissage".
    return name.isEmpty() ? QStringLiteral("tissage") : name;
}

} // namespace

// bulles and zone are declared before periphery, so both are already built when periphery is
// handed references to them.
PeripheryInstallation::PeripheryInstallation(const PeripheryHost& h, LanguageSwitchActions langue,
                                             std::function<void(int index)> commande)
    : bulles(h.fenetres), periphery(PeripheryServices{h, bulles, h.fenetres.services().liens, zone,
                                                      programIcon(h.pictures), programTitle()},
                                    std::move(langue), std::move(commande)) {
    periphery.connecter();
}

} // namespace tissage
