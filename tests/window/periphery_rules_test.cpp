// Where the bubbles go, when the window counts as moved, and where a drag puts the window.
#include "engine/ModuleTissage.h"
#include "window/BubblePlacement.h"
#include "window/MoveBar.h"
#include "window/WindowMovedTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace tissage {
namespace {

TEST(BubblePlacement, EveryButtonHasItsBubbleAndPlace) {
    // A lifted button at Top 1000, Left 2000, 1460 x 515 in its container; the configuration panel at Top
    // 3000, Left 4000, the diagnostics panel at Top 5000, Left 6000.
    const TwipsBox button{2000, 1000, 1460, 515};
    const TwipsBox configuration{4000, 3000, 7000, 4000};
    const TwipsBox diagnostics{6000, 5000, 6000, 3000};
    struct Case {
        std::vector<int> indexes;
        Bulle bulle;
        double top, left;
    };
    const Case cases[] = {
        {{0}, Bulle::HautDroit, 2315, 1390},
        {{11, 12}, Bulle::HautDroit, 2315, 790},
        {{1, 2, 3, 4, 5, 9, 10, 14, 16, 17}, Bulle::BasGauche, 635, 4960},
        {{6, 7, 8, 18}, Bulle::BasGauche, 335, 3460},
        {{13, 15}, Bulle::BasGauche, 3635, 8960},
        {{19}, Bulle::BasGauche, 5635, 10960},
        {{20}, Bulle::BasGauche, 5635, 8760}, // the panel's Top in the Left, and 300
        {{21}, Bulle::BasGauche, 5655, 10960},
    };
    int covered = 0;
    for (const auto &c : cases)
        for (int i : c.indexes) {
            ++covered;
            EXPECT_EQ(buttonBubble(i), c.bulle) << "button " << i;
            const BubblePlace place = buttonBubblePlace(i, button, configuration, diagnostics);
            EXPECT_EQ(place.top, c.top) << "button " << i;
            EXPECT_EQ(place.left, c.left) << "button " << i;
        }
    EXPECT_EQ(covered, 22);
}

TEST(BubblePlacement, WorkedExamples) {
    // Button 1 at Left 1740, Top 8625, lifted to 1460 x 515.
    const BubblePlace one = buttonBubblePlace(1, {1740, 8625, 1460, 515}, {}, {});
    EXPECT_EQ(one.top, 8260);
    EXPECT_EQ(one.left, 4700);

    const BubblePlace info = controlBubblePlace(HelpControl::BoutonAide, {8865, 45, 675, 480}, 435);
    EXPECT_EQ(info.top, 1375);
    EXPECT_EQ(info.left, 8540);
    // The flags' Top goes by the height of the button lifted last, not their own.
    const BubblePlace french = controlBubblePlace(HelpControl::DrapeauFrancais, {315, 8685, 480, 300}, 435);
    const BubblePlace english = controlBubblePlace(HelpControl::DrapeauAnglais, {975, 8685, 480, 300}, 435);
    EXPECT_EQ(french.top, 8350);
    EXPECT_EQ(english.top, 8350);
    EXPECT_EQ(french.left, 2345);
    EXPECT_EQ(english.left, 3005);
    EXPECT_EQ(controlBubblePlace(HelpControl::DrapeauFrancais, {315, 8685, 480, 300}, 515).top, 8270);
    const BubblePlace bar = controlBubblePlace(HelpControl::BarreDeplacement, {705, 90, 2730, 390}, 435);
    EXPECT_EQ(bar.top, 1400);
    EXPECT_EQ(bar.left, 4900);
    const BubblePlace logo = controlBubblePlace(HelpControl::LogoVarnel, {600, 8500, 765, 480}, 435);
    EXPECT_EQ(logo.top, 8300);
    EXPECT_EQ(logo.left, 400);

    EXPECT_EQ(controlBubble(HelpControl::BoutonAide), Bulle::HautDroit);
    EXPECT_EQ(controlBubble(HelpControl::DrapeauFrancais), Bulle::BasGauche);
    EXPECT_EQ(controlBubble(HelpControl::DrapeauAnglais), Bulle::BasGauche);
    EXPECT_EQ(controlBubble(HelpControl::BarreDeplacement), Bulle::HautGauche);
    EXPECT_EQ(controlBubble(HelpControl::LogoVarnel), Bulle::BasDroit);
}

TEST(BubblePlacement, FollowsTheWindowAwayFromItsPlaceOnTheSmallScreen) {
    const BubblePlace worked{8260, 4700};
    struct Case {
        const char *what;
        TwipsBox window;
        double top, left;
    };
    const Case cases[] = {
        // 12120 x 9570 centred on 1024 x 768: the place the worked places assume.
        {"centred on 1024 x 768", {1620, 975, 12120, 9570}, 8260, 4700},
        {"moved right and up", {1920, 825, 12120, 9570}, 8110, 5000},
        {"centred on 1920 x 1080", {8340, 3315, 12120, 9570}, 10600, 11420},
        {"at the top-left corner", {0, 0, 12120, 9570}, 7285, 3080},
    };
    for (const auto &c : cases) {
        const BubblePlace place = besideWindow(worked, c.window);
        EXPECT_EQ(place.top, c.top) << c.what;
        EXPECT_EQ(place.left, c.left) << c.what;
    }
}

TEST(WindowMovedTest, Matrix) {
    // Loaded at Top 975, Left 1620.
    struct Case {
        double top, left;
        std::int16_t bulles;
        bool moved;
    };
    const Case cases[] = {
        {975, 1620, Vrai, false},
        {975, 1620, Faux, false},
        {990, 1620, Vrai, true},
        {990, 1620, Faux, false}, // up or down: only with bubbles on
        {975, 1605, Vrai, true},
        {975, 1605, Faux, true}, // sideways: always
        {990, 1635, Faux, true},
        {990, 1635, Vrai, true},
        {975, 1620, 5, false},
        {990, 1620, 5, false}, // only -1 is on
        // Half twips of a centring are rounded as the load place was.
        {975.4, 1620.4, Vrai, false},
        {975, 1620.6, Faux, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(windowHasMoved(c.top, c.left, 975, 1620, c.bulles), c.moved)
            << c.top << ", " << c.left << " bubbles " << c.bulles;
}

TEST(MoveBarDrag, KeepsTheGrabPointUnderThePointer) {
    // Grabbed at (300, 150) inside the bar with the window at (1620, 975).
    const WindowPlace moved = dragPlace(450, 210, 300, 150, 1620, 975);
    EXPECT_EQ(moved.left, 1770);
    EXPECT_EQ(moved.top, 1035);
    // The bar moved with the window: the same pointer now reads where it was grabbed.
    const WindowPlace still = dragPlace(300, 150, 300, 150, moved.left, moved.top);
    EXPECT_EQ(still.left, 1770);
    EXPECT_EQ(still.top, 1035);
    const WindowPlace back = dragPlace(0, 0, 300, 150, 300, 150);
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.top, 0);
}

} // namespace
} // namespace tissage
