#include "dialogs/FenetreMessageCourt.h"

#include "assets/PictureNames.h"
#include "dialogs/MessageKinds.h"
#include "dialogs/MessageLines.h"
#include "platform/Pictures.h"
#include "skin/TiledFrame.h"

#include <QFontMetrics>
#include <QPixmap>

namespace tissage {

namespace {
constexpr Colour NoteColour = RGB(255, 192, 128);
constexpr double LigneTops[] = {1305, 1590, 1875, 2160, 2445};
// The labels a message's text fills; line 5 stays hidden, as designed.
constexpr int PremiereLigneTexte = 2;
constexpr int DerniereLigneTexte = 4;
} // namespace

FenetreMessageCourt::FenetreMessageCourt(DialogServices& services, EtatMessageCourt& etat)
    : Form(services.screen, WindowKind::Secondary), DessinMessage(this), LblTitre(this), Timer1(this),
      services_(services), etat_(etat) {
    setCaption(QStringLiteral("Note"));
    // Clicks close it, no key does: the keyboard stays with the window the weaver works in.
    setTakesKeyboard(false);
    surface().move(0, 0, 8835, 3720);
    surface().setBackColor(NoteColour);
    surface().setAutoRedraw(true);
    const QImage crayon = services_.pictures.named(QString::fromLatin1(pictures::PencilPointer));
    setMouseIcon(QPixmap::fromImage(crayon), QPoint(0, 0));
    setMousePointer(PointerCustom);

    DessinMessage.setPicture(LoadResPicture(services_.pictures, SymboleErreurResource));
    DessinMessage.move(885, 720, 480, 480);

    LblTitre.move(2115, 795, 4680, 210);
    LblTitre.setAlignment(TextAlignment::Centre);
    LblTitre.setBackStyle(0);
    LblTitre.setFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    LblTitre.setCaption(QStringLiteral("Titre"));

    for (int index = 1; index <= 5; ++index) {
        auto ligne = std::make_unique<Label>(this);
        ligne->move(825, LigneTops[index - 1], 7740, 225);
        ligne->setBackStyle(0);
        ligne->setFont(QStringLiteral("MS Sans Serif"), 9.75, true);
        ligne->setCaption(QStringLiteral("Ligne"));
        // One text line each: the text is laid out over the lines before they get it.
        ligne->setWordWrap(false);
        ligne->Click = [this] { Unload(); };
        if (index == 5)
            ligne->hide();
        lignes_[static_cast<std::size_t>(index)] = std::move(ligne);
    }
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void FenetreMessageCourt::Form_Load() {
    // Centred on the screen when it is shown: it is shown right after every load.
    setLeft(services_.screen.Width() / 2 - Width() / 2);
    setTop(services_.screen.Height() / 2 - Height() / 2);

    DessinerFondNote(services_.peintre, surface(), services_.pictures);
    const std::int16_t etat = services_.connexe.EtatOperation;
    DessinMessage.setVisible(symbolShown(etat));
    if (const MessageKind* kind = messageKindOf(etat)) {
        LblTitre.setCaption(QString::fromUtf8(kind->title));
        DessinMessage.setPicture(LoadResPicture(services_.pictures, kind->symbolResource));
    }
    CompteurTicks = 0;
    if (etat_.DureeMessageCourt == 0)
        etat_.DureeMessageCourt = 1000;
    Timer1.setInterval(etat_.DureeMessageCourt);
    // The first tick happens at load, so the fifth comes four periods later.
    Timer1.fire();
}

void FenetreMessageCourt::Timer1_Timer() {
    ++CompteurTicks;
    if (CompteurTicks == 5) {
        Timer1.setInterval(0);
        Unload();
    }
}

void FenetreMessageCourt::Form_Click() { Unload(); }

void FenetreMessageCourt::afficherTexte(const QString& texte) {
    Label& premiere = Ligne(PremiereLigneTexte);
    const QFontMetrics metrics(premiere.font());
    const QStringList lines =
        messageLines(texte, DerniereLigneTexte - PremiereLigneTexte + 1, premiere.contentsRect().width(),
                     [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    for (int index = PremiereLigneTexte; index <= DerniereLigneTexte; ++index) {
        const auto at = static_cast<qsizetype>(index - PremiereLigneTexte);
        Ligne(index).setCaption(at < lines.size() ? lines[at] : QString());
    }
}

void MessageCourtErreur::afficherErreur(const std::string& texte, const std::string& titre) {
    // The first touch loads the window (its load runs here, before the caller's settings).
    for (int index = 1; index <= 5; ++index)
        fenetre_().Ligne(index).setCaption(QString());
    fenetre_().afficherTexte(QString::fromStdString(texte));
    fenetre_().LblTitre.setCaption(QString::fromStdString(titre));
    fenetre_().Show();
}

} // namespace tissage
