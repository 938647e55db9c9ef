#pragma once
// The skinned look of the command buttons: the build of buttons 0 to 17 (and, through the
// same steps, the diagnostics buttons), the direction icons of buttons 6 and 7, the status
// lamps and the lamp groups of the commands.
//
// A button picture that is missing or unreadable leaves its button without an icon; the
// build goes on with the other buttons and both panels, and the failure is reported once,
// in the short error window, when the build is done.

#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "engine/Rapport.h"
#include "skin/FondFenetre.h"
#include "window/MainWindowControls.h"
#include "window/MainWindowState.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace tissage {

class CommandButtonSkin {
public:
    CommandButtonSkin(ModuleTissage& tissage, ProcedureConnexe& connexe, FondFenetre& fond,
                      MainWindowState& etat, MainWindowControls& controls, FenetreErreur& fenetreErreur);
    CommandButtonSkin(const CommandButtonSkin&) = delete;
    CommandButtonSkin& operator=(const CommandButtonSkin&) = delete;

    // The application folder, asked again before each use (the executable's folder by
    // default); a separator is appended when it lacks one.
    std::function<std::string()> applicationFolder;
    // Run at the end of the build: the configuration panel is filled, then the
    // diagnostics buttons and panel are built. The main window wires them.
    std::function<void()> AfficherConfiguration;
    std::function<void()> PreparerPanneauDiagnostic;

    // Buttons 0 to 17 from scratch in the current language, then the two panels.
    void InitialiserBoutons();
    // The icons of buttons 7 and 6 for the current weaving direction.
    void DessinerIconesSens();
    // The lamp of one button, green when on; the painter follows the button's height
    // (435 at rest, 515 lifted), and any other height draws nothing.
    void DessinerVoyantBouton(int index, bool allume);
    void EteindreVoyants();
    void AllumerVoyantArret();
    void EteindreVoyantDepart();

    // One button from its background up: face, start lamp, caption and icon. Used by the
    // build and by the diagnostics panel for its buttons.
    void construireBouton(int index);

private:
    void paintCaption(int index);
    void paintIcon(int index, const char* file, int x, int y);
    void setLamp(int index, std::int16_t etat);
    void noteFailure(const QString& description, int number);
    void reportFailures();

    ModuleTissage& tissage_;
    ProcedureConnexe& connexe_;
    FondFenetre& fond_;
    MainWindowState& etat_;
    MainWindowControls& controls_;
    FenetreErreur& fenetreErreur_;

    // Picture failures held back until the running build ends; outside a build each is
    // reported at once.
    int buildDepth_ = 0;
    std::optional<std::string> pendingFailure_;
};

} // namespace tissage
