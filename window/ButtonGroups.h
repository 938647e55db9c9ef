#pragma once
// The groups of command buttons shown and hidden together, so that the window offers only
// the commands that fit its state. Each operation changes only the visibility of its own
// controls, in a fixed order.

#include <cstdint>

namespace tissage {

// The controls the groups show and hide: the 22 command buttons and the language flags
// with their marker.
class CommandButtonVisibility {
public:
    virtual ~CommandButtonVisibility() = default;
    virtual bool isButtonVisible(int index) const = 0;
    virtual void setButtonVisible(int index, bool visible) = 0;
    // Drapeau(1), Drapeau(2) and the marker ShDrapeau together.
    virtual void setLanguageFlagsVisible(bool visible) = 0;
};

// The weaving group: the three modes (4, 5, 17), step (6), direction (7), starting pick (8).
// Hiding it shows refresh (16); showing it hides refresh.
void MasquerBoutonsTissage(CommandButtonVisibility& boutons);
void AfficherBoutonsTissage(CommandButtonVisibility& boutons);
// Stop (9) and start (10).
void AfficherBoutons9Et10(CommandButtonVisibility& boutons);
void CacherBoutons9Et10(CommandButtonVisibility& boutons);
// The main group: quit, open, save, resume, stop, start, configure, diagnostics, refresh
// and the flags. Showing it never shows save (2), and shows stop and start only when a
// pattern is ready (patronPret -1).
void CacherBoutonsPrincipaux(CommandButtonVisibility& boutons);
void AfficherBoutonsPrincipaux(CommandButtonVisibility& boutons, std::int16_t patronPret);

} // namespace tissage
