// The flags switch the interface's language: buttons and panels re-captioned, the lamps the rebuild cannot
// know put back, the pick-count label and the display redrawn.
#include "WindowPartsFixture.h"

#include "window/LanguageSwitch.h"

namespace tissage::testing_window {
namespace {

// Turns bubbles on and builds the buttons once, so every test starts from the English faces with
// the bubble lamp lit.
class Language : public WindowParts {
protected:
    Language() {
        tissage.BullesAideActives = Vrai;
        boutons->InitialiserBoutons();
    }

    // Copies the image so later repaints of the button cannot change a face already taken.
    QImage face(int i) const {
        return controls->BoutonProgramme[static_cast<std::size_t>(i)]->surface().image().copy();
    }
    // The lamp's middle pixel on a button at rest.
    Colour lamp(int i) const {
        const Surface &s = controls->BoutonProgramme[static_cast<std::size_t>(i)]->surface();
        // Width / 15 turns twips into pixels and 435 / 15 = 29 is the at-rest height, so a
        // 1380-twip button is read at (92 - 8, 29 - 10) = (84, 19).
        return s.Pixel(static_cast<int>(s.Width() / 15) - 8, 435 / 15 - 10);
    }

    // Counts rebuild calls; redraws records each pick handed to the redraw action.
    int builds = 0;
    std::vector<std::int16_t> redraws;
    // Each action forwards to the real buttons or display, so the tests see the painted result
    // while the fixture counts rebuilds and records redraws.
    LanguageSwitch flags{
        tissage, etat, *controls,
        LanguageSwitchActions{[this] {
                                  ++builds;
                                  boutons->InitialiserBoutons();
                              },
                              [this](int i, bool on) { boutons->DessinerVoyantBouton(i, on); },
                              [this](std::int16_t duite) {
                                  redraws.push_back(duite);
                                  display->AfficherDuite(duite);
                              }}};
};

TEST_F(Language, FlagsReCaptionButtonsAndPanels) {
    const QImage english = face(1);
    // Index 1 is the French flag; the selection shape moves over it to 285 twips.
    flags.Drapeau_Click(1);
    EXPECT_EQ(tissage.LangueFrancaise, Vrai);
    EXPECT_EQ(controls->ShDrapeau->Left(), 285);
    EXPECT_EQ(controls->LblConfiguration[1]->Caption(), "Métier Port:");
    EXPECT_EQ(controls->LblNomTest->Caption(), "Auto-Test");
    const QImage french = face(1);
    EXPECT_NE(french, english);
    // The same face a French start-up paints.
    boutons->InitialiserBoutons();
    EXPECT_EQ(face(1), french);

    flags.Drapeau_Click(2);
    EXPECT_EQ(tissage.LangueFrancaise, Faux);
    EXPECT_EQ(controls->ShDrapeau->Left(), 945);
    EXPECT_EQ(controls->LblConfiguration[1]->Caption(), "Loom Port:");
    EXPECT_EQ(face(1), english);

    // Any other index is English; the flag already chosen runs everything again.
    tissage.LangueFrancaise = Vrai;
    flags.Drapeau_Click(7);
    EXPECT_EQ(tissage.LangueFrancaise, Faux);
    flags.Drapeau_Click(2);
    // Four clicks with indexes 1, 2, 7 and 2 each rebuilt, including the repeat of the flag
    // already chosen.
    EXPECT_EQ(builds, 4);
}

TEST_F(Language, LampsTellWhatIsGoingOnAfterTheRebuild) {
    constexpr Colour On = RGB(10, 239, 123);
    constexpr Colour Off = RGB(250, 3, 3);
    struct Case {
        const char *what;
        std::int16_t enMarche, pret;
        bool entreeOuverte;
        Colour lamp8, lamp9, lamp10;
    };
    // Lamp 8 is lit only with the entry open, lamp 9 when a pattern is ready and nothing is
    // weaving, lamp 10 only while weaving a ready pattern.
    const Case cases[] = {
        {"nothing loaded", Faux, Faux, false, Off, Off, Off},
        {"pattern ready, stopped", Faux, Vrai, false, Off, On, Off},
        {"weaving", Vrai, Vrai, false, Off, Off, On},
        {"start without a pattern", Vrai, Faux, false, Off, Off, Off},
        {"entry open", Faux, Vrai, true, On, On, Off},
    };
    for (const auto &c : cases) {
        etat.TissageEnMarche = c.enMarche;
        etat.PatronPret = c.pret;
        controls->FondEntreDuite->setVisible(c.entreeOuverte);
        flags.Drapeau_Click(1);
        EXPECT_EQ(lamp(8), c.lamp8) << c.what;
        EXPECT_EQ(lamp(9), c.lamp9) << c.what;
        EXPECT_EQ(lamp(10), c.lamp10) << c.what;
        EXPECT_EQ(lamp(11), On) << c.what; // the bubble lamp the rebuild itself draws
    }
}

TEST_F(Language, PickCountLabelWhenShown) {
    tissage.NombreDuitesParPatron = 120;
    // The label is re-captioned only while shown; once hidden it keeps its English caption through
    // the switch to French.
    controls->LblNombreLigne->show();
    flags.Drapeau_Click(1);
    EXPECT_EQ(controls->LblNombreLigne->Caption(), "Nombre de duites / patron:  120");
    flags.Drapeau_Click(2);
    EXPECT_EQ(controls->LblNombreLigne->Caption(), "Number of picks / pattern:  120");
    controls->LblNombreLigne->hide();
    flags.Drapeau_Click(1);
    EXPECT_EQ(controls->LblNombreLigne->Caption(), "Number of picks / pattern:  120");
}

TEST_F(Language, DisplayRedrawnOnlyWithAPatternAndInItsUsualLayout) {
    tissage.DuiteCourante = 5;
    flags.Drapeau_Click(1);
    // No pattern is loaded yet, so the switch does not redraw although pick 5 is current.
    EXPECT_TRUE(redraws.empty());

    loadPattern(30);
    // Reversed direction too: the switch lays the rows out as every other redraw does.
    tissage.SensInverse = Vrai;
    flags.Drapeau_Click(2);
    EXPECT_EQ(redraws, std::vector<std::int16_t>{5});
    // Even in reversed direction, row 11 still shows the current pick 5.
    EXPECT_EQ(rowLabel(11), "0005");
}

} // namespace
} // namespace tissage::testing_window
