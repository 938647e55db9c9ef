#pragma once
// Which help bubble a control uses and where it goes. The places are screen twips worked out from the
// control's rectangle inside the main window, for the window standing where it stands when centred on a 1024
// x 768 screen; the window's offset from that place is added, so that a bubble appears beside its control
// wherever the window is.

#include "window/HelpTexts.h"

namespace tissage {

// The four bubble windows, named by the corner their tail points from.
enum class Bulle { HautDroit, HautGauche, BasGauche, BasDroit };

// Twips, as the controls report them.
struct TwipsBox {
    double left = 0, top = 0, width = 0, height = 0;
};

struct BubblePlace {
    double top = 0;
    double left = 0;
};

// Button 0 to 21.
Bulle buttonBubble(int index);
Bulle controlBubble(HelpControl control);

// Button `index` as it stands lifted (its rectangle inside its container); the panels are read for the
// buttons that lie in them (13 and 15 in the configuration panel, 19 to 21 in the diagnostics panel). Sums in
// single precision.
BubblePlace buttonBubblePlace(int index, const TwipsBox &button, const TwipsBox &configurationPanel,
                              const TwipsBox &diagnosticsPanel);

// `liftedButtonHeight`: the height of the command button lifted last, which the flags' bubbles are placed by.
BubblePlace controlBubblePlace(HelpControl control, const TwipsBox &box, double liftedButtonHeight);

// The window's offset from its place centred on a 1024 x 768 screen at 15 twips per pixel, added to a place.
BubblePlace besideWindow(BubblePlace place, const TwipsBox &window);

} // namespace tissage
