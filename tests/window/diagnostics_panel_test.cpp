/*
 * Checks the diagnostics panel wired to a real LoomLink over a fake port. It covers how the panel
 * is built and centred in both languages, where the 24 solenoid boxes sit, how the panel narrows
 * for 16 harnesses, and the frames a ticked box sends through the link. The fixture builds the
 * link first, then LoomDiagnostics on top of it, then connects the boxes, so a box change reaches
 * the port's recorded writes.
 */
#include "WindowPartsFixture.h"

#include "link/LoomDiagnostics.h"
#include "link/LoomLink.h"
#include "tests/link/FakeLoomPort.h"

namespace tissage::testing_window {
namespace {

// Empty host callbacks let LoomLink run with no window behind it.
struct QuietLinkHost : LoomLinkHost {
    void AvancerDuite() override {}
    void runPendingEvents() override {}
    void showConfigurationButton() override {}
    void pollIntervalChanged(int) override {}
};

class Diagnostics : public WindowParts {
protected:
    Diagnostics() {
        link = std::make_unique<LoomLink>(tissage, connexe, port, erreur, linkHost);
        loomDiagnostics = std::make_unique<LoomDiagnostics>(tissage, *link, *diagnostics);
        diagnostics->connectSolenoidBoxes(*loomDiagnostics);
    }

    CheckBox& box(int i) { return *controls->CheckSelenoide[static_cast<std::size_t>(i)]; }
    // Reads the pixel 7 from the right and 9 from the bottom inside button i, where the tests
    // expect the lamp colour.
    Colour lamp(int i) {
        Surface& b = controls->bouton(i);
        return b.Pixel(b.innerPixelWidth() - 7, b.innerPixelHeight() - 9);
    }

    FakeLoomPort port;
    QuietLinkHost linkHost;
    std::unique_ptr<LoomLink> link;
    std::unique_ptr<LoomDiagnostics> loomDiagnostics;
};

TEST_F(Diagnostics, PanelBuiltAndPlacedInBothLanguages) {
    for (std::int16_t langue : {Vrai, Faux}) {
        tissage.LangueFrancaise = langue;
        diagnostics->PreparerPanneauDiagnostic();
        EXPECT_EQ(controls->LblNomTest->Caption(), langue == Vrai ? "Auto-Test" : "Loom Selt test");
        // Centres the 7065 by 2940 panel in 12105 by 9570, then shifts it 300 left: left 6052.5 -
        // 3532.5 - 300 = 2220, top 4785 - 1470 = 3315.
        EXPECT_DOUBLE_EQ(controls->PicVarnel->Left(), 12105 / 2.0 - 7065 / 2.0 - 300);
        EXPECT_DOUBLE_EQ(controls->PicVarnel->Top(), 9570 / 2.0 - 2940 / 2.0);
        // The title's red copy over its white shadow, near (215, 165) twips.
        const Surface& panel = controls->PicVarnel->surface();
        bool red = false, white = false;
        for (int y = 10; y < 28; ++y)
            for (int x = 13; x < 90; ++x) {
                red = red || panel.Pixel(x, y) == RGB(255, 0, 0);
                white = white || panel.Pixel(x, y) == RGB(255, 255, 255);
            }
        EXPECT_TRUE(red && white);
        EXPECT_EQ(panel.Pixel(300, 120), RGB(192, 192, 192));
        EXPECT_EQ(controls->bouton(18).BackColor(), RGB(133, 133, 133));
        for (int i : {19, 20, 21})
            EXPECT_EQ(controls->bouton(i).BackColor(), RGB(192, 192, 192));
        for (int i : {18, 19, 20, 21})
            EXPECT_EQ(lamp(i), RGB(250, 3, 3)) << i;
    }
}

TEST_F(Diagnostics, BoxesForSixteenAndTwentyFourHarnesses) {
    for (int i = 1; i <= 24; ++i) {
        // Boxes 1 to 8 step 240 from 210, so box 8 sits at 1890. Box 9 starts at 2115, 225 after
        // box 8 rather than 240, and the second group steps 240 again.
        EXPECT_DOUBLE_EQ(box(i).Left(), i <= 8 ? 210 + 240 * (i - 1) : 2115 + 240 * (i - 9)) << i;
        EXPECT_DOUBLE_EQ(box(i).Top(), 195);
    }
    tissage.NombreLames = 16;
    diagnostics->AdapterPanneauDiagnostic();
    // For 16 harnesses the width is 4250 and box 17 is hidden. For 24 it is 6205, centred at (7065
    // - 6205) / 2 = 430. Any other count leaves the last layout in place.
    EXPECT_DOUBLE_EQ(controls->PicPourControle2->Width(), 4250);
    EXPECT_FALSE(box(17).isVisibleTo(controls->PicPourControle2));
    EXPECT_TRUE(box(16).isVisibleTo(controls->PicPourControle2));
    tissage.NombreLames = 24;
    diagnostics->AdapterPanneauDiagnostic();
    EXPECT_DOUBLE_EQ(controls->PicPourControle2->Width(), 6205);
    EXPECT_DOUBLE_EQ(controls->PicPourControle2->Left(), (7065 - 6205) / 2.0);
    EXPECT_TRUE(box(24).isVisibleTo(controls->PicPourControle2));
    // Another count changes nothing.
    tissage.NombreLames = 32;
    diagnostics->AdapterPanneauDiagnostic();
    EXPECT_DOUBLE_EQ(controls->PicPourControle2->Width(), 6205);
}

TEST_F(Diagnostics, ATickedBoxSendsItsFrameThroughTheLoomLink) {
    boutons->InitialiserBoutons();
    boutons->DessinerVoyantBouton(21, true);
    tissage.NombreLames = 24;
    for (int i = 1; i <= 4; ++i)
        box(i).setValue(1);
    // The fake port records every write; ticking four boxes must have sent at least one R, I, E
    // sequence.
    ASSERT_GE(port.writes.size(), 3u);
    // Each send is the R, I and E frames, one write each.
    auto lastIFrame = [&] { return port.writes[port.writes.size() - 2]; };
    const std::string iFrame("\x1B"
                             "I\x0F\x00\x00\x00\r\n",
                             8);
    EXPECT_EQ(lastIFrame(), iFrame);
    EXPECT_EQ(lamp(21), RGB(250, 3, 3)) << "a box change puts the end-of-test lamp out";
    EXPECT_TRUE(diagnostics->isSolenoidBoxTicked(4));
    EXPECT_FALSE(diagnostics->isSolenoidBoxTicked(5));
    EXPECT_FALSE(diagnostics->isSolenoidBoxTicked(0));
    for (int i = 1; i <= 4; ++i)
        box(i).setValue(0);
    box(24).setValue(1);
    const std::string high("\x1B"
                           "I\x00\x00\x80\x00\r\n",
                           8);
    EXPECT_EQ(lastIFrame(), high);
    // The literal is split because E is a hex digit, and "\x1BE" would be read as a single escape.
    EXPECT_EQ(port.writes.back(), std::string("\x1B"
                                              "E\r\n"));
}

} // namespace
} // namespace tissage::testing_window
