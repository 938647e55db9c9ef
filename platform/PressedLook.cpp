/*
 * Moves a pressed control 15 twips and back, the shared state holding which control moved and a
 * guard that empties when that Qt object is destroyed.
 */
#include "platform/PressedLook.h"

namespace tissage {

void EnfoncerBouton(PressedLookState& state, Placement& bouton) {
    if (state.BoutonEnfonce())
        return;
    bouton.setTop(static_cast<float>(bouton.Top() + 15));
    bouton.setLeft(static_cast<float>(bouton.Left() + 15));
    state.pressed_ = &bouton;
    auto* object = dynamic_cast<QObject*>(&bouton);
    state.guard_ = object;
    // Marks whether a guard exists: a placement that is no QObject has none and is always moved
    // back.
    state.wasObject_ = object != nullptr;
}

void RelacherBouton(PressedLookState& state, Placement& /*bouton*/) {
    if (!state.BoutonEnfonce())
        return;
    // A QObject whose guard is now null was destroyed, so it is skipped, yet the state is still
    // cleared.
    const bool alive = !state.wasObject_ || state.guard_;
    if (alive && state.pressed_) {
        Placement& moved = *state.pressed_;
        moved.setTop(static_cast<float>(moved.Top() - 15));
        moved.setLeft(static_cast<float>(moved.Left() - 15));
    }
    state.pressed_ = nullptr;
    state.guard_ = nullptr;
    state.wasObject_ = false;
}

} // namespace tissage
