#pragma once
// The configuration panel: its eight lists filled from the settings in the current
// language, read back into the settings, the display area laid out for the harness count,
// the tabby labels, and the pick order rebuilt for the weaving mode.

#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "engine/WeavingEngine.h"
#include "platform/PictureRegistry.h"
#include "skin/FondFenetre.h"
#include "window/CommandButtonSkin.h"
#include "window/LiftPlanDisplay.h"
#include "window/MainWindowControls.h"

#include <QDate>

#include <functional>
#include <string>

namespace tissage {

class ConfigurationPanel {
public:
    ConfigurationPanel(ModuleTissage& tissage, ProcedureConnexe& connexe, FondFenetre& fond,
                       MainWindowControls& controls, const PictureRegistry& pictures,
                       LiftPlanDisplay& display, CommandButtonSkin& boutons, WeavingEngine& engine);
    ConfigurationPanel(const ConfigurationPanel&) = delete;
    ConfigurationPanel& operator=(const ConfigurationPanel&) = delete;

    // Lays the diagnostics panel out for 16 or 24 harnesses; the main window wires it.
    std::function<void()> AdapterPanneauDiagnostic;
    // The date of the day for the date label.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    void AfficherConfiguration();
    void AppliquerConfiguration();
    // A choice in list `index`; the starting-tabby list (8) takes effect at once.
    void ComConfiguration_Click(int index);

private:
    void fillList(int list);
    void layOutDisplayArea();

    ModuleTissage& tissage_;
    ProcedureConnexe& connexe_;
    FondFenetre& fond_;
    MainWindowControls& controls_;
    const PictureRegistry& pictures_;
    LiftPlanDisplay& display_;
    CommandButtonSkin& boutons_;
    WeavingEngine& engine_;
};

} // namespace tissage
