#pragma once
// The weaving engine: fills the pattern model from a WIF file, parses its pick lines
// into the lift plan and the loom strings, orders the picks by weaving mode and steps
// the current pick. It reports to the windows through the seams it is given.

#include "engine/ModuleTissage.h"
#include "engine/NoLiftPlanNotice.h"
#include "engine/PatternFileDialog.h"
#include "engine/PickLine.h"
#include "engine/ProcedureConnexe.h"
#include "engine/Rapport.h"
#include "engine/WaitProgress.h"
#include "engine/WeavingView.h"

#include <string>
#include <string_view>
#include <vector>

namespace tissage {

// The windows the engine reports to; all outlive the engine.
struct WeavingEngineSeams {
    FenetreErreur& erreur;
    NoLiftPlanNotice& sansPlanDeLevee;
    WaitProgress& attente;
    PatternFileDialog& dialogue;
    WeavingView& vue;
};

class WeavingEngine {
public:
    WeavingEngine(ModuleTissage& modele, ProcedureConnexe& connexe, WeavingEngineSeams seams);

    // Pattern file. The outcome of the two readers is in EtatOperation (1 done, 0 failed);
    // a failed read leaves no pattern: counters 0, lines, lift plan and strings empty.
    // A re-read for a 16-harness loom is told as refused (status 0) and yet keeps the
    // pattern's lines and counts, NombreDuitesOriginal excepted: the resume goes on with them.
    void EffacerPatron();
    void OuvrirFichierWif();
    void RechargerFichierWif();

    // Lift-plan parsing of working picks 1 to NombreDuites.
    void AnalyserPlanDeLevee();
    void AnalyserLigneLevee(std::string_view liste, int duite);

    // Pick order. Each builder rebuilds the whole working list and parses it.
    void ConstruireToilesAB();
    void ConstruireSequencePatron();
    void ConstruireSequenceToile();
    // Pattern with tabby: the first copies the pattern picks into the working list, the
    // second builds the whole list from them.
    void RecopierPatronDepuisDuite();
    void ConstruireSequencePatronEtToile();
    // The builder of ModeTissage; no other mode builds anything.
    void rebuildForMode();

    // Where the current pick goes when a list is built for a fresh start: after an open
    // it is the last entry, so that the first step forward begins the list.
    void placeCurrentPickAtEnd();
    // When pattern with tabby follows tabby-only weaving: the tabby entry just before
    // pattern pick c, or the last entry when c is past the last pattern pick.
    void placeCurrentPickBeforePatternPick(int c);

    // One step in the weaving direction (backward when SensInverse is set), redrawn.
    void AvancerDuite();
    void ReculerDuite();

private:
    void clearShownPattern();
    void clearPattern();
    void forgetPattern();
    // Parses working picks 1 to NombreDuites. Without `built`, each entry is read from
    // LignesDuites and only sets cells in its row. With it, the entries are the list a
    // builder has just stored, whose rows count as cleared: each is written whole.
    void parseWorkingList(const std::vector<std::string_view>* built);
    int patternCount() const;
    void reportReadFailure(int numero, const std::string& description);
    bool readPatternSection(int& count);
    bool refuseSectionWithoutPicks(int count);
    void refuseHarnessCount();
    void adoptPatternPickCount(std::int16_t count);
    void showPickCount();
    void storeWorkingList(const std::vector<std::string_view>& entries);
    void storeLoomString(int duite, HarnessSet raised);

    ModuleTissage& modele_;
    ProcedureConnexe& connexe_;
    WeavingEngineSeams seams_;
};

} // namespace tissage
