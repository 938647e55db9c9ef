/*
 * Builds the skinned command buttons from the look table, painting face, lamp, caption and icon
 * onto each button's Surface through the shared FondFenetre. Icon load failures go through
 * noteFailure. While buildDepth_ is above zero they are held in pendingFailure_, and
 * reportFailures sends the held text once the outermost build returns to depth zero. Only the
 * first failure is kept. setLamp records each lamp in etat_.EtatVoyant, so that field holds the
 * last lamp drawn.
 */
#include "window/CommandButtonSkin.h"

#include "platform/Pictures.h"
#include "platform/PlatformError.h"
#include "skin/ButtonFaces.h"
#include "skin/Captions.h"
#include "skin/StatusLamps.h"
#include "window/CommandButtonTable.h"

#include <QCoreApplication>

namespace tissage {

namespace {

constexpr Colour CouleurTexteBouton = RGB(0, 0, 0);
constexpr Colour CouleurRefletBouton = RGB(255, 255, 255);

Colour faceColour(ButtonFace face) {
    return face == ButtonFace::Dark ? RGB(133, 133, 133) : RGB(192, 192, 192);
}

// "/opt/app" becomes "/opt/app/". A path already ending in '/' or '\\' is kept, and an empty
// folder becomes "/".
std::string withSeparator(std::string folder) {
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\'))
        folder += '/';
    return folder;
}

} // namespace

CommandButtonSkin::CommandButtonSkin(ModuleTissage& tissage, ProcedureConnexe& connexe, FondFenetre& fond,
                                     MainWindowState& etat, MainWindowControls& controls,
                                     FenetreErreur& fenetreErreur)
    : applicationFolder([] { return QCoreApplication::applicationDirPath().toStdString(); }),
      tissage_(tissage), connexe_(connexe), fond_(fond), etat_(etat), controls_(controls),
      fenetreErreur_(fenetreErreur) {}

void CommandButtonSkin::InitialiserBoutons() {
    // The depth is raised for the whole build, so failures from the icons, DessinerIconesSens and
    // both panel callbacks are held and reported together.
    ++buildDepth_;
    try {
        connexe_.CheminApplication = withSeparator(applicationFolder());
        // Heights are reset to 435 for every button except 0, 11 and 12. This happens before
        // painting, so that lampPainterForHeight selects AtRest.
        for (int i = 1; i < NombreBoutons; ++i)
            if (i != 11 && i != 12)
                controls_.BoutonProgramme[static_cast<std::size_t>(i)]->setHeight(HauteurBouton);
        for (int index : OrdreConstructionBoutons) {
            construireBouton(index);
            // Buttons 6 and 7 have no icon in the table. Their direction icons are painted once 7
            // is built, which is after 6 in the build order.
            if (index == 7)
                DessinerIconesSens();
        }
        // An unset callback is skipped.
        if (AfficherConfiguration)
            AfficherConfiguration();
        if (PreparerPanneauDiagnostic)
            PreparerPanneauDiagnostic();
    } catch (...) {
        --buildDepth_;
        reportFailures();
        throw;
    }
    --buildDepth_;
    reportFailures();
}

void CommandButtonSkin::construireBouton(int index) {
    const ButtonLook& look = buttonLook(index);
    Surface& bouton = controls_.bouton(index);
    bouton.setBackColor(faceColour(look.face));
    if (look.face == ButtonFace::Dark)
        DessinerBoutonFonce(fond_, bouton, 0, 0);
    else
        DessinerBoutonClair(fond_, bouton, 0, 0);
    // Lit only when the table's start lamp condition holds for the current mode or bubble setting.
    setLamp(index, startLampOn(look.lamp, tissage_) ? Vrai : Faux);
    // Button 0 takes its icon first, then its caption. Other buttons take the caption first, and
    // an icon only when their table entry names one.
    if (iconBeforeCaption(index)) {
        paintIcon(index, look.icon, look.iconX, look.iconY);
        paintCaption(index);
    } else {
        paintCaption(index);
        if (*look.icon != '\0')
            paintIcon(index, look.icon, look.iconX, look.iconY);
    }
}

void CommandButtonSkin::paintCaption(int index) {
    const ButtonCaption caption = buttonCaption(index, tissage_.LangueFrancaise);
    // Buttons 11 and 12 have no caption and return here, leaving the FondFenetre text settings
    // untouched.
    if (caption.line1.empty())
        return;
    fond_.TexteDecale = Vrai;
    fond_.DecalageTexteX = caption.offset;
    // When there is no second offset, DecalageTexteX2 keeps whatever value it last held.
    if (caption.offset2)
        fond_.DecalageTexteX2 = *caption.offset2;
    EcrireTexteBouton(fond_, controls_.bouton(index), QString::fromStdString(caption.line1),
                      fond_.TexteDecale, QString::fromStdString(caption.line2), 0, CouleurTexteBouton,
                      CouleurRefletBouton);
}

void CommandButtonSkin::paintIcon(int index, const char* file, int x, int y) {
    // For example "/opt/app/" + "Dessins Boutons" + "/" + "IMG487.BMP".
    const std::string path = connexe_.CheminApplication + DossierDessinsBoutons + "/" + file;
    QImage picture;
    try {
        picture = LoadPicture(QString::fromStdString(path));
    } catch (const PlatformError& error) {
        // The button keeps its face, lamp and caption without the icon.
        noteFailure(QString::fromStdString(error.what()) + QStringLiteral(" (") +
                        QString::fromStdString(path) + QStringLiteral(")"),
                    error.number());
        return;
    }
    controls_.bouton(index).PaintPicture(picture, x, y);
}

void CommandButtonSkin::DessinerIconesSens() {
    ++buildDepth_;
    for (int index : {7, 6}) {
        const IconPlacement icon = directionIcon(index, tissage_.SensInverse);
        paintIcon(index, icon.file, icon.x, icon.y);
    }
    --buildDepth_;
    reportFailures();
}

void CommandButtonSkin::DessinerVoyantBouton(int index, bool allume) {
    // Indices outside 0 to 21 draw nothing.
    if (index < 0 || index >= NombreBoutons)
        return;
    Surface& bouton = controls_.bouton(index);
    const Colour colour = allume ? CouleurVoyantAllume : CouleurVoyantEteint;
    // Heights other than 435 or 515 draw nothing.
    switch (lampPainterForHeight(bouton.Height())) {
    case LampPainter::Lifted:
        DessinerVoyantSouleve(fond_, bouton, colour);
        break;
    case LampPainter::AtRest:
        DessinerVoyant(fond_, bouton, colour);
        break;
    case LampPainter::None:
        break;
    }
}

void CommandButtonSkin::setLamp(int index, std::int16_t etat) {
    etat_.EtatVoyant = etat;
    DessinerVoyantBouton(index, etat_.EtatVoyant != Faux);
}

// Turns off the three weaving-mode lamps.
void CommandButtonSkin::EteindreVoyants() {
    etat_.EtatVoyant = Faux;
    for (int index : {4, 5, 17})
        DessinerVoyantBouton(index, false);
}

// Ends with stop lit and start off. EtatVoyant is left Faux because start is set last.
void CommandButtonSkin::AllumerVoyantArret() {
    setLamp(9, Vrai);
    setLamp(10, Faux);
}

// Draws the same lamps as AllumerVoyantArret, but stop is set last, so EtatVoyant is left Vrai.
void CommandButtonSkin::EteindreVoyantDepart() {
    setLamp(10, Faux);
    setLamp(9, Vrai);
}

void CommandButtonSkin::noteFailure(const QString& description, int number) {
    // Only the first failure is kept until it is reported; later ones are dropped.
    if (!pendingFailure_)
        pendingFailure_ = texteErreurNumero(number, description.toStdString());
    if (buildDepth_ == 0)
        reportFailures();
}

void CommandButtonSkin::reportFailures() {
    // Returns while a build is running or when nothing is held. The held text is cleared before it
    // is signalled, so each failure is reported only once.
    if (buildDepth_ != 0 || !pendingFailure_)
        return;
    const std::string texte = *pendingFailure_;
    pendingFailure_.reset();
    signalerErreur(connexe_, fenetreErreur_, tissage_.LangueFrancaise, texte);
}

} // namespace tissage
