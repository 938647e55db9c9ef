/*
 * Builds the remark sheet and loads it in a fixed order: paint the background on Picture2, clear,
 * hide and show the lines, fill them from DonneesRemarque, place the sheet, cut the window to
 * Picture2 and hide the wait window, then set Timer1. The lines are labels 1 to
 * NombreLignesRemarqueMax on Picture2. A click on the sheet, its heading or any line, any key, or
 * a tick of Timer1 unloads it.
 */
#include "dialogs/FeuilleRemarque.h"

#include "engine/WaitProgress.h"
#include "platform/Outline.h"
#include "skin/ColourTableBackgrounds.h"

namespace tissage {

namespace {
constexpr double LigneTops[] = {555, 795, 1005, 1215, 1500, 1710, 1920, 2115};
constexpr Colour Blanc = RGB(255, 255, 255);
// The colour of highlighted text on the usual desktop.
constexpr Colour TexteSurligne = RGB(255, 255, 255);
} // namespace

FeuilleRemarque::FeuilleRemarque(DialogServices& services, DonneesRemarque& donnees)
    : Form(services.screen, WindowKind::Secondary), Picture2(this), EnteteRemarque(&Picture2), Timer1(this),
      services_(services), donnees_(donnees) {
    setCaption(QStringLiteral("FeuilleRemarque"));
    surface().move(3375, 5160, 8115, 1545);
    surface().setBackColor(RGB(220, 226, 222));
    // Any key closes the sheet, whichever of its controls has the focus.
    setKeyPreview(true);

    Picture2.move(0, 0, 8130, 2475);
    Picture2.Click = [this] { Unload(); };

    EnteteRemarque.move(825, 0, 6390, 375);
    EnteteRemarque.setAlignment(TextAlignment::Centre);
    EnteteRemarque.setBackStyle(0);
    EnteteRemarque.setForeColor(Blanc);
    EnteteRemarque.setFont(QStringLiteral("MS Sans Serif"), 13.5, true, true);
    EnteteRemarque.setCaption(QStringLiteral("Remarque"));
    EnteteRemarque.Click = [this] { Unload(); };

    for (int index = 1; index <= NombreLignesRemarqueMax; ++index) {
        auto ligne = std::make_unique<Label>(&Picture2);
        ligne->move(index <= 4 ? 240 : 255, LigneTops[index - 1], 7710, 240);
        ligne->setBackStyle(0);
        // Only the first line takes the highlight colour; the others are white.
        ligne->setForeColor(index == 1 ? TexteSurligne : Blanc);
        ligne->setFont(QStringLiteral("MS Sans Serif"), 9.75, true, true);
        ligne->setCaption(QStringLiteral("Label%1").arg(index));
        ligne->Click = [this] { Unload(); };
        lignes_[static_cast<std::size_t>(index)] = std::move(ligne);
    }
    // The first tick closes the sheet, so it lasts a single timer period.
    Timer1.Tick = [this] { Unload(); };
}

void FeuilleRemarque::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    activateWindow();
}

void FeuilleRemarque::Form_Load() {
    const auto largeur = static_cast<std::int16_t>(Picture2.Width());
    const auto hauteur = static_cast<std::int16_t>(Picture2.Height());
    DessinerFondRemarque(services_.peintre, Picture2.surface(), 0, 0, largeur, hauteur, services_.pictures);
    // Every caption is cleared and every line hidden before only the first visibleRemarkLines
    // lines are shown again; the hidden ones still receive their text.
    EffacerLignesRemarque();
    CacherLignesRemarque();
    MontrerLignesRemarque();
    // LignesRemarque is read from 1 to NombreLignesRemarqueMax, so its slot 0 is never shown.
    AfficherTexteRemarque();
    PositionnerRemarque();
    // The window is cut only after Picture2 has been painted and the sheet placed.
    FormerFenetreRemarque();
    // A duration of 0 is replaced by UneSeconde and stored back into the shared data, so later
    // loads reuse it.
    if (donnees_.DureeRemarque == 0)
        donnees_.DureeRemarque = UneSeconde;
    Timer1.setInterval(remarkTimerPeriod(donnees_.DureeRemarque));
}

void FeuilleRemarque::EffacerLignesRemarque() {
    for (int index = 1; index <= NombreLignesRemarqueMax; ++index)
        LblRemarque(index).setCaption(QString());
}

void FeuilleRemarque::CacherLignesRemarque() {
    for (int index = 1; index <= NombreLignesRemarqueMax; ++index)
        LblRemarque(index).hide();
}

void FeuilleRemarque::MontrerLignesRemarque() {
    const int visibles = visibleRemarkLines(donnees_.NombreLignesRemarque);
    for (int index = 1; index <= visibles; ++index)
        LblRemarque(index).show();
}

void FeuilleRemarque::AfficherTexteRemarque() {
    for (int index = 1; index <= NombreLignesRemarqueMax; ++index)
        LblRemarque(index).setCaption(donnees_.LignesRemarque[static_cast<std::size_t>(index)]);
}

void FeuilleRemarque::PositionnerRemarque() {
    // The place is derived from the screen width and the sheet's width.
    const RemarkPlace place = remarkSheetPlace(services_.screen.Width(), Width());
    setLeft(place.left);
    setTop(place.top);
}

void FeuilleRemarque::FormerFenetreRemarque() {
    shapeWindowToPicture(*this, Picture2, services_.progression);
    // The wait window, to which the outline tracer reports, is hidden once the cut is done.
    services_.attente.hide();
}

void FeuilleRemarque::Form_Click() { Unload(); }

void FeuilleRemarque::Form_KeyDown(int& keyCode, int) {
    // The key is cleared so it goes no further before the sheet unloads.
    keyCode = 0;
    Unload();
}

} // namespace tissage
