#pragma once
// The main window: borderless, out of the task bar, shaped to its backdrop and centred. It
// owns its controls and the parts built on them (button skin, display, configuration and
// diagnostics panels), the weaving engine, the record files and the loom link, and runs
// the commands of its 22 command buttons. Its start-up brings the whole program into its
// working state; the refresh command runs it again on the same controls.

#include "dialogs/SecondaryWindows.h"
#include "engine/RecordFiles.h"
#include "engine/WeavingEngine.h"
#include "link/LoomDiagnostics.h"
#include "link/LoomLink.h"
#include "platform/Form.h"
#include "platform/OpenFileDialog.h"
#include "platform/PressedLook.h"
#include "window/CommandButtonSkin.h"
#include "window/CommandDispatcher.h"
#include "window/CommandWindow.h"
#include "window/ConfigurationPanel.h"
#include "window/DiagnosticsPanel.h"
#include "window/LiftPlanDisplay.h"
#include "window/MainWindowControls.h"
#include "window/MainWindowState.h"
#include "window/OpenPatternDialog.h"
#include "window/PeripheryInstallation.h"
#include "window/WindowWeavingView.h"

#include <functional>
#include <memory>
#include <string>

namespace tissage {

// What the program hands the main window; everything outlives it.
struct MainWindowServices {
    const ScreenMetrics& screen;
    const PictureRegistry& pictures;
    ModuleTissage& tissage;
    ProcedureConnexe& connexe;
    FondFenetre& fond;
    PressedLookState& boutonEnfonce;
    SecondaryWindows& fenetres;
    LoomPort& port;
    // The application folder, asked again before each use.
    std::function<std::string()> applicationFolder;
    // The pattern file dialog; the window's own Qt dialog when null.
    OpenFileDialog* dialogue = nullptr;
};

class FenetreTissagePrincipale : public Form, public CommandWindow, public LoomLinkHost {
public:
    explicit FenetreTissagePrincipale(const MainWindowServices& services);
    ~FenetreTissagePrincipale() override;

    MainWindowState etat;
    MainWindowControls controls;

    void BoutonProgramme_Click(int index) { dispatcher_.BoutonProgramme_Click(index); }
    void BoutonAide_Click();

    // What ends the program when the quit command has saved the settings; the event loop's
    // end by default.
    std::function<void()> quitProgram;

    WeavingEngine& engine() { return engine_; }
    LoomLink& link() { return link_; }
    LoomDiagnostics& loomDiagnostics() { return diagnostics_; }
    CommandDispatcher& dispatcher() { return dispatcher_; }
    LiftPlanDisplay& display() { return display_; }
    // Hover help, language switch, move bar and notification-area icon.
    MainWindowPeriphery& periphery() { return periphery_->periphery; }

    // CommandButtonVisibility
    bool isButtonVisible(int index) const override;
    void setButtonVisible(int index, bool visible) override;
    void setLanguageFlagsVisible(bool visible) override;

    // CommandWindow
    void DessinerVoyantBouton(int index, bool allume) override {
        boutons_.DessinerVoyantBouton(index, allume);
    }
    void refreshButton(int index) override;
    void EteindreVoyants() override { boutons_.EteindreVoyants(); }
    void DessinerIconesSens() override { boutons_.DessinerIconesSens(); }
    void AfficherDuite(std::int16_t duite) override { display_.AfficherDuite(duite); }
    void EffacerBitsEnvoyes() override { display_.EffacerBitsEnvoyes(); }
    void EffacerGrille() override { display_.EffacerGrille(); }
    void openPickEntry() override { display_.ouvrirEntreeDuite(); }
    void clearPatternLabels() override;
    void AfficherConfiguration() override { configuration_.AfficherConfiguration(); }
    void AppliquerConfiguration() override { configuration_.AppliquerConfiguration(); }
    void setConfigurationPanelVisible(bool visible) override;
    void setDiagnosticsPanelVisible(bool visible) override;
    void clearSolenoidBoxes() override;
    void setSelfTestInterval(int milliseconds) override;
    void refreshWindow() override;
    void showSaveRemark(const SaveRemark& note) override;
    void FermerBullesAide() override;
    void minimise() override;
    void quit() override;
    void runPendingEvents() override;

    // LoomLinkHost
    void AvancerDuite() override { engine_.AvancerDuite(); }
    void showConfigurationButton() override;
    void pollIntervalChanged(int milliseconds) override;

protected:
    void Form_Load() override;

private:
    void FormerFenetreSelonImage();
    void wireControls();
    void reportFailure(const QString& description, int number);

    const ScreenMetrics& screen_;
    const PictureRegistry& pictures_;
    ModuleTissage& tissage_;
    ProcedureConnexe& connexe_;
    FondFenetre& fond_;
    PressedLookState& boutonEnfonce_;
    SecondaryWindows& fenetres_;

    std::unique_ptr<OpenFileDialog> ownDialog_;
    OpenPatternDialog patternDialog_;
    CommandButtonSkin boutons_;
    LiftPlanDisplay display_;
    WindowWeavingView view_;
    WeavingEngine engine_;
    RecordFiles records_;
    ConfigurationPanel configuration_;
    DiagnosticsPanel diagnosticsPanel_;
    LoomLink link_;
    LoomDiagnostics diagnostics_;
    CommandDispatcher dispatcher_;
    std::unique_ptr<PeripheryInstallation> periphery_;
};

} // namespace tissage
