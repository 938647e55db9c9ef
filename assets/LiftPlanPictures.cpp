#include "assets/LiftPlanPictures.h"

#include "assets/Lettering.h"

#include <QPainter>

namespace tissage::assets {

namespace {

constexpr QRgb Black = 0xff000000u;

// The colour of a band column, from the band's place: band b covers the four harness
// columns 4b+1 to 4b+4; a grey band takes one more pixel on its right, which the
// white band after it gives up.
QRgb bandColour(int x) {
    const int band = (x - 1) / 64;
    const int offset = (x - 1) % 64;
    if (offset == 0 && band > 0 && band % 2 == 0)
        return BandGrey; // the pixel a grey band spills into the next white one
    return band % 2 == 0 ? BandWhite : BandGrey;
}

// Numbers centred under their 16-pixel harness column.
void drawHarnessNumbers(QImage& picture, int harnesses, int top) {
    for (int harness = 1; harness <= harnesses; ++harness) {
        const int width = pixelNumberWidth(harness);
        const int left = harnessColumnLeft(harness) + (16 - width) / 2;
        drawPixelNumber(picture, harness, left, top, Black);
    }
}

void drawFrame(QImage& picture) {
    QPainter painter(&picture);
    painter.setPen(QColor(Black));
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
}

QImage drawCell(QRgb fill, bool border) {
    QImage cell(15, 14, QImage::Format_RGB32);
    cell.fill(fill);
    if (border)
        drawFrame(cell);
    return cell;
}

} // namespace

int fondWidth(int harnesses) {
    const int bands = (harnesses + 3) / 4;
    // Each band boundary is 64 pixels on; an even number of bands ends on a grey band
    // with its extra pixel.
    return 1 + 64 * bands + (bands % 2 == 0 ? 1 : 0) + 1;
}

int indicateurWidth(int harnesses) {
    if (harnesses == 8)
        return fondWidth(harnesses) - 1;
    if (harnesses == 12)
        return fondWidth(harnesses) + 1;
    return fondWidth(harnesses);
}

QImage drawFond(int harnesses) {
    QImage picture(fondWidth(harnesses), FondHeight, QImage::Format_RGB32);
    picture.fill(BandWhite);
    for (int y = 1; y < FondRuleRow; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 1; x < picture.width() - 1; ++x)
            line[x] = bandColour(x);
    }
    drawFrame(picture);
    auto* rule = reinterpret_cast<QRgb*>(picture.scanLine(FondRuleRow));
    for (int x = 0; x < picture.width(); ++x)
        rule[x] = Black;
    drawHarnessNumbers(picture, harnesses, FondRuleRow + 4);
    return picture;
}

QImage drawIndicateur(int harnesses) {
    QImage picture(indicateurWidth(harnesses), IndicateurHeight, QImage::Format_RGB32);
    picture.fill(BandWhite);
    drawFrame(picture);
    drawHarnessNumbers(picture, harnesses, 4);
    return picture;
}

QImage drawBlankCell() { return drawCell(0xffffffffu, true); }
QImage drawBlackCell() { return drawCell(Black, false); }
QImage drawRedCell() { return drawCell(qRgb(168, 0, 0), true); }

} // namespace tissage::assets
