#include "window/CommandDispatcher.h"

#include "engine/PickOrder.h"
#include "window/ThrownFailureReport.h"

#include <algorithm>
#include <limits>

namespace tissage {

namespace {

std::int16_t fitPick(int pick) {
    return static_cast<std::int16_t>(std::clamp<int>(pick, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// The settings a resume reads from its record, kept so that a refused resume gives them
// back: a record whose pattern cannot be read again must not leave its harness count, port
// or mode behind for the next pattern.
struct SettingsBeforeResume {
    std::int16_t NumeroPortCom, NombreLames, DuitesActives, ModeTissage, SensInverse, SensHaut, DuiteCourante,
        ToileAEnPremier;
    double DateSauvegarde;

    static SettingsBeforeResume of(const ModuleTissage& t, const ProcedureConnexe& c) {
        return {c.NumeroPortCom, t.NombreLames,   t.DuitesActives,   t.ModeTissage,   t.SensInverse,
                t.SensHaut,      t.DuiteCourante, t.ToileAEnPremier, c.DateSauvegarde};
    }
    void restore(ModuleTissage& t, ProcedureConnexe& c) const {
        c.NumeroPortCom = NumeroPortCom;
        t.NombreLames = NombreLames;
        t.DuitesActives = DuitesActives;
        t.ModeTissage = ModeTissage;
        t.SensInverse = SensInverse;
        t.SensHaut = SensHaut;
        t.DuiteCourante = DuiteCourante;
        t.ToileAEnPremier = ToileAEnPremier;
        c.DateSauvegarde = DateSauvegarde;
    }
};

} // namespace

CommandDispatcher::CommandDispatcher(CommandServices s)
    : tissage_(s.tissage), connexe_(s.connexe), etat_(s.etat), engine_(s.engine), records_(s.records),
      link_(s.link), diagnostics_(s.diagnostics), window_(s.window), erreur_(s.erreur) {}

void CommandDispatcher::BoutonProgramme_Click(int index) {
    runReportingFailures(connexe_, erreur_, tissage_.LangueFrancaise, [&] { run(index); });
}

void CommandDispatcher::run(int index) {
    switch (index) {
    case 0:
        return quit();
    case 1:
        return openPattern();
    case 2:
        return save();
    case 3:
        return resume();
    case 4:
    case 5:
    case 17:
        return chooseMode(index);
    case 6:
        return skipPick();
    case 7:
        return reverseDirection();
    case 8:
        return window_.openPickEntry();
    case 9:
        return stop();
    case 10:
        return start();
    case 11:
        return toggleHelpBubbles();
    case 12:
        return minimise();
    case 13:
        return applyConfiguration();
    case 14:
        return openConfiguration();
    case 15:
        return closeConfiguration();
    case 16:
        return refresh();
    case 18:
        return openDiagnostics();
    case 19:
        return closeDiagnostics();
    case 20:
        return startSelfTest();
    case 21:
        return stopSelfTest();
    default:
        return;
    }
}

void CommandDispatcher::lamp(int index, bool allume) {
    etat_.EtatVoyant = allume ? Vrai : Faux;
    window_.DessinerVoyantBouton(index, allume);
}

// After the port closed well: the stop lamp lit, the start lamp out, the weaving commands away.
void CommandDispatcher::showStoppedOncePortClosed() {
    if (!statusIsDone())
        return;
    connexe_.EtatOperation = EtatEchec;
    lamp(9, true);
    lamp(10, false);
    MasquerBoutonsTissage(window_);
}

void CommandDispatcher::quit() {
    link_.FermerPortSerie();
    records_.SauverConfiguration();
    window_.quit();
}

void CommandDispatcher::openPattern() {
    engine_.EffacerPatron();
    // A cleared pattern is no pattern to weave or to save, whatever comes next.
    etat_.PatronPret = Faux;
    lamp(1, true);
    engine_.OuvrirFichierWif();
    if (connexe_.EtatOperation == EtatEchec) {
        lamp(1, false);
        return;
    }
    engine_.ConstruireToilesAB();
    window_.EffacerBitsEnvoyes();
    if (statusIsDone()) {
        connexe_.EtatOperation = EtatEchec;
        etat_.PatronPret = Vrai;
        show(9);
        show(10);
    }
    window_.AfficherConfiguration();
    window_.AppliquerConfiguration();
    // The list was built for a fresh start: the first step begins it.
    engine_.placeCurrentPickAtEnd();
    window_.AfficherDuite(tissage_.DuiteCourante);
    AfficherBoutons9Et10(window_);
    lamp(1, false);
}

void CommandDispatcher::save() {
    lamp(2, true);
    etat_.TissageEnMarche = Faux;
    // No request of the loom may step the pick unseen while the remark sheet is up.
    link_.ArreterScrutationMetier();
    window_.EffacerBitsEnvoyes();
    if (etat_.PatronPret != Vrai) {
        // A cleared pattern never overwrites a saved project.
        lamp(2, false);
        return;
    }
    connexe_.DateSauvegarde = today();
    if (!writeRecords()) {
        connexe_.EtatOperation = EtatEchec;
        return;
    }
    AfficherNoteSauvegarde();
    connexe_.EtatOperation = EtatEchec;
    show(1);
    show(3);
    show(14);
    hide(2);
    link_.FermerPortSerie();
    showStoppedOncePortClosed();
}

bool CommandDispatcher::writeRecords() {
    // Done only when every record was written; the first failure (already reported by the
    // record procedure) ends the save, and the project saved before stays whole.
    records_.beginSave();
    records_.SauverReprise(1);
    for (int i = 1; statusIsDone() && i <= tissage_.NombreDuitesParPatron; ++i)
        records_.SauverLigneReprise(static_cast<std::int16_t>(i));
    if (!statusIsDone()) {
        records_.abandonSave();
        return false;
    }
    records_.commitSave();
    return statusIsDone();
}

void CommandDispatcher::AfficherNoteSauvegarde() {
    const DateCivile date = civilDate(today()).value_or(DateCivile{1899, 12, 30});
    window_.showSaveRemark(
        noteSauvegarde(date, tissage_.CheminWif, connexe_.NomFichierDonnees, tissage_.DuiteCourante));
}

void CommandDispatcher::resume() {
    lamp(3, false);
    window_.refreshButton(3);
    engine_.EffacerPatron();
    etat_.PatronPret = Faux;
    const auto before = SettingsBeforeResume::of(tissage_, connexe_);
    const auto refuse = [&] {
        // The record and the pattern go together or not at all: the settings are those of
        // before, and no pattern is loaded, nor shown as loaded.
        before.restore(tissage_, connexe_);
        tissage_.CheminWif.clear();
        tissage_.NombreDuites = 0;
        tissage_.NombreDuitesParPatron = 0;
        tissage_.NombreDuitesOriginal = 0;
        window_.clearPatternLabels();
        connexe_.EtatOperation = EtatEchec;
        lamp(3, false);
    };
    connexe_.TexteMessage.clear();
    records_.LireReprise(1);
    if (!statusIsDone()) {
        // A file with no record to resume fails without a word of its own.
        if (connexe_.TexteMessage.empty())
            signalerErreur(connexe_, erreur_, tissage_.LangueFrancaise,
                           tissage_.LangueFrancaise == Vrai ? "  Aucun projet enregistré"
                                                            : "  No saved project");
        return refuse();
    }
    engine_.RechargerFichierWif();
    // Only a re-read that left no pattern lines refuses the resume: the record of a
    // 16-harness loom is told as refused and is woven all the same.
    if (tissage_.NombreDuites < 1)
        return refuse();
    for (int i = 1; i <= tissage_.NombreDuitesParPatron; ++i)
        records_.LireLigneReprise(static_cast<std::int16_t>(i));
    // Done once the line records were read, as the last of them says.
    if (!statusIsDone())
        return refuse();
    window_.AfficherConfiguration();
    window_.AppliquerConfiguration();
    engine_.ConstruireToilesAB();

    connexe_.EtatOperation = EtatEchec;
    etat_.PatronPret = Vrai;
    lamp(9, true);
    lamp(10, false);
    show(9);
    show(10);
    window_.AfficherDuite(tissage_.DuiteCourante);
    window_.EffacerBitsEnvoyes();
    AfficherBoutons9Et10(window_);
    lamp(3, false);
}

void CommandDispatcher::chooseMode(int command) {
    const int mode = command == 4 ? ModeToile : command == 5 ? ModePatron : ModePatronEtToile;
    const int apres = etat_.DuiteAvantToile + 1;
    if (command == 4)
        etat_.DuiteAvantToile = tissage_.DuiteCourante;
    else if (command == 5)
        tissage_.DuiteCourante = fitPick(apres == 0 ? 1 : apres);
    else
        tissage_.DuiteCourante = fitPick(std::max(apres, 1));
    const bool afterTabbyOnly = tissage_.ModeTissage == ModeToile;
    tissage_.ModeTissage = static_cast<std::int16_t>(mode);
    window_.AfficherConfiguration();
    window_.AppliquerConfiguration();
    // Back from tabby-only weaving: a tabby, then the pattern pick after the one woven last.
    if (command == 17 && afterTabbyOnly)
        engine_.placeCurrentPickBeforePatternPick(std::max(apres, 1));
    window_.AfficherDuite(tissage_.DuiteCourante);
    window_.EteindreVoyants();
    lamp(command, tissage_.ModeTissage == mode);
}

void CommandDispatcher::skipPick() {
    link_.LancerScrutationMetier();
    engine_.AvancerDuite();
}

void CommandDispatcher::reverseDirection() {
    tissage_.SensInverse = tissage_.SensInverse == Faux ? Vrai : Faux;
    window_.DessinerIconesSens();
}

void CommandDispatcher::stop() {
    if (tissage_.NombreLames == 16)
        link_.sendReleaseLine();
    etat_.TissageEnMarche = Faux;
    link_.FermerPortSerie();
    window_.EffacerBitsEnvoyes();
    link_.ArreterScrutationMetier();
    showStoppedOncePortClosed();
    show(14);
    show(18);
    if (!window_.isButtonVisible(1))
        show(2);
}

void CommandDispatcher::start() {
    etat_.TissageEnMarche = Vrai;
    hide(2);
    if (etat_.PatronPret != Vrai)
        return;
    for (int i : {1, 3, 14, 18})
        hide(i);
    link_.OuvrirPortSerie();
    if (!statusIsDone()) {
        // No loom, no weaving: the failure has been reported; nothing runs and the
        // commands that were hidden come back.
        etat_.TissageEnMarche = Faux;
        for (int i : {1, 3, 14, 18})
            show(i);
        return;
    }
    connexe_.EtatOperation = EtatEchec;
    lamp(10, true);
    lamp(9, false);
    AfficherBoutonsTissage(window_);
    link_.LancerScrutationMetier();
    engine_.AvancerDuite();
}

void CommandDispatcher::toggleHelpBubbles() {
    if (tissage_.BullesAideActives == Faux) {
        tissage_.BullesAideActives = Vrai;
        lamp(11, true);
    } else {
        tissage_.BullesAideActives = Faux;
        lamp(11, false);
    }
}

void CommandDispatcher::minimise() {
    window_.FermerBullesAide();
    window_.minimise();
}

void CommandDispatcher::applyConfiguration() {
    AfficherBoutonsPrincipaux(window_, etat_.PatronPret);
    window_.setConfigurationPanelVisible(false);
    window_.AppliquerConfiguration();
    records_.SauverConfiguration();
    window_.AfficherDuite(tissage_.DuiteCourante);
    if (tissage_.NombreDuites > 0)
        AfficherBoutons9Et10(window_);
    lamp(14, false);
}

void CommandDispatcher::openConfiguration() {
    CacherBoutonsPrincipaux(window_);
    window_.AfficherConfiguration();
    window_.setConfigurationPanelVisible(true);
    CacherBoutons9Et10(window_);
    lamp(14, true);
}

void CommandDispatcher::closeConfiguration() {
    AfficherBoutonsPrincipaux(window_, etat_.PatronPret);
    window_.setConfigurationPanelVisible(false);
    if (tissage_.NombreDuites > 0)
        AfficherBoutons9Et10(window_);
    lamp(14, false);
}

void CommandDispatcher::refresh() {
    window_.refreshWindow();
    window_.EffacerGrille();
    engine_.EffacerPatron();
    etat_.PatronPret = Faux;
    window_.clearPatternLabels();
    show(1);
    show(3);
    show(14);
    CacherBoutons9Et10(window_);
}

void CommandDispatcher::openDiagnostics() {
    link_.FermerPortSerie();
    window_.clearSolenoidBoxes();
    CacherBoutonsPrincipaux(window_);
    window_.setDiagnosticsPanelVisible(true);
    lamp(18, true);
}

void CommandDispatcher::closeDiagnostics() {
    window_.setSelfTestInterval(0);
    link_.setTimer3Interval(0);
    window_.runPendingEvents();
    link_.FermerPortSerie();
    window_.setDiagnosticsPanelVisible(false);
    lamp(19, false);
    lamp(18, false);
    AfficherBoutonsPrincipaux(window_, etat_.PatronPret);
}

void CommandDispatcher::startSelfTest() {
    diagnostics_.AutoTestSuspendu = Faux;
    if (tissage_.NombreLames == 16)
        diagnostics_.LancerAutoTestMetier();
    if (tissage_.NombreLames == 24) {
        window_.setSelfTestInterval(1000);
        diagnostics_.CompteurAutoTest = 1;
        diagnostics_.ExecuterEtapeAutoTest();
    }
    // A first step that failed has ended the self-test already.
    if (diagnostics_.AutoTestSuspendu != Faux)
        return;
    lamp(20, true);
    lamp(21, false);
}

void CommandDispatcher::stopSelfTest() {
    diagnostics_.endSelfTest();
    if (tissage_.NombreLames == 16)
        link_.sendReleaseLine();
    if (tissage_.NombreLames == 24 && link_.port().isOpen())
        link_.sendReleaseFrame();
    window_.runPendingEvents();
}

} // namespace tissage
