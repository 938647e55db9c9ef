#pragma once
// A program-wide setting for the secondary windows' tests: a fixed screen, a picture registry
// of solid-colour fakes (the shaped ones keyed in pure blue, the remark corner in gold), fresh
// shared state, a recording link opener and the windows themselves.

#include "dialogs/SecondaryWindows.h"
#include "platform/LinkOpener.h"
#include "platform/PressedLook.h"
#include "platform/ProgramPointer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <gtest/gtest.h>

namespace tissage::testing {

constexpr QRgb KeyBlue = qRgb(0, 0, 255);
constexpr QRgb Gold = qRgb(203, 139, 13);

inline QImage solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The wait picture: a plate and a band on the blue key; its last column is key-coloured.
inline QImage waitPicture() {
    QImage image = solid(547, 186, KeyBlue);
    QPainter p(&image);
    p.fillRect(QRect(67, 0, 413, 112), QColor(200, 200, 200));
    p.fillRect(QRect(4, 113, 538, 73), QColor(20, 90, 40));
    return image;
}

// The bubble: an ellipse filling the picture, touching the right edge on some rows, drawn
// without antialiasing so its pixels are exact; a lighter blue ring belongs to the shape.
inline QImage bubblePicture() {
    QImage image = solid(152, 102, KeyBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 0, 200), 2));
    p.setBrush(QColor(198, 183, 145));
    p.drawEllipse(QRect(1, 0, 151, 101));
    return image;
}

class RecordingOpener : public LinkOpener {
public:
    bool open(const QString& target) override {
        opened << target;
        return true;
    }
    QStringList opened;
};

// Fresh shared state and the secondary windows over the registry `pictures`, which the fixture
// fills; the main window stands at `anchor`.
struct SecondaryWindowsFixture : ::testing::Test {
    explicit SecondaryWindowsFixture(MainWindowAnchor mainWindow = {}) : anchor(mainWindow) {}

    ~SecondaryWindowsFixture() override {
        // Unloaded windows are deleted later: let that happen inside this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FixedScreen screen{1024, 768};
    PictureRegistry pictures;
    FondFenetre peintre;
    ModuleTissage modele;
    ProcedureConnexe connexe;
    ProgramPointer pointeur;
    RecordingOpener opener;
    PressedLookState boutonEnfonce;
    MainWindowAnchor anchor;
    SecondaryWindows windows{DialogEnvironment{
        screen, pictures, peintre, modele, connexe, pointeur, opener, boutonEnfonce,
        [this] { return pictures.named("FenetreTissagePrincipale.LogoVarnel"); }, [this] { return anchor; }}};
};

struct DialogFixture : SecondaryWindowsFixture {
    DialogFixture() : SecondaryWindowsFixture(MainWindowAnchor{1000, 2000, 2160, 300}) {
        for (int n : {278, 279, 281})
            pictures.addResource(n, solid(32, 32, qRgb(n % 256, 0, 0)));
        pictures.addResource(280, solid(31, 34, qRgb(255, 220, 0)));
        for (int n : {775, 776, 777, 778, 779, 780})
            pictures.addResource(n, solid(30, 30, qRgb(90, 90, 100 + n - 775)));
        for (int n : {787, 788, 789})
            pictures.addResource(n, solid(100, 100, qRgb(60, 60, 60)));
        pictures.addResource(869, solid(135, 179, NotePage));
        pictures.addResource(870, solid(100, 179, NotePage));
        pictures.addResource(871, solid(148, 179, NotePage));

        QImage crayon(32, 32, QImage::Format_ARGB32);
        crayon.fill(Qt::transparent);
        crayon.setPixel(0, 0, qRgb(0, 0, 0));
        pictures.addNamed("FenetreMessageCourt.Crayon", crayon);
        pictures.addNamed("Attente.PicTransparente", waitPicture());
        pictures.addNamed("BulleInfo.PicTransparente", bubblePicture());
        pictures.addNamed("FenetreMessage.ImageMessageFrancais", solid(482, 57, FrenchBanner));
        pictures.addNamed("FenetreMessage.ImageMessageAnglais", solid(482, 57, EnglishBanner));
        pictures.addNamed("FenetreMessage.Picture2", solid(42, 44, qRgb(200, 0, 0)));
        pictures.addNamed("FeuilleAPropos.Image2", solid(535, 305, AboutPicture));

        const int widths[] = {131, 194, 259, 387, 515};
        const int stripWidths[] = {130, 195, 259, 387, 515};
        const int counts[] = {8, 12, 16, 24, 32};
        for (int i = 0; i < 5; ++i) {
            pictures.addNamed(QString("Fond%1").arg(counts[i]), solid(widths[i], 320, qRgb(255, 255, 255)));
            pictures.addNamed(QString("Indicateur%1").arg(counts[i]),
                              solid(stripWidths[i], 16, qRgb(250, 250, 250)));
        }
        QImage top = solid(2, 29, qRgb(30, 30, 20));
        top.setPixel(0, 0, Gold);
        top.setPixel(1, 0, Gold);
        pictures.addNamed("ImageHautOngletNoir", top);
        pictures.addNamed("ImageBasOngletNoir", solid(8, 17, qRgb(192, 192, 192)));
        pictures.addNamed("ImageBasDroitOngletNoir", solid(8, 17, qRgb(191, 192, 192)));
        QImage hand(32, 32, QImage::Format_ARGB32);
        hand.fill(Qt::transparent);
        QPainter(&hand).fillRect(QRect(16, 17, 13, 14), QColor(250, 220, 180));
        pictures.addNamed("Main", hand);
        pictures.addNamed("FenetreTissagePrincipale.LogoVarnel", solid(81, 45, Logo));
    }

    static constexpr QRgb NotePage = qRgb(250, 245, 200);
    static constexpr QRgb FrenchBanner = qRgb(10, 200, 10);
    static constexpr QRgb EnglishBanner = qRgb(10, 10, 200);
    static constexpr QRgb AboutPicture = qRgb(120, 60, 30);
    static constexpr QRgb Logo = qRgb(1, 2, 3);
};

// The pixels of a window's outline, as a set of rows of [first, last] runs.
inline QRegion expectedOutline(const QImage& picture, int width, int height) {
    QRegion region;
    const QRgb key = picture.pixel(0, 0);
    for (int y = 0; y < std::min(height, picture.height()); ++y)
        for (int x = 0; x < std::min(width, picture.width() - 1); ++x)
            if (picture.pixel(x, y) != key)
                region += QRect(x, y, 1, 1);
    return region;
}

} // namespace tissage::testing

namespace tissage::testing {
// A pointer move over a widget, delivered straight to it (no button held).
inline void moveOver(QWidget* widget, QPoint at = QPoint(3, 3)) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Two regions covering the same pixels, however they are cut into rectangles.
inline bool sameArea(const QRegion& a, const QRegion& b) { return a.xored(b).isEmpty(); }
} // namespace tissage::testing
