/*
 * These tests cover the configuration panel: AfficherConfiguration fills the labels and lists from
 * the tissage and connexe settings in the current language, and AppliquerConfiguration reads the
 * lists back. Applying stores the settings, rebuilds the pick order for the mode, and resizes the
 * weaving, control and diagnostics pictures for the harness count. It also sets the count, date
 * and tabby labels. Each test writes settings into the fixture's models, then calls show and apply
 * in that order before checking the models or the controls. Typed text outside a list's items is
 * tested for range limits too.
 */
#include "WindowPartsFixture.h"

#include <QTest>

namespace tissage::testing_window {
namespace {

class Configuration : public WindowParts {
protected:
    ComboBox& list(int i) { return *controls->ComConfiguration[static_cast<std::size_t>(i)]; }
    QString label(int i) { return controls->LblConfiguration[static_cast<std::size_t>(i)]->Caption(); }

    // Fills every setting the panel shows, and passes flag to the three yes/no settings so that
    // both values get round-tripped.
    void setAllSettings(std::int16_t flag) {
        connexe.NumeroPortCom = 3;
        tissage.NombreLames = 24;
        tissage.DuitesActives = 11;
        tissage.SensHaut = flag;
        tissage.ModeTissage = 2;
        tissage.SensInverse = flag;
        tissage.DuiteCourante = 7;
        tissage.ToileAEnPremier = flag;
    }
};

TEST_F(Configuration, ListsInBothLanguages) {
    // Three loaded picks give list 7 three items. Showing the panel again in English refills list
    // 8 with two items instead of appending to the French ones, and lists 2 and 3 stay hidden in
    // the panel.
    loadPattern(3);
    setAllSettings(Vrai);
    tissage.LangueFrancaise = Vrai;
    panel->AfficherConfiguration();
    EXPECT_EQ(label(1), "Métier Port:");
    EXPECT_EQ(label(8), "Départ Toile:");
    EXPECT_EQ(list(1).Text(), "COM 3");
    EXPECT_EQ(list(4).Text(), "Haut");
    EXPECT_EQ(list(5).Text(), "Toile");
    EXPECT_EQ(list(6).Text(), "Précédent");
    EXPECT_EQ(list(7).Text(), "7");
    EXPECT_EQ(list(7).ListCount(), 3);
    EXPECT_EQ(list(8).Text(), "Liaison A");
    EXPECT_EQ(list(5).List(2), "Patron et Toile");
    EXPECT_FALSE(list(2).isVisibleTo(controls->FenetreConfiguration));
    EXPECT_FALSE(list(3).isVisibleTo(controls->FenetreConfiguration));

    tissage.LangueFrancaise = Faux;
    panel->AfficherConfiguration();
    EXPECT_EQ(label(1), "Loom Port:");
    EXPECT_EQ(label(4), "Scrolling Direction:");
    EXPECT_EQ(list(4).Text(), "Up");
    EXPECT_EQ(list(5).Text(), "Tabby");
    EXPECT_EQ(list(6).Text(), "Reverse");
    EXPECT_EQ(list(8).Text(), "Tabby A");
    EXPECT_EQ(list(8).ListCount(), 2) << "refilled, not appended";
}

TEST_F(Configuration, RoundTripKeepsEverySettingInBothLanguages) {
    // All four pairs of language and flag go through show and then apply, and every setting must
    // come back unchanged, including NombreLamesAffichees following the 24 harnesses.
    for (std::int16_t langue : {Vrai, Faux})
        for (std::int16_t flag : {Vrai, Faux}) {
            setAllSettings(flag);
            tissage.LangueFrancaise = langue;
            panel->AfficherConfiguration();
            panel->AppliquerConfiguration();
            SCOPED_TRACE(testing::Message() << "langue " << langue << " flag " << flag);
            EXPECT_EQ(connexe.NumeroPortCom, 3);
            EXPECT_EQ(tissage.NombreLames, 24);
            EXPECT_EQ(tissage.NombreLamesAffichees, 24);
            EXPECT_EQ(tissage.DuitesActives, 11);
            EXPECT_EQ(tissage.SensHaut, flag);
            EXPECT_EQ(tissage.ModeTissage, 2);
            EXPECT_EQ(tissage.SensInverse, flag);
            EXPECT_EQ(tissage.DuiteCourante, 7);
            EXPECT_EQ(tissage.ToileAEnPremier, flag);
        }
}

TEST_F(Configuration, PortZeroShowsNoPortAndIsKept) {
    connexe.NumeroPortCom = 2;
    panel->AfficherConfiguration();
    EXPECT_EQ(list(1).Text(), "COM 2");
    // A refill for a port without an item shows nothing: not the old text, not the first item.
    connexe.NumeroPortCom = 0;
    panel->AfficherConfiguration();
    EXPECT_EQ(list(1).Text(), "");
    EXPECT_EQ(list(1).ListIndex(), -1);
    EXPECT_EQ(list(1).ListCount(), 4);
    panel->AppliquerConfiguration();
    EXPECT_EQ(connexe.NumeroPortCom, 0);
}

TEST_F(Configuration, EnterDoesNotAddTheTypedText) {
    host.show();
    panel->AfficherConfiguration();
    list(7).setText(QString());
    // Enter in an editable list must not add the typed text as an item. Since 99999 is above
    // 32767, it cannot become the 16-bit pick, and apply keeps pick 4.
    QTest::keyClicks(&list(7), QStringLiteral("99999"));
    QTest::keyClick(&list(7), Qt::Key_Return);
    EXPECT_EQ(list(7).ListCount(), 0);
    EXPECT_EQ(list(7).Text(), "99999");
    tissage.DuiteCourante = 4;
    panel->AppliquerConfiguration();
    EXPECT_EQ(tissage.DuiteCourante, 4) << "a number beyond 16 bits keeps the pick";
}

TEST_F(Configuration, TypedNumbersBeyondTheListNeverIndexTheModel) {
    loadPattern(30);
    display->InitialiserGrilleDuites();
    panel->AfficherConfiguration();
    // Pick 9000 is accepted although only 30 picks are loaded. 70000 is beyond 16 bits, so
    // DuitesActives stays 11, and showing pick 9000 leaves row label 11 empty instead of reading
    // the model.
    list(7).setText(QStringLiteral("9000"));
    list(3).setText(QStringLiteral("70000"));
    tissage.DuitesActives = 11;
    panel->AppliquerConfiguration();
    EXPECT_EQ(tissage.DuiteCourante, 9000);
    EXPECT_EQ(tissage.DuitesActives, 11);
    display->AfficherDuite(tissage.DuiteCourante);
    EXPECT_EQ(controls->LblIndiqueLigneRendu[11]->Caption(), "");
}

TEST_F(Configuration, LayoutForTwentyFourHarnesses) {
    tissage.NombreLames = 24;
    panel->AfficherConfiguration();
    panel->AppliquerConfiguration();
    // The label column starts 50 past the weaving picture's right edge: 2250 + 5805 + 50 = 8105.
    // The diagnostics panel is centred in a width of 7065: 3532.5 - 3102.5 = 430.
    EXPECT_DOUBLE_EQ(controls->PicPourTissage->Width(), 5805);
    EXPECT_DOUBLE_EQ(controls->PicPourTissage->Height(), 4800);
    EXPECT_DOUBLE_EQ(controls->PicPourTissage->Left(), 2250);
    EXPECT_DOUBLE_EQ(controls->PicPourTissage->Top(), 2160);
    EXPECT_DOUBLE_EQ(controls->PicLblIndiqueLigneRendu->Left(), 2250 + 5805 + 50);
    EXPECT_DOUBLE_EQ(controls->PicLblIndiqueLigneRendu->Top(), 2160);
    EXPECT_DOUBLE_EQ(controls->PicLblIndiqueLigneRendu->Height(), 4800);
    EXPECT_DOUBLE_EQ(controls->FondInscritDuite->Width(), 5805);
    EXPECT_DOUBLE_EQ(controls->PicPourControle->Width(), 6105);
    EXPECT_DOUBLE_EQ(controls->PicPourControle->Left(), 2100);
    EXPECT_DOUBLE_EQ(controls->LblCheminWif->Top(), 1915);
    EXPECT_DOUBLE_EQ(controls->LblCheminWif->Left(), 2250);
    EXPECT_DOUBLE_EQ(controls->LblNombreLigne->Top(), 1590);
    EXPECT_DOUBLE_EQ(controls->LblNombreLigne->Left(), 8190);
    EXPECT_DOUBLE_EQ(controls->LblDate->Top(), 1915);
    // The diagnostics panel follows the harness count.
    EXPECT_DOUBLE_EQ(controls->PicPourControle2->Width(), 6205);
    EXPECT_DOUBLE_EQ(controls->PicPourControle2->Left(), 7065 / 2.0 - 6205 / 2.0);
    EXPECT_EQ(controls->Indicateur24->Picture().width(), 387);
    EXPECT_TRUE(controls->CheckSelenoide[24]->isVisibleTo(controls->PicPourControle2));
    EXPECT_EQ(controls->PicPourTissage->surface().Pixel(10, 10), GridColour);
}

TEST_F(Configuration, LayoutForSixteenHarnesses) {
    tissage.NombreLames = 16;
    panel->AfficherConfiguration();
    panel->AppliquerConfiguration();
    EXPECT_EQ(tissage.NombreLamesAffichees, 16);
    // For 16 harnesses every width shrinks, so the label column starts at 3210 + 3885 + 50 = 7145.
    // Only diagnostics boxes 1 through 16 stay visible.
    EXPECT_DOUBLE_EQ(controls->PicPourTissage->Width(), 3885);
    EXPECT_DOUBLE_EQ(controls->PicPourTissage->Left(), 3210);
    EXPECT_DOUBLE_EQ(controls->PicLblIndiqueLigneRendu->Left(), 3210 + 3885 + 50);
    EXPECT_DOUBLE_EQ(controls->PicPourControle->Width(), 4185);
    EXPECT_DOUBLE_EQ(controls->PicPourControle->Left(), 3060);
    EXPECT_DOUBLE_EQ(controls->PicPourControle2->Width(), 4250);
    EXPECT_DOUBLE_EQ(controls->PicPourControle2->Left(), 7065 / 2.0 - 4250 / 2.0);
    EXPECT_EQ(controls->Indicateur24->Picture().width(), 259);
    for (int box = 1; box <= 24; ++box)
        EXPECT_EQ(
            controls->CheckSelenoide[static_cast<std::size_t>(box)]->isVisibleTo(controls->PicPourControle2),
            box <= 16)
            << box;
}

TEST_F(Configuration, CountLabelDateAndTabbyLabels) {
    loadPattern(120);
    tissage.NombreDuitesParPatron = 120;
    tissage.ModeTissage = 0; // no rebuild: the picks stay as loaded here
    panel->today = [] { return QDate(2004, 4, 29); };
    panel->AfficherConfiguration();
    panel->AppliquerConfiguration();
    // The count label puts two spaces before the number, and the date comes from the panel's
    // injected today function in year-month-day form.
    EXPECT_EQ(controls->LblNombreLigne->Caption(), "Number of picks / pattern:  120");
    EXPECT_EQ(controls->LblDate->Caption(), "2004-04-29");
    EXPECT_EQ(controls->LblNombreLigne->BackStyle(), 0);

    // Choosing "Tabby B" colours the labels at once, before any apply.
    list(8).setListIndex(1);
    EXPECT_EQ(tissage.ToileAEnPremier, Faux);
    EXPECT_EQ(controls->LblTabbyB->ForeColor(), RGB(255, 0, 0));
    EXPECT_EQ(controls->LblTabbyA->ForeColor(), RGB(0, 0, 0));
    EXPECT_TRUE(controls->LblTabbyA->Caption().startsWith("TabbyA=1,3"));
    list(8).setListIndex(0);
    EXPECT_EQ(controls->LblTabbyA->ForeColor(), RGB(255, 0, 0));
}

TEST_F(Configuration, ApplyRebuildsThePickOrderForTheMode) {
    // Two pattern picks as read from a file; tabby only gives forty picks.
    tissage.NombreDuitesOriginal = 2;
    tissage.LignesPatronOriginal.set(1, "1=1,2");
    tissage.LignesPatronOriginal.set(2, "2=3");
    loadPattern(2);
    // Tabby only (mode 2) rebuilds the two pattern picks into 40, and pattern only (mode 1) brings
    // back the two picks read from the file.
    tissage.ModeTissage = 2;
    tissage.DuiteCourante = 1;
    panel->AfficherConfiguration();
    panel->AppliquerConfiguration();
    EXPECT_EQ(tissage.NombreDuites, 40);
    tissage.ModeTissage = 1;
    panel->AfficherConfiguration();
    panel->AppliquerConfiguration();
    EXPECT_EQ(tissage.NombreDuites, 2);
}

} // namespace
} // namespace tissage::testing_window
