#pragma once
// The whole program in one object: the shared state, the pictures, the secondary windows,
// the loom port and the main window, built in that order and wired together. main() makes
// one; the end-to-end tests and the start-up benchmark make theirs with a scratch
// application folder and, where no one can answer a dialog, a dialog of their own.

#include "dialogs/SecondaryWindows.h"
#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "link/SerialLoomPort.h"
#include "platform/FontWarmUp.h"
#include "platform/LinkOpener.h"
#include "platform/OpenFileDialog.h"
#include "platform/PictureRegistry.h"
#include "platform/PressedLook.h"
#include "platform/ProgramPointer.h"
#include "platform/QtScreenMetrics.h"
#include "skin/FondFenetre.h"
#include "window/FenetreTissagePrincipale.h"

#include <memory>
#include <string>

namespace tissage {

struct ProgramOptions {
    // The application folder, with Data/ and "Dessins Boutons/" in it; the executable's
    // folder when empty.
    std::string applicationFolder;
    // The pattern file dialog; Qt's own when null.
    OpenFileDialog* dialogue = nullptr;
    // The screen; the real one when null.
    const ScreenMetrics* screen = nullptr;
};

class Program {
public:
    explicit Program(ProgramOptions options = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the main window's start-up and shows it. A failure the start-up did not report
    // itself is reported in the error window; the window is shown all the same.
    void start();

    // The application folder with a trailing separator.
    std::string applicationFolder() const;

    ModuleTissage tissage;
    ProcedureConnexe connexe;
    FondFenetre fond;
    PictureRegistry pictures;
    ProgramPointer pointeur;
    QtLinkOpener liens;
    PressedLookState boutonEnfonce;

    FenetreTissagePrincipale& fenetre() { return *fenetre_; }
    SecondaryWindows& fenetres() { return *fenetres_; }
    SerialLoomPort& port() { return *port_; }

private:
    // First: the font list is read while everything after it is built.
    FontDatabaseWarmUp fontWarmUp_;
    ProgramOptions options_;
    QtScreenMetrics realScreen_;
    std::unique_ptr<SecondaryWindows> fenetres_;
    std::unique_ptr<SerialLoomPort> port_;
    std::unique_ptr<FenetreTissagePrincipale> fenetre_;
};

} // namespace tissage
