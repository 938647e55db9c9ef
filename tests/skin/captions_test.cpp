/*
 * Checks the caption code in two layers. layoutButtonCaption is pure: from a size in twips, up to
 * two lines, a shift flag, a relief and two offsets, it returns the list of CaptionWrite entries,
 * and throws on 16-bit overflow. The painters are checked through DrawRecorder, which gives where
 * each text landed, in order, and the colours and font they leave. A last test reads the drawn
 * black caption back into connected shapes, so that letters, dots and accents that run together
 * fail.
 */
#include "skin/Captions.h"

#include "SkinTestSupport.h"
#include "platform/PlatformError.h"
#include "skin/BevelPanels.h"
#include "skin/ButtonFaces.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace tissage {
namespace {

// The cases imply 53 twips per character: 4 characters give 212, 6 give 318 and 10 give 530.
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
    // 618 * 53 = 32754 fits in 16 bits; 619 * 53 = 32807 does not, on either line. A dx of 32767
    // plus the centring overflows the x position.
    EXPECT_NO_THROW(layoutButtonCaption(1500, 435, chars(618), false, "", 0, 0, 0));
    for (const auto& [texte1, texte2, dx] :
         {std::tuple{chars(619), QString(), 0}, std::tuple{chars(3), chars(619), 0},
          std::tuple{QStringLiteral("Go"), QString(), 32767}}) {
        try {
            layoutButtonCaption(1500, 435, texte1, true, texte2, 0, static_cast<std::int16_t>(dx), 0);
            ADD_FAILURE() << "no overflow";
        } catch (const PlatformError& e) {
            // Each overflow is a PlatformError numbered 6.
            EXPECT_EQ(e.number(), 6);
        }
    }
}

TEST(ButtonCaptionLayout, TrimsOnlyBlanks) {
    EXPECT_EQ(trimmedOfBlanks("  a b  "), "a b");
    // Only spaces count as blanks: the tab stays.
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
    // -1 is the shift flag's true value: x = 750 - 530 + 200 = 420 twips, which is pixel 28, and y
    // is 108 twips, pixel 7.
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
    // Without the shift x is 220 twips, pixel 14.
    EXPECT_EQ(recorder.drawn[0].pixels.left(), 220 / 15);
}

TEST_F(CaptionPainterTest, EmbossedCaptionWritesTheCopyFirst) {
    // At a height of 375 the copy sits at y 62, as in the table. For "Exit", x = 658, so the copy
    // lands at pixel (43, 4) and the text at 671 and 70 twips, pixel (44, 4).
    test::sizeTwips(target, 1500, 375);
    test::DrawRecorder recorder(target);
    EcrireTexteBouton(etat, target, "Exit", -1, "", 1, RGB(0, 0, 0), RGB(255, 255, 255));
    ASSERT_EQ(recorder.drawn.size(), 2u);
    const int x = 750 - 212 + 120;
    EXPECT_EQ(recorder.drawn[0].pixels.topLeft(), QPoint(x / 15, 62 / 15));
    EXPECT_EQ(recorder.drawn[1].pixels.topLeft(), QPoint((x + 13) / 15, 70 / 15));
    // The copy is drawn first, so the foreground left behind is the text's black, not the copy's
    // white.
    EXPECT_EQ(target.ForeColor(), RGB(0, 0, 0));
}

TEST_F(CaptionPainterTest, BlankCaptionDrawsNothing) {
    test::DrawRecorder recorder(target);
    // A blank first line suppresses the second line too, relief 2 draws nothing, and blank titles
    // draw nothing.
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
    // Titles are placed in pixels and leave the target in pixels. The white copy comes first, then
    // the red text one pixel down and to the right.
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
    // The copy goes at 200 x 150 twips, pixel (13, 10). The text is 15 twips further, pixel (14,
    // 11), drawn in the caller's red.
    test::sizeTwips(target, 6000, 3000);
    test::DrawRecorder recorder(target);
    EcrireTitreOmbre(target, "Configuration", RGB(255, 0, 0), RGB(255, 255, 255));
    ASSERT_EQ(recorder.drawn.size(), 2u);
    EXPECT_EQ(recorder.drawn[0].pixels.topLeft(), QPoint(200 / 15, 150 / 15));
    EXPECT_EQ(recorder.drawn[1].pixels.topLeft(), QPoint(215 / 15, 165 / 15));
    EXPECT_EQ(target.ForeColor(), RGB(255, 0, 0));
}

// A black caption read back as a weaver reads it: the pixels nearer black than both what lay
// under them and white (an embossed caption's copy), gathered into shapes of pixels that touch
// at a side or a corner. The height in pixels of each shape.
std::vector<int> shapeHeights(const QImage& under, const QImage& drawn) {
    // The squared distance between two colours in RGB.
    const auto distance = [](QRgb a, QRgb b) {
        const int red = qRed(a) - qRed(b), green = qGreen(a) - qGreen(b), blue = qBlue(a) - qBlue(b);
        return red * red + green * green + blue * blue;
    };
    // A pixel counts as ink only when nearer to black than both the face beneath it and white, so
    // the face and an embossed white copy are excluded.
    const auto inked = [&](int x, int y) {
        const QRgb pixel = drawn.pixel(x, y);
        const int toBlack = distance(pixel, qRgb(0, 0, 0));
        return toBlack < distance(pixel, under.pixel(x, y)) && toBlack < distance(pixel, qRgb(255, 255, 255));
    };
    std::vector<int> heights;
    std::set<std::pair<int, int>> seen;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            // insert returns false for a pixel that already belongs to a shape, so each shape is
            // counted once.
            if (!inked(x, y) || !seen.insert({x, y}).second)
                continue;
            int top = y, bottom = y;
            // A stack-based flood fill over the eight neighbours, tracking the shape's top and
            // bottom rows.
            std::vector<std::pair<int, int>> open{{x, y}};
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                top = std::min(top, py);
                bottom = std::max(bottom, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (drawn.rect().contains(px + dx, py + dy) && inked(px + dx, py + dy) &&
                            seen.insert({px + dx, py + dy}).second)
                            open.push_back({px + dx, py + dy});
            }
            heights.push_back(bottom - top + 1);
        }
    return heights;
}

enum class CaptionPlace { LightButton, DarkButton, AboutBoxButton };

// The face alone, then the face with the caption, each drawn as the program draws them.
std::pair<QImage, QImage> drawnCaption(CaptionPlace place, double width, const QString& text) {
    FondFenetre etat;
    Surface button;
    // The about box button is 375 twips high and captioned embossed (relief 1). The text offset of
    // -50 overrides the -200 the painter stores.
    if (place == CaptionPlace::AboutBoxButton) {
        test::sizeTwips(button, width, 375);
        DessinerCadreBoutonApropos(etat, button, 200, "", RGB(192, 192, 192));
        etat.DecalageTexteX = -50;
    } else {
        test::sizeTwips(button, width, 435);
        button.setBackColor(place == CaptionPlace::DarkButton ? RGB(133, 133, 133) : RGB(192, 192, 192));
        if (place == CaptionPlace::DarkButton)
            DessinerBoutonFonce(etat, button, 0, 0);
        else
            DessinerBoutonClair(etat, button, 0, 0);
    }
    // The face is captured before the caption so that shapeHeights can compare each pixel with
    // what lay under it.
    const QImage face = button.image();
    const std::int16_t relief = place == CaptionPlace::AboutBoxButton ? 1 : 0;
    EcrireTexteBouton(etat, button, text, -1, "", relief, RGB(0, 0, 0), RGB(255, 255, 255));
    return {face, button.image()};
}

// Arial bold at 8 points is 11 pixels high, its letters a pixel or less apart: drawn so that
// they run together, "fra" of "Rafraîchir" became one blot and "ti" of "Sortie" one block
// without its dot. The reading spells out the shapes a weaver must see: each letter, and each
// dot (.) or accent (^ ') apart, no more than 3 pixels high. "rt" stays one shape: the face
// sets the r's arm a third of a pixel from the t's bar.
TEST(CaptionReading, LettersDotsAndAccentsStandApart) {
    const struct {
        CaptionPlace place;
        double width;
        const char* text;
        const char* reading;
    } cases[] = {
        {CaptionPlace::DarkButton, 1380, "Rafraîchir", "R a f r a i ^ c h i . r"},
        {CaptionPlace::DarkButton, 1380, "Refresh", "R e f r e s h"},
        {CaptionPlace::DarkButton, 1815, "Diagnostic", "D i . a g n o s t i . c"},
        {CaptionPlace::DarkButton, 1815, "Diagnostics", "D i . a g n o s t i . c s"},
        {CaptionPlace::LightButton, 1125, "Sortie", "S o rt i . e"},
        {CaptionPlace::LightButton, 1650, "Duite Départ", "D u i . t e D e ' p a rt"},
        {CaptionPlace::AboutBoxButton, 1110, "Sortie", "S o rt i . e"},
    };
    // The shape count must equal the number of tokens in the reading, and the shapes no more than
    // 3 pixels high must be exactly the dots and accents.
    for (const auto& c : cases) {
        const auto [face, drawn] = drawnCaption(c.place, c.width, QString::fromUtf8(c.text));
        const std::vector<int> heights = shapeHeights(face, drawn);
        const QStringList shapes = QString::fromUtf8(c.reading).split(' ');
        const auto marks = std::count_if(shapes.begin(), shapes.end(), [](const QString& shape) {
            return QStringLiteral(".^'").contains(shape);
        });
        EXPECT_EQ(heights.size(), static_cast<std::size_t>(shapes.size())) << c.text;
        EXPECT_EQ(std::count_if(heights.begin(), heights.end(), [](int height) { return height <= 3; }),
                  marks)
            << c.text;
    }
}

} // namespace
} // namespace tissage
