#include "assets/DialogPictures.h"

#include "assets/KeyShape.h"
#include "assets/Lettering.h"
#include "assets/LoomDrawing.h"
#include "assets/Painting.h"
#include "assets/PictureNames.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tissage::assets {

namespace {

constexpr QRgb Gold = 0xffe6b43cu;
const QString ProgramName = QStringLiteral("Harlund");
const QString LoomMaker = QStringLiteral("Métier Harlund Inc.");
const QString LoomBrand = QStringLiteral("Harlund Looms");

// Letters standing out of the surface: a light copy up-left, a dark one down-right.
void raisedText(QPainter& painter, const QPainterPath& text, const QColor& colour) {
    painter.fillPath(text.translated(-1, -1), QColor(255, 255, 255));
    painter.fillPath(text.translated(1.2, 1.2), QColor(70, 70, 70));
    painter.fillPath(text, colour);
}

// A cheap, repeatable grain: the same pixel always gets the same offset.
int grain(int x, int y) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h >> 16) % 21) - 10;
}

// The mesh of the wait window's band: a dark green net of diagonal threads.
void drawMesh(QImage& picture, const QRectF& area) {
    for (int y = int(area.top()); y < int(area.bottom()); ++y)
        for (int x = int(area.left()); x < int(area.right()); ++x) {
            const bool thread = (x + y) % 6 == 0 || (x - y + 600) % 6 == 0;
            const int lift = thread ? 34 : 0;
            picture.setPixel(x, y, qRgb(8 + lift / 2, 58 + lift, 30 + lift / 2));
        }
}

QImage drawBanner(const QString& text) {
    QImage picture(482, 57, QImage::Format_RGB32);
    picture.fill(qRgb(214, 214, 214));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(0, 0, 482, 57), vertical(0, 57, QColor(232, 232, 232), QColor(196, 196, 196)));
    raisedText(painter, centredTextPath(text, Typeface::SansBoldItalic, 38, 241, 42), QColor(210, 20, 20));
    return picture;
}

} // namespace

QImage drawWaitPicture() {
    QImage content(WaitWidth, WaitHeight, QImage::Format_RGB32);
    content.fill(qRgb(200, 200, 200));
    const QRectF plate(67, 0, 413, 112);
    const QRectF band(3, WaitBandTop, WaitWidth - 7, WaitHeight - WaitBandTop);
    drawMesh(content, band);

    QPainter painter(&content);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(plate,
                     vertical(plate.top(), plate.bottom(), QColor(236, 236, 238), QColor(186, 186, 190)));
    QPainterPath plateEdge;
    plateEdge.addRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.setPen(QPen(QColor(90, 90, 96), 1));
    painter.drawPath(plateEdge);
    drawLoom(painter, QRectF(84, 10, 92, 84));
    raisedText(painter, textPath(ProgramName, Typeface::SerifBoldItalic, 58, QPointF(196, 70)),
               QColor(200, 16, 24));
    // The band: a bevelled edge and the loom maker's name in gold.
    QPainterPath bandEdge;
    bandEdge.addRoundedRect(band.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.setPen(QPen(QColor(150, 200, 160), 1));
    painter.drawPath(bandEdge);
    const QPainterPath name = centredTextPath(LoomMaker, Typeface::SerifBoldItalic, 40, WaitWidth / 2.0, 163);
    painter.fillPath(name.translated(1.5, 1.5), QColor(0, 20, 8));
    painter.fillPath(name, vertical(130, 165, QColor(255, 236, 150), QColor(Gold)));
    painter.end();

    QPainterPath shape;
    shape.addRoundedRect(plate, 14, 14);
    shape.addRoundedRect(band, 8, 8);
    return cutToShape(content, shapeMask(content.size(), shape.simplified()), pictures::ShapeKey, true);
}

bool insideBubble(int x, int y) {
    // Two half-ellipses about the same centre, the right one a shade wider, so the bubble
    // meets the left edge on rows 39 to 62 and the right edge on rows 42 to 59.
    constexpr double centreX = 75.5, centreY = 51.0;
    constexpr double leftRadius = 77.0, rightRadius = 77.25, verticalRadius = 52.2;
    const double t = (y + 0.5 - centreY) / verticalRadius;
    if (std::abs(t) >= 1)
        return false;
    const double reach = std::sqrt(1 - t * t);
    const double dx = x + 0.5 - centreX;
    return dx <= 0 ? -dx <= leftRadius * reach : dx <= rightRadius * reach;
}

QImage drawBubblePicture() {
    QImage picture(BubbleWidth, BubbleHeight, QImage::Format_RGB32);
    const QRgb key = pictures::ShapeKey;
    for (int y = 0; y < BubbleHeight; ++y)
        for (int x = 0; x < BubbleWidth; ++x) {
            if (!insideBubble(x, y)) {
                picture.setPixel(x, y, key);
                continue;
            }
            // Depth into the ellipse: the pixels next to the outside are the outline.
            int depth = 3;
            for (int d = 1; d <= 2 && depth == 3; ++d)
                for (const QPoint step : {QPoint(d, 0), QPoint(-d, 0), QPoint(0, d), QPoint(0, -d)}) {
                    const QPoint n(x + step.x(), y + step.y());
                    const bool outside = n.x() < 0 || n.y() < 0 || n.x() >= BubbleWidth ||
                                         n.y() >= BubbleHeight || !insideBubble(n.x(), n.y());
                    if (outside) {
                        depth = d;
                        break;
                    }
                }
            QRgb colour;
            if (depth == 1)
                colour = qRgb(6, 8, 40); // the outline, near-black blue
            else if (depth == 2)
                colour = qRgb(40, 44, 96); // shading toward the sand
            else {
                const int g = grain(x, y);
                const double light = 1.0 - 0.12 * std::hypot((x - 60.0) / 76.0, (y - 38.0) / 51.0);
                colour = qRgb(std::clamp(int((198 + g) * light + 14), 0, 255),
                              std::clamp(int((183 + g) * light + 13), 0, 255),
                              std::clamp(int((145 + g) * light + 10), 0, 255));
            }
            picture.setPixel(x, y, colour);
        }
    return picture;
}

QImage drawFrenchBanner() { return drawBanner(QStringLiteral("Message d'erreur !")); }
QImage drawEnglishBanner() { return drawBanner(QStringLiteral("Error Message !")); }

QImage drawOkPicture() {
    // On the notice's face, which its shadow falls on too.
    QImage picture(42, 44, QImage::Format_RGB32);
    picture.fill(NoticeFace);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF square(1, 1, 35, 37);
    for (int i = 4; i >= 1; --i) {
        QPainterPath shadow;
        shadow.addRoundedRect(square.translated(i, i), 7, 7);
        painter.fillPath(shadow, QColor(90, 90, 90, 40));
    }
    QPainterPath face;
    face.addRoundedRect(square, 7, 7);
    painter.fillPath(face, vertical(square.top(), square.bottom(), QColor(250, 80, 70), QColor(170, 0, 0)));
    painter.setPen(QPen(QColor(110, 0, 0), 1));
    painter.drawPath(face);
    fillText(painter, centredTextPath(QStringLiteral("OK"), Typeface::SansBold, 17, square.center().x(), 26),
             Qt::white);
    return picture;
}

QImage drawAboutPicture() {
    QImage picture(535, 305, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Lower left: grey to black bands; the right part stays black.
    for (int band = 0; band < 8; ++band) {
        const int grey = 150 - band * 19;
        painter.fillRect(QRectF(0, 150 + band * 19, 240 - band * 14, 19), QColor(grey, grey, grey));
    }
    // The red glow behind the Exit button, bottom right.
    QRadialGradient glow(QPointF(455, 270), 110);
    glow.setColorAt(0, QColor(230, 30, 20));
    glow.setColorAt(0.45, QColor(120, 10, 8));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(300, 160, 235, 145), glow);

    // Top left: the loom on a wooden floor, in a frame.
    const QRectF photo(8, 8, 150, 134);
    painter.fillRect(photo,
                     vertical(photo.top(), photo.bottom(), QColor(236, 226, 206), QColor(200, 186, 160)));
    painter.fillRect(QRectF(photo.left(), 118, photo.width(), 24),
                     vertical(118, 142, QColor(150, 96, 50), QColor(96, 56, 24)));
    painter.setPen(QPen(QColor(120, 74, 36), 0.6));
    for (qreal x = photo.left() + 12; x < photo.right(); x += 22)
        painter.drawLine(QPointF(x, 118), QPointF(x - 8, 142));
    drawLoom(painter, QRectF(20, 16, 126, 118));
    painter.setPen(QPen(QColor(240, 240, 240), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(photo);

    // Beside it, the white banner with the brand and the oval logo of a weaver at a loom, as far
    // from the panel's right edge as the photograph is from its left: the panel shows the
    // picture's first 518 columns only.
    const QRectF banner(170, 14, AboutPanelWidth - 8 - 170, 78);
    painter.fillRect(banner, Qt::white);
    const QRectF oval(180, 20, 80, 66);
    painter.setBrush(vertical(oval.top(), oval.bottom(), QColor(40, 70, 140), QColor(14, 28, 70)));
    painter.setPen(QPen(QColor(200, 160, 60), 2));
    painter.drawEllipse(oval);
    painter.save();
    painter.setClipRegion(QRegion(oval.toRect(), QRegion::Ellipse));
    drawLoom(painter, QRectF(212, 34, 38, 40));
    // The weaver: head, body and arm reaching to the beater.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 214, 170));
    painter.drawEllipse(QPointF(201, 44), 5, 5);
    painter.setBrush(QColor(200, 40, 50));
    QPainterPath body;
    body.addRoundedRect(QRectF(194, 50, 14, 22), 4, 4);
    painter.drawPath(body);
    painter.setPen(QPen(QColor(200, 40, 50), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(205, 55), QPointF(219, 60));
    painter.restore();
    // The brand fills the banner after the logo, its letters no higher than 38 pixels.
    const QPointF brandStart(272, 66);
    const qreal room = banner.right() - 6 - brandStart.x();
    QPainterPath brand = textPath(LoomBrand, Typeface::SerifBoldItalic, 38, brandStart);
    if (brand.boundingRect().right() - brandStart.x() > room)
        brand = textPath(LoomBrand, Typeface::SerifBoldItalic,
                         std::floor(38 * room / (brand.boundingRect().right() - brandStart.x())), brandStart);
    fillText(painter, brand, QColor(20, 40, 110));

    // Below them the loom maker's name in gold.
    const QPainterPath name = textPath(LoomMaker, Typeface::SerifBoldItalic, 30, QPointF(180, 130));
    painter.fillPath(name.translated(1.5, 1.5), QColor(60, 40, 0));
    painter.fillPath(name, vertical(106, 132, QColor(255, 236, 150), QColor(Gold)));
    return picture;
}

} // namespace tissage::assets
