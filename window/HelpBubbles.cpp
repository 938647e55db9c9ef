/*
 * Routes each hover-help call to the one of the four bubble windows in the secondary windows that
 * the corner names, and passes it on unchanged. Only visible reads the slot through ifLoaded, so
 * asking about a bubble that is not loaded answers false without loading it.
 */
#include "window/HelpBubbles.h"

#include "dialogs/SecondaryWindows.h"

namespace tissage {

namespace {

// BasGauche breaks out to the final return, so any value outside the three other named corners
// also maps to the bottom-left bubble.
FormSlot<BulleInfo> &slotOf(SecondaryWindows &windows, Bulle bulle) {
    switch (bulle) {
    case Bulle::HautDroit:
        return windows.BulleInfoHautDroit;
    case Bulle::HautGauche:
        return windows.BulleInfoHautGauche;
    case Bulle::BasDroit:
        return windows.BulleInfoBasDroit;
    case Bulle::BasGauche:
        break;
    }
    return windows.BulleInfoBasGauche;
}

} // namespace

void SecondaryHelpBubbles::setLine(Bulle bulle, int line, const QString &text) {
    slotOf(windows_, bulle)().LBlMessage(line).setCaption(text);
}

void SecondaryHelpBubbles::show(Bulle bulle) { slotOf(windows_, bulle)().Show(); }

void SecondaryHelpBubbles::setTop(Bulle bulle, double twips) { slotOf(windows_, bulle)().setTop(twips); }

void SecondaryHelpBubbles::setLeft(Bulle bulle, double twips) { slotOf(windows_, bulle)().setLeft(twips); }

bool SecondaryHelpBubbles::visible(Bulle bulle) const {
    const BulleInfo *bubble = slotOf(windows_, bulle).ifLoaded();
    return bubble != nullptr && bubble->Visible();
}

void SecondaryHelpBubbles::unload(Bulle bulle) { slotOf(windows_, bulle).Unload(); }

} // namespace tissage
