/*
 * Writes each text twice, first a copy in one colour and then the text slightly offset from it.
 * The titles use fixed places. Button captions are first laid out as a list of writes by
 * layoutButtonCaption. EcrireTexteBouton then replays that list with the button's outer size and
 * the offsets held in the painter state. Keeping the layout apart lets the positions be computed
 * without drawing anything.
 */
#include "skin/Captions.h"

#include "skin/PixelUnits.h"

namespace tissage {

namespace {

const QString Arial = QStringLiteral("Arial");

void write(Surface& target, const QString& text, Colour colour, double x, double y) {
    target.setForeColor(colour);
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.Print(text);
}

void setFont(Surface& target, double points) {
    target.setFontName(Arial);
    target.setFontSize(points);
    target.setFontBold(true);
}

struct TitlePlaces {
    double copyX, copyY, textX, textY;
};

// The font is set only before the copy, and the text write reuses it, so the two writes always
// match.
void writeTitle(Surface& target, const QString& title, Colour text, Colour copy, TitlePlaces at) {
    if (trimmedOfBlanks(title).isEmpty())
        return;
    target.setForeColor(copy);
    target.setCurrentX(at.copyX);
    target.setCurrentY(at.copyY);
    setFont(target, 10);
    target.Print(title);
    write(target, title, text, at.textX, at.textY);
}

} // namespace

// Only U+0020 is trimmed. For example, "  ab " gives "ab", and a text made only of blanks gives an
// empty string.
QString trimmedOfBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

void EcrireTitreCadre(Surface& Cadre, const QString& Titre) {
    writeTitle(Cadre, Titre, TitleRed, TitleWhite, {15, 11, 16, 12});
}

void EcrireTitreCadreHaut(Surface& Cadre, const QString& Titre) {
    writeTitle(Cadre, Titre, TitleRed, TitleWhite, {15, 6, 16, 7});
}

void EcrireTitreOmbre(Surface& Cadre, const QString& Titre, Colour CouleurTexte, Colour CouleurOmbre) {
    writeTitle(Cadre, Titre, CouleurTexte, CouleurOmbre, {200, 150, 215, 165});
}

std::vector<CaptionWrite> layoutButtonCaption(double width, double height, const QString& Texte1, bool decale,
                                              const QString& Texte2, std::int16_t Relief,
                                              std::int16_t DecalageTexteX, std::int16_t DecalageTexteX2) {
    if (trimmedOfBlanks(Texte1).isEmpty())
        return {};
    // The lines are not measured: 53 twips per character is half a line's estimated width.
    const std::int16_t L1 = checked16(53LL * Texte1.size());
    const std::int16_t L2 = checked16(53LL * Texte2.size());
    const std::int16_t Cx = int16OrOverflow(width / 2);
    const bool oneLine = trimmedOfBlanks(Texte2).isEmpty();
    std::int16_t S = 0;
    if (decale)
        S = (Relief == 0 && oneLine) ? 200 : 120;
    // Every partial sum is checked, so an intermediate total outside 16 bits fails even when the
    // final one would fit.
    const auto sum = [](std::initializer_list<long long> terms) {
        long long total = 0;
        for (long long term : terms)
            total = checked16(total + term);
        return static_cast<std::int16_t>(total);
    };

    // For example, with width 1200, height 400, "OK", no shift and zero offset: x = 600 - 106 =
    // 494 and y = 200 - 110 = 90.
    if (Relief == 0 && oneLine) {
        return {{false, 1, sum({DecalageTexteX, Cx, -L1, S}), int16OrOverflow(height / 2 - 110), 8}};
    }
    if (Relief == 0) {
        const std::int16_t Y0 = int16OrOverflow(height / 3 - 105);
        return {{false, 1, sum({DecalageTexteX, Cx, -L1, S}), Y0, 8},
                {false, 2, sum({DecalageTexteX2, Cx, 150, -L2, S}), sum({Y0, 150}), 8}};
    }
    // The copy goes at (X, Y) and the text goes 13 to the right and 8 lower.
    if (Relief == 1 && oneLine) {
        const std::int16_t X = sum({DecalageTexteX, Cx, -L1, S});
        const std::int16_t Y = int16OrOverflow(height / 2 - 125);
        return {{true, 1, X, Y, 8}, {false, 1, sum({X, 13}), sum({Y, 8}), 8}};
    }
    // Each line is a copy then its text, in 10 points. The second line's text is offset by 10 in
    // both directions rather than 13 and 8.
    if (Relief == 1) {
        const std::int16_t X1 = sum({DecalageTexteX, Cx, -L1, S});
        const std::int16_t Y0 = int16OrOverflow(height / 3 - 105);
        const std::int16_t X2 = sum({DecalageTexteX2, Cx, -L2, S});
        return {{true, 1, X1, Y0, 10},
                {false, 1, sum({X1, 13}), sum({Y0, 8}), 10},
                {true, 2, X2, sum({Y0, 150}), 10},
                {false, 2, sum({X2, 10}), sum({Y0, 160}), 10}};
    }
    return {};
}

void EcrireTexteBouton(const FondFenetre& etat, Surface& Bouton, const QString& Texte1, std::int16_t Decale,
                       const QString& Texte2, std::int16_t Relief, Colour CouleurTexte,
                       Colour CouleurReflet) {
    // The outer size is passed, not the scale size.
    const auto writes = layoutButtonCaption(Bouton.Width(), Bouton.Height(), Texte1, isTrue(Decale), Texte2,
                                            Relief, etat.DecalageTexteX, etat.DecalageTexteX2);
    for (const CaptionWrite& w : writes) {
        Bouton.setForeColor(w.reflection ? CouleurReflet : CouleurTexte);
        Bouton.setCurrentX(w.x);
        Bouton.setCurrentY(w.y);
        // The font is reapplied on each write because the embossed layouts may mix sizes with
        // other captions.
        setFont(Bouton, w.fontPoints);
        Bouton.Print(w.line == 1 ? Texte1 : Texte2);
    }
}

} // namespace tissage
