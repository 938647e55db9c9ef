/*
 * Checks the pure layout and lookup tables with no window behind them: where the display area, its
 * labels and the control panel go for a given backdrop and harness count, the diagnostics panel's
 * solenoid boxes and titles, and the command buttons' lamps, captions, direction icons and lamp
 * painter. Each test feeds plain values and compares the result with numbers worked out in twips,
 * at 15 twips per pixel.
 */
#include "window/CommandButtonTable.h"
#include "window/DiagnosticsPanelLayout.h"
#include "window/DisplayAreaLayout.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

// The backdrop as it stands after the window takes its outline: at (0, 0), the size of
// its 807 x 638 pixel picture.
constexpr TwipsBox Backdrop{0, 0, 12105, 9570};

// Builds the inputs for one harness count: the display and the strip are harnessPixels * 15 twips
// wide, the display 320 pixels (4800 twips) high, the path label 255 twips high and the date label
// at a fixed box.
DisplayAreaInputs inputsFor(int harnessPixels) {
    DisplayAreaInputs in;
    in.backdrop = Backdrop;
    in.display = {675, 2460, harnessPixels * 15.0f, 320 * 15.0f};
    in.stripWidth = harnessPixels * 15.0f;
    in.pathLabelHeight = 255;
    in.dateLabel = {7160, 1590, 1020, 255};
    return in;
}

TEST(DisplayAreaLayout, TwentyFourHarnesses) {
    const auto p = layoutDisplayArea(inputsFor(387));                 // Fond24: 5805 twips wide
    // Centred on the backdrop, then shifted 900 twips left: 6052.5 - 2902.5 - 900 = 2250.
    EXPECT_FLOAT_EQ(p.displayLeft, 12105 / 2.0f - 5805 / 2.0f - 900); // 2250
    EXPECT_FLOAT_EQ(p.displayTop, 2160);
    EXPECT_FLOAT_EQ(p.rowLabelsLeft, 2250 + 5805 + 50);
    EXPECT_FLOAT_EQ(p.rowLabelsTop, 2160);
    EXPECT_FLOAT_EQ(p.rowLabelsHeight, 4800);
    EXPECT_FLOAT_EQ(p.controlPanelWidth, 5805 + 300);
    // The panel reaches 150 twips past the display on each side: 2250 - 150 = 2100, and 2100 +
    // 6105 = 2250 + 5805 + 150.
    EXPECT_FLOAT_EQ(p.controlPanelLeft, 2100);
    // The path label sits just above the display: 2160 - 255 + 10 = 1915, the same line the date
    // label moves to.
    EXPECT_FLOAT_EQ(p.pathLabelTop, 2160 - 255 + 10);
    EXPECT_FLOAT_EQ(p.pathLabelLeft, 2250);
    EXPECT_FLOAT_EQ(p.pickCountTop, 1590) << "the date label's line before it moves";
    EXPECT_FLOAT_EQ(p.pickCountLeft, 7160 + 1020 + 10);
    EXPECT_FLOAT_EQ(p.dateLabelTop, 1915);
}

TEST(DisplayAreaLayout, SixteenHarnessesAndASecondRun) {
    auto in = inputsFor(259); // Fond16: 3885 twips wide
    const auto first = layoutDisplayArea(in);
    EXPECT_FLOAT_EQ(first.displayLeft, 6052.5f - 1942.5f - 900); // 3210
    EXPECT_FLOAT_EQ(first.rowLabelsLeft, 3210 + 3885 + 50);
    EXPECT_FLOAT_EQ(first.controlPanelWidth, 3885 + 300);
    EXPECT_FLOAT_EQ(first.controlPanelLeft, 3060);
    // From the second run on, the three labels share one line.
    in.dateLabel.top = first.dateLabelTop;
    const auto second = layoutDisplayArea(in);
    EXPECT_FLOAT_EQ(second.pickCountTop, second.pathLabelTop);
    EXPECT_FLOAT_EQ(second.dateLabelTop, second.pathLabelTop);
}

TEST(DisplayAreaLayout, PicturesByHarnessCount) {
    for (int n : {8, 12, 16, 24, 32}) {
        const auto pictures = harnessPictures(n);
        ASSERT_TRUE(pictures) << n;
        EXPECT_EQ(pictures->grid, "Fond" + std::to_string(n));
        EXPECT_EQ(pictures->strip, "Indicateur" + std::to_string(n));
    }
    // Counts with no picture pair, including negative ones, give an empty result rather than a
    // default.
    for (int n : {0, 20, 40, -16})
        EXPECT_FALSE(harnessPictures(n)) << n;
    EXPECT_TRUE(adaptsDiagnosticsPanel(16));
    EXPECT_TRUE(adaptsDiagnosticsPanel(24));
    EXPECT_FALSE(adaptsDiagnosticsPanel(32));
}

TEST(DiagnosticsLayout, BoxesStripAndTexts) {
    EXPECT_EQ(solenoidBoxLeft(1), 210);
    EXPECT_EQ(solenoidBoxLeft(8), 1890);
    // Boxes 1 to 8 step by 240 twips from 210 (210 + 7 * 240 = 1890), then the gap to box 9 is
    // 225, and from box 9 on the step is 240 again.
    EXPECT_EQ(solenoidBoxLeft(9), 2115) << "a step of 225 between box 8 and box 9";
    EXPECT_EQ(solenoidBoxLeft(24), 2115 + 240 * 15);
    // A box is shown only when its number is at most the harness count.
    EXPECT_TRUE(solenoidBoxShown(17, 24));
    EXPECT_FALSE(solenoidBoxShown(17, 16));
    EXPECT_TRUE(solenoidBoxShown(16, 16));
    EXPECT_EQ(solenoidPanelShape(24)->width, 6205);
    EXPECT_STREQ(solenoidPanelShape(24)->strip, "Indicateur24");
    EXPECT_EQ(solenoidPanelShape(16)->width, 4250);
    EXPECT_STREQ(solenoidPanelShape(16)->strip, "Indicateur16");
    EXPECT_FALSE(solenoidPanelShape(32));
    // The flag -1 picks the French title, any other value the English one.
    EXPECT_EQ(diagnosticsTitle(-1), "Diagnostic");
    EXPECT_EQ(diagnosticsTitle(0), "Diagnostics");
    EXPECT_EQ(selfTestLabel(-1), "Auto-Test");
    EXPECT_EQ(selfTestLabel(0), "Loom Selt test");
}

TEST(CommandButtonTable, StartLamps) {
    ModuleTissage t;
    for (std::int16_t mode : {0, 1, 2, 3, 4}) {
        t.ModeTissage = mode;
        EXPECT_EQ(startLampOn(buttonLook(5).lamp, t), mode == 1);
        EXPECT_EQ(startLampOn(buttonLook(4).lamp, t), mode == 2);
        EXPECT_EQ(startLampOn(buttonLook(17).lamp, t), mode == 3);
    }
    t.BullesAideActives = Vrai;
    EXPECT_TRUE(startLampOn(buttonLook(11).lamp, t));
    t.BullesAideActives = 1;
    // A bubble flag of 1 is not true here; the lamp only follows the exact value -1.
    EXPECT_FALSE(startLampOn(buttonLook(11).lamp, t)) << "only -1 holds true";
    // Every other button, the ones not checked above, has no start lamp at all.
    for (int i : {0, 1, 2, 3, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20, 21})
        EXPECT_EQ(buttonLook(i).lamp, StartLamp::Off) << i;
}

TEST(CommandButtonTable, CaptionsByLanguage) {
    // The second argument is the language flag; 0 and 5 both give English, only -1 French.
    auto c = buttonCaption(10, 0);
    EXPECT_EQ(c.line1, "Strart");
    EXPECT_EQ(c.offset, -85);
    c = buttonCaption(10, 5);
    EXPECT_EQ(c.line1, "Strart") << "any value but -1 is English";
    c = buttonCaption(7, -1);
    EXPECT_EQ(c.line1, "Suivant");
    EXPECT_EQ(c.line2, "Précédent");
    EXPECT_EQ(c.offset2, -120);
    c = buttonCaption(17, 0);
    EXPECT_EQ(c.line1, "Tabby +");
    EXPECT_EQ(c.line2, "Pattern");
    EXPECT_EQ(c.offset, 120);
    EXPECT_EQ(c.offset2, 0);
    c = buttonCaption(8, -1);
    EXPECT_EQ(c.line1, "Duite Départ");
    // A one-line caption leaves offset2 at zero, while a two-line one like button 7's sets it to
    // -120.
    EXPECT_FALSE(c.offset2) << "one-line captions leave the second offset alone";
    // Buttons 11 and 12 and index 22 have no caption text in either language.
    EXPECT_EQ(buttonCaption(11, -1).line1, "");
    EXPECT_EQ(buttonCaption(12, 0).line1, "");
    EXPECT_EQ(buttonCaption(22, 0).line1, "");
}

TEST(CommandButtonTable, DirectionIcons) {
    // The flag -1 reverses the direction and picks the other bitmap of each pair; 0 and 1 give the
    // forward one.
    EXPECT_STREQ(directionIcon(7, -1).file, "IMG568.BMP");
    EXPECT_STREQ(directionIcon(6, -1).file, "IMG052.BMP");
    EXPECT_STREQ(directionIcon(7, 0).file, "IMG567.BMP");
    EXPECT_STREQ(directionIcon(6, 1).file, "IMG051.BMP") << "only -1 is reversed";
    EXPECT_EQ(directionIcon(7, 0).x, 30);
    EXPECT_EQ(directionIcon(7, 0).y, 95);
    EXPECT_EQ(directionIcon(6, 0).x, 70);
    EXPECT_EQ(directionIcon(6, 0).y, 70);
}

TEST(CommandButtonTable, LampPainterByHeight) {
    // The height is rounded to a whole twip with halves going to even, so 434.6 and 435 give 435,
    // 434.5 gives 434 and 515.5 gives 516; only 435 and 515 have a painter.
    EXPECT_EQ(lampPainterForHeight(435), LampPainter::AtRest);
    EXPECT_EQ(lampPainterForHeight(434.6), LampPainter::AtRest);
    EXPECT_EQ(lampPainterForHeight(515), LampPainter::Lifted);
    EXPECT_EQ(lampPainterForHeight(514.6), LampPainter::Lifted);
    EXPECT_EQ(lampPainterForHeight(515.5), LampPainter::None) << "halves go to even: 516";
    EXPECT_EQ(lampPainterForHeight(434.5), LampPainter::None);
    EXPECT_EQ(lampPainterForHeight(450), LampPainter::None);
    EXPECT_EQ(lampPainterForHeight(0), LampPainter::None);
}

} // namespace
} // namespace tissage
