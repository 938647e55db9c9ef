// The windows with the program's own pictures: a few pixel checks of what a weaver sees.
#include "DialogFixture.h"

#include "assets/PictureNames.h"
#include "assets/RegisterPictures.h"

namespace tissage::testing {
namespace {

struct RealWindows : SecondaryWindowsFixture {
    RealWindows() { assets::registerPictures(pictures); }

    QImage named(const char* name) const { return pictures.named(QString::fromLatin1(name)); }
};

int countPixels(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

TEST_F(RealWindows, ShapedWindowsFollowTheirPictures) {
    const QImage wait = named(pictures::WaitPicture);
    Attente& attente = windows.attente();
    EXPECT_TRUE(sameArea(attente.mask(), expectedOutline(wait, 547, 186)));
    EXPECT_FALSE(attente.mask().contains(QPoint(0, 0)));
    for (int y = 0; y < 186; ++y)
        ASSERT_FALSE(attente.mask().contains(QPoint(546, y))) << y;

    const QImage bubble = named(pictures::BubblePicture);
    BulleInfo& bulle = windows.BulleInfoHautDroit();
    EXPECT_TRUE(sameArea(bulle.mask(), expectedOutline(bubble, 152, 102)));
    EXPECT_TRUE(bulle.mask().contains(QPoint(76, 51)));
    EXPECT_FALSE(bulle.mask().contains(QPoint(151, 50))); // the outline pixels of the last column

    windows.FeuilleRemarque().EnteteRemarque.setCaption("Enregistrer le projet");
    const QRegion sheet = windows.FeuilleRemarque().mask() & QRegion(0, 0, 541, 103);
    EXPECT_TRUE(sameArea(sheet, QRegion(0, 1, 541, 102)));
}

TEST_F(RealWindows, AMessageFillsTheLinesBelowItsFirstWhole) {
    // Line k's label in pixels: left 825, tops 1305 + 285 (k - 1), 7740 x 225 twips.
    const auto line = [](int k) { return QRect(55, 87 + 19 * (k - 1), 516, 15); };
    const auto inkOn = [&](const QImage& note, int k) { return countPixels(note, line(k), qRgb(0, 0, 0)); };
    struct Case {
        const char* name;
        std::string text;
        std::vector<bool> inked; // lines 2, 3, 4
    };
    const Case cases[] = {
        {"one short line", "  Error 16 Harnesses only", {true, false, false}},
        {"a record file's failure",
         "L'erreur #  61 a été générée par tissage\rNo space left on device",
         {true, true, false}},
        {"a long description",
         "Erreur numéro: 8010; Description: Le port COM1 est occupé par un autre programme, ou son accès "
         "est interdit à l'utilisateur\r/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
         {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signalerErreur(connexe, windows.erreurs, Vrai, c.text);
        FenetreMessageCourt& fenetre = windows.FenetreMessageCourt();
        const QImage note = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int k = 2; k <= 4; ++k)
            EXPECT_EQ(inkOn(note, k) > 20, c.inked[static_cast<std::size_t>(k - 2)]) << "line " << k;
        EXPECT_EQ(inkOn(note, 1), 0);
        // Every line whole within its label: nothing drawn past the right edge of the text.
        const QFontMetrics metrics(fenetre.Ligne(2).font());
        QString shown;
        for (int k = 2; k <= 4; ++k) {
            EXPECT_LE(metrics.horizontalAdvance(fenetre.Ligne(k).Caption()), fenetre.Ligne(k).width()) << k;
            shown += fenetre.Ligne(k).Caption();
        }
        QString all = QString::fromStdString(c.text);
        all.remove(QLatin1Char(' ')).remove(QLatin1Char('\r'));
        EXPECT_EQ(shown.remove(QLatin1Char(' ')), all) << "every character shows";
        windows.FenetreMessageCourt.Unload();
    }
}

TEST_F(RealWindows, WhatTheWeaverSees) {
    connexe.EtatOperation = 1;
    signalerErreur(connexe, windows.erreurs, Vrai, "Erreur numéro: 8002; Description: port");
    const QImage note = windows.FenetreMessageCourt().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The red cross at its place (885, 720 twips) and black text on line 2.
    const QImage cross = pictures.resource(278).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(note.pixel(59 + 16, 48 + 16), cross.pixel(16, 16));
    EXPECT_GT(countPixels(note, QRect(55, 106, 300, 15), qRgb(0, 0, 0)), 50);

    windows.remarque.LignesRemarque[1] = "12-14-2026";
    windows.remarque.NombreLignesRemarque = 1;
    windows.FeuilleRemarque().EnteteRemarque.setCaption("Enregistrer le projet");
    const QImage sheet = windows.FeuilleRemarque().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(sheet.pixel(200, 0), Gold);
    EXPECT_GT(countPixels(sheet, QRect(55, 1, 430, 24), qRgb(255, 255, 255)), 100); // the heading
    EXPECT_GT(countPixels(sheet, QRect(16, 37, 200, 16), qRgb(255, 255, 255)), 30); // line 1

    FeuilleAPropos& about = windows.FeuilleAPropos();
    const QImage box = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = named(pictures::AboutPicture).convertToFormat(QImage::Format_RGB32);
    // The picture from the panel's top-left corner (400, 400 twips), under the viewport and button.
    EXPECT_EQ(box.pixel(27 + 10, 27 + 10), picture.pixel(10, 10));
    // The Exit button's caption, black on its grey face.
    const QRect button(27 + 417, 27 + 257, 74, 25);
    EXPECT_GT(countPixels(box, button, qRgb(0, 0, 0)), 20);
    EXPECT_GT(countPixels(box, button, qRgb(255, 255, 255)), 20);
}

// The notice's OK picture sits on the window's own colour: where it draws neither its face nor
// its shadow (three of its corners), it shows what the window shows around it.
TEST_F(RealWindows, TheOkPictureShowsNoBoxOnTheNotice) {
    FenetreMessage& notice = windows.FenetreMessage();
    const QImage window = notice.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ok = notice.Picture2.geometry();
    const struct {
        QPoint inside, outside;
    } corners[] = {
        {ok.topLeft(), ok.topLeft() - QPoint(1, 1)},
        {ok.topRight(), ok.topRight() + QPoint(1, -1)},
        {ok.bottomLeft(), ok.bottomLeft() + QPoint(-1, 1)},
    };
    for (const auto& c : corners)
        EXPECT_EQ(window.pixel(c.inside), window.pixel(c.outside)) << c.inside.x() << "," << c.inside.y();
}

} // namespace
} // namespace tissage::testing
