#pragma once
// The about box: a picture, a short text scrolling up through a black viewport (version,
// loom maker's firm and brand, web address, e-mail address) and an Exit button. Pointing at a
// line below the version pauses the scroll and shows the hand; the two link lines open the
// web page and a new e-mail.

#include "dialogs/DialogServices.h"
#include "platform/Form.h"
#include "platform/ImageControl.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <array>
#include <memory>

namespace tissage {

class FeuilleAPropos : public Form {
public:
    explicit FeuilleAPropos(DialogServices& services);

    PictureBox Picture1;
    ImageControl Image2;
    PictureBox Picture2;
    PictureBox picTexte;
    // Label1(0), (2), (3), (4), (5); there is no line 1 or 6 to 9 (nullptr).
    Label* Label1(int index) const;
    PictureBox BoutonFin;
    Timer tmrTexte;
    Timer tmrDepart;

    // The scroll period, given back to tmrTexte whenever the scroll resumes.
    std::int16_t IntervalleTexte = 0;

    void tmrTexte_Timer();
    void tmrDepart_Timer();
    void Label1_Click(int index);
    void Label1_MouseMove(int index);
    // The frame, the picture, the panel and the uncovered viewport resume the scroll.
    void resumeScroll();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    DialogServices& services_;
    std::array<std::unique_ptr<Label>, 6> lignes_;
};

} // namespace tissage
