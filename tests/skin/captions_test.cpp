#include "skin/Captions.h"

#include "SkinTestSupport.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

QString chars(int count) { return QString(count, QLatin1Char('x')); }

struct LayoutCase {
    const char* name;
    double width;
    double height;
    QString texte1;
    bool decale;
    QString texte2;
    std::int16_t relief;
    std::int16_t dx;
    std::int16_t dx2;
    std::vector<CaptionWrite> expected;
};

TEST(ButtonCaptionLayout, PlacesEachForm) {
    const LayoutCase cases[] = {
        // 750 - 530 + 200 = 420; 217.5 - 110 = 107.5 goes to 108.
        {"flat one line", 1500, 435, chars(10), true, "", 0, 0, 0, {{false, 1, 420, 108, 8}}},
        {"flat one line, no shift", 1500, 435, chars(10), false, "", 0, 0, 0, {{false, 1, 220, 108, 8}}},
        {"flat one line, offset", 1500, 435, chars(10), true, "  ", 0, -35, 99, {{false, 1, 385, 108, 8}}},
        {"half widths go to even, low", 1501, 435, chars(10), false, "", 0, 0, 0, {{false, 1, 220, 108, 8}}},
        {"half widths go to even, high", 1503, 435, chars(10), false, "", 0, 0, 0, {{false, 1, 222, 108, 8}}},
        // 435 / 3 - 105 = 40; the second line 150 lower and 150 further right.
        {"flat two lines",
         1500,
         435,
         chars(4),
         true,
         chars(6),
         0,
         10,
         -120,
         {{false, 1, 10 + 750 - 212 + 120, 40, 8}, {false, 2, -120 + 750 + 150 - 318 + 120, 190, 8}}},
        {"flat two lines, no shift",
         1500,
         435,
         chars(4),
         false,
         chars(6),
         0,
         0,
         0,
         {{false, 1, 538, 40, 8}, {false, 2, 582, 190, 8}}},
        // 187.5 - 125 = 62.5 goes to 62; the text 13 right and 8 down of its copy.
        {"embossed one line",
         1200,
         375,
         chars(4),
         true,
         "",
         1,
         -50,
         0,
         {{true, 1, -50 + 600 - 212 + 120, 62, 8}, {false, 1, -50 + 600 - 212 + 120 + 13, 70, 8}}},
        {"embossed two lines",
         1500,
         435,
         chars(4),
         true,
         chars(6),
         1,
         100,
         -500,
         {{true, 1, 100 + 750 - 212 + 120, 40, 10},
          {false, 1, 100 + 750 - 212 + 120 + 13, 48, 10},
          {true, 2, -500 + 750 - 318 + 120, 190, 10},
          {false, 2, -500 + 750 - 318 + 120 + 10, 200, 10}}},
        // Blanks count in the width estimate.
        {"blanks are counted", 1500, 435, "  ab  ", false, "", 0, 0, 0, {{false, 1, 750 - 318, 108, 8}}},
        {"blank first line", 1500, 435, "   ", true, "second", 0, 0, 0, {}},
        {"empty first line", 1500, 435, "", true, "", 1, 0, 0, {}},
        {"relief 2", 1500, 435, "Start", true, "", 2, 0, 0, {}},
        {"relief -1", 1500, 435, "Start", true, "two", -1, 0, 0, {}},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(layoutButtonCaption(c.width, c.height, c.texte1, c.decale, c.texte2, c.relief, c.dx, c.dx2),
                  c.expected)
            << c.name;
}

TEST(ButtonCaptionLayout, PositionsOutside16BitsAreAnOverflow) {
    EXPECT_NO_THROW(layoutButtonCaption(1500, 435, chars(618), false, "", 0, 0, 0));
    for (const auto& [texte1, texte2, dx] :
         {std::tuple{chars(619), QString(), 0}, std::tuple{chars(3), chars(619), 0},
          std::tuple{QStringLiteral("Go"), QString(), 32767}}) {
        try {
            layoutButtonCaption(1500, 435, texte1, true, texte2, 0, static_cast<std::int16_t>(dx), 0);
            ADD_FAILURE() << "no overflow";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
}

TEST(ButtonCaptionLayout, TrimsOnlyBlanks) {
    EXPECT_EQ(trimmedOfBlanks("  a b  "), "a b");
    EXPECT_EQ(trimmedOfBlanks("\ta "), "\ta");
    EXPECT_EQ(trimmedOfBlanks("   "), "");
}

// The painters write through the surface: where each text lands shows in the pixels the
// surface reports, the first copy before the second.
class CaptionPainterTest : public ::testing::Test {
protected:
    FondFenetre etat;
    Surface target;
    void SetUp() override {
        test::sizeTwips(target, 1500, 435);
        target.setBackColor(RGB(192, 192, 192));
    }
};

TEST_F(CaptionPainterTest, FlatCaptionIsWrittenAtItsPlaceInTwips) {
    test::DrawRecorder recorder(target);
    etat.TexteDecale = -1;
    EcrireTexteBouton(etat, target, chars(10), etat.TexteDecale, "", 0, RGB(0, 0, 0), RGB(255, 255, 255));
    ASSERT_EQ(recorder.drawn.size(), 1u);
    EXPECT_EQ(recorder.drawn[0].pixels.topLeft(), QPoint(420 / 15, 108 / 15));
    EXPECT_EQ(target.ForeColor(), RGB(0, 0, 0));
    EXPECT_EQ(target.FontName(), "Arial");
    EXPECT_EQ(target.FontSize(), 8);
    EXPECT_TRUE(target.FontBold());
    EXPECT_EQ(target.ScaleMode(), ScaleTwips);
}

TEST_F(CaptionPainterTest, ShiftFlagCountsOnlyWhenTrue) {
    test::DrawRecorder recorder(target);
    etat.TexteDecale = 1; // not -1: no shift
    EcrireTexteBouton(etat, target, chars(10), etat.TexteDecale, "", 0, RGB(0, 0, 0), RGB(255, 255, 255));
    ASSERT_EQ(recorder.drawn.size(), 1u);
    EXPECT_EQ(recorder.drawn[0].pixels.left(), 220 / 15);
}

TEST_F(CaptionPainterTest, EmbossedCaptionWritesTheCopyFirst) {
    test::sizeTwips(target, 1500, 375);
    test::DrawRecorder recorder(target);
    EcrireTexteBouton(etat, target, "Exit", -1, "", 1, RGB(0, 0, 0), RGB(255, 255, 255));
    ASSERT_EQ(recorder.drawn.size(), 2u);
    const int x = 750 - 212 + 120;
    EXPECT_EQ(recorder.drawn[0].pixels.topLeft(), QPoint(x / 15, 62 / 15));
    EXPECT_EQ(recorder.drawn[1].pixels.topLeft(), QPoint((x + 13) / 15, 70 / 15));
    EXPECT_EQ(target.ForeColor(), RGB(0, 0, 0));
}

TEST_F(CaptionPainterTest, BlankCaptionDrawsNothing) {
    test::DrawRecorder recorder(target);
    EcrireTexteBouton(etat, target, "  ", -1, "Second", 0, RGB(0, 0, 0), RGB(255, 255, 255));
    EcrireTexteBouton(etat, target, "Go", -1, "", 2, RGB(0, 0, 0), RGB(255, 255, 255));
    EcrireTitreCadre(target, "   ");
    EcrireTitreOmbre(target, "", RGB(255, 0, 0), RGB(255, 255, 255));
    EXPECT_TRUE(recorder.drawn.empty());
}

TEST_F(CaptionPainterTest, TitlesAreRedOverAWhiteCopyOnePixelApart) {
    struct Case {
        void (*paint)(Surface&, const QString&);
        QPoint copy;
    };
    for (const Case& c : {Case{EcrireTitreCadre, {15, 11}}, Case{EcrireTitreCadreHaut, {15, 6}}}) {
        target.setScaleMode(ScalePixels);
        test::DrawRecorder recorder(target);
        c.paint(target, " Titre ");
        ASSERT_EQ(recorder.drawn.size(), 2u);
        EXPECT_EQ(recorder.drawn[0].pixels.topLeft(), c.copy);
        EXPECT_EQ(recorder.drawn[1].pixels.topLeft(), c.copy + QPoint(1, 1));
        EXPECT_EQ(target.ForeColor(), TitleRed);
        EXPECT_EQ(target.FontSize(), 10);
        EXPECT_TRUE(target.FontBold());
        EXPECT_EQ(target.ScaleMode(), ScalePixels);
    }
}

TEST_F(CaptionPainterTest, ShadowedTitleUsesTwipsAndTheCallersColours) {
    test::sizeTwips(target, 6000, 3000);
    test::DrawRecorder recorder(target);
    EcrireTitreOmbre(target, "Configuration", RGB(255, 0, 0), RGB(255, 255, 255));
    ASSERT_EQ(recorder.drawn.size(), 2u);
    EXPECT_EQ(recorder.drawn[0].pixels.topLeft(), QPoint(200 / 15, 150 / 15));
    EXPECT_EQ(recorder.drawn[1].pixels.topLeft(), QPoint(215 / 15, 165 / 15));
    EXPECT_EQ(target.ForeColor(), RGB(255, 0, 0));
}

} // namespace
} // namespace tissage
