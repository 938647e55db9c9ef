#include "dialogs/Attente.h"

#include "assets/PictureNames.h"
#include "platform/Outline.h"
#include "platform/Placing.h"

namespace tissage {

Attente::Attente(DialogServices& services)
    : Form(services.screen, WindowKind::Secondary), PicTransparente(this), Remarque(&PicTransparente),
      LblPourcent(&PicTransparente), services_(services) {
    setCaption(QStringLiteral("Attente"));
    // It only shows progress: the keyboard stays with the window the weaver works in (the remark
    // sheet, shown as the wait window goes, kept none otherwise under xfwm4, KWin and mutter).
    setTakesKeyboard(false);
    surface().move(3585, 3825, 8205, 2790);

    PicTransparente.surface().setBackColor(RGB(255, 224, 192));
    PicTransparente.surface().setPicture(
        services_.pictures.named(QString::fromLatin1(pictures::WaitPicture)));
    PicTransparente.move(0, 0, 8205, 2790);

    Remarque.move(4350, 1320, 2610, 180);
    Remarque.setBackStyle(0);
    Remarque.setFont(QStringLiteral("Arial"), 8.25, true);
    Remarque.setCaption(QString());

    LblPourcent.move(4350, 1455, 2595, 180);
    LblPourcent.setBackStyle(0);
    LblPourcent.setFont(QStringLiteral("Arial"), 8.25, true, true);
    LblPourcent.setCaption(QStringLiteral("100"));
}

void Attente::Form_Load() {
    CentrerFenetreEcran(*this, services_.screen);
    shapeWindowToPicture(*this, PicTransparente, services_.progression);
}

void AttenteProgression::show() {
    Attente& attente = fenetre_();
    attente.Show();
    // On the screen, drawn whole, before the task goes on: the task lets no event run.
    attente.surface().Refresh();
}

void AttenteProgression::hide() { fenetre_().Hide(); }

bool AttenteProgression::isVisible() const { return fenetre_().Visible(); }

void AttenteProgression::setPercentText(const std::string& text) {
    setPercentText(QString::fromStdString(text));
}

void AttenteProgression::setPercentText(const QString& text) {
    Label& label = fenetre_().LblPourcent;
    label.setCaption(text);
    label.Refresh();
}

void AttenteProgression::setRemark(const QString& text) { fenetre_().Remarque.setCaption(text); }

} // namespace tissage
