/*
 * Chooses which bubble window each command button or help control uses, and where it stands.
 * Control rectangles are narrowed to float boxes, so every sum runs in single precision. Each
 * place is a fixed twip offset from the control's rectangle; buttons inside a panel also add that
 * panel's corner. besideWindow is applied to a finished place and shifts it by the window's offset
 * from its centred position on the reference screen.
 */
#include "window/BubblePlacement.h"

namespace tissage {

namespace {

// The screen every place was worked out on: 1024 x 768 pixels at 15 twips per pixel.
constexpr float ReferenceScreenWidth = 1024 * 15;
// 15360 x 11520 twips.
constexpr float ReferenceScreenHeight = 768 * 15;

struct Box {
    float left, top, width, height;
};

Box single(const TwipsBox &b) {
    return {static_cast<float>(b.left), static_cast<float>(b.top), static_cast<float>(b.width),
            static_cast<float>(b.height)};
}

BubblePlace place(float top, float left) { return {top, left}; }

} // namespace

// Any index other than 0, 11 and 12, including one outside 0 to 21, gets BasGauche.
Bulle buttonBubble(int index) {
    switch (index) {
    case 0:
    case 11:
    case 12:
        return Bulle::HautDroit;
    default:
        return Bulle::BasGauche;
    }
}

Bulle controlBubble(HelpControl control) {
    switch (control) {
    case HelpControl::BoutonAide:
        return Bulle::HautDroit;
    case HelpControl::BarreDeplacement:
        return Bulle::HautGauche;
    case HelpControl::LogoVarnel:
        return Bulle::BasDroit;
    case HelpControl::DrapeauFrancais:
    case HelpControl::DrapeauAnglais:
        break;
    }
    // The two flags, and any value outside the enumeration, fall through to BasGauche.
    return Bulle::BasGauche;
}

BubblePlace buttonBubblePlace(int index, const TwipsBox &button, const TwipsBox &configurationPanel,
                              const TwipsBox &diagnosticsPanel) {
    const Box b = single(button);
    const Box config = single(configurationPanel);
    const Box diag = single(diagnosticsPanel);
    switch (index) {
    case 0:
        // For a button at left 1000, top 300, width 1110 and height 435: top 300 + 435 + 800 =
        // 1535, and left 1000 - 1110 + 850 = 740.
        return place(b.top + b.height + 800, b.left - b.width + 850);
    case 11:
    case 12:
        return place(b.top + b.height + 800, b.left - b.width + 250);
    case 6:
    case 7:
    case 8:
    case 18:
        return place(b.top - b.height - 150, b.left + b.width);
    case 13:
    case 15:
        // The button's rectangle is relative to its panel, so the panel's top and left are added
        // to reach window coordinates.
        return place(b.top + config.top - b.height + 150, b.left + config.left + b.width + 1500);
    case 19:
        return place(b.top + diag.top - b.height + 150, b.left + diag.left + b.width + 1500);
    case 20:
        // The panel's Top where its Left would be, and 300: the bubble has always stood there.
        return place(b.top + diag.top - b.height + 150, b.left + diag.top + b.width + 300);
    case 21:
        return place(b.top + diag.top - b.height + 170, b.left + diag.left + b.width + 1500);
    default:
        return place(b.top - b.height + 150, b.left + b.width + 1500);
    }
}

BubblePlace controlBubblePlace(HelpControl control, const TwipsBox &box, double liftedButtonHeight) {
    const Box b = single(box);
    switch (control) {
    case HelpControl::BoutonAide:
        return place(b.top + b.height + 850, b.left - b.width + 350);
    case HelpControl::DrapeauFrancais:
    case HelpControl::DrapeauAnglais:
        return place(b.top - static_cast<float>(liftedButtonHeight) + 100, b.left + b.width + 1550);
    case HelpControl::BarreDeplacement:
        // A fixed place that ignores the box.
        return place(1400, 4900);
    case HelpControl::LogoVarnel:
        break;
    }
    // LogoVarnel: 200 twips above and to the left of the logo's corner.
    return place(b.top - 200, b.left - 200);
}

BubblePlace besideWindow(BubblePlace bubble, const TwipsBox &window) {
    const Box w = single(window);
    // For a 12000 x 9000 window: referenceLeft = 7680 - 6000 = 1680 and referenceTop = 5760 - 4500
    // = 1260. A window at left 2000, top 1500 then moves each bubble 320 right and 240 down.
    const float referenceLeft = ReferenceScreenWidth / 2 - w.width / 2;
    const float referenceTop = ReferenceScreenHeight / 2 - w.height / 2;
    return place(static_cast<float>(bubble.top) + (w.top - referenceTop),
                 static_cast<float>(bubble.left) + (w.left - referenceLeft));
}

} // namespace tissage
