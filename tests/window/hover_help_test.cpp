// The command buttons' hover: lift and drop driven by synthetic moves, the status line, the bubbles and the
// window-moved test.
#include "PeripheryFixture.h"

#include <set>

namespace tissage::testing_window {
namespace {

using Hover = Periphery;

TEST_F(Hover, LiftShowsHelpAndTheBackdropDropsIt) {
    hover.BoutonProgramme_MouseMove(1);
    EXPECT_TRUE(lifted());
    EXPECT_EQ(fond.IndexBoutonSouleve, 1);
    EXPECT_EQ(button(1).Width(), 1380 + 80);
    EXPECT_EQ(button(1).Height(), 515);
    EXPECT_EQ(button(1).Left(), 2190); // grows to the right and downward
    EXPECT_EQ(status(), "Open a pattern");
    // The lines of the bottom-right bubble are emptied first, loading it hidden.
    ASSERT_TRUE(bubbles.isLoaded(Bulle::BasDroit));
    EXPECT_FALSE(bubbles.visible(Bulle::BasDroit));
    for (int line = 1; line <= 6; ++line)
        EXPECT_EQ(bubbles.at(Bulle::BasDroit).lines[line], "") << line;
    // Filled, shown, then placed by Top and Left.
    ASSERT_EQ(bubbles.shown(), std::vector<Bulle>{Bulle::BasGauche});
    const FakeBubble &bubble = bubbles.at(Bulle::BasGauche);
    const std::array<QString, 7> lines{"", "", "", "Open a pattern", "", "", ""};
    EXPECT_EQ(bubble.lines, lines);
    EXPECT_EQ(bubbles.log, (std::vector<std::string>{"show BasGauche", "top BasGauche", "left BasGauche"}));
    EXPECT_EQ(bubble.top, 8610 - 515 + 150);
    EXPECT_EQ(bubble.left, 2190 + 1460 + 1500);

    // Onto another button without crossing the backdrop: nothing changes.
    hover.BoutonProgramme_MouseMove(2);
    EXPECT_EQ(fond.IndexBoutonSouleve, 1);
    EXPECT_EQ(button(2).Height(), 435);
    EXPECT_EQ(status(), "Open a pattern");

    controls->BarreDeplacement->setPicture(solid(183, 28, BarLit));
    hover.Picture2_MouseMove();
    EXPECT_FALSE(lifted());
    EXPECT_EQ(fond.IndexBoutonSouleve, 1); // the drop keeps the index
    EXPECT_EQ(button(1).Width(), 1380);
    EXPECT_EQ(button(1).Height(), 435);
    EXPECT_EQ(button(1).surface().ScaleMode(), ScaleTwips);
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(bubbles.shown().empty());
    EXPECT_FALSE(bubbles.isLoaded(Bulle::BasGauche));
    EXPECT_EQ(barColour(), BarAtRest);

    hover.BoutonProgramme_MouseMove(2);
    EXPECT_EQ(fond.IndexBoutonSouleve, 2);
    EXPECT_EQ(button(2).Height(), 515);
}

TEST_F(Hover, EitherPanelDropsAndEveryMoveOverThemClosesTheHelp) {
    using Drop = void (HoverHelp::*)();
    for (Drop drop : {&HoverHelp::FenetreConfiguration_MouseMove, &HoverHelp::PicVarnel_MouseMove,
                      &HoverHelp::Picture2_MouseMove}) {
        hover.BoutonProgramme_MouseMove(13);
        ASSERT_TRUE(lifted());
        (hover.*drop)();
        EXPECT_FALSE(lifted());
        EXPECT_EQ(button(13).Height(), 435);
        EXPECT_EQ(status(), "");
        EXPECT_TRUE(bubbles.shown().empty());

        // Nothing lifted: the status line and any bubble still go, no button changes.
        controls->Remarque->setCaption(QStringLiteral("left over"));
        bubbles.show(Bulle::HautGauche);
        (hover.*drop)();
        EXPECT_EQ(status(), "");
        EXPECT_TRUE(bubbles.shown().empty());
        EXPECT_EQ(button(13).Height(), 435);
        EXPECT_EQ(button(13).Width(), 1125);
    }
}

TEST_F(Hover, DarkAndLightButtonsGetTheirOwnShadow) {
    // Pixel (0, H-6) of a lifted button: the dark shadow's corner grey 135, the light one's 192.
    const std::set<int> dark{1, 2, 3, 11, 12, 14, 16, 18};
    for (int i = 0; i < 22; ++i) {
        hover.BoutonProgramme_MouseMove(i);
        ASSERT_TRUE(lifted()) << i;
        const int h = 515 / 15 + 1; // 34.33 pixels rounded, as the painter takes it
        const Colour corner = button(i).surface().Pixel(0, h - 6);
        EXPECT_EQ(corner, dark.count(i) ? RGB(135, 135, 135) : RGB(192, 192, 192)) << "button " << i;
        hover.Picture2_MouseMove();
    }
}

TEST_F(Hover, WithBubblesOffOnlyTheStatusLineSpeaks) {
    tissage.BullesAideActives = Faux;
    tissage.LangueFrancaise = Vrai;
    hover.BoutonProgramme_MouseMove(10);
    EXPECT_TRUE(lifted());
    EXPECT_EQ(status(), "Début du tissage");
    EXPECT_TRUE(bubbles.shown().empty());
    EXPECT_TRUE(bubbles.isLoaded(Bulle::BasDroit));
    EXPECT_FALSE(bubbles.isLoaded(Bulle::BasGauche));
    hover.Picture2_MouseMove();

    // Button 18 empties the bubble it is about to use instead.
    hover.BoutonProgramme_MouseMove(18);
    EXPECT_EQ(status(), "Diagnostics");
    EXPECT_TRUE(bubbles.isLoaded(Bulle::BasGauche));
    EXPECT_FALSE(bubbles.visible(Bulle::BasGauche));
}

TEST_F(Hover, AnyBubbleFlagButMinusOneIsOff) {
    tissage.BullesAideActives = 1;
    hover.BoutonProgramme_MouseMove(0);
    EXPECT_EQ(status(), "End the weaving session");
    EXPECT_TRUE(bubbles.shown().empty());
}

TEST_F(Hover, FrenchBubbleOfTheStartButton) {
    tissage.LangueFrancaise = Vrai;
    hover.BoutonProgramme_MouseMove(10);
    const auto &lines = bubbles.at(Bulle::BasGauche).lines;
    EXPECT_EQ(lines[3], "Début");
    EXPECT_EQ(lines[4], "du tissage\"");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[6], "");
}

TEST_F(Hover, ButtonsInThePanelsAndTheTopRightBubble) {
    // Button 0 uses the top-right bubble below it.
    hover.BoutonProgramme_MouseMove(0);
    EXPECT_EQ(bubbles.shown(), std::vector<Bulle>{Bulle::HautDroit});
    EXPECT_EQ(bubbles.at(Bulle::HautDroit).top, 375 + 515 + 800);
    EXPECT_EQ(bubbles.at(Bulle::HautDroit).left, 9615 - 1190 + 850);
    hover.Picture2_MouseMove();
    // Button 19 lies in the diagnostics panel, whose place counts.
    hover.BoutonProgramme_MouseMove(19);
    const TwipsBox panel = boxOf(*controls->PicVarnel);
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).top, static_cast<float>(480 + panel.top - 515 + 150));
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).left, static_cast<float>(5355 + panel.left + 1355 + 1500));
}

TEST_F(Hover, BubblesFollowAWindowLoadedAwayFromTheSmallScreensCentre) {
    // Loaded centred on a 1920 x 1080 screen: 6720 twips right, 2340 down of the place the bubble places were
    // worked out for.
    window.left = 8340;
    window.top = 3315;
    etat.GaucheFenetreChargement = 8340;
    etat.HautFenetreChargement = 3315;
    hover.BoutonProgramme_MouseMove(1);
    EXPECT_FALSE(commands.size());
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).top, 8610 - 515 + 150 + 2340);
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).left, 2190 + 1460 + 1500 + 6720);
}

TEST_F(Hover, AMovedWindow) {
    struct Case {
        const char *what;
        double dTop, dLeft;
        std::int16_t bulles;
        bool lifts;
        bool switchesOff;
    };
    const Case cases[] = {
        {"sideways, bubbles off", 0, 15, Faux, false, false},
        {"up, bubbles off", -15, 0, Faux, true, false},
        {"up, bubbles on", -15, 0, Vrai, false, true},
        {"sideways, bubbles on", 0, -15, Vrai, false, true},
    };
    for (const auto &c : cases) {
        movedSinceLoading(c.dTop, c.dLeft, c.bulles);
        bubbles.show(Bulle::BasDroit);
        hover.BoutonProgramme_MouseMove(5);
        EXPECT_EQ(lifted(), c.lifts) << c.what;
        EXPECT_EQ(commands, c.switchesOff ? std::vector<int>{11} : std::vector<int>{}) << c.what;
        if (c.lifts) {
            EXPECT_EQ(status(), "Weave pattern only") << c.what;
        } else {
            EXPECT_EQ(status(), "") << c.what;
            EXPECT_TRUE(bubbles.shown().empty()) << c.what;
        }
        if (c.switchesOff) {
            EXPECT_EQ(tissage.BullesAideActives, Faux) << c.what;
            // Button 11's lamp is red now.
            const Surface &lampButton = button(11).surface();
            EXPECT_EQ(lampButton.Pixel(465 / 15 - 8, 435 / 15 - 10), RGB(250, 3, 3)) << c.what;
        }
        hover.Picture2_MouseMove();
    }
}

TEST_F(Hover, SwitchedOffByAMoveTheHoverThenBehavesAsWithBubblesOff) {
    window.top = 975 + 30;
    hover.BoutonProgramme_MouseMove(4);
    EXPECT_FALSE(lifted());
    EXPECT_EQ(commands, std::vector<int>{11});
    hover.BoutonProgramme_MouseMove(4);
    EXPECT_TRUE(lifted());
    EXPECT_EQ(status(), "Weave tabby only");
    EXPECT_TRUE(bubbles.shown().empty());
    EXPECT_EQ(commands, std::vector<int>{11});
}

} // namespace
} // namespace tissage::testing_window
