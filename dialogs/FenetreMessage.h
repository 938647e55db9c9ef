#pragma once
// The information window: the modal notice that a pattern file holds no lift plan, with a
// banner by language, the notice on a panel, the maker's logo and a picture used as an OK
// button (Esc, Alt+O, and Enter or Space on the picture close it too).

#include "dialogs/DialogServices.h"
#include "engine/NoLiftPlanNotice.h"
#include "platform/Form.h"
#include "platform/FormSlot.h"
#include "platform/ImageControl.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"

namespace tissage {

class FenetreMessage : public Form {
public:
    explicit FenetreMessage(DialogServices& services);

    ImageControl ImageMessage;
    PictureBox FondInformation;
    Label Information;
    ImageControl LogoVarnelRadozoredeza;
    PictureBox Picture2;
    ImageControl ImageMessageFrancais;
    ImageControl ImageMessageAnglais;

    void TraiterToucheMessage(int keyCode, int shift);
    // The notice label takes the height of its text.
    void fitInformation();
    void Picture2_Click();

protected:
    // Shown modally, it takes the keyboard at once: its keys close it.
    void showEvent(QShowEvent* e) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    DialogServices& services_;
};

// The pattern reader's notice: writes the notice naming the file into TexteMessage, shows it
// in the window and waits until the weaver has closed it.
class AvisSansPlanDeLevee : public NoLiftPlanNotice {
public:
    AvisSansPlanDeLevee(DialogServices& services, FormSlot<FenetreMessage>& fenetre)
        : services_(services), fenetre_(fenetre) {}
    void AfficherMessageSansPlanDeLevee() override;

private:
    DialogServices& services_;
    FormSlot<FenetreMessage>& fenetre_;
};

} // namespace tissage
