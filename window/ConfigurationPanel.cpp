/*
 * Fills the configuration panel's lists and labels from the settings in the current language,
 * reads the chosen texts back into the settings, and then lays the display area out for the
 * harness count. AfficherConfiguration writes the labels, refills every list through the
 * configuration table, paints the framed title and rebuilds both tabbies. AppliquerConfiguration
 * reads the lists back in a fixed order, swaps the grid and strip pictures, and places the
 * controls through layOutDisplayArea. It reads the mode list last, then has the engine rebuild the
 * pick order for that mode.
 */
#include "window/ConfigurationPanel.h"

#include "skin/BevelPanels.h"
#include "skin/Captions.h"
#include "window/ConfigurationTable.h"
#include "window/DisplayAreaLayout.h"

#include <QLineEdit>

namespace tissage {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

TwipsBox boxOf(const Placement& p) {
    return {static_cast<float>(p.Left()), static_cast<float>(p.Top()), static_cast<float>(p.Width()),
            static_cast<float>(p.Height())};
}

} // namespace

ConfigurationPanel::ConfigurationPanel(ModuleTissage& tissage, ProcedureConnexe& connexe, FondFenetre& fond,
                                       MainWindowControls& controls, const PictureRegistry& pictures,
                                       LiftPlanDisplay& display, CommandButtonSkin& boutons,
                                       WeavingEngine& engine)
    : tissage_(tissage), connexe_(connexe), fond_(fond), controls_(controls), pictures_(pictures),
      display_(display), boutons_(boutons), engine_(engine) {
    // Lists are numbered from 1, so each control array holds at least NombreListesConfiguration +
    // 1 entries. Each handler captures its own list number by value.
    for (int i = 1; i <= NombreListesConfiguration; ++i)
        controls_.ComConfiguration[static_cast<std::size_t>(i)]->Click = [this, i] {
            ComConfiguration_Click(i);
        };
}

void ConfigurationPanel::AfficherConfiguration() {
    const std::int16_t langue = tissage_.LangueFrancaise;
    for (int i = 1; i <= NombreListesConfiguration; ++i)
        controls_.LblConfiguration[static_cast<std::size_t>(i)]->setCaption(
            text(configurationLabel(i, langue)));
    for (int i = 1; i <= NombreListesConfiguration; ++i)
        fillList(i);
    const QString title = text(configurationTitle(langue));
    Surface& panel = controls_.FenetreConfiguration->surface();
    DessinerCadreDouble(fond_, panel, 200, title, GrisPanneau);
    EcrireTitreOmbre(panel, title, RGB(255, 0, 0), RGB(255, 255, 255));
    // Ends by rebuilding tabbies A and B from the settings as they now stand.
    engine_.ConstruireToilesAB();
}

void ConfigurationPanel::fillList(int list) {
    ComboBox& combo = *controls_.ComConfiguration[static_cast<std::size_t>(list)];
    combo.Clear();
    for (const std::string& item : configurationItems(list, tissage_.LangueFrancaise, tissage_))
        combo.AddItem(text(item));
    // A list whose settings have no text shows none: never the typed text of before,
    // nor a first item chosen by itself.
    const auto shown = configurationShownText(list, tissage_.LangueFrancaise, tissage_, connexe_);
    combo.setText(shown ? text(*shown) : QString());
    // The start of the text in view, as a list shows a choice, not the typing cursor's end.
    if (QLineEdit* edit = combo.lineEdit())
        edit->setCursorPosition(0);
}

void ConfigurationPanel::AppliquerConfiguration() {
    auto listText = [this](int list) {
        return controls_.ComConfiguration[static_cast<std::size_t>(list)]->Text().toStdString();
    };
    // The pick, lookahead, scrolling, direction and tabby lists are read before the direction
    // icons are drawn, so the icons show the new SensHaut and SensInverse.
    for (int list : {7, 3, 4, 6, 8})
        readBackConfigurationList(list, listText(list), tissage_, connexe_);
    boutons_.DessinerIconesSens();
    readBackConfigurationList(1, listText(1), tissage_, connexe_);
    readBackConfigurationList(2, listText(2), tissage_, connexe_);
    // The displayed harness count follows NombreLames even when list 2 held no number and left the
    // count unchanged.
    tissage_.NombreLamesAffichees = tissage_.NombreLames;
    // The grid is reset only after the harness count has been read back.
    display_.ReinitialiserGrille();

    // A harness count with no picture names, such as one other than those the table knows, changes
    // no picture and does not adapt the diagnostics panel.
    if (const auto names = harnessPictures(tissage_.NombreLames)) {
        // A picture the holder lacks leaves the old one: a null picture would size the area to nothing.
        if (const QImage grid = pictures_.named(text(names->grid)); !grid.isNull())
            controls_.PicPourTissage->surface().setPicture(grid);
        if (const QImage strip = pictures_.named(text(names->strip)); !strip.isNull())
            controls_.FondInscritDuite->surface().setPicture(strip);
        // The hook may be left empty, so it is tested before the call.
        if (adaptsDiagnosticsPanel(tissage_.NombreLames) && AdapterPanneauDiagnostic)
            AdapterPanneauDiagnostic();
    }
    layOutDisplayArea();

    // The pick-count caption is rewritten only while its label is shown.
    if (controls_.LblNombreLigne->Visible())
        controls_.LblNombreLigne->setCaption(
            text(pickCountCaption(tissage_.LangueFrancaise, tissage_.NombreDuitesParPatron)));
    // The mode list is read last, just before rebuildForMode, so the rebuilt order uses the newly
    // chosen mode.
    readBackConfigurationList(5, listText(5), tissage_, connexe_);
    engine_.rebuildForMode();
}

void ConfigurationPanel::layOutDisplayArea() {
    DisplayAreaInputs in;
    in.backdrop = boxOf(*controls_.Picture2);
    in.display = boxOf(*controls_.PicPourTissage);
    in.stripWidth = static_cast<float>(controls_.FondInscritDuite->Width());
    in.pathLabelHeight = static_cast<float>(controls_.LblCheminWif->Height());
    in.dateLabel = boxOf(*controls_.LblDate);
    const DisplayAreaPlaces at = layoutDisplayArea(in);

    controls_.PicPourControle->setWidth(at.controlPanelWidth);
    DessinerCadrePuits(fond_, controls_.PicPourControle->surface(), 200, QString(), GrisPanneau);
    controls_.PicPourTissage->setLeft(at.displayLeft);
    controls_.PicPourTissage->setTop(at.displayTop);
    controls_.PicPourTissage->Refresh();
    controls_.PicLblIndiqueLigneRendu->setHeight(at.rowLabelsHeight);
    controls_.PicLblIndiqueLigneRendu->setTop(at.rowLabelsTop);
    controls_.PicLblIndiqueLigneRendu->setLeft(at.rowLabelsLeft);
    controls_.PicPourControle->setLeft(at.controlPanelLeft);
    controls_.LblCheminWif->setTop(at.pathLabelTop);
    controls_.LblCheminWif->setLeft(at.pathLabelLeft);
    controls_.LblNombreLigne->setTop(at.pickCountTop);
    controls_.LblNombreLigne->setLeft(at.pickCountLeft);
    controls_.LblNombreLigne->setBackStyle(0);
    controls_.LblDate->setTop(at.dateLabelTop);
    // The date label takes the ISO form, for example 2024-03-05, from today, which tests can
    // replace.
    controls_.LblDate->setCaption(today().toString(QStringLiteral("yyyy-MM-dd")));
}

void ConfigurationPanel::ComConfiguration_Click(int index) {
    if (index == 8)
        engine_.ConstruireToilesAB();
}

} // namespace tissage
