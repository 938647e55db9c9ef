#include "skin/ColourTableBackgrounds.h"

#include "platform/PlatformError.h"
#include "skin/ColourTables.h"
#include "skin/ColourText.h"
#include "skin/PixelUnits.h"

#include <span>

namespace tissage {

namespace {

std::size_t checkedEntry(const FondFenetre& etat, int entry) {
    if (entry < 0 || entry >= static_cast<int>(etat.TableCouleurs.size()))
        throw PlatformError(9, "Subscript out of range");
    return static_cast<std::size_t>(entry);
}

void writeEntries(FondFenetre& etat, std::span<const colourtable::Entry> entries) {
    for (const colourtable::Entry& e : entries)
        etat.TableCouleurs[checkedEntry(etat, e.index)] = std::string(e.text);
}

void box(Surface& target, long long x1, long long y1, long long x2, long long y2,
         LineKind kind = LineKind::Box) {
    target.Line(checked16(x1), checked16(y1), checked16(x2), checked16(y2), kind);
}

// Boxes 15 twips apart, each a ring inside the one before, in the table's colours from entry 1
// on; what is left inside is filled in entry 0's colour.
void drawRingsThenFill(const FondFenetre& etat, Surface& target, int rings, std::int16_t left,
                       std::int16_t top, std::int16_t right, std::int16_t bottom) {
    for (int ring = 1; ring <= rings; ++ring) {
        target.setAutoRedraw(true);
        setForeColourFromTable(etat, target, ring);
        box(target, left, top, right, bottom);
        left = checked16(left + 15);
        top = checked16(top + 15);
        right = checked16(right - 15);
        bottom = checked16(bottom - 15);
    }
    setForeColourFromTable(etat, target, 0);
    box(target, left, top, right, bottom, LineKind::FilledBox);
}

} // namespace

void setForeColourFromTable(const FondFenetre& etat, Surface& target, int entry) {
    std::string literal;
    ConvertirCouleurTexte(etat.TableCouleurs[checkedEntry(etat, entry)], literal);
    target.setForeColor(colourFromLiteral(literal));
}

void DessinerBordureMessage(FondFenetre& etat, Surface& Fenetre) {
    writeEntries(etat, colourtable::MessageBorder);
    const std::int16_t right = checked16(int16OrOverflow(Fenetre.Width()) - 1);
    const std::int16_t bottom = checked16(int16OrOverflow(Fenetre.Height()) - 1);
    drawRingsThenFill(etat, Fenetre, colourtable::MessageBorderRings, 0, 0, right, bottom);
}

void DessinerPanneauMessage(FondFenetre& etat, Surface& Fenetre, std::int16_t X1, std::int16_t Y1,
                            std::int16_t X2, std::int16_t Y2) {
    writeEntries(etat, colourtable::MessagePanel);
    // The edges are used as given: with (0, 0, Width, Height) the outer ring's right and
    // bottom sides fall just outside the panel.
    drawRingsThenFill(etat, Fenetre, colourtable::MessagePanelRings, X1, Y1, X2, Y2);
}

void DessinerFondRemarque(FondFenetre& etat, Surface& Fenetre, std::int16_t X1, std::int16_t Y1,
                          std::int16_t X2, std::int16_t Y2, const PictureRegistry& images) {
    const auto outline = [&](int entry, long long x1, long long y1, long long x2, long long y2) {
        Fenetre.setAutoRedraw(true);
        setForeColourFromTable(etat, Fenetre, entry);
        box(Fenetre, x1, y1, x2, y2);
    };

    writeEntries(etat, colourtable::RemarkHeader);
    // Every band reaches down to Y2: each shows as its top edge, the next covers the rest.
    std::int16_t y = Y1;
    for (int band = 1; band <= colourtable::RemarkHeaderBands; ++band) {
        outline(band, X1, y, X2, Y2);
        y = checked16(y + 15);
    }
    // A fixed count of fill boxes, whatever the target's height: a target taller than the
    // last one keeps its background below it. Boxes below Y2 span up to Y2 and are clipped.
    y = checked16(Y1 + 360LL);
    for (int j = 1; j <= 500; ++j) {
        outline(0, X1, y, X2, Y2);
        y = checked16(y + 15);
    }

    writeEntries(etat, colourtable::RemarkFooter);
    std::int16_t ya = checked16(Y2 - 300LL);
    std::int16_t yb = Y2;
    for (int entry = colourtable::RemarkFooterFirst; entry <= colourtable::RemarkFooterLast; ++entry) {
        outline(entry, X1, ya, X2, yb);
        ya = checked16(ya + 15);
        yb = checked16(yb - 15);
    }

    // The corner pieces and the left strip stand from 0 whatever X1 and Y1 hold.
    const auto corner = [&](const QString& name, long long x, long long y0) {
        const QImage picture = images.named(name);
        if (picture.isNull())
            throw PlatformError(PlatformErrorNumber::InvalidPicture, "Invalid picture");
        Fenetre.PaintPicture(picture, checked16(x), checked16(y0));
    };
    corner(remarkcorner::Top, 0, 0);
    corner(remarkcorner::Top, X2 - 30LL, 0);
    corner(remarkcorner::BottomLeft, 0, Y2 - 250LL);
    corner(remarkcorner::BottomRight, X2 - 120LL, Y2 - 250LL);

    writeEntries(etat, {&colourtable::RemarkSideStrips, 1});
    outline(colourtable::RemarkSideStrips.index, 0, 435, 15, Y2 - 285LL);
    outline(colourtable::RemarkSideStrips.index, X2 - 30LL, 435, X2 - 15LL, Y2 - 285LL);
}

} // namespace tissage
