#pragma once
// The pressed look of picture buttons: a press moves the button 15 twips right and down, the
// release moves it back. One state serves every button that uses it. The state remembers
// which control it moved, and the release moves that one back whichever control reports the
// release: a press on one control and a release on another (pointer capture lost) never leaves
// a control displaced. A control that is gone by the release is simply forgotten.

#include "platform/Placement.h"

#include <QObject>
#include <QPointer>

namespace tissage {

class PressedLookState {
public:
    // True from a press that moved a button until the release that moved it back.
    bool BoutonEnfonce() const { return pressed_ != nullptr; }

private:
    friend void EnfoncerBouton(PressedLookState&, Placement&);
    friend void RelacherBouton(PressedLookState&, Placement&);
    Placement* pressed_ = nullptr;
    // Controls are Qt objects: watched, so a control unloaded while down is never touched.
    QPointer<QObject> guard_;
    bool wasObject_ = false;
};

// Does nothing while a button is down; otherwise Top += 15, then Left += 15.
void EnfoncerBouton(PressedLookState& state, Placement& bouton);
// Does nothing while no button is down; otherwise the button that went down gets
// Top -= 15, then Left -= 15. The control reporting the release only triggers it.
void RelacherBouton(PressedLookState& state, Placement& bouton);

} // namespace tissage
