/*
 * Hosts the main weaving window. The constructor builds every part from the shared services, then
 * cross-wires them with callbacks and hooks the controls' events. Form_Load sizes and centres the
 * window, draws the panels, shapes the window to its backdrop once per run, places and hides
 * buttons, and applies the stored configuration. The remaining methods are the window-side actions
 * that the dispatcher, link, engine and diagnostics call back into: buttons and panels, the about
 * box, the save remark, minimising and quitting.
 */
#include "window/FenetreTissagePrincipale.h"

#include "engine/Texte.h"
#include "platform/Outline.h"
#include "platform/Placing.h"
#include "skin/BevelPanels.h"
#include "skin/Captions.h"
#include "window/ButtonGroups.h"
#include "window/ButtonPlacement.h"
#include "window/VisibilitySnapshot.h"

#include <QCoreApplication>

#include <cmath>

namespace tissage {

namespace {

// Rounds half to even before narrowing, so 1234.5 becomes 1234 and 1235.5 becomes 1236.
std::int32_t roundedTwips(double twips) { return static_cast<std::int32_t>(roundHalfEven(twips)); }

} // namespace

// Later parts bind references to earlier ones; patternDialog_ even dereferences ownDialog_.
// Members are built in declaration order, so each must be declared before the parts that use it. A
// window-owned file dialog is made only when the services bring none.
FenetreTissagePrincipale::FenetreTissagePrincipale(const MainWindowServices& s)
    : Form(s.screen), controls(*this, s.pictures), quitProgram([] { QCoreApplication::quit(); }),
      screen_(s.screen), pictures_(s.pictures), tissage_(s.tissage), connexe_(s.connexe), fond_(s.fond),
      boutonEnfonce_(s.boutonEnfonce), fenetres_(s.fenetres),
      ownDialog_(s.dialogue ? nullptr : std::make_unique<QtOpenFileDialog>(this)),
      patternDialog_(s.dialogue ? *s.dialogue : *ownDialog_, *this),
      boutons_(s.tissage, s.connexe, s.fond, etat, controls, s.fenetres.erreurs),
      display_(s.tissage, s.fond, etat, controls, boutons_), view_(controls, display_),
      engine_(s.tissage, s.connexe,
              WeavingEngineSeams{s.fenetres.erreurs, s.fenetres.avis, s.fenetres.progression, patternDialog_,
                                 view_}),
      records_(s.tissage, s.connexe, s.fenetres.erreurs),
      configuration_(s.tissage, s.connexe, s.fond, controls, s.pictures, display_, boutons_, engine_),
      diagnosticsPanel_(s.tissage, s.fond, controls, s.pictures, boutons_),
      link_(s.tissage, s.connexe, s.port, s.fenetres.erreurs, *this),
      diagnostics_(s.tissage, link_, diagnosticsPanel_),
      dispatcher_(
          {s.tissage, s.connexe, etat, engine_, records_, link_, diagnostics_, *this, s.fenetres.erreurs}) {
    setShowInTaskbar(false);
    // The program's name, as a task switcher shows the window; the secondary windows carry
    // names of their own, so this one is told apart by it.
    setCaption(QStringLiteral("tissage"));
    // The messages and the other secondary windows stay above this window.
    s.fenetres.setMainWindow(*this);
    surface().setBackColor(RGB(192, 192, 192));
    boutons_.applicationFolder = s.applicationFolder;
    // These are set after construction because the part called is built after the part holding the
    // callback (boutons_ before configuration_ and diagnosticsPanel_, display_ before link_). Each
    // lambda captures this.
    boutons_.AfficherConfiguration = [this] { configuration_.AfficherConfiguration(); };
    boutons_.PreparerPanneauDiagnostic = [this] { diagnosticsPanel_.PreparerPanneauDiagnostic(); };
    configuration_.AdapterPanneauDiagnostic = [this] { diagnosticsPanel_.AdapterPanneauDiagnostic(); };
    display_.EnvoyerDuiteAuMetier = [this] { link_.EnvoyerDuiteAuMetier(); };
    diagnosticsPanel_.connectSolenoidBoxes(diagnostics_);
    setFailureReporter(
        [this](const QString& description, int number) { reportFailure(description, number); });
    wireControls();
    // The periphery's language-switch actions redraw the buttons, their lamps and the current
    // pick, and its button action routes to BoutonProgramme_Click. It is made last, once those
    // parts and the wiring exist.
    periphery_ = std::make_unique<PeripheryInstallation>(
        PeripheryHost{{s.tissage, s.fond, etat, controls, *this, s.screen, s.pictures}, s.fenetres},
        LanguageSwitchActions{
            [this] { boutons_.InitialiserBoutons(); },
            [this](int index, bool allume) { boutons_.DessinerVoyantBouton(index, allume); },
            [this](std::int16_t duite) { display_.AfficherDuite(duite); }},
        [this](int index) { BoutonProgramme_Click(index); });
}

FenetreTissagePrincipale::~FenetreTissagePrincipale() {
    // The timers must not tick into parts that are going away.
    controls.Timer3->stopForUnload();
    controls.Timer2->stopForUnload();
}

void FenetreTissagePrincipale::wireControls() {
    // Buttons 0 to 21 each pass their zero-based index on click. Press and release go through the
    // shared boutonEnfonce_ state, and each lambda keeps the raw control pointer.
    for (int i = 0; i < 22; ++i) {
        PictureBox* bouton = controls.BoutonProgramme[static_cast<std::size_t>(i)];
        bouton->Click = [this, i] { BoutonProgramme_Click(i); };
        bouton->MouseDown = [this, bouton](int, int, double, double) {
            EnfoncerBouton(boutonEnfonce_, *bouton);
        };
        bouton->MouseUp = [this, bouton](int, int, double, double) {
            RelacherBouton(boutonEnfonce_, *bouton);
        };
    }
    ImageControl* aide = controls.BoutonAide;
    aide->Click = [this] { BoutonAide_Click(); };
    aide->MouseDown = [this, aide](int, int, double, double) { EnfoncerBouton(boutonEnfonce_, *aide); };
    aide->MouseUp = [this, aide](int, int, double, double) { RelacherBouton(boutonEnfonce_, *aide); };
    // Timer3 ticks into the link and Timer2 into the self-test. Both are stopped in the
    // destructor, and pollIntervalChanged retunes Timer3.
    controls.Timer3->Tick = [this] { link_.Timer3_Timer(); };
    controls.Timer2->Tick = [this] { diagnostics_.Timer2_Timer(); };
}

// Every failure that reaches the form's reporter becomes a numbered error text, shown through the
// error window in the current language.
void FenetreTissagePrincipale::reportFailure(const QString& description, int number) {
    signalerErreur(connexe_, fenetres_.erreurs, tissage_.LangueFrancaise,
                   texteErreurNumero(number, description.toStdString()));
}

void FenetreTissagePrincipale::Form_Load() {
    PictureBox& fond = *controls.Picture2;
    PictureBox& tissage = *controls.PicPourTissage;
    link_.IntervalleScrutation = 100;
    controls.Remarque->setCaption(QString());
    controls.LblTabbyA->setCaption(QString());
    controls.LblTabbyB->setCaption(QString());
    // 24 harnesses are set before the stored configuration is read. The read comes before anything
    // depends on the language, such as the flag marker's Left below.
    tissage_.NombreLames = 24;
    records_.LireConfiguration();
    // Vrai places the marker at 285; any other language value places it at 945.
    controls.ShDrapeau->setLeft(tissage_.LangueFrancaise == Vrai ? 285 : 945);

    // The window and the backdrop both take 12120 x 9570 twips. The window is centred on the
    // screen first, then the display area is centred on the backdrop.
    setHeight(9570);
    setWidth(12120);
    CentrerFenetreEcran(*this, screen_);
    repaint();
    fond.setWidth(12120);
    fond.setHeight(9570);

    CentrerSurFenetre(tissage, fond);
    // The display area is centred, then moved 700 left and 200 up. The control panel goes just
    // below it at Left 300, and the configuration panel sits 10 above its top.
    tissage.setLeft(tissage.Left() - 700);
    tissage.setTop(tissage.Top() - 200);
    DessinerCadrePuits(fond_, controls.PicPourControle->surface(), 200, QString(), GrisPanneau);
    DessinerCadrePuits(fond_, controls.PicPourControle2->surface(), 200, QString(), GrisPanneau);
    controls.PicPourControle->setTop(tissage.Top() + tissage.Height());
    controls.PicPourControle->setLeft(300);

    PictureBox& configuration = *controls.FenetreConfiguration;
    const QString titre = QStringLiteral("Configure");
    DessinerCadreDouble(fond_, configuration.surface(), 200, titre, GrisPanneau);
    EcrireTitreOmbre(configuration.surface(), titre, RGB(255, 0, 0), RGB(0, 0, 0));
    configuration.setTop(tissage.Top() - 10);
    // Centres the panel on the display area. Example: Left 2000, Width 7000 and a panel 4000 wide
    // give 2000 + 3500 - 2000 = 3500.
    configuration.setLeft(tissage.Left() + tissage.Width() / 2 - configuration.Width() / 2);

    // Tracing the outline reads every pixel of the backdrop: once per run.
    if (etat.RegionFenetreAppliquee == Faux) {
        FormerFenetreSelonImage();
        // The flag is set only after the shaping returns, so an exception leaves it Faux and a
        // later load tries again. refreshWindow's reload skips the trace because of it.
        etat.RegionFenetreAppliquee = Vrai;
    }

    // Buttons are initialised before placing; their 22 pointers are copied into a fixed array for
    // placerBoutonsProgramme.
    boutons_.InitialiserBoutons();
    std::array<Placement*, 22> boutons{};
    for (std::size_t i = 0; i < boutons.size(); ++i)
        boutons[i] = controls.BoutonProgramme[i];
    placerBoutonsProgramme(boutons, fond, configuration);
    controls.PicVarnel->hide();

    ImageControl& logo = *controls.LogoVarnel;
    // The logo sits 500 twips above the backdrop's bottom and 650 in from its right edge.
    logo.setTop(fond.Height() - logo.Height() - 500);
    logo.setLeft(fond.Width() - logo.Width() - 650);

    PictureBox& etiquettes = *controls.PicLblIndiqueLigneRendu;
    etiquettes.setHeight(tissage.Height());
    DessinerCadreGrave(fond_, etiquettes.surface(), 200, QString(), GrisPanneau);
    // The 24-harness grid picture is set, the sent bits cleared and the grid built before the
    // current pick is drawn and the configuration applied.
    tissage.surface().setPicture(pictures_.named(QStringLiteral("Fond24")));
    display_.EffacerBitsEnvoyes();
    display_.InitialiserGrilleDuites();
    MasquerBoutonsTissage(*this);
    display_.AfficherDuite(tissage_.DuiteCourante);
    configuration_.AppliquerConfiguration();
    // Button 2 and the buttons hidden by CacherBoutons9Et10 are hidden after
    // AppliquerConfiguration, so they end hidden whatever that call showed.
    controls.BoutonProgramme[2]->hide();
    // The pick count goes on the date label's line, 10 twips to its right.
    controls.LblNombreLigne->setTop(controls.LblDate->Top());
    controls.LblNombreLigne->setLeft(controls.LblDate->Left() + controls.LblDate->Width() + 10);
    CacherBoutons9Et10(*this);
    // The position after loading is kept in whole twips, rounded half to even.
    etat.HautFenetreChargement = roundedTwips(Top());
    etat.GaucheFenetreChargement = roundedTwips(Left());
}

void FenetreTissagePrincipale::FormerFenetreSelonImage() {
    fenetres_.progression.show();
    shapeWindowToPicture(*this, *controls.Picture2, fenetres_.progression);
    fenetres_.progression.hide();
}

void FenetreTissagePrincipale::BoutonAide_Click() {
    // Whatever the state, each control comes back exactly as it was before the about box.
    // The parts of the window the about box takes the place of.
    const std::initializer_list<QWidget*> remplaces{
        controls.PicPourTissage,  controls.PicLblIndiqueLigneRendu,
        controls.PicPourControle, controls.LblCheminWif,
        controls.LblDate,         controls.LblNombreLigne,
        controls.ImageMetier};
    // The snapshot is taken before anything is hidden. It covers all 22 buttons, both flags with
    // their marker, and the replaced parts.
    VisibilitySnapshot avant;
    for (PictureBox* bouton : controls.BoutonProgramme)
        avant.add(bouton);
    avant.add({controls.Drapeau[1], controls.Drapeau[2], controls.ShDrapeau});
    avant.add(remplaces);

    controls.BoutonProgramme[0]->hide();
    // MasquerBoutonsTissage runs only while button 4 is visible.
    if (controls.BoutonProgramme[4]->Visible())
        MasquerBoutonsTissage(*this);
    CacherBoutonsPrincipaux(*this);
    for (QWidget* w : remplaces)
        w->hide();
    // The restore runs on both paths: before rethrowing on an exception, and otherwise once the
    // modal box has closed.
    try {
        fenetres_.FeuilleAPropos().ShowModal();
    } catch (...) {
        avant.restore();
        throw;
    }
    avant.restore();
}

bool FenetreTissagePrincipale::isButtonVisible(int index) const {
    // at throws std::out_of_range for an index outside the button list instead of reading past it.
    return controls.BoutonProgramme.at(static_cast<std::size_t>(index))->Visible();
}

void FenetreTissagePrincipale::setButtonVisible(int index, bool visible) {
    controls.BoutonProgramme.at(static_cast<std::size_t>(index))->setVisible(visible);
}

void FenetreTissagePrincipale::setLanguageFlagsVisible(bool visible) {
    controls.Drapeau[1]->setVisible(visible);
    controls.Drapeau[2]->setVisible(visible);
    controls.ShDrapeau->setVisible(visible);
}

void FenetreTissagePrincipale::refreshButton(int index) {
    controls.BoutonProgramme.at(static_cast<std::size_t>(index))->Refresh();
}

void FenetreTissagePrincipale::clearPatternLabels() {
    controls.LblCheminWif->setCaption(QString());
    controls.LblNombreLigne->setCaption(QString());
}

void FenetreTissagePrincipale::setConfigurationPanelVisible(bool visible) {
    controls.FenetreConfiguration->setVisible(visible);
}

void FenetreTissagePrincipale::setDiagnosticsPanelVisible(bool visible) {
    controls.PicVarnel->setVisible(visible);
    // The panel is refreshed only when shown, so it repaints at once.
    if (visible)
        controls.PicVarnel->Refresh();
}

void FenetreTissagePrincipale::clearSolenoidBoxes() {
    // Each box that changes sends, as a click would.
    for (int i = 1; i <= 24; ++i)
        controls.CheckSelenoide[static_cast<std::size_t>(i)]->setValue(0);
}

void FenetreTissagePrincipale::setSelfTestInterval(int milliseconds) {
    diagnosticsPanel_.setSelfTestInterval(milliseconds);
}

// Reruns the whole load between Hide and Show, with button 16's size first reset to 1380 x 435.
void FenetreTissagePrincipale::refreshWindow() {
    Hide();
    controls.BoutonProgramme[16]->setWidth(1380);
    controls.BoutonProgramme[16]->setHeight(435);
    Form_Load();
    Show();
}

void FenetreTissagePrincipale::showSaveRemark(const SaveRemark& note) {
    DonneesRemarque& donnees = fenetres_.remarque;
    // Only non-empty lines overwrite, so an empty one keeps the sheet's earlier text, and lines
    // beyond the sheet's capacity are dropped. The duration is seconds times UneSeconde, so 3
    // gives 3 * UneSeconde.
    for (std::size_t i = 0; i < note.lignes.size() && i < donnees.LignesRemarque.size(); ++i)
        if (!note.lignes[i].empty())
            donnees.LignesRemarque[i] = QString::fromStdString(note.lignes[i]);
    donnees.NombreLignesRemarque = note.nombreLignes;
    donnees.DureeRemarque = note.dureeSecondes * UneSeconde;
    // Setting the heading loads the sheet, which takes the lines as it loads.
    fenetres_.FeuilleRemarque().EnteteRemarque.setCaption(QString::fromStdString(note.entete));
    fenetres_.FeuilleRemarque().ShowModal();
}

void FenetreTissagePrincipale::FermerBullesAide() { periphery_->periphery.aide.FermerBullesAide(); }

// Into the notification area, or the task bar where the desktop has none.
void FenetreTissagePrincipale::minimise() { periphery_->periphery.zoneNotification.reduire(); }

void FenetreTissagePrincipale::quit() {
    // Unload runs first; quitProgram then ends the event loop, and an empty function skips that
    // step.
    Unload();
    if (quitProgram)
        quitProgram();
}

// Runs the queued events before the caller goes on.
void FenetreTissagePrincipale::runPendingEvents() { QCoreApplication::processEvents(); }

void FenetreTissagePrincipale::showConfigurationButton() { controls.BoutonProgramme[14]->show(); }

void FenetreTissagePrincipale::pollIntervalChanged(int milliseconds) {
    // Only the timer changes here; link_.IntervalleScrutation is left as it is.
    controls.Timer3->setInterval(milliseconds);
}

} // namespace tissage
