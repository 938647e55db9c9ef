// The button pictures are copied whole onto their buttons after the face, the lamp and
// the caption, at the place each button gives them: they must carry the face's grey and
// leave the caption and the lamp uncovered.
#include "assets/ButtonPictures.h"

#include <QRect>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>

namespace tissage::assets {
namespace {

TEST(ButtonPictures, AreTheTwentyTwoFilesWithTheirFaceGrey) {
    const char* dark[] = {"IMG571.BMP", "IMG002.BMP", "IMG563.BMP", "IMG578.BMP",
                          "IMG579.BMP", "IMG572.BMP", "IMG573.BMP", "IMG576.BMP"};
    const char* light[] = {"IMG487.BMP", "IMG564.BMP", "IMG460.BMP", "IMG051.BMP", "IMG052.BMP",
                           "IMG567.BMP", "IMG568.BMP", "IMG569.BMP", "IMG566.BMP", "IMG565.BMP",
                           "IMG547.BMP", "IMG545.BMP", "IMG575.BMP", "IMG577.BMP"};
    EXPECT_EQ(buttonPictures().size(), std::size(dark) + std::size(light));
    auto check = [](const char* file, QRgb face) {
        SCOPED_TRACE(file);
        const QImage picture = drawButtonPicture(QString::fromLatin1(file));
        ASSERT_FALSE(picture.isNull());
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
              QPoint(picture.width() - 1, picture.height() - 1)})
            EXPECT_EQ(picture.pixel(corner), face) << corner.x() << "," << corner.y();
        // Something is drawn on it.
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += picture.pixel(x, y) != face;
        EXPECT_GT(drawn, 30);
    };
    for (const char* file : dark)
        check(file, DarkFaceColour);
    for (const char* file : light)
        check(file, LightFaceColour);
    EXPECT_TRUE(drawButtonPicture(QStringLiteral("IMG999.BMP")).isNull());
}

TEST(ButtonPictures, EachDirectionPairHasOneSize) {
    EXPECT_EQ(drawButtonPicture(QStringLiteral("IMG051.BMP")).size(),
              drawButtonPicture(QStringLiteral("IMG052.BMP")).size());
    EXPECT_EQ(drawButtonPicture(QStringLiteral("IMG567.BMP")).size(),
              drawButtonPicture(QStringLiteral("IMG568.BMP")).size());
}

// A command button as the window builds it: width in twips, captions and their offsets
// by language, the icon and its top-left corner in twips. Buttons are 435 twips high.
struct Button {
    int index;
    int width;
    const char* icon;
    int iconX, iconY;
    const char *french, *english;
    int frenchOffset, englishOffset;
    const char *french2 = "", *english2 = "";
    int offset2 = 0;
};

const Button buttons[] = {
    {0, 1110, "IMG487.BMP", 10, 40, "Fermer", "Quit", -75, -75},
    {1, 1380, "IMG571.BMP", 70, 80, "Ouvrir", "Open", 5, -75},
    {2, 1380, "IMG002.BMP", 70, 110, "Enregistrer", "Save", -10, -95},
    {3, 1380, "IMG563.BMP", 70, 80, "Reprise", "Resume", -30, -85},
    {4, 1380, "IMG564.BMP", 70, 100, "Toile", "Tabby", -95, -95},
    {5, 1380, "IMG460.BMP", 60, 60, "Patron", "Pattern", -60, -85},
    {6, 1380, "IMG051.BMP", 70, 70, "Avancer", "Skip", -40, -85},
    {6, 1380, "IMG052.BMP", 70, 70, "Avancer", "Skip", -40, -85},
    {7, 1380, "IMG567.BMP", 30, 95, "Suivant", "Forward", -2, -2, "Précédent", "Reverse", -120},
    {7, 1380, "IMG568.BMP", 30, 95, "Suivant", "Forward", -2, -2, "Précédent", "Reverse", -120},
    {8, 1650, "IMG569.BMP", 40, 100, "Duite Départ", "Starting Bar", 30, 80},
    {9, 1380, "IMG566.BMP", 60, 100, "Arrêt", "Stop", -80, -85},
    {10, 1380, "IMG565.BMP", 60, 100, "Départ", "Strart", -80, -85},
    {11, 465, "IMG578.BMP", 60, 100, "", "", 0, 0},
    {12, 540, "IMG579.BMP", 80, 80, "", "", 0, 0},
    {13, 1125, "IMG547.BMP", 60, 100, "Sortie", "Exit", -80, -85},
    {14, 1815, "IMG572.BMP", 70, 70, "Configuration", "Configure", 1, -45},
    {15, 1125, "IMG545.BMP", 60, 100, "Annuler", "Cancel", -80, -80},
    {16, 1380, "IMG573.BMP", 60, 100, "Rafraîchir", "Refresh", 0, -80},
    {17, 1380, "IMG575.BMP", 60, 90, "Toile +", "Tabby +", 200, 120, "Patron", "Pattern", 0},
    {18, 1815, "IMG576.BMP", 60, 100, "Diagnostic", "Diagnostics", 0, -80},
    {19, 1275, "IMG487.BMP", 60, 60, "Fermer", "Quit", -80, -80},
    {20, 1575, "IMG577.BMP", 60, 80, "Début", "Start", 0, -80},
    {21, 1995, "IMG566.BMP", 60, 90, "Fin Diagnostic", "End Diagnostics", 40, 0},
};

constexpr int Height = 435;

// Left edge in twips of a caption line, as the caption painter places it (shift flag set).
double captionLeft(int width, const QString& text, bool twoLines, bool secondLine, int offset) {
    const double half = std::nearbyint(secondLine ? width / 2.0 + 150 : width / 2.0);
    return half - 53.0 * text.size() + (twoLines ? 120 : 200) + offset;
}

TEST(ButtonPictures, StayClearOfTheCaptionAndTheLamp) {
    for (const Button& button : buttons) {
        SCOPED_TRACE(button.index);
        SCOPED_TRACE(button.icon);
        const QImage icon = drawButtonPicture(QString::fromLatin1(button.icon));
        // Whole pixels the icon may touch, whichever way the twips are rounded.
        const int left = button.iconX / 15, top = button.iconY / 15;
        const int right = (button.iconX + 14) / 15 + icon.width() - 1;
        const int bottom = (button.iconY + 14) / 15 + icon.height() - 1;
        const int widthPixels = button.width / 15, heightPixels = Height / 15;

        // Inside the face's bevels, and away from the lamp near the bottom-right corner
        // (also where the lamp sits on a button grown by the hover lift).
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        EXPECT_LT(bottom, heightPixels - 4);
        const QRect lamp(QPoint(widthPixels - 10, heightPixels - 12),
                         QPoint(widthPixels - 6, heightPixels - 8));
        EXPECT_FALSE(QRect(QPoint(left, top), QPoint(right, bottom)).intersects(lamp.adjusted(-1, -1, 0, 0)));

        // Left of every caption line, in both languages.
        const bool twoLines = *button.french2 != '\0';
        for (const auto& [first, offset, second] :
             {std::tuple{button.french, button.frenchOffset, button.french2},
              std::tuple{button.english, button.englishOffset, button.english2}}) {
            const QString line = QString::fromUtf8(first);
            if (line.isEmpty())
                continue;
            EXPECT_LT(right + 1, captionLeft(button.width, line, twoLines, false, offset) / 15.0) << first;
            if (twoLines) {
                EXPECT_LT(right + 1,
                          captionLeft(button.width, QString::fromUtf8(second), true, true, button.offset2) /
                              15.0)
                    << second;
            }
        }
    }
}

} // namespace
} // namespace tissage::assets
