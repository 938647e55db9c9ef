/*
 * Builds the diagnostics panel and serves the loom link's diagnostics as their host.
 * PreparerPanneauDiagnostic draws the buttons, the double frame and the title and test label in
 * the current language, then centres the panel over the backdrop and shifts it 300 twips left.
 * AdapterPanneauDiagnostic later fits the solenoid area to the harness count. The host calls read
 * box states, light button lamps through the shared button skin and set the self-test timer.
 */
#include "window/DiagnosticsPanel.h"

#include "platform/Placing.h"
#include "skin/BevelPanels.h"
#include "skin/Captions.h"
#include "window/CommandButtonTable.h"
#include "window/DiagnosticsPanelLayout.h"

namespace tissage {

DiagnosticsPanel::DiagnosticsPanel(ModuleTissage& tissage, FondFenetre& fond, MainWindowControls& controls,
                                   const PictureRegistry& pictures, CommandButtonSkin& boutons)
    : tissage_(tissage), fond_(fond), controls_(controls), pictures_(pictures), boutons_(boutons) {}

// The handler keeps a reference to diagnostics, so that object must outlive the boxes. Each box
// passes its own index from 1 to 24, and slot 0 is never wired.
void DiagnosticsPanel::connectSolenoidBoxes(LoomDiagnostics& diagnostics) {
    for (int i = 1; i <= NombreCasesSelenoides; ++i)
        controls_.CheckSelenoide[static_cast<std::size_t>(i)]->Click = [&diagnostics, i] {
            diagnostics.CheckSelenoide_Click(static_cast<std::int16_t>(i));
        };
}

void DiagnosticsPanel::PreparerPanneauDiagnostic() {
    for (int index : BoutonsDiagnostic)
        boutons_.construireBouton(index);
    Surface& panel = controls_.PicVarnel->surface();
    DessinerCadreDouble(fond_, panel, 200, QString(), GrisPanneau);
    const QString title = QString::fromStdString(diagnosticsTitle(tissage_.LangueFrancaise));
    controls_.LblNomTest->setCaption(QString::fromStdString(selfTestLabel(tissage_.LangueFrancaise)));
    EcrireTitreOmbre(panel, title, RGB(255, 0, 0), RGB(255, 255, 255));
    CentrerSurFenetre(*controls_.PicVarnel, *controls_.Picture2);
    controls_.PicVarnel->setLeft(controls_.PicVarnel->Left() - 300);
}

// For a count other than 16 or 24 nothing is touched. Otherwise boxes 17 to 24 follow
// solenoidBoxShown, and a strip name the registry lacks (a null image) leaves Indicateur24's
// picture as it was.
void DiagnosticsPanel::AdapterPanneauDiagnostic() {
    const auto shape = solenoidPanelShape(tissage_.NombreLames);
    if (!shape)
        return;
    for (int i = 17; i <= NombreCasesSelenoides; ++i)
        controls_.CheckSelenoide[static_cast<std::size_t>(i)]->setVisible(
            solenoidBoxShown(i, tissage_.NombreLames));
    controls_.PicPourControle2->setWidth(shape->width);
    if (const QImage strip = pictures_.named(QString::fromLatin1(shape->strip)); !strip.isNull())
        controls_.Indicateur24->setPicture(strip);
    DessinerCadrePuits(fond_, controls_.PicPourControle2->surface(), 200, QString(), GrisPanneau);
    CentrerDansConteneur(*controls_.PicPourControle2, *controls_.PicVarnel);
}

// Indexes outside 1 to 24, such as 0 or 25, read as unticked rather than indexing the array. A box
// counts as ticked only when its Value is exactly 1.
bool DiagnosticsPanel::isSolenoidBoxTicked(int box) const {
    if (box < 1 || box > NombreCasesSelenoides)
        return false;
    return controls_.CheckSelenoide[static_cast<std::size_t>(box)]->Value() == 1;
}

void DiagnosticsPanel::DessinerVoyantBouton(int index, bool allume) {
    boutons_.DessinerVoyantBouton(index, allume);
}

void DiagnosticsPanel::setSelfTestInterval(int milliseconds) { controls_.Timer2->setInterval(milliseconds); }

} // namespace tissage
