/*
 * Finds files by a path whose letter case and separators may differ from the disk, then decodes
 * them into images; numbered pictures come from a registry instead. Failures are thrown as
 * PlatformError with the program's own numbers.
 */
#include "platform/Pictures.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace tissage {

QString findPathIgnoringCase(const QString& path) {
    QString wanted = path;
    wanted.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The exact path is tried first, so folders are listed only when it fails.
    if (QFileInfo::exists(wanted))
        return wanted;
    // Walk down from the first part, matching each one without regard to case.
    const bool absolute = wanted.startsWith(QLatin1Char('/'));
    // Doubled and trailing separators give no empty parts: "a//b/" walks "a" then "b".
    const QStringList parts = wanted.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // A relative path starts from the working folder.
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (int i = 0; i < parts.size(); ++i) {
        const QDir dir(current);
        QString match;
        // An exact name wins over a case-insensitive one; otherwise the first match in the listing
        // is taken.
        if (dir.exists(parts[i]))
            match = parts[i];
        else
            for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                if (entry.compare(parts[i], Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
        // Any part with no match ends the walk with the empty path.
        if (match.isEmpty())
            return {};
        // The first relative part stays bare, so the result reads "Dessins/X.BMP" rather than
        // "./Dessins/X.BMP".
        current = (i == 0 && !absolute) ? match : dir.filePath(match);
    }
    return current;
}

QImage LoadPicture(const QString& path) {
    if (path.isEmpty())
        return {};
    const QString found = findPathIgnoringCase(path);
    // A folder that matches the name counts as no file.
    if (found.isEmpty() || !QFileInfo(found).isFile())
        throw PlatformError(PlatformErrorNumber::FileNotFound, "File not found");
    QImageReader reader(found);
    // The decoder follows the bytes, so a wrong extension still loads.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw PlatformError(PlatformErrorNumber::InvalidPicture, "Invalid picture");
    return picture;
}

QImage LoadResPicture(const PictureRegistry& registry, int number) {
    // Checked first because resource() gives a null image, not an error, when the number is
    // unknown.
    if (!registry.hasResource(number))
        throw PlatformError(PlatformErrorNumber::ResourceNotFound, "Resource with identifier not found");
    return registry.resource(number);
}

} // namespace tissage
