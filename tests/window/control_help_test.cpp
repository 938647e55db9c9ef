// The help of the information button, the flags, the move bar and the logo; the logo's link; the re-centre
// picture's tooltip; the move bar's drag and the re-centring.
#include "PeripheryFixture.h"

#include "dialogs/MakerLinks.h"

namespace tissage::testing_window {
namespace {

using OtherControls = Periphery;

TEST_F(OtherControls, InformationButtonAndLogo) {
    help.BoutonAide_MouseMove();
    EXPECT_EQ(status(), "Button Information");
    ASSERT_EQ(bubbles.shown(), std::vector<Bulle>{Bulle::HautDroit});
    const FakeBubble &info = bubbles.at(Bulle::HautDroit);
    EXPECT_EQ(info.lines[2], "Information");
    EXPECT_EQ(info.lines[3], "Button Information");
    EXPECT_EQ(info.lines[4], "Open the windows");
    EXPECT_EQ(info.lines[1], "");
    EXPECT_EQ(info.top, 1375);
    EXPECT_EQ(info.left, 8540);
    EXPECT_TRUE(bubbles.isLoaded(Bulle::BasDroit));
    hover.Picture2_MouseMove();

    tissage.LangueFrancaise = Vrai;
    help.LogoVarnel_MouseMove();
    EXPECT_EQ(status(), QStringLiteral("Varnel Radozoredeza : ") + links::ProgramMakerWebPage);
    ASSERT_EQ(bubbles.shown(), std::vector<Bulle>{Bulle::BasDroit});
    EXPECT_EQ(bubbles.at(Bulle::BasDroit).lines[3], "Varnel Radozoredeza Enr.");
    const TwipsBox logo = boxOf(*controls->LogoVarnel);
    EXPECT_EQ(bubbles.at(Bulle::BasDroit).top, logo.top - 200);
    EXPECT_EQ(bubbles.at(Bulle::BasDroit).left, logo.left - 200);

    help.LogoVarnel_Click();
    EXPECT_EQ(opener.opened, std::vector<QString>{links::ProgramMakerWebPage});
}

// Flag 1 is French and flag 2 English, but the help text follows LangueFrancaise, not the flag
// hovered. The bubble's left is the window's left plus a fixed offset per flag: 3005 for flag 2
// and 2345 for flag 1, each here plus the 600 of the sideways move. No command is issued.
TEST_F(OtherControls, FlagsSpeakTheCurrentLanguageWhereverTheWindowIs) {
    tissage.LangueFrancaise = Vrai;
    window.left += 600; // moved sideways: the flags do not care
    help.Drapeau_MouseMove(2);
    EXPECT_EQ(status(), "Bouton Langue Anglaise");
    ASSERT_EQ(bubbles.shown(), std::vector<Bulle>{Bulle::BasGauche});
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).lines[4], "anglaise");
    // Placed by the height of button 0 (none lifted yet), beside the moved window.
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).top, 8350);
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).left, 3005 + 600);
    EXPECT_TRUE(commands.empty());

    tissage.LangueFrancaise = Faux;
    help.Drapeau_MouseMove(1);
    EXPECT_EQ(status(), "Button Language French");
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).lines[3], "the french");
    EXPECT_EQ(bubbles.at(Bulle::BasGauche).left, 2345 + 600);

    // Index 3 is no flag, so the caption set just before is left on the status line.
    controls->Remarque->setCaption(QStringLiteral("kept"));
    help.Drapeau_MouseMove(3);
    EXPECT_EQ(status(), "kept");
}

// With bubbles off, each of the three helps still writes the status line but shows no bubble, and
// the bottom-right bubble is loaded again after the loaded list is cleared.
TEST_F(OtherControls, BubblesOffOnlyTheStatusLine) {
    tissage.BullesAideActives = Faux;
    for (auto show : {&ControlHelp::BoutonAide_MouseMove, &ControlHelp::LogoVarnel_MouseMove,
                      &ControlHelp::aideBarreDeplacement}) {
        bubbles.loaded.clear();
        controls->Remarque->setCaption(QString());
        (help.*show)();
        EXPECT_FALSE(status().isEmpty());
        EXPECT_TRUE(bubbles.shown().empty());
        EXPECT_TRUE(bubbles.isLoaded(Bulle::BasDroit));
    }
}

// After a sideways move since loading, the information button and the logo stay silent. A move of
// 30 straight down with bubbles off still gives status text. With bubbles on, the same move gives
// no status, no bubble and exactly one recorded command.
TEST_F(OtherControls, InformationButtonAndLogoKeepQuietOnceTheWindowMoved) {
    struct Case {
        double dTop, dLeft;
        std::int16_t bulles;
        bool speaks;
    };
    const Case cases[] = {{0, 30, Faux, false}, {30, 0, Faux, true}, {30, 0, Vrai, false}};
    for (auto show : {&ControlHelp::BoutonAide_MouseMove, &ControlHelp::LogoVarnel_MouseMove}) {
        for (const auto &c : cases) {
            movedSinceLoading(c.dTop, c.dLeft, c.bulles);
            (help.*show)();
            EXPECT_EQ(!status().isEmpty(), c.speaks);
            EXPECT_EQ(commands.size(), c.bulles == Vrai ? 1u : 0u);
            EXPECT_TRUE(bubbles.shown().empty());
        }
    }
}

// The tooltip is set again from the current language on each hover, so a language change shows on
// the next hover.
TEST_F(OtherControls, ScreenCentreTooltipFollowsTheLanguage) {
    tissage.LangueFrancaise = Vrai;
    help.PicTVCentre_MouseMove();
    EXPECT_EQ(controls->PicTVCentre->toolTip(), QStringLiteral("Centre la fenêtre à l'écran"));
    tissage.LangueFrancaise = Faux;
    help.PicTVCentre_MouseMove();
    EXPECT_EQ(controls->PicTVCentre->toolTip(), QStringLiteral("Center the window on then desk top"));
}

using MoveBarDragging = Periphery;

// A press at (300, 150) and a move to (450, 210) shift the window by the pointer's delta, 150
// right and 60 down: from 1620, 975 to 1770, 1035. TgL and TgT keep that new place. A left press
// sets TblMove and the size-all pointer; release clears TblMove and restores the custom pointer,
// after which moves do nothing.
TEST_F(MoveBarDragging, DragMovesTheWindowByThePointersDeltaAndSwapsButton11) {
    tissage.BullesAideActives = Faux;
    bar.BarreDeplacement_MouseDown(MouseButton::Left, 0, 300, 150);
    EXPECT_EQ(bar.TblMove, Vrai);
    EXPECT_EQ(controls->BarreDeplacement->MousePointer(), PointerSizeAll);
    bar.BarreDeplacement_MouseMove(MouseButton::Left, 0, 450, 210);
    EXPECT_EQ(window.left, 1620 + 150);
    EXPECT_EQ(window.top, 975 + 60);
    EXPECT_EQ(bar.TgL, 1770);
    EXPECT_EQ(bar.TgT, 1035);
    EXPECT_EQ(barColour(), BarLit);
    // Moved sideways: the re-centre picture stands in for button 11.
    EXPECT_TRUE(controls->BoutonProgramme[11]->isHidden());
    EXPECT_FALSE(controls->PicTVCentre->isHidden());
    EXPECT_EQ(status(), "");

    // The bar moved with the window: the same point of the bar is under the pointer again.
    bar.BarreDeplacement_MouseMove(MouseButton::Left, 0, 300, 150);
    EXPECT_EQ(window.left, 1770);
    EXPECT_EQ(window.top, 1035);

    // Back exactly at the load place: unmoved again, the bar speaks, button 11 stays hidden.
    bar.BarreDeplacement_MouseMove(MouseButton::Left, 0, 150, 90);
    EXPECT_EQ(window.left, 1620);
    EXPECT_EQ(window.top, 975);
    EXPECT_EQ(status(), "Stroke move");
    EXPECT_TRUE(controls->BoutonProgramme[11]->isHidden());

    bar.BarreDeplacement_MouseUp(MouseButton::Left, 0, 150, 90);
    EXPECT_EQ(bar.TblMove, Faux);
    EXPECT_EQ(controls->BarreDeplacement->MousePointer(), PointerCustom);
    bar.BarreDeplacement_MouseMove(0, 0, 900, 90);
    EXPECT_EQ(window.left, 1620);
}

// Dragging needs a left press and the left button held on each move. A right press does not start
// a drag, and a move without the left button ends a started one (TblMove back to Faux), so a later
// left move does not resume it.
TEST_F(MoveBarDragging, OnlyWhileTheLeftButtonIsHeld) {
    tissage.BullesAideActives = Faux;
    bar.BarreDeplacement_MouseDown(MouseButton::Right, 0, 300, 150);
    EXPECT_EQ(bar.TblMove, Faux);
    bar.BarreDeplacement_MouseMove(MouseButton::Right, 0, 450, 210);
    EXPECT_EQ(window.left, 1620);
    EXPECT_EQ(barColour(), BarLit);
    EXPECT_EQ(status(), "Stroke move");

    // A press whose release was lost: moves without the left button move nothing, and the drag is over.
    bar.BarreDeplacement_MouseDown(MouseButton::Left, 0, 300, 150);
    bar.BarreDeplacement_MouseMove(0, 0, 450, 210);
    EXPECT_EQ(window.left, 1620);
    EXPECT_EQ(window.top, 975);
    EXPECT_EQ(bar.TblMove, Faux);
    bar.BarreDeplacement_MouseMove(MouseButton::Left, 0, 600, 210);
    EXPECT_EQ(window.left, 1620);
}

// With bubbles on, a move in any direction, here 15 units down, records command 11, leaves
// BullesAideActives at Faux, shows no bubble and swaps button 11 for the re-centre picture.
TEST_F(MoveBarDragging, WithBubblesOnAnyDirectionSwitchesThemOff) {
    bar.BarreDeplacement_MouseDown(MouseButton::Left, 0, 300, 150);
    bar.BarreDeplacement_MouseMove(MouseButton::Left, 0, 300, 165); // down one pixel
    EXPECT_EQ(commands, std::vector<int>{11});
    EXPECT_EQ(tissage.BullesAideActives, Faux);
    EXPECT_TRUE(controls->BoutonProgramme[11]->isHidden());
    EXPECT_FALSE(controls->PicTVCentre->isHidden());
    EXPECT_TRUE(bubbles.shown().empty());
}

// With bubbles off, a move straight down shifts the window from 975 to 1275 but counts as unmoved:
// button 11 stays, the picture stays hidden and the bar keeps its status text.
TEST_F(MoveBarDragging, WithBubblesOffUpAndDownIsNoMove) {
    tissage.BullesAideActives = Faux;
    bar.BarreDeplacement_MouseDown(MouseButton::Left, 0, 300, 150);
    bar.BarreDeplacement_MouseMove(MouseButton::Left, 0, 300, 450);
    EXPECT_EQ(window.top, 975 + 300);
    EXPECT_FALSE(controls->BoutonProgramme[11]->isHidden());
    EXPECT_TRUE(controls->PicTVCentre->isHidden());
    EXPECT_EQ(status(), "Stroke move");
}

// Hovering the bar with no button held and bubbles on shows only the top-left bubble, at 1400,
// 4900.
TEST_F(MoveBarDragging, BarHelpWithBubbles) {
    bar.BarreDeplacement_MouseMove(0, 0, 40, 40);
    ASSERT_EQ(bubbles.shown(), std::vector<Bulle>{Bulle::HautGauche});
    EXPECT_EQ(bubbles.at(Bulle::HautGauche).lines[2], "Stroke Move");
    EXPECT_EQ(bubbles.at(Bulle::HautGauche).top, 1400);
    EXPECT_EQ(bubbles.at(Bulle::HautGauche).left, 4900);
}

// After a drag to (1000, 500), the click puts the window back at 1620, 975, repaints once through
// repaintWindow, shows button 11 again and hides the picture. Hovering program button 6 then lifts
// it, while BullesAideActives stays Faux.
TEST_F(MoveBarDragging, ReCentringPutsButton11Back) {
    tissage.BullesAideActives = Faux;
    bar.BarreDeplacement_MouseDown(MouseButton::Left, 0, 300, 150);
    bar.BarreDeplacement_MouseMove(MouseButton::Left, 0, 1000, 500);
    bar.BarreDeplacement_MouseUp(MouseButton::Left, 0, 1000, 500);
    ASSERT_FALSE(controls->PicTVCentre->isHidden());
    int repaints = 0;
    bar.repaintWindow = [&] { ++repaints; };
    bar.PicTVCentre_Click();
    EXPECT_EQ(window.left, 1620); // centred on the 1024 x 768 screen
    EXPECT_EQ(window.top, 975);
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(controls->BoutonProgramme[11]->isHidden());
    EXPECT_TRUE(controls->PicTVCentre->isHidden());
    // Hover help works again; the bubbles stay off until button 11 turns them on.
    hover.BoutonProgramme_MouseMove(6);
    EXPECT_TRUE(lifted());
    EXPECT_EQ(tissage.BullesAideActives, Faux);
}

} // namespace
} // namespace tissage::testing_window
