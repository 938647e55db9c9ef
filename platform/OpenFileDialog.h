#pragma once
// The open-file dialog. It starts from an initial name (a folder and a file pattern, such as
// ".../Data/*.Wif") and a filter in the classic form "description|patterns|description|...",
// and tells a chosen file, a cancel and a failure apart.

#include <QString>
#include <QStringList>

class QWidget;

namespace tissage {

struct OpenFileResult {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    QString path;        // when chosen
    QString description; // when failed
};

class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    virtual OpenFileResult choose(const QString& initialName, const QString& filter) = 0;
};

// Qt's own dialog (never the desktop's native one, which may not honour the start and the
// filter), modal over its parent; other windows' timers keep running while it is open.
class QtOpenFileDialog final : public OpenFileDialog {
public:
    explicit QtOpenFileDialog(QWidget* parent) : parent_(parent) {}
    OpenFileResult choose(const QString& initialName, const QString& filter) override;

private:
    QWidget* parent_;
};

// "Fichier Wif (*.WIF)|*.wif" -> {"Fichier Wif (*.wif *.WIF)"}: Linux names are case-sensitive,
// so each pattern is offered as given, in lower case and in upper case.
QStringList dialogFilters(const QString& pipeFilter);
// The folder and the file part of an initial name; backslashes count as separators.
struct InitialName {
    QString folder;
    QString file;
};
InitialName splitInitialName(const QString& initialName);

} // namespace tissage
