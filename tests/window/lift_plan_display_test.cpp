/*
 * Exercises the lift-plan display: a 20-row grid whose row 11 shows the current pick with rows
 * above it showing the following picks, the pick sent to the loom while weaving, clearing and
 * resetting the grid, and the starting-pick entry panel opened under button 8. The Display fixture
 * builds the grid before loading a 30-pick pattern; StartingPickEntry also shows the host window
 * and builds the buttons so real key clicks reach the entry box and button 8's lamp can be read.
 * Cells are judged by the colour of a pixel inside them.
 */
#include "WindowPartsFixture.h"
#include "tests/DesktopLocale.h"

#include <QTest>

namespace tissage::testing_window {
namespace {

class Display : public WindowParts {
protected:
    Display() {
        display->InitialiserGrilleDuites();
        loadPattern(30);
    }
};

TEST_F(Display, NoPatternDrawsAndSendsNothing) {
    // With zero picks in the list nothing is drawn or sent, even while weaving and in both the
    // default and Up layouts.
    tissage.NombreDuites = 0;
    etat.TissageEnMarche = Vrai;
    tissage.DuiteCourante = 1;
    display->AfficherDuite(1);
    tissage.SensHaut = Vrai;
    display->AfficherDuite(1);
    EXPECT_EQ(sends, 0);
    for (int row = 1; row <= 20; ++row) {
        EXPECT_EQ(rowLabel(row), "") << row;
        for (int h = 1; h <= 32; ++h)
            EXPECT_FALSE(display->isCellShown(row, h));
    }
    EXPECT_EQ(gridPixelInCell(11, 24), GridColour);
}

TEST_F(Display, SendsOnceBeforeEachDrawWhileWeaving) {
    tissage.DuiteCourante = 5;
    display->AfficherDuite(5);
    EXPECT_EQ(sends, 0) << "not weaving";

    etat.TissageEnMarche = Vrai;
    tissage.DuiteCourante = 9;
    bool drawnBeforeSend = true;
    // Replaces the send hook so the grid can be inspected at the moment the pick goes out.
    display->EnvoyerDuiteAuMetier = [&] {
        ++sends;
        // Pick 9 raises harness 9: its red cell is not there yet, nor the old pick's.
        drawnBeforeSend = gridPixelInCell(11, 9) != GridColour || gridPixelInCell(11, 5) != GridColour;
    };
    display->AfficherDuite(9);
    EXPECT_EQ(sends, 1);
    EXPECT_FALSE(drawnBeforeSend) << "the pick goes out before the rows are drawn";
    EXPECT_EQ(gridPixelInCell(11, 9), CellRed);
    tissage.SensHaut = Vrai;
    display->AfficherDuite(9);
    EXPECT_EQ(sends, 2) << "the Up layout sends too";
}

TEST_F(Display, EffacerGrilleEmptiesTheGridAtOnce) {
    tissage.DuiteCourante = 5;
    display->AfficherDuite(5);
    ASSERT_EQ(gridPixelInCell(11, 5), CellRed);
    display->EffacerGrille();
    EXPECT_EQ(gridPixelInCell(11, 5), GridColour);
    EXPECT_EQ(rowLabel(11), "");
}

TEST_F(Display, CellPixels) {
    tissage.DuiteCourante = 5;
    display->AfficherDuite(5);
    // Row 11 is pick 5 (harnesses 5 and 24), row 10 pick 6 (harnesses 6 and 24).
    EXPECT_EQ(gridPixelInCell(11, 5), CellRed);
    EXPECT_EQ(gridPixelInCell(11, 24), CellRed);
    EXPECT_EQ(gridPixelInCell(10, 6), RGB(0, 0, 0));
    EXPECT_EQ(gridPixelInCell(10, 24), RGB(0, 0, 0));
    EXPECT_EQ(gridPixelInCell(11, 6), GridColour);
    EXPECT_EQ(gridPixelInCell(10, 5), GridColour);
    EXPECT_EQ(gridPixelInCell(1, 1), GridColour);
    // The red cell's black border sits on the cell's edge.
    const auto place = cellPlace(11, 5);
    // Dividing the cell's twips by 15 gives the pixel at its top-left corner, where the border
    // lies.
    EXPECT_EQ(controls->PicPourTissage->surface().Pixel(place.left / 15, place.top / 15), RGB(0, 0, 0));
    // A second redraw starts from an empty grid.
    tissage.DuiteCourante = 6;
    display->AfficherDuite(6);
    EXPECT_EQ(gridPixelInCell(11, 5), GridColour);
    EXPECT_EQ(gridPixelInCell(11, 6), CellRed);
}

TEST_F(Display, OnlyDisplayedHarnessesShowCells) {
    // Only a plan value of exactly 1 shows a cell, so harness 21, set to 2, stays empty.
    tissage.PlanDeLevee[5][20] = 1;
    tissage.PlanDeLevee[5][21] = 2; // not exactly 1
    // With 16 harnesses displayed, harnesses 20 and 24 stay hidden although the plan lifts them.
    tissage.NombreLamesAffichees = 16;
    tissage.DuiteCourante = 5;
    display->AfficherDuite(5);
    EXPECT_TRUE(display->isCellShown(11, 5));
    EXPECT_FALSE(display->isCellShown(11, 20));
    EXPECT_FALSE(display->isCellShown(11, 24));
    tissage.NombreLamesAffichees = 24;
    display->AfficherDuite(5);
    EXPECT_TRUE(display->isCellShown(11, 20));
    EXPECT_FALSE(display->isCellShown(11, 21));
    EXPECT_TRUE(display->isCellShown(11, 24));
}

TEST_F(Display, CellsAboveTwentyFourKeepTheBlankPicture) {
    tissage.NombreLames = 32;
    tissage.NombreLamesAffichees = 32;
    // The 32-harness grid picture; cells above 24 keep the Blank picture, whose pixel is white.
    controls->PicPourTissage->surface().setPicture(pictures.named(QStringLiteral("Fond32")));
    tissage.PlanDeLevee[5][30] = 1;
    tissage.DuiteCourante = 5;
    display->AfficherDuite(5);
    EXPECT_EQ(display->cellPictureOf(11, 30), CellPicture::Blank);
    EXPECT_EQ(gridPixelInCell(11, 30), RGB(255, 255, 255));
}

TEST_F(Display, RowLabelsFollowTheLayoutAndLanguage) {
    // Picks 24 and 26 become tabby lines, whose label is the name before the "=". With pick 25
    // current, row 1 shows 25 + 10 = 35, wrapped to 5; row 5 shows 31, wrapped to 1; row 20 shows
    // 25 - 9 = 16.
    tissage.LignesDuites.set(26, "TabbyA=1,3,5");
    tissage.LignesDuites.set(24, "TabbyB=2,4");
    tissage.DuiteCourante = 25;
    display->AfficherDuite(25);
    EXPECT_EQ(rowLabel(1), "0005");
    EXPECT_EQ(rowLabel(5), "0001");
    EXPECT_EQ(rowLabel(6), "0030");
    EXPECT_EQ(rowLabel(10), "TabbyA");
    EXPECT_EQ(rowLabel(11), "0025");
    EXPECT_EQ(rowLabel(12), "TabbyB");
    EXPECT_EQ(rowLabel(20), "0016");

    // In French the tabby names read LiaisonA and LiaisonB, and the Up layout reverses the rows:
    // row 1 is 25 - 10 = 15, row 20 is 25 + 9 = 34, wrapped to 4, and row 10 holds pick 24.
    tissage.LangueFrancaise = Vrai;
    tissage.SensHaut = Vrai;
    display->AfficherDuite(3); // the Up layout centres on the current pick, whatever it is given
    EXPECT_EQ(rowLabel(11), "0025");
    EXPECT_EQ(rowLabel(10), "LiaisonB");
    EXPECT_EQ(rowLabel(12), "LiaisonA");
    EXPECT_EQ(rowLabel(1), "0015");
    EXPECT_EQ(rowLabel(20), "0004");
}

TEST_F(Display, CurrentPickOutOfRangeLeavesBlankRows) {
    // Current picks far outside 1 to 30, including both 16-bit extremes, leave row 11 without
    // label or cell.
    for (std::int16_t current :
         {std::int16_t{9000}, std::int16_t{-5}, std::int16_t{32767}, std::int16_t{-32768}}) {
        tissage.DuiteCourante = current;
        display->AfficherDuite(current);
        EXPECT_EQ(rowLabel(11), "") << current;
        EXPECT_FALSE(display->isCellShown(11, 24)) << current;
    }
    // With a list of fewer than ten picks, the far rows stay blank.
    loadPattern(4);
    tissage.DuiteCourante = 2;
    display->AfficherDuite(2);
    EXPECT_EQ(rowLabel(1), "");
    EXPECT_EQ(rowLabel(5), "0004");
    EXPECT_EQ(rowLabel(11), "0002");
    EXPECT_EQ(rowLabel(17), "");
}

TEST_F(Display, ReinitialiserGrilleBlanksTheCountLabelToo) {
    tissage.DuiteCourante = 5;
    display->AfficherDuite(5);
    controls->LblNombreLigne->setCaption(QStringLiteral("x"));
    // Reset clears the cells and row labels as EffacerGrille does, and also blanks the pick-count
    // label.
    display->ReinitialiserGrille();
    EXPECT_EQ(controls->LblNombreLigne->Caption(), "");
    EXPECT_EQ(rowLabel(11), "");
    EXPECT_EQ(gridPixelInCell(11, 5), GridColour);
}

class StartingPickEntry : public Display {
protected:
    // The host is shown so key clicks reach the entry box; button 2 is hidden here so the tests
    // can see the entry bring it back.
    StartingPickEntry() {
        host.show();
        boutons->InitialiserBoutons();
        tissage.DuiteCourante = 5;
        controls->BoutonProgramme[2]->hide();
        display->ouvrirEntreeDuite();
    }

    // Clears the box first so each call types into an empty entry.
    void type(const char* keys) {
        controls->TxtDuite->clear();
        QTest::keyClicks(controls->TxtDuite, QString::fromLatin1(keys));
    }
    void enter() { QTest::keyClick(controls->TxtDuite, Qt::Key_Return); }

    // Reads button 8's lamp 7 pixels in from the right and 9 up from the bottom of its inner area.
    Colour lamp8() {
        Surface& b = controls->bouton(8);
        return b.Pixel(b.innerPixelWidth() - 7, b.innerPixelHeight() - 9);
    }
};

TEST_F(StartingPickEntry, OpensBelowButtonEightWithTheCurrentPick) {
    EXPECT_TRUE(controls->FondEntreDuite->Visible());
    EXPECT_EQ(controls->TxtDuite->Text(), " 5");
    const auto* b8 = controls->BoutonProgramme[8];
    // The panel opens 120 twips below button 8, aligned with its left edge.
    EXPECT_DOUBLE_EQ(controls->FondEntreDuite->Top(), b8->Top() + b8->Height() + 120);
    EXPECT_DOUBLE_EQ(controls->FondEntreDuite->Left(), b8->Left());
    EXPECT_EQ(lamp8(), RGB(10, 239, 123));
}

TEST_F(StartingPickEntry, TypedCharactersAreFiltered) {
    // Letters are dropped and the comma becomes a dot, so "1a,5x" gives "1.5"; Backspace still
    // removes the last character.
    type("1a,5x");
    EXPECT_EQ(controls->TxtDuite->Text(), "1.5");
    type("12");
    QTest::keyClick(controls->TxtDuite, Qt::Key_Backspace);
    EXPECT_EQ(controls->TxtDuite->Text(), "1");
}

TEST_F(StartingPickEntry, EnterAcceptsAPickOfTheList) {
    etat.TissageEnMarche = Vrai;
    // 12.5 is taken as pick 12 and 13.5 below as 14, halves rounding to even. Accepting sends once
    // while weaving, closes the panel, brings button 2 back, sets EtatVoyant to Faux and turns
    // lamp 8 red.
    type("12.5");
    enter();
    EXPECT_EQ(tissage.DuiteCourante, 12);
    EXPECT_EQ(rowLabel(11), "0012");
    EXPECT_EQ(sends, 1) << "sent at once while weaving";
    EXPECT_FALSE(controls->FondEntreDuite->Visible());
    EXPECT_TRUE(controls->BoutonProgramme[2]->Visible());
    EXPECT_EQ(etat.EtatVoyant, Faux);
    EXPECT_EQ(lamp8(), RGB(250, 3, 3));

    display->ouvrirEntreeDuite();
    type("13.5");
    enter();
    EXPECT_EQ(tissage.DuiteCourante, 14);
}

// A French desktop's weaver types "3,5": the entry shows "3.5", and Enter takes pick 4 as it
// does on any desktop, not the 3 that a reader following the desktop's "," would see; the
// pick sent to the loom is that pick.
TEST_F(StartingPickEntry, ThreeCommaFiveGivesPickFourOnAFrenchDesktop) {
    // The test is skipped when the desktop has no French locale to switch to.
    const DesktopLocale french(FrenchLocale);
    if (!french.active())
        GTEST_SKIP() << missingLocaleMessage(FrenchLocale);
    etat.TissageEnMarche = Vrai;
    std::int16_t sent = 0;
    display->EnvoyerDuiteAuMetier = [&] { sent = tissage.DuiteCourante; };
    type("3,5");
    EXPECT_EQ(controls->TxtDuite->Text(), "3.5");
    enter();
    EXPECT_EQ(tissage.DuiteCourante, 4);
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(rowLabel(11), "0004");
    EXPECT_FALSE(controls->FondEntreDuite->Visible());

    display->ouvrirEntreeDuite();
    // Reopening shows the accepted pick, written with a leading space.
    EXPECT_EQ(controls->TxtDuite->Text(), " 4");
}

TEST_F(StartingPickEntry, OtherValuesAreIgnoredAndThePanelStaysOpen) {
    // 0 and 31 lie outside the 30-pick list, and 99999, letters and an empty box are rejected as
    // well; each leaves the pick, the open panel and the hidden button 2 as they were.
    for (const char* keys : {"0", "31", "99999", "abc", ""}) {
        type(keys);
        enter();
        EXPECT_EQ(tissage.DuiteCourante, 5) << keys;
        EXPECT_TRUE(controls->FondEntreDuite->Visible()) << keys;
        EXPECT_FALSE(controls->BoutonProgramme[2]->Visible()) << keys;
    }
    // Escape is sent after the rejected entries to show that no key but an accepted Enter closes
    // the panel.
    QTest::keyClick(controls->TxtDuite, Qt::Key_Escape);
    EXPECT_TRUE(controls->FondEntreDuite->Visible()) << "no other key closes it";
}

} // namespace
} // namespace tissage::testing_window
