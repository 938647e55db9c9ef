#pragma once
// The commands of the 22 command buttons, run by index: each a short fixed sequence of
// engine, link and window operations that tests the status word after the operations that
// report through it, sets the running flags, turns lamps on or off and shows or hides
// buttons.

#include "engine/DateOle.h"
#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "engine/Rapport.h"
#include "engine/RecordFiles.h"
#include "engine/WeavingEngine.h"
#include "link/LoomDiagnostics.h"
#include "link/LoomLink.h"
#include "window/CommandWindow.h"
#include "window/MainWindowState.h"

#include <cstdint>
#include <functional>

namespace tissage {

struct CommandServices {
    ModuleTissage& tissage;
    ProcedureConnexe& connexe;
    MainWindowState& etat;
    WeavingEngine& engine;
    RecordFiles& records;
    LoomLink& link;
    LoomDiagnostics& diagnostics;
    CommandWindow& window;
    // Where a failure that no operation reported itself ends up.
    FenetreErreur& erreur;
};

class CommandDispatcher {
public:
    explicit CommandDispatcher(CommandServices services);
    CommandDispatcher(const CommandDispatcher&) = delete;
    CommandDispatcher& operator=(const CommandDispatcher&) = delete;

    // The date of the day as an OLE date, without time of day.
    std::function<double()> today = [] { return oleDateToday(); };

    // Runs command `index` (0 to 21); any other index does nothing. A failure that an
    // operation did not report itself is reported here and never leaves the call.
    void BoutonProgramme_Click(int index);

    void AfficherNoteSauvegarde();

private:
    void run(int index);
    void lamp(int index, bool allume);
    void show(int index) { window_.setButtonVisible(index, true); }
    void hide(int index) { window_.setButtonVisible(index, false); }
    bool statusIsDone() const { return connexe_.EtatOperation == EtatFait; }
    void showStoppedOncePortClosed();

    void quit();
    void openPattern();
    void save();
    bool writeRecords();
    void resume();
    void chooseMode(int command);
    void skipPick();
    void reverseDirection();
    void stop();
    void start();
    void toggleHelpBubbles();
    void minimise();
    void applyConfiguration();
    void openConfiguration();
    void closeConfiguration();
    void refresh();
    void openDiagnostics();
    void closeDiagnostics();
    void startSelfTest();
    void stopSelfTest();

    ModuleTissage& tissage_;
    ProcedureConnexe& connexe_;
    MainWindowState& etat_;
    WeavingEngine& engine_;
    RecordFiles& records_;
    LoomLink& link_;
    LoomDiagnostics& diagnostics_;
    CommandWindow& window_;
    FenetreErreur& erreur_;
};

} // namespace tissage
