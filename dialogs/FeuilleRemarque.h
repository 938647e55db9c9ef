#pragma once
// The remark sheet: a dark sheet with a metallic header band, cut to its painted outline,
// showing a heading and up to eight lines for a set time, or until it is clicked or a key is
// pressed. The caller fills DonneesRemarque, sets the heading (which loads the sheet) and
// shows it modally.

#include "dialogs/DialogServices.h"
#include "dialogs/RemarkSheetRules.h"
#include "platform/Form.h"
#include "platform/FormSlot.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <array>
#include <memory>

namespace tissage {

class FeuilleRemarque : public Form {
public:
    FeuilleRemarque(DialogServices& services, DonneesRemarque& donnees);

    PictureBox Picture2;
    Label EnteteRemarque;
    // LblRemarque(1) to LblRemarque(8); index 0 is not used.
    Label& LblRemarque(int index) { return *lignes_.at(static_cast<std::size_t>(index)); }
    Timer Timer1;

protected:
    // Shown modally, it takes the keyboard at once: its keys close it.
    void showEvent(QShowEvent* e) override;
    void Form_Load() override;
    void Form_Click() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void EffacerLignesRemarque();
    void CacherLignesRemarque();
    void MontrerLignesRemarque();
    void AfficherTexteRemarque();
    void PositionnerRemarque();
    void FormerFenetreRemarque();

    DialogServices& services_;
    DonneesRemarque& donnees_;
    std::array<std::unique_ptr<Label>, NombreLignesRemarqueMax + 1> lignes_;
};

} // namespace tissage
