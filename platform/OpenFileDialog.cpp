/*
 * Turns the classic pipe filter and the initial name into settings of a non-native,
 * application-modal QFileDialog for one existing file, then maps how the dialog ends into a chosen
 * path, a cancel or a failure. Filter parsing and name splitting are free functions the dialog
 * calls first.
 */
#include "platform/OpenFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tissage {

QStringList dialogFilters(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Entries are read two at a time; a trailing description without patterns is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // The description's own "(*.WIF)" is shown by Qt as patterns; ours replace it.
        const int paren = description.lastIndexOf(QLatin1Char('('));
        // paren > 0 keeps a description that is only "(...)" whole instead of emptying it.
        if (paren > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(paren).trimmed();
        QStringList patterns;
        for (const QString& raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = raw.trimmed();
            // Given "*.Wif", the patterns become "*.Wif *.wif *.WIF", with repeats skipped when
            // the cases coincide.
            for (const QString& variant : {p, p.toLower(), p.toUpper()})
                if (!variant.isEmpty() && !patterns.contains(variant))
                    patterns.append(variant);
        }
        // A pair whose patterns are all empty adds no filter.
        if (!patterns.isEmpty())
            filters.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' '))));
    }
    return filters;
}

InitialName splitInitialName(const QString& initialName) {
    QString name = initialName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    // Without a separator the whole name is the file part, and the empty folder leaves the dialog
    // in its default directory.
    if (slash < 0)
        return {QString(), name};
    // The folder keeps its trailing slash: "Data\*.Wif" gives "Data/" and "*.Wif".
    return {name.left(slash + 1), name.mid(slash + 1)};
}

OpenFileResult QtOpenFileDialog::choose(const QString& initialName, const QString& filter) {
    const InitialName start = splitInitialName(initialName);
    QFileDialog dialog(parent_);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!start.folder.isEmpty())
        dialog.setDirectory(start.folder);
    const QStringList filters = dialogFilters(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // A pattern as the file part only narrows the list; a plain name is proposed.
    if (!start.file.isEmpty() && !start.file.contains(QLatin1Char('*')) &&
        !start.file.contains(QLatin1Char('?')))
        dialog.selectFile(start.file);
    if (dialog.exec() != QDialog::Accepted)
        return {OpenFileResult::Outcome::Cancelled, {}, {}};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return {OpenFileResult::Outcome::Failed, {}, QStringLiteral("No file was chosen")};
    return {OpenFileResult::Outcome::Chosen, chosen.first(), {}};
}

} // namespace tissage
