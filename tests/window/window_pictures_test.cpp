// Writes pictures of the main window's parts, drawn with the program's own artwork, for
// a person to look at: the display, the configuration panel, the diagnostics panel and
// every command button, in both languages. Checks only that each picture was written.

#include "WindowPartsFixture.h"

#include "assets/ButtonPictures.h"
#include "assets/RegisterPictures.h"

#include <QPainter>

namespace tissage::testing_window {
namespace {

// Created by the fixture constructor; every picture below is written here, named by part and
// language.
const QString OutputFolder = QStringLiteral(TISSAGE_WINDOW_PICTURES);

class WindowPictures : public WindowParts {
protected:
    // A new registry receives the artwork pictures, then the parts are built again over it. Each
    // button picture is saved as a BMP under the app folder's "Dessins Boutons", which is the
    // folder name paintIcon reads icons from.
    WindowPictures() {
        pictures = PictureRegistry();
        assets::registerPictures(pictures);
        // The parts were built over the fakes: build them again over the artwork.
        buildParts();
        for (const auto& picture : assets::buttonPictures())
            assets::drawButtonPicture(picture).save(appFolder.path() + QStringLiteral("/Dessins Boutons/") +
                                                        QString::fromLatin1(picture.file),
                                                    "BMP");
        QDir().mkpath(OutputFolder);
        // Twips to pixels at 15 per pixel, with a 10-pixel margin: 12105 x 9570 twips gives an 817
        // x 648 host.
        host.resize(12105 / 15 + 10, 9570 / 15 + 10);
        host.show();
    }

    // The sample pattern, woven pattern with tabby from pick 7.
    void openSample(std::int16_t langue) {
        // Language, harness count, mode and port are set before the buttons are built, because the
        // build reads them. For example, mode 3 lights button 17's lamp. The pattern is then
        // reloaded, and the configuration is shown and applied, before pick 7 is displayed.
        tissage.LangueFrancaise = langue;
        tissage.NombreLames = 24;
        tissage.ModeTissage = 3;
        tissage.DuiteCourante = 1;
        connexe.NumeroPortCom = 1;
        tissage.CheminWif = TISSAGE_SAMPLE_PATTERN;
        boutons->InitialiserBoutons();
        display->InitialiserGrilleDuites();
        engine->RechargerFichierWif();
        panel->AfficherConfiguration();
        panel->AppliquerConfiguration();
        tissage.DuiteCourante = 7;
        display->AfficherDuite(tissage.DuiteCourante);
    }

    void write(QWidget* widget, const QString& name) {
        const QString path = OutputFolder + QLatin1Char('/') + name;
        // EXPECT rather than ASSERT: a failed save records the path and the loop carries on with
        // the other pictures.
        EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    }

    void write(const QImage& image, const QString& name) {
        const QString path = OutputFolder + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }

    static QString language(std::int16_t langue) {
        // Only Vrai gives "fr"; any other value gives "en".
        return langue == Vrai ? QStringLiteral("fr") : QStringLiteral("en");
    }
};

TEST_F(WindowPictures, DisplayAndBackdrop) {
    for (std::int16_t langue : {Vrai, Faux}) {
        openSample(langue);
        // Stops the test if the sample yields no picks, since the display pictures would then show
        // nothing woven.
        ASSERT_GT(tissage.NombreDuites, 0);
        controls->PicVarnel->hide();
        write(controls->Picture2, QStringLiteral("window-%1.png").arg(language(langue)));
        // The union of the weaving picture and its row label, widened by 4 pixels on three sides
        // and 24 above.
        const QRect area =
            controls->PicPourTissage->geometry().united(controls->PicLblIndiqueLigneRendu->geometry());
        write(controls->Picture2->grab(area.adjusted(-4, -24, 4, 4)).toImage(),
              QStringLiteral("display-%1.png").arg(language(langue)));
        // The same pick is redrawn with SensHaut set to Vrai. It is then reset to Faux, so the
        // next language starts from Faux.
        tissage.SensHaut = Vrai;
        display->AfficherDuite(tissage.DuiteCourante);
        write(controls->Picture2->grab(area.adjusted(-4, -24, 4, 4)).toImage(),
              QStringLiteral("display-up-%1.png").arg(language(langue)));
        tissage.SensHaut = Faux;
    }
    // Covers both languages: no error window may have been shown.
    EXPECT_TRUE(erreur.shown.empty());
}

TEST_F(WindowPictures, ConfigurationPanel) {
    for (std::int16_t langue : {Vrai, Faux}) {
        openSample(langue);
        panel->AfficherConfiguration();
        controls->FenetreConfiguration->show();
        write(controls->FenetreConfiguration, QStringLiteral("configuration-%1.png").arg(language(langue)));
    }
}

TEST_F(WindowPictures, DiagnosticsPanel) {
    for (std::int16_t langue : {Vrai, Faux})
        for (std::int16_t harnesses : {16, 24}) {
            openSample(langue);
            tissage.NombreLames = harnesses;
            diagnostics->AdapterPanneauDiagnostic();
            controls->PicVarnel->show();
            // Solenoid 3 is ticked only for this picture and unticked afterwards, so the next pass
            // starts unticked.
            controls->CheckSelenoide[3]->setValue(1);
            write(controls->PicVarnel,
                  QStringLiteral("diagnostics-%1-%2.png").arg(harnesses).arg(language(langue)));
            controls->CheckSelenoide[3]->setValue(0);
        }
}

TEST_F(WindowPictures, EveryButton) {
    for (std::int16_t langue : {Vrai, Faux}) {
        tissage.LangueFrancaise = langue;
        tissage.ModeTissage = 3;
        tissage.BullesAideActives = Vrai;
        boutons->InitialiserBoutons();
        // The message is evaluated only on failure, so front() is read only when at least one
        // error was shown.
        ASSERT_TRUE(erreur.shown.empty()) << erreur.shown.front().texte;
        // One sheet, a button to a row, at twice the size.
        QImage sheet(2 * 140, 2 * 32 * NombreBoutons, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.scale(2, 2);
        for (int i = 0; i < NombreBoutons; ++i) {
            const QImage& face = controls->bouton(i).image();
            painter.drawImage(4, 32 * i + 2, face);
            // Indices are padded to two digits: button 5 in French is written as button-05-fr.png.
            write(face,
                  QStringLiteral("button-%1-%2.png").arg(i, 2, 10, QLatin1Char('0')).arg(language(langue)));
        }
        // The painter is ended before the sheet is saved.
        painter.end();
        write(sheet, QStringLiteral("buttons-%1.png").arg(language(langue)));
    }
}

} // namespace
} // namespace tissage::testing_window
