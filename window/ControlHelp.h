#pragma once
// The hover help of the controls besides the command buttons: the information button, the two flags, the move
// bar and the logo write their status text and, with bubbles on, show a bubble beside them. The information
// button and the logo first run the window-moved test; the flags explain themselves wherever the window
// stands; the move bar runs the test in its own handler. Also the logo's link and the re-centre picture's
// tooltip.

#include "platform/LinkOpener.h"
#include "window/HoverHelp.h"

namespace tissage {

class ControlHelp {
public:
    ControlHelp(HoverHelp &hover, LinkOpener &liens);

    void BoutonAide_MouseMove();
    // Index 1 French, 2 English; any other index does nothing.
    void Drapeau_MouseMove(int index);
    void LogoVarnel_MouseMove();
    // The move bar's help, once its handler has found the window unmoved.
    void aideBarreDeplacement();

    // Opens the program maker's web page; whether the desktop managed is not looked at.
    void LogoVarnel_Click();
    void PicTVCentre_MouseMove();

private:
    void aide(HelpControl control, const Placement &box);

    HoverHelp &hover_;
    LinkOpener &liens_;
};

} // namespace tissage
