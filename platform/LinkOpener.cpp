/*
 * Parses the target tolerantly and hands only a valid, non-empty URL to Qt's desktop services.
 */
#include "platform/LinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tissage {

bool QtLinkOpener::open(const QString& target) {
    const QUrl url(target, QUrl::TolerantMode);
    if (!url.isValid() || url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace tissage
