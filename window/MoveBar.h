#pragma once
// The move bar drags the borderless main window: a left press on it keeps the grab point and the window's
// place, each move while the left button is held puts the window where the grab point stays under the
// pointer. The bar lights up under the pointer. Once the window counts as moved from its load place, the
// re-centre picture takes the place of the help-bubble button (the bubbles are placed for the load place)
// until a click on it centres the window on the screen again.

#include "platform/PictureRegistry.h"
#include "platform/Placement.h"
#include "platform/ScreenMetrics.h"
#include "window/ControlHelp.h"
#include "window/HoverHelp.h"

#include <cstdint>

namespace tissage {

// Where the window goes when the pointer is at (x, y) inside the bar: the pointer moved by (x - grabX, y -
// grabY) from the grab point, and the bar with the window.
struct WindowPlace {
    float left = 0;
    float top = 0;
};
WindowPlace dragPlace(float x, float y, float grabX, float grabY, float windowLeft, float windowTop);

class MoveBar {
public:
    MoveBar(HoverHelp &hover, ControlHelp &help, Placement &fenetre, const ScreenMetrics &screen,
            const PictureRegistry &pictures);

    void BarreDeplacement_MouseDown(int button, int shift, double x, double y);
    void BarreDeplacement_MouseMove(int button, int shift, double x, double y);
    void BarreDeplacement_MouseUp(int button, int shift, double x, double y);
    void PicTVCentre_Click();

    // The drag state.
    std::int16_t TblMove = 0;
    float TgX = 0, TgY = 0; // the grab point inside the bar, twips
    float TgT = 0,
          TgL = 0; // the window's Top and Left at the press, then after each move

    // After the window has been placed again; the main window repaints itself.
    std::function<void()> repaintWindow;

private:
    HoverHelp &hover_;
    ControlHelp &help_;
    Placement &fenetre_;
    const ScreenMetrics &screen_;
    const PictureRegistry &pictures_;
};

} // namespace tissage
