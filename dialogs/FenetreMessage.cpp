/*
 * Builds and runs the modal notice that a pattern file has no lift plan. The constructor lays out
 * the banner, the grey panel with its notice label, the logo, the OK picture and two hidden images
 * that only keep the French and English banners. Form_Load centres and paints the window, copies
 * the main window's logo and picks the banner by language. AvisSansPlanDeLevee writes the notice
 * into TexteMessage, puts it in the label, fits the label and shows the window modally. A click on
 * the OK picture and the keys that okPictureKeyPresses or noticeKeyCloses accept all end in
 * Picture2_Click, which unloads it.
 */
#include "dialogs/FenetreMessage.h"

#include "assets/PictureNames.h"
#include "dialogs/NoticeRules.h"
#include "platform/Placing.h"
#include "skin/ColourTableBackgrounds.h"

#include <algorithm>

namespace tissage {

namespace {
// The OK picture's Tag records whether it is pressed, so repeated MouseDown or MouseUp events move
// it only once.
const QString TagEnfonce = QStringLiteral("Vraie");
const QString TagRelache = QStringLiteral("Faux");
} // namespace

FenetreMessage::FenetreMessage(DialogServices& services)
    : Form(services.screen, WindowKind::Secondary), ImageMessage(this), FondInformation(this),
      Information(&FondInformation), LogoVarnelRadozoredeza(this), Picture2(this), ImageMessageFrancais(this),
      ImageMessageAnglais(this), services_(services) {
    setCaption(QStringLiteral("FenetreMessage"));
    surface().move(0, 0, 10140, 6120);
    surface().setAutoRedraw(true);
    setKeyPreview(true);

    const QImage francais = services_.pictures.named(QString::fromLatin1(pictures::FrenchBanner));
    const QImage anglais = services_.pictures.named(QString::fromLatin1(pictures::EnglishBanner));
    ImageMessage.setPicture(francais);
    ImageMessage.move(1500, 735, 7230, 855);

    FondInformation.surface().setBorderStyle(0);
    FondInformation.surface().setBackColor(RGB(192, 192, 192));
    FondInformation.move(525, 1905, 8910, 1995);
    FondInformation.setFocusPolicy(Qt::StrongFocus);

    Information.move(105, 240, 8730, 480);
    Information.setAlignment(TextAlignment::Centre);
    Information.setBackStyle(1);
    Information.setBackColor(RGB(172, 187, 179));
    Information.setFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Information.setCaption(QStringLiteral("Information"));

    LogoVarnelRadozoredeza.move(480, 4860, 1800, 360);

    // The OK picture, shown from its top-left corner and cut at the box's edges.
    Picture2.surface().setBorderStyle(0);
    Picture2.surface().setPicture(services_.pictures.named(QString::fromLatin1(pictures::OkPicture)));
    Picture2.move(8970, 4995, 615, 585);
    // A press shifts the picture 15 twips right and down; a second press before a release is
    // ignored.
    Picture2.MouseDown = [this](int, int, double, double) {
        if (Picture2.Tag() != TagEnfonce) {
            Picture2.setLeft(Picture2.Left() + 15);
            Picture2.setTop(Picture2.Top() + 15);
            Picture2.setTag(TagEnfonce);
        }
    };
    // The release moves it back by the same 15 twips and marks it released.
    Picture2.MouseUp = [this](int, int, double, double) {
        if (Picture2.Tag() != TagRelache) {
            Picture2.setLeft(Picture2.Left() - 15);
            Picture2.setTop(Picture2.Top() - 15);
            Picture2.setTag(TagRelache);
        }
    };
    Picture2.Click = [this] { Picture2_Click(); };
    // Keys sent to the picture itself close the window when okPictureKeyPresses accepts them.
    Picture2.KeyDown = [this](int& keyCode, int) {
        if (okPictureKeyPresses(keyCode))
            Picture2_Click();
    };

    // These two images stay hidden: they only hold the banner pictures that Form_Load copies into
    // ImageMessage.
    ImageMessageFrancais.setPicture(francais);
    ImageMessageFrancais.move(2040, 3885, 7230, 855);
    ImageMessageFrancais.hide();
    ImageMessageAnglais.setPicture(anglais);
    ImageMessageAnglais.move(1800, 4710, 7230, 855);
    ImageMessageAnglais.hide();

    // First in the tab order: the OK picture has the focus when the window opens.
    setTabOrder(&Picture2, &FondInformation);
    Picture2.setFocus();
}

void FenetreMessage::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    activateWindow();
}

void FenetreMessage::Form_Load() {
    CentrerFenetreEcran(*this, services_.screen);
    DessinerBordureMessage(services_.peintre, surface());
    // The panel's size in twips is narrowed to 16-bit integers for the painter.
    const auto largeur = static_cast<std::int16_t>(FondInformation.Width());
    const auto hauteur = static_cast<std::int16_t>(FondInformation.Height());
    DessinerPanneauMessage(services_.peintre, FondInformation.surface(), 0, 0, largeur, hauteur);
    // Without a logo callback the logo stays empty.
    if (services_.logoPrincipal)
        LogoVarnelRadozoredeza.setPicture(services_.logoPrincipal());
    // Any value of LangueFrancaise other than Vrai gives the English banner.
    ImageMessage.setPicture(services_.modele.LangueFrancaise == Vrai ? ImageMessageFrancais.Picture()
                                                                     : ImageMessageAnglais.Picture());
}

void FenetreMessage::fitInformation() {
    // At its design width the label grows down to its text (a long path wraps), never less than
    // its design height and never past the bottom of the panel.
    constexpr double DesignHeight = 480;
    const double twipsPerPixel = services_.screen.TwipsPerPixelY();
    // heightForWidth gives pixels, turned into twips with the vertical ratio: 50 pixels at 15
    // twips per pixel need 750 twips, and with the design room of 1995 - 240 = 1755 the label
    // becomes 750 high.
    const double needed = Information.heightForWidth(Information.width()) * twipsPerPixel;
    const double room = FondInformation.Height() - Information.Top();
    // Taking the larger of 480 and the room keeps the upper bound no lower than the lower one, as
    // std::clamp requires.
    Information.setHeight(std::clamp(needed, DesignHeight, std::max(DesignHeight, room)));
}

// With key preview on, the window sees each key before its controls do.
void FenetreMessage::Form_KeyDown(int& keyCode, int shift) { TraiterToucheMessage(keyCode, shift); }

void FenetreMessage::TraiterToucheMessage(int keyCode, int shift) {
    if (noticeKeyCloses(keyCode, shift))
        Picture2_Click();
}

void FenetreMessage::Picture2_Click() { Unload(); }

void AvisSansPlanDeLevee::AfficherMessageSansPlanDeLevee() {
    // The notice is kept in TexteMessage as well as shown, so the shared status holds the same
    // text.
    services_.connexe.TexteMessage =
        texteSansPlanDeLevee(services_.modele.LangueFrancaise, services_.modele.CheminWif);
    // This touch loads the window: its load runs before the text is set.
    fenetre_().Information.setCaption(QString::fromStdString(services_.connexe.TexteMessage));
    // The label is fitted only after it has its text, since its height depends on it; ShowModal
    // returns once the window is closed.
    fenetre_().fitInformation();
    fenetre_().ShowModal();
}

} // namespace tissage
