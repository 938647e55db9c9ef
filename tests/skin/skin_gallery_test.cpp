// Renders every painter on the targets it paints in the program, at their real sizes, into
// PNG files for review by eye: TISSAGE_SKIN_GALLERY_DIR, or skin-gallery/ in the build
// folder, with the program's own pictures.

#include "SkinTestSupport.h"
#include "assets/RegisterPictures.h"
#include "skin/BevelPanels.h"
#include "skin/ButtonFaces.h"
#include "skin/Captions.h"
#include "skin/ColourTableBackgrounds.h"
#include "skin/Gradient.h"
#include "skin/LiftShadows.h"
#include "skin/StatusLamps.h"
#include "skin/TiledFrame.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace tissage {
namespace {

// A non-empty environment value wins; otherwise the folder fixed at build time by
// TISSAGE_SKIN_GALLERY_DIR is used.
QString galleryDir() {
    const QByteArray fromEnvironment = qgetenv("TISSAGE_SKIN_GALLERY_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TISSAGE_SKIN_GALLERY_DIR)
                                     : QString::fromLocal8Bit(fromEnvironment);
}

PictureRegistry programPictures() {
    PictureRegistry registry;
    assets::registerPictures(registry);
    return registry;
}

class SkinGallery : public ::testing::Test {
protected:
    FondFenetre etat;
    PictureRegistry pictures = programPictures();
    QDir dir{galleryDir()};

    // mkpath(".") creates the folder and any parents; if that fails the test stops before any
    // save.
    void SetUp() override { ASSERT_TRUE(dir.mkpath(QStringLiteral("."))); }

    void save(const QImage& picture, const QString& name, int zoom = 1) {
        // Integer zoom with QImage::scaled defaults, a fast transformation, so small pictures are
        // enlarged without smoothing: zoom 3 makes a 74 x 25 button 222 x 75.
        const QImage scaled = zoom == 1 ? picture : picture.scaled(picture.size() * zoom);
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        ASSERT_TRUE(scaled.save(path)) << path.toStdString();
    }
    // A fresh surface each call, sized in twips, over a light orange default background that shows
    // any pixel a painter leaves unpainted.
    std::unique_ptr<Surface> target(double width, double height, Colour background = RGB(255, 192, 128)) {
        auto surface = std::make_unique<Surface>();
        test::sizeTwips(*surface, width, height);
        surface->setBackColor(background);
        return surface;
    }
};

TEST_F(SkinGallery, FramesAndBackgrounds) {
    auto note = target(8835, 3720);
    DessinerFondNote(etat, *note, pictures);
    save(note->image(), "note-background");

    // All bevel painters share one signature, so one table drives them; each entry paints its own
    // fresh target.
    const struct {
        const char* name;
        void (*paint)(FondFenetre&, Surface&, std::int16_t, const QString&, Colour);
        double width;
        double height;
        const char* title;
    } bevels[] = {
        {"bevel-engraved-pick-labels", DessinerCadreGrave, 1005, 4890, ""},
        {"bevel-sunken-pick-entry", DessinerCadreEnfonce, 1290, 510, "Duite #: "},
        {"bevel-well-indicator", DessinerCadrePuits, 8805, 855, ""},
        {"bevel-well-solenoids", DessinerCadrePuits, 4305, 915, ""},
        {"bevel-well-titled", DessinerCadrePuits, 4305, 915, "Titre"},
        {"bevel-double-configuration", DessinerCadreDouble, 4725, 5190, "Configuration"},
        {"bevel-double-diagnostics", DessinerCadreDouble, 7065, 2940, "Diagnostics"},
    };
    for (const auto& b : bevels) {
        auto panel = target(b.width, b.height);
        b.paint(etat, *panel, 200, b.title, RGB(192, 192, 192));
        save(panel->image(), b.name);
    }

    auto configuration = target(4725, 5190);
    DessinerCadreDouble(etat, *configuration, 200, "Configuration", RGB(192, 192, 192));
    // The same frame painted again, then the shadowed title written over it, saved beside the
    // plain version.
    EcrireTitreOmbre(*configuration, "Configuration", RGB(255, 0, 0), RGB(255, 255, 255));
    save(configuration->image(), "bevel-double-configuration-with-title");

    auto about = target(8565, 5415);
    DessinerCadreDoubleTitre(etat, *about, 200, "", RGB(192, 192, 192));
    // The gradient settings stay in the shared etat for every painter called after this in the
    // test.
    etat.DegradeVertical = -1;
    etat.CouleurDebutRouge = etat.CouleurDebutVert = etat.CouleurDebutBleu = 255;
    etat.CouleurFinRouge = etat.CouleurFinVert = etat.CouleurFinBleu = 128;
    DessinerDegrade(etat, *about);
    save(about->image(), "about-box");

    // 1110 x 375 twips is 74 x 25 pixels, saved at zoom 3.
    auto exit = target(1110, 375);
    DessinerCadreBoutonApropos(etat, *exit, 200, "", RGB(192, 192, 192));
    etat.TexteDecale = -1;
    etat.DecalageTexteX = -50;
    EcrireTexteBouton(etat, *exit, "Sortie", etat.TexteDecale, "", 1, RGB(0, 0, 0), RGB(255, 255, 255));
    save(exit->image(), "about-exit-button", 3);

    auto information = target(10140, 6120);
    DessinerBordureMessage(etat, *information);
    save(information->image(), "information-border");
    auto panel = target(8910, 1995, RGB(192, 192, 192));
    DessinerPanneauMessage(etat, *panel, 0, 0, 8910, 1995);
    save(panel->image(), "information-panel");

    auto remark = target(8130, 2475);
    DessinerFondRemarque(etat, *remark, 0, 0, 8130, 2475, pictures);
    save(remark->image(), "remark-sheet");

    EXPECT_TRUE(dir.exists(QStringLiteral("note-background.png")));
}

// Every design width of the command buttons, each light and dark, at rest with its lamp and
// caption, then lifted with its shadow and lamp.
TEST_F(SkinGallery, CommandButtons) {
    // The design widths in twips; each row is 45 pixels, room for a lifted button of 435 + 80
    // twips, 34 pixels.
    const double widths[] = {465, 1005, 1275, 1380, 1575, 1815, 1995};
    const int rowHeight = 45;
    // Sheet width 2 x (133 + 20) + 10 = 316 pixels for a light and a dark column; height 7 rows x
    // 45 x 2 passes + 10 = 640.
    QImage sheet(2 * (1995 / 15 + 20) + 10, static_cast<int>(std::size(widths)) * rowHeight * 2 + 10,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 5;
    // First pass at rest, second lifted, seven rows each.
    for (bool lifted : {false, true}) {
        for (double width : widths) {
            int x = 5;
            for (bool dark : {false, true}) {
                auto button = target(width, 435, dark ? RGB(133, 133, 133) : RGB(192, 192, 192));
                if (dark)
                    DessinerBoutonFonce(etat, *button, 0, 0);
                else
                    DessinerBoutonClair(etat, *button, 0, 0);
                // Set again before each caption because etat is shared by every button on the
                // sheet.
                etat.TexteDecale = -1;
                etat.DecalageTexteX = 0;
                EcrireTexteBouton(etat, *button, dark ? "Ouvrir" : "Quitter", etat.TexteDecale, "", 0,
                                  RGB(0, 0, 0), RGB(255, 255, 255));
                if (lifted) {
                    // The lift and the lifted lamp read this flag; it is cleared after each button
                    // so the next starts unlifted.
                    etat.BoutonSouleve = -1;
                    if (dark)
                        SouleverBoutonFonce(etat, *button);
                    else
                        SouleverBoutonClair(etat, *button);
                    DessinerVoyantSouleve(etat, *button, CouleurVoyantAllume);
                } else {
                    DessinerVoyant(etat, *button, CouleurVoyantEteint);
                }
                painter.drawImage(x, y, button->image());
                // Column step of 153 pixels: the widest button, 1995 / 15 = 133 pixels, plus a
                // 20-pixel gap.
                x += 1995 / 15 + 20;
                etat.BoutonSouleve = 0;
            }
            y += rowHeight;
        }
    }
    // Ends painting on the sheet before it is saved.
    painter.end();
    save(sheet, "command-buttons", 3);
}

} // namespace
} // namespace tissage
