// Renders every painter on the targets it paints in the program, at their real sizes, into
// PNG files for review by eye: TISSAGE_SKIN_GALLERY_DIR, or skin-gallery/ in the build
// folder. The tile and corner pictures are stand-ins drawn here: plain greys with a rim, so
// the layout of the frame shows.

#include "SkinTestSupport.h"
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

namespace tissage {
namespace {

QString galleryDir() {
    const QByteArray fromEnvironment = qgetenv("TISSAGE_SKIN_GALLERY_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TISSAGE_SKIN_GALLERY_DIR)
                                     : QString::fromLocal8Bit(fromEnvironment);
}

// A stand-in tile: a face grey with a darker rim on its outer sides.
QImage standIn(int width, int height, int face, bool rimTop, bool rimBottom, bool rimLeft, bool rimRight) {
    QImage picture = test::solid(width, height, test::grey(face));
    QPainter painter(&picture);
    const QColor rim = QColor(60, 60, 60);
    if (rimTop)
        painter.fillRect(0, 6, width, 2, rim);
    if (rimBottom)
        painter.fillRect(0, height - 8, width, 2, rim);
    if (rimLeft)
        painter.fillRect(6, 0, 2, height, rim);
    if (rimRight)
        painter.fillRect(width - 8, 0, 2, height, rim);
    return picture;
}

PictureRegistry standInPictures() {
    PictureRegistry r;
    r.addResource(tile::TopLeft, standIn(30, 30, 189, true, false, true, false));
    r.addResource(tile::Top, standIn(30, 30, 189, true, false, false, false));
    r.addResource(tile::TopRight, standIn(30, 30, 189, true, false, false, true));
    r.addResource(tile::Left, standIn(30, 30, 189, false, false, true, false));
    r.addResource(tile::Face, standIn(30, 30, 189, false, false, false, false));
    r.addResource(tile::Right, standIn(30, 30, 189, false, false, false, true));
    r.addResource(tile::BottomLeft, standIn(100, 100, 140, false, true, true, false));
    r.addResource(tile::Bottom, standIn(100, 100, 140, false, true, false, false));
    r.addResource(tile::BottomRight, standIn(100, 100, 140, false, true, false, true));
    r.addResource(tile::PageLeft, standIn(135, 179, 250, true, true, true, false));
    r.addResource(tile::PageMiddle, standIn(100, 179, 250, true, true, false, false));
    r.addResource(tile::PageRight, standIn(148, 179, 250, true, true, false, true));
    r.addNamed(remarkcorner::Top, test::solid(2, 29, RGB(0, 0, 0)));
    r.addNamed(remarkcorner::BottomLeft, test::solid(8, 17, RGB(0, 0, 0)));
    r.addNamed(remarkcorner::BottomRight, test::solid(8, 17, RGB(0, 0, 0)));
    return r;
}

class SkinGallery : public ::testing::Test {
protected:
    FondFenetre etat;
    PictureRegistry pictures = standInPictures();
    QDir dir{galleryDir()};

    void SetUp() override { ASSERT_TRUE(dir.mkpath(QStringLiteral("."))); }

    void save(const QImage& picture, const QString& name, int zoom = 1) {
        const QImage scaled = zoom == 1 ? picture : picture.scaled(picture.size() * zoom);
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        ASSERT_TRUE(scaled.save(path)) << path.toStdString();
    }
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
    EcrireTitreOmbre(*configuration, "Configuration", RGB(255, 0, 0), RGB(255, 255, 255));
    save(configuration->image(), "bevel-double-configuration-with-title");

    auto about = target(8565, 5415);
    DessinerCadreDoubleTitre(etat, *about, 200, "", RGB(192, 192, 192));
    etat.DegradeVertical = -1;
    etat.CouleurDebutRouge = etat.CouleurDebutVert = etat.CouleurDebutBleu = 255;
    etat.CouleurFinRouge = etat.CouleurFinVert = etat.CouleurFinBleu = 128;
    DessinerDegrade(etat, *about);
    save(about->image(), "about-box");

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
    const double widths[] = {465, 1005, 1275, 1380, 1575, 1815, 1995};
    const int rowHeight = 45;
    QImage sheet(2 * (1995 / 15 + 20) + 10, static_cast<int>(std::size(widths)) * rowHeight * 2 + 10,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 5;
    for (bool lifted : {false, true}) {
        for (double width : widths) {
            int x = 5;
            for (bool dark : {false, true}) {
                auto button = target(width, 435, dark ? RGB(133, 133, 133) : RGB(192, 192, 192));
                if (dark)
                    DessinerBoutonFonce(etat, *button, 0, 0);
                else
                    DessinerBoutonClair(etat, *button, 0, 0);
                etat.TexteDecale = -1;
                etat.DecalageTexteX = 0;
                EcrireTexteBouton(etat, *button, dark ? "Ouvrir" : "Quitter", etat.TexteDecale, "", 0,
                                  RGB(0, 0, 0), RGB(255, 255, 255));
                if (lifted) {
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
                x += 1995 / 15 + 20;
                etat.BoutonSouleve = 0;
            }
            y += rowHeight;
        }
    }
    painter.end();
    save(sheet, "command-buttons", 3);
}

} // namespace
} // namespace tissage
