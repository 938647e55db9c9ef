#pragma once
// The icon of the program in the desktop's notification area. Desktops without one exist (a
// plain GNOME desktop, Xvfb): adding then fails and says so, and the caller decides what to
// do with a hidden window that nothing would bring back.

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QSystemTrayIcon;

namespace tissage {

// The mouse messages the icon reports, as the program decodes them.
namespace NotificationMessage {
constexpr int MouseMove = 512;
constexpr int LeftDown = 513;
constexpr int LeftUp = 514;
constexpr int LeftDoubleClick = 515;
constexpr int RightDown = 516;
constexpr int MiddleDown = 519;
} // namespace NotificationMessage

class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    // Whether the desktop has a notification area at all.
    virtual bool available() const = 0;
    // True when the icon is now shown.
    virtual bool add(const QIcon& icon, const QString& tip) = 0;
    // True when an icon was there and is gone.
    virtual bool remove() = 0;
    // Mouse activity over the icon, one message number each.
    std::function<void(int message)> onMessage;
};

class QtNotificationArea final : public NotificationArea {
public:
    QtNotificationArea();
    ~QtNotificationArea() override;
    bool available() const override;
    bool add(const QIcon& icon, const QString& tip) override;
    bool remove() override;

private:
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace tissage
