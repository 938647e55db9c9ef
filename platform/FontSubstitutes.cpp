/*
 * Picks the drawn face by the name trimmed and compared without regard to case, and builds fonts
 * through that choice.
 */
#include "platform/FontSubstitutes.h"

namespace tissage {

QString resolveFontFamily(const QString& name) {
    const QString key = name.trimmed();
    if (key.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        key.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (key.compare(QLatin1String("Enterprise"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans Narrow");
    // An unmatched name comes back as given, with its spaces kept.
    return name;
}

QFont makeFont(const QString& name, double points, bool bold, bool italic) {
    QFont font(resolveFontFamily(name));
    // A size of zero or below gives 8 points; for example, 0 or -2 both become 8.0.
    font.setPointSizeF(points > 0 ? points : 8.0);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace tissage
