/*
 * Adapts the platform's open-file dialog to the engine's pattern-file request. The names go in as
 * Qt strings, and the result comes back as the engine's choice, with its path or error text as
 * std::string.
 */
#pragma once
// The open-file dialog as the weaving engine asks for a pattern file, over the platform's
// dialog. The window repaints itself once the dialog is closed.

#include "engine/PatternFileDialog.h"
#include "platform/OpenFileDialog.h"
#include "platform/PlatformError.h"

#include <QWidget>

namespace tissage {

class OpenPatternDialog final : public PatternFileDialog {
public:
    OpenPatternDialog(OpenFileDialog& dialog, QWidget& window) : dialog_(dialog), window_(window) {}

    PatternFileChoice choosePatternFile(const std::string& initialName, const std::string& filter) override {
        const OpenFileResult result =
            dialog_.choose(QString::fromStdString(initialName), QString::fromStdString(filter));
        // The repaint happens on every outcome, before the result is read.
        window_.repaint();
        PatternFileChoice choice;
        switch (result.outcome) {
        case OpenFileResult::Outcome::Chosen:
            choice.outcome = PatternFileChoice::Outcome::Chosen;
            choice.path = result.path.toStdString();
            break;
        case OpenFileResult::Outcome::Cancelled:
            choice.outcome = PatternFileChoice::Outcome::Cancelled;
            break;
        case OpenFileResult::Outcome::Failed:
            choice.outcome = PatternFileChoice::Outcome::Failed;
            // Every failure gets the same error number, InvalidCall; only the description carries
            // the platform's own text.
            choice.failureNumber = PlatformErrorNumber::InvalidCall;
            choice.description = result.description.toStdString();
            break;
        }
        return choice;
    }

private:
    OpenFileDialog& dialog_;
    QWidget& window_;
};

} // namespace tissage
