// Shows each secondary window with the program's own pictures on the real display and writes
// a screenshot of each into a folder, for a person to look at:
//   tests/with_xvfb.sh -s 1024x768x24 build/tests/dialogs/dialogs_gallery /tmp/gallery
#include "assets/PictureNames.h"
#include "assets/RegisterPictures.h"
#include "dialogs/NoticeRules.h"
#include "dialogs/SecondaryWindows.h"
#include "engine/Rapport.h"
#include "platform/LinkOpener.h"
#include "platform/PressedLook.h"
#include "platform/ProgramPointer.h"
#include "platform/QtScreenMetrics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <cstdio>

using namespace tissage;

namespace {

// Runs the event loop for the given time in slices of at most 20 ms, so that pending paints,
// layouts and timers such as the about box's scroll take effect before a screenshot.
void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The screen around a window, so that its cut-out corners show the desktop behind.
void shoot(const QString& folder, const QString& name, const QWidget& window) {
    // Gives the window 400 ms to be painted before the grab; a 20-pixel margin is kept around its
    // frame.
    settle(400);
    const QRect around = window.frameGeometry().adjusted(-20, -20, 20, 20);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window id 0 grabs that rectangle of the whole desktop rather than the widget alone, so the
    // cut-out corners show what lies behind the window.
    const QPixmap shot = screen->grabWindow(0, around.x(), around.y(), around.width(), around.height());
    const QString path = QDir(folder).filePath(name + ".png");
    shot.save(path);
    // Each written path is printed so the person knows which files to look at.
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The folder comes from the first argument, or "gallery" under the working folder; mkpath also
    // creates missing parents.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(folder);

    QtScreenMetrics screen;
    PictureRegistry pictures;
    assets::registerPictures(pictures);
    FondFenetre peintre;
    ModuleTissage modele;
    modele.LangueFrancaise = Vrai;
    // The path holds spaces and markup-like characters, so the shots show how a long path wraps
    // and whether it appears as typed.
    modele.CheminWif =
        "/home/tisserand/Mes motifs de tissage/chemins de table/chemin <b>de</b> table en huit lames.wif";
    ProcedureConnexe connexe;
    ProgramPointer pointeur;
    QtLinkOpener opener;
    PressedLookState enfonce;
    // The anchor centres a 12120 by 9570 main window; a screen 15360 wide gives a left of (15360 -
    // 12120) / 2 = 1620.
    SecondaryWindows windows{DialogEnvironment{
        screen, pictures, peintre, modele, connexe, pointeur, opener, enfonce,
        [&] { return pictures.named(QString::fromLatin1(pictures::MakerLogo)); },
        [&] {
            // The main window centred on the screen, its display at its place in the backdrop.
            return MainWindowAnchor{(screen.Height() - 9570) / 2, (screen.Width() - 12120) / 2, 2160, 3090};
        }}};

    // With status word 1 the short message window shows its symbol; the word is read only when the
    // window loads.
    connexe.EtatOperation = 1;
    signalerErreur(connexe, windows.erreurs, Vrai,
                   texteErreurNumero(8002, "Numéro de port non valide « COM5 »"));
    shoot(folder, "FenetreMessageCourt", windows.FenetreMessageCourt());
    // Each report is unloaded after its shot, so the next one loads the window afresh instead of
    // reusing the open one and its countdown.
    windows.FenetreMessageCourt.Unload();
    // A description after a carriage return, and a line too long for one label.
    signalerErreur(connexe, windows.erreurs, Vrai,
                   texteErreurGeneree(61, "tissage", "No space left on device"));
    shoot(folder, "FenetreMessageCourt-fichier", windows.FenetreMessageCourt());
    windows.FenetreMessageCourt.Unload();
    // The text after the carriage return goes on the next line, and the device path is too long
    // for one label.
    signalerErreur(connexe, windows.erreurs, Vrai,
                   texteErreurNumero(8010, "Le port COM1 est occupé par un autre programme ou interdit\r"
                                           "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"));
    shoot(folder, "FenetreMessageCourt-port", windows.FenetreMessageCourt());
    windows.FenetreMessageCourt.Unload();

    connexe.TexteMessage = texteSansPlanDeLevee(modele.LangueFrancaise, modele.CheminWif);
    // The caption is set before fitInformation is called, so that call works on the notice text.
    windows.FenetreMessage().Information.setCaption(QString::fromStdString(connexe.TexteMessage));
    windows.FenetreMessage().fitInformation();
    windows.FenetreMessage().Show();
    shoot(folder, "FenetreMessage", windows.FenetreMessage());
    // Printed for the person to check, since this notice is shown here without the modal show.
    std::printf("focus on the OK picture: %s\n",
                QApplication::focusWidget() == &windows.FenetreMessage().Picture2 ? "yes" : "no");
    windows.FenetreMessage.Unload();

    windows.progression.show();
    windows.progression.setPercentText(std::string(" 45 %"));
    shoot(folder, "Attente", windows.attente());
    windows.progression.hide();

    auto& r = windows.remarque;
    // Lines are filled from index 1 up to NombreLignesRemarque, which is 6.
    r.LignesRemarque[1] = "12-14-2026";
    r.LignesRemarque[2] = QString::fromStdString(modele.CheminWif);
    r.LignesRemarque[3] = "Sauvegarde dans le fichier: Resume2.Tis";
    r.LignesRemarque[4] = "Ligne Rendu:  57";
    r.LignesRemarque[5] = " ";
    r.LignesRemarque[6] = " ";
    r.NombreLignesRemarque = 6;
    r.DureeRemarque = 60000;
    windows.FeuilleRemarque().EnteteRemarque.setCaption("Enregistrer le projet");
    windows.FeuilleRemarque().Show();
    shoot(folder, "FeuilleRemarque", windows.FeuilleRemarque());
    windows.FeuilleRemarque.Unload();

    const char* lines[] = {"", "Ouvrir un motif", "au format WIF", "(plan de levée)", "", ""};
    FormSlot<BulleInfo>* bubbles[] = {&windows.BulleInfoBasGauche, &windows.BulleInfoHautDroit,
                                      &windows.BulleInfoHautGauche, &windows.BulleInfoBasDroit};
    for (FormSlot<BulleInfo>* slot : bubbles) {
        for (int i = 1; i <= 6; ++i)
            (*slot)().LBlMessage(i).setCaption(QString::fromUtf8(lines[i - 1]));
        (*slot)().Show();
        (*slot)().setTop(3000);
        (*slot)().setLeft(4000);
        // A bubble's caption is its slot name, so each file is named after its bubble.
        shoot(folder, (*slot)().Caption(), (*slot)());
        slot->Unload();
    }

    windows.FeuilleAPropos().Show();
    settle(1500); // let the text scroll a little
    shoot(folder, "FeuilleAPropos", windows.FeuilleAPropos());
    // Unloaded before the language changes, because the Exit caption follows the language read at
    // load.
    windows.FeuilleAPropos.Unload();
    modele.LangueFrancaise = Faux;
    windows.FeuilleAPropos().Show();
    // Only the 400 ms inside shoot passes here, so this shot shows less scroll than the French
    // one.
    shoot(folder, "FeuilleAPropos-anglais", windows.FeuilleAPropos());
    windows.FeuilleAPropos.Unload();
    return 0;
}
