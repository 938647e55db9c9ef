#pragma once
// What the command dispatcher asks of the main window: the command buttons' visibility,
// lamps and icons, the display, the two panels, the remark sheet and the window itself.
// The main window implements it; tests fake it.

#include "window/ButtonGroups.h"
#include "window/SaveRemark.h"

#include <cstdint>

namespace tissage {

class CommandWindow : public CommandButtonVisibility {
public:
    // The lamp of button `index`, green when on, red when off.
    virtual void DessinerVoyantBouton(int index, bool allume) = 0;
    // Button `index` repainted at once, inside the running command.
    virtual void refreshButton(int index) = 0;
    // Lamps of the three weaving modes off.
    virtual void EteindreVoyants() = 0;
    // The icons of step (6) and direction (7) for the weaving direction.
    virtual void DessinerIconesSens() = 0;

    // The display: redraw around a pick (the layout follows the scroll direction; while
    // weaving runs the pick is sent first), clear the sent bits, clear the grid.
    virtual void AfficherDuite(std::int16_t duite) = 0;
    virtual void EffacerBitsEnvoyes() = 0;
    virtual void EffacerGrille() = 0;
    // The starting-pick entry opened under button 8, with its lamp on and the focus.
    virtual void openPickEntry() = 0;
    // The pattern path and pick-count labels emptied.
    virtual void clearPatternLabels() = 0;

    // The configuration panel: filled from the settings, read back into them (the pick
    // order is rebuilt for the weaving mode), shown or hidden.
    virtual void AfficherConfiguration() = 0;
    virtual void AppliquerConfiguration() = 0;
    virtual void setConfigurationPanelVisible(bool visible) = 0;

    // The diagnostics panel: shown (and painted at once) or hidden; its boxes cleared one
    // by one, each change sending as a click would; the self-test tick's interval (0 stops).
    virtual void setDiagnosticsPanelVisible(bool visible) = 0;
    virtual void clearSolenoidBoxes() = 0;
    virtual void setSelfTestInterval(int milliseconds) = 0;

    // Hidden, button 16 back at its design size, the start-up run again, shown.
    virtual void refreshWindow() = 0;
    // The remark sheet, modal: returns once it has closed.
    virtual void showSaveRemark(const SaveRemark& note) = 0;
    // Status line emptied and visible help bubbles closed.
    virtual void FermerBullesAide() = 0;
    // Into the notification area.
    virtual void minimise() = 0;
    // The window unloads and the program ends.
    virtual void quit() = 0;
    virtual void runPendingEvents() = 0;
};

} // namespace tissage
