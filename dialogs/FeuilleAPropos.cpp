/*
 * Builds the about box and drives its scrolling text. The constructor puts the picture, the black
 * viewport Picture2 holding the scrolling picTexte, and the Exit button inside the grey panel
 * Picture1, then makes five labels at indices 0, 2, 3, 4 and 5 from TextLines. A tmrDepart tick
 * enables tmrTexte, and each tmrTexte tick moves picTexte to the top that nextTextTop gives.
 * Pointing at a line that linePausesScroll accepts sets tmrTexte's interval to 0 and the program
 * pointer to the hand; moving over the frame, the picture, the panel or the viewport calls
 * resumeScroll, which gives back IntervalleTexte and the default pointer.
 */
#include "dialogs/FeuilleAPropos.h"

#include "assets/PictureNames.h"
#include "dialogs/AboutScroll.h"
#include "dialogs/GifPourFenetre.h"
#include "dialogs/MakerLinks.h"
#include "platform/LinkOpener.h"
#include "platform/PressedLook.h"
#include "platform/ProgramPointer.h"
#include "skin/BevelPanels.h"
#include "skin/Captions.h"
#include "skin/Gradient.h"

#include <QPixmap>

namespace tissage {

namespace {
constexpr Colour Gris = RGB(192, 192, 192);
constexpr Colour Blanc = RGB(255, 255, 255);
constexpr Colour Bleu = RGB(0, 0, 255);
constexpr Colour Noir = RGB(0, 0, 0);

// index is the Label1 index, top and width are twips inside picTexte, colour is the text colour.
struct TextLine {
    int index;
    double top, width;
    Colour colour;
};
constexpr TextLine TextLines[] = {
    {0, 255, 2805, Blanc}, {2, 701, 2850, Blanc}, {3, 1147, 2475, Blanc},
    {4, 1593, 2805, Bleu}, {5, 2040, 2805, Bleu},
};

// The default case covers index 5, and would give the mail address for any index not listed.
QString captionOf(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("Version Béta 1.1");
    case 2:
        return QStringLiteral("Métier Harlund Inc.");
    case 3:
        return QStringLiteral("Harlund Looms");
    case 4:
        return links::LoomMakerWebCaption;
    default:
        return links::LoomMakerMail;
    }
}

// Where the hand points: its fingertips, at the top of the drawn hand.
constexpr QPoint HandHotSpot(22, 17);
} // namespace

FeuilleAPropos::FeuilleAPropos(DialogServices& services)
    : Form(services.screen, WindowKind::Secondary), Picture1(this), Image2(&Picture1), Picture2(&Picture1),
      picTexte(&Picture2), BoutonFin(&Picture1), tmrTexte(this, IntervalleTexteAPropos, false),
      tmrDepart(this, 1, true), services_(services) {
    setCaption(QStringLiteral("FeuilleAPropos"));
    surface().move(0, 0, 8565, 5415);
    surface().setAutoRedraw(true);

    Picture1.surface().setBackColor(RGB(128, 128, 128));
    Picture1.move(405, 375, 7770, 4605);
    // The picture lies on the panel, beneath the viewport and the Exit button.
    Image2.setPicture(services_.pictures.named(QString::fromLatin1(pictures::AboutPicture)));
    Image2.move(-240, 255, 8025, 4575);
    Image2.lower();
    Image2.Click = [this] { Unload(); };
    // Moving over the picture resumes the scroll after a pause on a text line.
    Image2.MouseMove = [this](int, int, double, double) { resumeScroll(); };
    Picture1.MouseMove = [this](int, int, double, double) { resumeScroll(); };

    Picture2.surface().setBackColor(Noir);
    Picture2.move(3705, 2190, 4710, 1200);
    Picture2.MouseMove = [this](int, int, double, double) { resumeScroll(); };

    picTexte.surface().setBackColor(Noir);
    picTexte.move(345, 30, 3885, 2385);

    for (const TextLine& line : TextLines) {
        auto label = std::make_unique<Label>(&picTexte);
        label->move(15, line.top, line.width, 315);
        label->setBackStyle(1);
        label->setBackColor(Noir);
        label->setForeColor(line.colour);
        label->setFont(QStringLiteral("Arial"), 9.75, true);
        label->setCaption(captionOf(line.index));
        // The index is copied into each lambda so every label reports its own line.
        const int index = line.index;
        label->Click = [this, index] { Label1_Click(index); };
        label->MouseMove = [this, index](int, int, double, double) { Label1_MouseMove(index); };
        // lignes_ holds six slots, so every TextLines index must stay from 0 to 5; slot 1 stays
        // empty.
        lignes_[static_cast<std::size_t>(index)] = std::move(label);
    }

    BoutonFin.move(6255, 3855, 1110, 375);
    BoutonFin.MouseDown = [this](int, int, double, double) {
        EnfoncerBouton(services_.boutonEnfonce, BoutonFin);
    };
    BoutonFin.MouseUp = [this](int, int, double, double) {
        RelacherBouton(services_.boutonEnfonce, BoutonFin);
    };
    BoutonFin.Click = [this] { Unload(); };

    tmrTexte.Tick = [this] { tmrTexte_Timer(); };
    tmrDepart.Tick = [this] { tmrDepart_Timer(); };
}

// Out-of-range indices and the empty slot 1 both give nullptr.
Label* FeuilleAPropos::Label1(int index) const {
    if (index < 0 || index >= static_cast<int>(lignes_.size()))
        return nullptr;
    return lignes_[static_cast<std::size_t>(index)].get();
}

void FeuilleAPropos::Form_Load() {
    FondFenetre& peintre = services_.peintre;
    // Reset at every load, so resumeScroll always restores this period.
    IntervalleTexte = IntervalleTexteAPropos;
    DessinerCadreDoubleTitre(peintre, surface(), 200, QString(), Gris);

    // The shared painter is set to a vertical gradient from white to mid-grey, with the other
    // directions cleared, since it may still hold another window's choice.
    peintre.DegradeVertical = Vrai;
    peintre.CouleurDebutRouge = 255;
    peintre.CouleurDebutVert = 255;
    peintre.CouleurDebutBleu = 255;
    peintre.CouleurFinRouge = 128;
    peintre.CouleurFinVert = 128;
    peintre.CouleurFinBleu = 128;
    peintre.DegradeHorizontal = Faux;
    peintre.DegradeDiagonal1 = Faux;
    peintre.DegradeDiagonal2 = Faux;
    DessinerDegrade(peintre, surface());

    // At load the panel moves to 400, 400 and the picture is stretched to fill it from its corner,
    // replacing the design place of -240, 255.
    Picture1.setTop(400);
    Picture1.setLeft(400);
    Image2.setWidth(Picture1.Width());
    Image2.setHeight(Picture1.Height());
    Image2.setTop(0);
    Image2.setLeft(0);
    picTexte.setWidth(Picture2.Width());

    DessinerCadreBoutonApropos(peintre, BoutonFin.surface(), 200, QString(), Gris);
    const QString sortie =
        services_.modele.LangueFrancaise == Vrai ? QStringLiteral("Sortie") : QStringLiteral("Exit");
    // The Exit caption is written with the painter's text offset on, at -50 on X.
    peintre.TexteDecale = Vrai;
    peintre.DecalageTexteX = -50;
    EcrireTexteBouton(peintre, BoutonFin.surface(), sortie, peintre.TexteDecale, QString(), 1, Noir, Blanc);

    // Without the anchor callback all four readings are 0, so the box goes to top 0 and left
    // -1000.
    const MainWindowAnchor ancre =
        services_.ancrePrincipale ? services_.ancrePrincipale() : MainWindowAnchor{};
    // For example, a main window at top 1200 and left 2000 with its display at 600 and 1500 puts
    // the box at top 1800 and left 2500.
    setTop(ancre.windowTop + ancre.displayTop);
    setLeft(ancre.windowLeft + ancre.displayLeft - 1000);
}

void FeuilleAPropos::Form_Unload() {
    // The hand is the whole program's pointer: it must not outlive the box that showed it.
    services_.pointeurProgramme.setMousePointer(PointerDefault);
}

void FeuilleAPropos::Form_MouseMove(int, int, double, double) { resumeScroll(); }

// Each tick moves the text block to the next place that nextTextTop gives for its current top.
void FeuilleAPropos::tmrTexte_Timer() { picTexte.setTop(nextTextTop(picTexte.Top())); }

void FeuilleAPropos::tmrDepart_Timer() { tmrTexte.setEnabled(true); }

// Only the web and e-mail lines react to a click; the others do nothing.
void FeuilleAPropos::Label1_Click(int index) {
    if (index == LigneSiteWeb)
        services_.liens.open(links::LoomMakerWebPage);
    else if (index == LigneCourriel)
        services_.liens.open(links::loomMakerMailLink());
}

void FeuilleAPropos::Label1_MouseMove(int index) {
    if (!linePausesScroll(index))
        return;
    // An interval of 0 halts the scroll until resumeScroll gives back IntervalleTexte.
    tmrTexte.setInterval(0);
    services_.pointeurProgramme.setMousePointer(PointerCustom);
    services_.pointeurProgramme.setMouseIcon(QPixmap::fromImage(GifPourFenetre(services_.pictures).Main()),
                                             HandHotSpot);
}

void FeuilleAPropos::resumeScroll() {
    tmrTexte.setInterval(IntervalleTexte);
    services_.pointeurProgramme.setMousePointer(PointerDefault);
}

} // namespace tissage
