#include "dialogs/MakerLinks.h"

#include <QByteArray>
#include <QUrl>

namespace tissage::links {

QString mailLink(const QString& address, const QString& subject) {
    // '@' stays readable in the address; everything outside the unreserved set is encoded.
    const QByteArray to = QUrl::toPercentEncoding(address, "@");
    const QByteArray about = QUrl::toPercentEncoding(subject);
    return QStringLiteral("mailto:") + QString::fromLatin1(to) + QStringLiteral("?Subject=") +
           QString::fromLatin1(about);
}

} // namespace tissage::links
