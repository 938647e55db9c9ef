/*
 * Draws the lift plan as a grid of cell pictures on one picture box and runs the starting-pick
 * entry field. Two per-cell arrays hold its state: pictures_ chooses each cell's black, red or
 * blank picture and is filled by InitialiserGrilleDuites, and shown_ says which cells a redraw
 * fills. Each redraw hides all cells, rebuilds shown_ and the row labels from the model, then
 * repaints the whole grid through composeCells. Typed characters in the field pass through an
 * event filter to TxtDuite_KeyPress; Enter reaches TxtDuite_KeyDown, which takes the pick and
 * redraws.
 */
#include "window/LiftPlanDisplay.h"

#include "engine/Texte.h"
#include "platform/ControlSupport.h"
#include "skin/BevelPanels.h"
#include "window/PickEntry.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace tissage {

namespace {

// Typed characters of the entry go through the filter before the field takes them:
// a dropped character never shows, a "," shows as ".". Enter and the editing keys are
// left to the key-down handler and the field.
class TypedCharacterFilter : public QObject {
public:
    TypedCharacterFilter(QObject* parent, LiftPlanDisplay& display) : QObject(parent), display_(display) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses are filtered; every other event passes through.
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Enter, keys with no text or more than one character, and non-printable keys other than
        // backspace (code 8) go to the field unfiltered.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || text.size() != 1 ||
            (!text[0].isPrint() && text[0] != QChar(8)))
            return false;
        int code = text[0].unicode();
        const int typed = code;
        auto* field = static_cast<QWidget*>(watched);
        // TxtDuite_KeyPress receives code by reference and may rewrite it: 0 drops the key,
        // another character replaces it.
        runHandler(field, [&] { display_.TxtDuite_KeyPress(code); });
        // An unchanged code lets the field take the key as typed.
        if (code == typed)
            return false;
        // A replaced character, e.g. "," turned into ".", is inserted here, while code 0 inserts
        // nothing; either way, returning true keeps the original key from the field.
        if (code != 0)
            static_cast<TextBox*>(field)->insert(QString(QChar(code)));
        return true;
    }

private:
    LiftPlanDisplay& display_;
};

} // namespace

LiftPlanDisplay::LiftPlanDisplay(ModuleTissage& tissage, FondFenetre& fond, MainWindowState& etat,
                                 MainWindowControls& controls, CommandButtonSkin& boutons)
    : tissage_(tissage), fond_(fond), etat_(etat), controls_(controls), boutons_(boutons) {
    // Every cell starts blank until InitialiserGrilleDuites assigns its picture.
    for (auto& row : pictures_)
        row.fill(CellPicture::Blank);
    field_ = controls_.TxtDuite;
    // The filter is a child of the field, so Qt's object tree also deletes it along with the
    // field.
    keyFilter_ = new TypedCharacterFilter(field_, *this);
    field_->installEventFilter(keyFilter_);
    field_->KeyDown = [this](int& keyCode, int shift) { TxtDuite_KeyDown(keyCode, shift); };
}

LiftPlanDisplay::~LiftPlanDisplay() {
    // The field may outlive the display: it must not call back into it.
    delete keyFilter_.data();
    if (field_)
        field_->KeyDown = nullptr;
}

void LiftPlanDisplay::AfficherDuite(std::int16_t duite) {
    // Any value other than Faux counts as upward, and then the centre is the current pick, not the
    // duite argument.
    if (tissage_.SensHaut != Faux) {
        AfficherDuiteOrdreInverse();
        return;
    }
    redraw(duite, DisplayLayout::Down);
}

void LiftPlanDisplay::AfficherDuiteOrdreInverse() { redraw(tissage_.DuiteCourante, DisplayLayout::Up); }

void LiftPlanDisplay::redraw(int centre, DisplayLayout layout) {
    EffacerGrille();
    // With no picks the grid stays cleared and nothing is sent to the loom.
    if (tissage_.NombreDuites < 1)
        return;
    // While weaving, each redraw sends the pick through the hook first, if a hook is set.
    if (etat_.TissageEnMarche != Faux && EnvoyerDuiteAuMetier)
        EnvoyerDuiteAuMetier();
    // Columns beyond CellulesParRang are never drawn, however many harnesses the pattern has.
    const int harnesses = std::min<int>(tissage_.NombreLames, CellulesParRang);
    for (int row = 1; row <= RangsAffiches; ++row) {
        const auto pick = shownRowPick(row, centre, tissage_.NombreDuites, layout);
        // A pick outside the list is a blank row: the model is never read at a stray index.
        if (!pick || *pick > MaxDuites)
            continue;
        const auto& lift = tissage_.PlanDeLevee[static_cast<std::size_t>(*pick)];
        // Harness indices start at 1, so lift[0] is not read here.
        for (int h = 1; h <= harnesses; ++h)
            shown_[row][h] = cellShown(lift[static_cast<std::size_t>(h)], h, tissage_.NombreLames,
                                       tissage_.NombreLamesAffichees);
        AfficherEtiquetteDuite(row, *pick);
    }
    composeCells();
}

void LiftPlanDisplay::AfficherEtiquetteDuite(int row, int pick) {
    if (row < 1 || row > RangsAffiches || pick < 0 || pick > MaxDuites)
        return;
    const std::string text =
        rowLabel(tissage_.LignesDuites[static_cast<std::size_t>(pick)], tissage_.LangueFrancaise);
    // An empty label leaves the row's caption as it was; in a redraw, EffacerGrille has already
    // cleared it.
    if (!text.empty())
        controls_.LblIndiqueLigneRendu[static_cast<std::size_t>(row)]->setCaption(
            QString::fromStdString(text));
}

void LiftPlanDisplay::InitialiserGrilleDuites() {
    // Each cell's picture depends only on its row and column, so this assignment is made once and
    // is not redone per redraw.
    for (int h = 1; h <= 24; ++h)
        for (int row = 1; row <= RangsAffiches; ++row)
            pictures_[row][h] = cellPicture(row, h);
}

void LiftPlanDisplay::hideEverything() {
    for (auto& row : shown_)
        row.fill(false);
}

void LiftPlanDisplay::EffacerGrille() {
    hideEverything();
    // Painting with every cell hidden leaves the bare grid picture.
    composeCells();
    for (int row = 1; row <= RangsAffiches; ++row)
        controls_.LblIndiqueLigneRendu[static_cast<std::size_t>(row)]->setCaption(QString());
}

void LiftPlanDisplay::ReinitialiserGrille() {
    // Each step on its own: one that fails does not keep the next from running.
    try {
        hideEverything();
        composeCells();
    } catch (...) {
    }
    for (int row = 1; row <= RangsAffiches; ++row) {
        try {
            controls_.LblIndiqueLigneRendu[static_cast<std::size_t>(row)]->setCaption(QString());
        } catch (...) {
        }
    }
    try {
        controls_.LblNombreLigne->setCaption(QString());
    } catch (...) {
    }
}

const QImage& LiftPlanDisplay::pictureOf(CellPicture picture) const {
    switch (picture) {
    case CellPicture::Black:
        return controls_.PicNoir->Picture();
    case CellPicture::Red:
        return controls_.PicRouge->Picture();
    case CellPicture::Blank:
        break;
    }
    return controls_.PicPourImage0->Picture();
}

void LiftPlanDisplay::composeCells() {
    Surface& grid = controls_.PicPourTissage->surface();
    grid.Cls(); // the grid picture alone again
    for (int row = 1; row <= RangsAffiches; ++row)
        for (int h = 1; h <= CellulesParRang; ++h)
            if (shown_[row][h]) {
                const CellPlace place = cellPlace(row, h);
                grid.PaintPicture(pictureOf(pictures_[row][h]), place.left, place.top);
            }
}

bool LiftPlanDisplay::isCellShown(int row, int harness) const {
    if (row < 1 || row > RangsAffiches || harness < 1 || harness > CellulesParRang)
        return false;
    return shown_[row][harness];
}

CellPicture LiftPlanDisplay::cellPictureOf(int row, int harness) const {
    if (row < 1 || row > RangsAffiches || harness < 1 || harness > CellulesParRang)
        return CellPicture::Blank;
    return pictures_[row][harness];
}

void LiftPlanDisplay::ouvrirEntreeDuite() {
    // The panel's sunken frame and caption are drawn before the panel shows.
    DessinerCadreEnfonce(fond_, controls_.FondEntreDuite->surface(), 200, QStringLiteral("Duite #: "),
                         GrisPanneau);
    controls_.TxtDuite->setText(QString::fromStdString(withLeadingBlank(tissage_.DuiteCourante)));
    controls_.FondEntreDuite->show();
    PictureBox* bouton8 = controls_.BoutonProgramme[8];
    // Placed 120 twips below button 8, at its left edge; e.g. a button with Top 600 and Height 900
    // puts the panel at 1620.
    controls_.FondEntreDuite->setTop(bouton8->Top() + bouton8->Height() + 120);
    controls_.FondEntreDuite->setLeft(bouton8->Left());
    // EtatVoyant follows button 8's lamp, which the entry lights; a pick taken by KeyDown turns
    // both off again.
    etat_.EtatVoyant = Vrai;
    boutons_.DessinerVoyantBouton(8, true);
    controls_.TxtDuite->setFocus();
}

void LiftPlanDisplay::TxtDuite_KeyPress(int& keyAscii) { FiltrerToucheNumerique(keyAscii); }

void LiftPlanDisplay::TxtDuite_KeyDown(int keyCode, int) {
    // Only Enter (13) acts here; the field keeps its other keys.
    if (keyCode != 13)
        return;
    const auto pick = acceptedStartingPick(controls_.TxtDuite->Text().toStdString(), tissage_.NombreDuites);
    if (!pick)
        return; // the panel stays open with its text
    tissage_.DuiteCourante = *pick;
    AfficherDuite(tissage_.DuiteCourante);
    // A taken pick shows button 2 and closes the entry panel.
    controls_.BoutonProgramme[2]->show();
    controls_.FondEntreDuite->hide();
    etat_.EtatVoyant = Faux;
    boutons_.DessinerVoyantBouton(8, false);
}

} // namespace tissage
