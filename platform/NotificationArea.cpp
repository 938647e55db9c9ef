/*
 * Shows one Qt tray icon, created on the first successful add and reused afterwards, and maps its
 * activation reasons to the message numbers passed to onMessage. Adding fails without a system
 * tray; removing only hides the icon and keeps it for the next add.
 */
#include "platform/NotificationArea.h"

#include <QSystemTrayIcon>

namespace tissage {

QtNotificationArea::QtNotificationArea() = default;
QtNotificationArea::~QtNotificationArea() = default;

bool QtNotificationArea::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool QtNotificationArea::add(const QIcon& icon, const QString& tip) {
    if (!available())
        return false;
    // Creating and connecting only once keeps later adds from attaching a second handler.
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>();
        QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason why) {
                             // Reasons without a case, such as Unknown, are reported as MouseMove.
                             int message = NotificationMessage::MouseMove;
                             switch (why) {
                             case QSystemTrayIcon::Trigger:
                                 message = NotificationMessage::LeftDown;
                                 break;
                             case QSystemTrayIcon::DoubleClick:
                                 message = NotificationMessage::LeftDoubleClick;
                                 break;
                             case QSystemTrayIcon::Context:
                                 message = NotificationMessage::RightDown;
                                 break;
                             case QSystemTrayIcon::MiddleClick:
                                 message = NotificationMessage::MiddleDown;
                                 break;
                             default:
                                 break;
                             }
                             // With no handler set, activations are dropped.
                             if (onMessage)
                                 onMessage(message);
                         });
    }
    // The tip is cut as the notification record always cut it: 63 characters.
    icon_->setIcon(icon);
    icon_->setToolTip(tip.left(63));
    icon_->show();
    // Visibility after show is the result, so a tray that does not show the icon reports false.
    return icon_->isVisible();
}

bool QtNotificationArea::remove() {
    if (!icon_ || !icon_->isVisible())
        return false;
    icon_->hide();
    return true;
}

} // namespace tissage
