/*
 * Builds a preview of the main window as the weaver sees it after start-up. It starts from the
 * main backdrop, places the fixed pictures at pixel positions, and frames the chosen language's
 * flag. It then lays the 24-harness grid and number strip and fills the grid with a sample pattern
 * of cells. Last come the buttons from previewButtons. Their positions are kept in twips and
 * turned into pixels by px, at 15 twips per pixel, so every button is drawn over the pictures
 * beneath it.
 */
#include "assets/MainWindowPreview.h"

#include "assets/ButtonPictures.h"
#include "assets/Lettering.h"
#include "assets/LiftPlanPictures.h"
#include "assets/WindowPictures.h"

#include <QPainter>
#include <cmath>

namespace tissage::assets {

namespace {

// One button of the preview. The icon offsets and the caption offsets are in twips, like the
// placement. An empty caption string means that line is not drawn, and offset2 shifts only the
// second line.
struct PreviewButton {
    int left, top, width; // twips, as the start-up places them
    const char* icon;
    int iconX, iconY;
    const char *french, *english, *french2, *english2;
    int frenchOffset, englishOffset, offset2;
};

// The buttons visible after a pattern is opened (weaving commands shown).
const PreviewButton previewButtons[] = {
    {9595, 300, 1110, "IMG487.BMP", 10, 40, "Fermer", "Quit", "", "", -75, -75, 0},
    {1740, 8625, 1380, "IMG571.BMP", 70, 80, "Ouvrir", "Open", "", "", 5, -75, 0},
    {3370, 8625, 1380, "IMG563.BMP", 70, 80, "Reprise", "Resume", "", "", -30, -85, 0},
    {5000, 8625, 1815, "IMG572.BMP", 70, 70, "Configuration", "Configure", "", "", 1, -45, 0},
    {7065, 8625, 1380, "IMG002.BMP", 70, 110, "Enregistrer", "Save", "", "", -10, -95, 0},
    {8695, 8625, 1815, "IMG576.BMP", 60, 100, "Diagnostic", "Diagnostics", "", "", 0, -80, 0},
    {350, 7950, 1380, "IMG565.BMP", 60, 100, "Départ", "Strart", "", "", -80, -85, 0},
    {2055, 7950, 1380, "IMG566.BMP", 60, 100, "Arrêt", "Stop", "", "", -80, -85, 0},
    {3760, 7950, 1380, "IMG575.BMP", 60, 90, "Toile +", "Tabby +", "Patron", "Pattern", 200, 120, 0},
    {5465, 7950, 1380, "IMG460.BMP", 60, 60, "Patron", "Pattern", "", "", -60, -85, 0},
    {7170, 7950, 1380, "IMG564.BMP", 70, 100, "Toile", "Tabby", "", "", -95, -95, 0},
    {8875, 7950, 1650, "IMG569.BMP", 40, 100, "Duite Départ", "Starting Bar", "", "", 30, 80, 0},
    {9245, 6450, 1380, "IMG051.BMP", 70, 70, "Avancer", "Skip", "", "", -40, -85, 0},
    {9245, 7200, 1380, "IMG567.BMP", 30, 95, "Suivant", "Forward", "Précédent", "Reverse", -2, -2, -120},
    {11025, 1740, 465, "IMG578.BMP", 60, 100, "", "", "", "", 0, 0, 0},
    {10965, 300, 540, "IMG579.BMP", 80, 80, "", "", "", "", 0, 0, 0},
};

// Twips to pixels at 15 per pixel, kept fractional: 9595 twips gives 639.67 pixels.
double px(double twips) { return twips / 15.0; }

// The face colour follows the icon: if the icon's top-left pixel is DarkFaceColour the face is
// dark, otherwise light. The face is always 29 pixels high, whatever the button's width.
void drawButton(QPainter& painter, const PreviewButton& button, bool french) {
    const QImage icon = drawButtonPicture(QString::fromLatin1(button.icon));
    const bool dark = icon.pixel(0, 0) == DarkFaceColour;
    const QRectF face(px(button.left), px(button.top), px(button.width), 29);
    painter.fillRect(face, QColor(dark ? DarkFaceColour : LightFaceColour));
    painter.setPen(QColor(235, 235, 235));
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(QColor(40, 40, 40));
    // The shadow edges sit one pixel inside the bottom and right of the face, so they stay within
    // the filled rectangle.
    painter.drawLine(face.bottomLeft() + QPointF(0, -1), face.bottomRight() + QPointF(-1, -1));
    painter.drawLine(face.topRight() + QPointF(-1, 0), face.bottomRight() + QPointF(-1, -1));
    // Lamp, off.
    const int w = button.width / 15, h = 29;
    const QPointF at = face.topLeft();
    // The lamp hangs off the face's right end, with w the width in whole pixels by integer
    // division. For 1380 twips, w is 92, so the red square starts at x 83 and y 18 from the face's
    // corner.
    painter.fillRect(QRectF(at + QPointF(w - 9, h - 12), QSizeF(4, 1)), QColor(85, 85, 85));
    painter.fillRect(QRectF(at + QPointF(w - 10, h - 12), QSizeF(1, 5)), QColor(85, 85, 85));
    painter.fillRect(QRectF(at + QPointF(w - 9, h - 11), QSizeF(4, 4)), QColor(250, 3, 3));
    // Caption, Arial 8 bold standing in as Liberation Sans Bold at 11 pixels.
    const QString first = QString::fromUtf8(french ? button.french : button.english);
    const QString second = QString::fromUtf8(french ? button.french2 : button.english2);
    const int offset = french ? button.frenchOffset : button.englishOffset;
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!first.isEmpty()) {
        const bool two = !second.isEmpty();
        // Caption x in twips: half the width rounded, less 53 per character, plus 200 for one line
        // or 120 for two, plus the language's offset. For "Ouvrir" on 1380 twips this is 690 − 318
        // + 200 + 5 = 577 twips, or about 38.5 pixels. The y value is 108 twips for one line and
        // 112 for two.
        const double x1 =
            std::nearbyint(button.width / 2.0) - 53.0 * first.size() + (two ? 120 : 200) + offset;
        const double y1 = std::nearbyint(435 / 2.0 - (two ? 105 : 110));
        fillText(painter, textPath(first, Typeface::SansBold, 11, at + QPointF(px(x1), px(y1) + 10)),
                 Qt::black);
        if (two) {
            // The second line starts 150 twips further right in its base and sits 150 twips (10
            // pixels) lower. offset2 applies in both languages: "Précédent" gives 840 − 477 + 120
            // − 120 = 363 twips.
            const double x2 =
                std::nearbyint(button.width / 2.0 + 150) - 53.0 * second.size() + 120 + button.offset2;
            fillText(painter,
                     textPath(second, Typeface::SansBold, 11, at + QPointF(px(x2), px(y1 + 150) + 10)),
                     Qt::black);
        }
    }
    // Antialiasing is turned off again before the icon. The icon's offset is floored to whole
    // pixels from the face's corner.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(at + QPointF(std::floor(px(button.iconX)), std::floor(px(button.iconY))), icon);
}

} // namespace

QImage drawMainWindowPreview(bool french) {
    QImage preview = drawMainBackdrop();
    QPainter painter(&preview);
    painter.drawImage(47, 6, drawMoveBarAtRest());
    painter.drawImage(InfoButtonPlace, drawInfoButton());
    painter.drawImage(QRectF(px(10690), px(8590), 51, 32), drawMakerLogo());
    painter.drawImage(Picture3Place, drawPicture3());
    painter.drawImage(LoomPicturePlace, drawLoomPicture());
    painter.drawImage(21, 579, drawFrenchFlag());
    painter.drawImage(65, 579, drawEnglishFlag());
    painter.setPen(Qt::black);
    // The frame is two pixels left of and above the chosen flag and 36 × 24 around its 32 × 20,
    // leaving a one-pixel gap on each side.
    painter.drawRect(french ? 19 : 63, 577, 36, 24);
    painter.drawImage(150, 144, drawFond(24));
    // The number strip goes 29 pixels under the grid, whose 320-pixel height ends at 464.
    painter.drawImage(150, 464 + 29, drawIndicateur(24));
    // Sample pattern: a cell is filled when (harness − row + 48) mod 4 is under 2, giving pairs
    // that shift one harness per row. The + 48 keeps the operand non-negative, since harness − row
    // can reach −18. Row 0 fills harnesses 1, 2, 5, 6 and so on. Row 10 is drawn in red cells.
    // Cells are 16 pixels apart across and 15 down.
    for (int row = 0; row < 20; ++row)
        for (int harness = 1; harness <= 24; ++harness)
            if ((harness - row + 48) % 4 < 2)
                painter.drawImage(150 + 2 + 16 * (harness - 1), 144 + 3 + 15 * row,
                                  row == 10 ? drawRedCell() : drawBlackCell());
    // Buttons go last, so their faces cover anything drawn under them.
    for (const PreviewButton& button : previewButtons)
        drawButton(painter, button, french);
    return preview;
}

} // namespace tissage::assets
