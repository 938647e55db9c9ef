/*
 * Checks, pixel by pixel, the command buttons that CommandButtonSkin draws: the size, face colour,
 * caption, icon and lamp of every button in both languages. A caption is checked by drawing it
 * alone on a white copy of its button with the same offsets, then requiring every black pixel of
 * that copy to be black on the real button. Icons are found by the colour iconColour gives their
 * file, and lamps by a green or red pixel near the lower right corner. Further tests cover start
 * lamps by mode, direction icons, lamp placement by button height, lamp groups and the report of a
 * missing icon file.
 */
#include "WindowPartsFixture.h"

#include "engine/Texte.h"
#include "skin/Captions.h"
#include "window/CommandButtonTable.h"

namespace tissage::testing_window {
namespace {

constexpr Colour Green = RGB(10, 239, 123);
constexpr Colour Red = RGB(250, 3, 3);

class Buttons : public WindowParts {
protected:
    Surface& button(int i) { return controls->bouton(i); }

    Colour lampPixel(int i, int lift = 0) {
        Surface& b = button(i);
        // The lamp pixel is 7 in from the right and 9 up from the bottom of the inner area; lift
        // moves it further up and left.
        return b.Pixel(b.innerPixelWidth() - 7 - lift, b.innerPixelHeight() - 9 - lift);
    }

    // The caption of a button drawn alone on a blank copy of it: which pixels it covers.
    QImage captionAlone(int i, std::int16_t langue) {
        Surface reference;
        // A white surface of the button's size, so only the caption's black ink is left to
        // compare.
        reference.move(0, 0, button(i).Width(), button(i).Height());
        reference.setBackColor(RGB(255, 255, 255));
        const ButtonCaption caption = buttonCaption(i, langue);
        FondFenetre etat;
        etat.DecalageTexteX = caption.offset;
        etat.DecalageTexteX2 = caption.offset2.value_or(0);
        EcrireTexteBouton(etat, reference, QString::fromStdString(caption.line1), Vrai,
                          QString::fromStdString(caption.line2), 0, RGB(0, 0, 0), RGB(255, 255, 255));
        return reference.image();
    }

    void expectCaption(int i, std::int16_t langue) {
        const QImage alone = captionAlone(i, langue);
        const QImage& drawn = button(i).image();
        int inked = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (fromQRgb(alone.pixel(x, y)) == RGB(0, 0, 0)) {
                    ++inked;
                    ASSERT_EQ(fromQRgb(drawn.pixel(x, y)), RGB(0, 0, 0))
                        << "button " << i << " langue " << langue << " at " << x << "," << y;
                }
        const bool hasCaption = !buttonCaption(i, langue).line1.empty();
        // A button with no first caption line must show no ink, and a button with a caption must
        // show some.
        EXPECT_EQ(inked > 0, hasCaption) << "button " << i;
    }

    void expectIcon(int i, const std::string& file, int xTwips, int yTwips) {
        const int x = xTwips / 15, y = yTwips / 15;
        // The icon's first and last inner pixels must have its colour, and the pixels just past
        // its right and bottom edges must not: an icon at (70, 110) twips is pixel (4, 7), checked
        // inside at (5, 8) and (13, 16) and outside at (14, 12) and (9, 17).
        EXPECT_EQ(button(i).Pixel(x + 1, y + 1), iconColour(file)) << "button " << i << " " << file;
        EXPECT_EQ(button(i).Pixel(x + 9, y + 9), iconColour(file)) << "button " << i << " " << file;
        EXPECT_NE(button(i).Pixel(x + 10, y + 5), iconColour(file)) << "button " << i << " " << file;
        EXPECT_NE(button(i).Pixel(x + 5, y + 10), iconColour(file)) << "button " << i << " " << file;
    }
};

TEST_F(Buttons, EveryButtonInBothLanguages) {
    for (std::int16_t langue : {Vrai, Faux}) {
        tissage.LangueFrancaise = langue;
        boutons->InitialiserBoutons();
        // A build with every icon present must report nothing.
        ASSERT_TRUE(erreur.shown.empty()) << erreur.shown.front().texte;
        for (int i = 0; i < NombreBoutons; ++i) {
            SCOPED_TRACE(testing::Message() << "button " << i << " langue " << langue);
            const ButtonLook& look = buttonLook(i);
            // Every button is 435 twips high; its width comes from its table entry.
            EXPECT_DOUBLE_EQ(button(i).Height(), 435);
            EXPECT_DOUBLE_EQ(button(i).Width(), look.width);
            const Colour face = look.face == ButtonFace::Dark ? RGB(133, 133, 133) : RGB(192, 192, 192);
            EXPECT_EQ(button(i).BackColor(), face);
            // Between the bevelled top edge and a one-line caption, clear of the icon.
            if (!look.twoLines) {
                // On one-line buttons, row 5, just below the bevel and 3 pixels right of centre,
                // is bare face.
                EXPECT_EQ(button(i).Pixel(button(i).innerPixelWidth() / 2 + 3, 5), face);
            }
            expectCaption(i, langue);
            // Buttons 6 and 7 show the direction icons chosen by SensInverse instead of their
            // table icon.
            if (i == 6 || i == 7) {
                const IconPlacement icon = directionIcon(i, tissage.SensInverse);
                expectIcon(i, icon.file, icon.x, icon.y);
            } else {
                expectIcon(i, look.icon, look.iconX, look.iconY);
            }
            EXPECT_EQ(lampPixel(i), startLampOn(look.lamp, tissage) ? Green : Red);
        }
    }
}

TEST_F(Buttons, CaptionPlacesOfTheWorkedExamples) {
    // "Ouvrir" starts at x = 690 - 318 + 200 + 5 = 577 twips, y = 108; "Open" at 603.
    auto firstInkedColumn = [&](int i, int top, int bottom) {
        const QImage& image = button(i).image();
        // Columns within 4 pixels of either side are skipped, which leaves out the border.
        for (int x = 4; x < image.width() - 4; ++x)
            for (int y = top; y <= bottom; ++y)
                if (fromQRgb(image.pixel(x, y)) == RGB(0, 0, 0))
                    return x;
        return -1;
    };
    // The icon of button 1 is coloured, never black: the first black column is the caption's.
    tissage.LangueFrancaise = Vrai;
    boutons->InitialiserBoutons();
    // 577 twips / 15 = 38 pixels, allowing one pixel either way; the English caption gives 603 /
    // 15 = 40.
    EXPECT_NEAR(firstInkedColumn(1, 7, 20), 577 / 15, 1);
    tissage.LangueFrancaise = Faux;
    boutons->InitialiserBoutons();
    EXPECT_NEAR(firstInkedColumn(1, 7, 20), 603 / 15, 1);
    // TexteDecale is left set after a build.
    EXPECT_EQ(fond.TexteDecale, Vrai);
}

TEST_F(Buttons, StartLampsFollowModeAndBubbles) {
    boutons->InitialiserBoutons();
    // The lamps are lit first, so the rebuild below must actively turn them off.
    for (int i : {0, 1, 2, 3, 9, 10, 14})
        boutons->DessinerVoyantBouton(i, true);
    tissage.ModeTissage = 2;
    tissage.BullesAideActives = Vrai;
    boutons->InitialiserBoutons();
    for (int i = 0; i <= 21; ++i)
        EXPECT_EQ(lampPixel(i), i == 4 || i == 11 ? Green : Red) << i;
    tissage.ModeTissage = 9;
    tissage.BullesAideActives = Faux;
    boutons->InitialiserBoutons();
    for (int i : {4, 5, 11, 17})
        EXPECT_EQ(lampPixel(i), Red) << i;
}

TEST_F(Buttons, DirectionIconsFollowTheDirection) {
    tissage.SensInverse = Vrai;
    boutons->InitialiserBoutons();
    expectIcon(6, "IMG052.BMP", 70, 70);
    expectIcon(7, "IMG568.BMP", 30, 95);
    tissage.SensInverse = Faux;
    // DessinerIconesSens alone redraws both direction icons without a full rebuild.
    boutons->DessinerIconesSens();
    expectIcon(6, "IMG051.BMP", 70, 70);
    expectIcon(7, "IMG567.BMP", 30, 95);
}

TEST_F(Buttons, LampPainterByHeight) {
    boutons->InitialiserBoutons();
    // Lifted: 515 twips high, the lamp 5 pixels up and left of a plain lamp's place.
    fond.BoutonSouleve = Vrai;
    button(3).setHeight(515);
    boutons->DessinerVoyantBouton(3, true);
    EXPECT_EQ(lampPixel(3, 5), Green);
    EXPECT_NE(lampPixel(3, 0), Green);
    // Any other height draws nothing.
    button(3).setHeight(450);
    // A snapshot to prove that the 450-high button is left untouched.
    const QImage before = button(3).image();
    boutons->DessinerVoyantBouton(3, false);
    EXPECT_EQ(button(3).image(), before);
    button(3).setHeight(435);
    boutons->DessinerVoyantBouton(3, false);
    // Back at the plain height, the lamp is drawn again at its normal place.
    EXPECT_EQ(lampPixel(3), Red);
    boutons->DessinerVoyantBouton(22, true); // no such button: nothing happens
}

TEST_F(Buttons, LampGroups) {
    boutons->InitialiserBoutons();
    // AllumerVoyantArret lights lamp 9, puts lamp 10 out and clears EtatVoyant.
    boutons->AllumerVoyantArret();
    EXPECT_EQ(lampPixel(9), Green);
    EXPECT_EQ(lampPixel(10), Red);
    EXPECT_EQ(etat.EtatVoyant, Faux);
    boutons->DessinerVoyantBouton(10, true);
    // Lamp 10 was lit just before; EteindreVoyantDepart puts it out, keeps lamp 9 lit and sets
    // EtatVoyant.
    boutons->EteindreVoyantDepart();
    EXPECT_EQ(lampPixel(9), Green);
    EXPECT_EQ(lampPixel(10), Red);
    EXPECT_EQ(etat.EtatVoyant, Vrai);
    for (int i : {4, 5, 17})
        boutons->DessinerVoyantBouton(i, true);
    // EteindreVoyants puts out lamps 4, 5 and 17 and clears EtatVoyant.
    boutons->EteindreVoyants();
    for (int i : {4, 5, 17})
        EXPECT_EQ(lampPixel(i), Red) << i;
    EXPECT_EQ(etat.EtatVoyant, Faux);
}

TEST_F(Buttons, AMissingIconIsReportedOnceAndTheBuildGoesOn) {
    removeIcon("IMG571.BMP");
    // IMG573 is truncated to an empty file while IMG571 is gone; even so, only one report is
    // expected for the build.
    QFile(appFolder.path() + "/Dessins Boutons/IMG573.BMP").open(QIODevice::WriteOnly | QIODevice::Truncate);
    tissage.LangueFrancaise = Vrai;
    boutons->InitialiserBoutons();
    ASSERT_EQ(erreur.shown.size(), 1u);
    EXPECT_EQ(erreur.shown[0].titre, "Erreur");
    // The French build titles the report "Erreur", and its text carries the error number and the
    // missing file's name.
    EXPECT_NE(erreur.shown[0].texte.find("Erreur numéro: 53"), std::string::npos) << erreur.shown[0].texte;
    EXPECT_NE(erreur.shown[0].texte.find("IMG571.BMP"), std::string::npos);
    // The same text is kept in connexe.TexteMessage.
    EXPECT_EQ(connexe.TexteMessage, erreur.shown[0].texte);
    // Button 1 has face, lamp and caption, and no icon.
    EXPECT_EQ(button(1).Pixel(70 / 15 + 2, 80 / 15 + 2), RGB(133, 133, 133));
    EXPECT_EQ(lampPixel(1), Red);
    expectCaption(1, Vrai);
    // The rest of the build and both panels were done.
    expectIcon(2, "IMG002.BMP", 70, 110);
    expectIcon(21, "IMG566.BMP", 60, 90);
    EXPECT_EQ(controls->LblConfiguration[1]->Caption(), "Métier Port:");
    EXPECT_EQ(controls->LblNomTest->Caption(), "Auto-Test");

    // Without the folder at all: still one report per build.
    QDir(appFolder.path() + "/Dessins Boutons").removeRecursively();
    tissage.LangueFrancaise = Faux;
    boutons->InitialiserBoutons();
    // Removing the whole folder still yields exactly one more report, this time with the English
    // title.
    ASSERT_EQ(erreur.shown.size(), 2u);
    EXPECT_EQ(erreur.shown[1].titre, "Error");
    // A direction change outside a build reports at once.
    boutons->DessinerIconesSens();
    // Outside a build, each direction redraw reports on its own.
    EXPECT_EQ(erreur.shown.size(), 3u);
}

} // namespace
} // namespace tissage::testing_window
