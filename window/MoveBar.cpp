/*
 * Drags the window with the bar and lights the bar under the pointer. Once the window has left its
 * load place, it swaps the help-bubble button for the re-centre picture, and a click on that
 * picture swaps them back.
 */
#include "window/MoveBar.h"

#include "platform/ControlSupport.h"
#include "platform/InputCodes.h"
#include "platform/Placing.h"

namespace tissage {

// Worked example: the grab is at (100, 50) with the window at (2000, 1000), and the pointer is now
// at (160, 80) in the bar. The window goes to (2060, 1030).
WindowPlace dragPlace(float x, float y, float grabX, float grabY, float windowLeft, float windowTop) {
    return {x - grabX + windowLeft, y - grabY + windowTop};
}

MoveBar::MoveBar(HoverHelp &hover, ControlHelp &help, Placement &fenetre, const ScreenMetrics &screen,
                 const PictureRegistry &pictures)
    : hover_(hover), help_(help), fenetre_(fenetre), screen_(screen), pictures_(pictures) {}

void MoveBar::BarreDeplacement_MouseDown(int button, int, double x, double y) {
    if (button != MouseButton::Left)
        return;
    hover_.controls().BarreDeplacement->setMousePointer(PointerSizeAll);
    TgL = static_cast<float>(fenetre_.Left());
    TgT = static_cast<float>(fenetre_.Top());
    TgX = static_cast<float>(x);
    TgY = static_cast<float>(y);
    TblMove = Vrai;
}

void MoveBar::BarreDeplacement_MouseMove(int button, int, double x, double y) {
    ImageControl &barre = *hover_.controls().BarreDeplacement;
    barre.setMousePointer(PointerSizeAll);
    barre.setPicture(pictures_.resource(MoveBarLit));

    // A drag follows the pointer only while the left button is held: a release that never reached the bar
    // (let go over another program) ends the drag as well.
    if (TblMove == Vrai && (button & MouseButton::Left) == 0)
        TblMove = Faux;
    if (TblMove == Vrai) {
        const WindowPlace place = dragPlace(static_cast<float>(x), static_cast<float>(y), TgX, TgY, TgL, TgT);
        fenetre_.setLeft(place.left);
        fenetre_.setTop(place.top);
        // The bar moves with the window, so the next move's x and y are again measured from the
        // grab point. Rereading Left and Top keeps the base at the place actually applied.
        TgL = static_cast<float>(fenetre_.Left());
        TgT = static_cast<float>(fenetre_.Top());
    }

    // While the window counts as moved, the bar's own help is skipped and button 11 stays swapped
    // for the re-centre picture.
    if (hover_.fenetreDeplacee()) {
        hover_.controls().BoutonProgramme[11]->hide();
        hover_.controls().PicTVCentre->show();
        return;
    }
    help_.aideBarreDeplacement();
}

void MoveBar::BarreDeplacement_MouseUp(int button, int, double, double) {
    if (button != MouseButton::Left)
        return;
    hover_.controls().BarreDeplacement->setMousePointer(PointerCustom);
    TblMove = Faux;
}

void MoveBar::PicTVCentre_Click() {
    CentrerFenetreEcran(fenetre_, screen_);
    // The repaint runs only if the main window has set the callback.
    if (repaintWindow)
        repaintWindow();
    hover_.controls().BoutonProgramme[11]->show();
    hover_.controls().PicTVCentre->hide();
}

} // namespace tissage
