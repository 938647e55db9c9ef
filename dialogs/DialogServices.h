#pragma once
// What the secondary windows need from the rest of the program, handed to each of them by
// reference: the screen, the pictures, the painter state, the shared model and status, the
// program-wide pointer, the link opener, the pressed look and a few readings of the main
// window. The application owns all of it; tests fill it with fakes.

#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "platform/PictureRegistry.h"
#include "platform/ScreenMetrics.h"
#include "skin/FondFenetre.h"

#include <QImage>

#include <cstdint>
#include <functional>

namespace tissage {

class ProgramPointer;
class LinkOpener;
class PressedLookState;
class OutlineProgress;
class WaitProgress;

// Where the main window stands, as the about box reads it at load: the window's Top and
// Left on the screen and its lift-plan display area's Top and Left in its backdrop (twips).
struct MainWindowAnchor {
    double windowTop = 0;
    double windowLeft = 0;
    double displayTop = 0;
    double displayLeft = 0;
};

struct DialogServices {
    const ScreenMetrics& screen;
    const PictureRegistry& pictures;
    FondFenetre& peintre;
    ModuleTissage& modele;     // LangueFrancaise, CheminWif
    ProcedureConnexe& connexe; // EtatOperation, TexteMessage
    ProgramPointer& pointeurProgramme;
    LinkOpener& liens;
    PressedLookState& boutonEnfonce;
    // The wait window: as the outline tracer reports to it, and as it is shown and hidden.
    OutlineProgress& progression;
    WaitProgress& attente;
    // The picture of the main window's maker logo, as the notice copies it.
    std::function<QImage()> logoPrincipal;
    // The main window's place, as the about box reads it when it loads.
    std::function<MainWindowAnchor()> ancrePrincipale;
};

// The short message window's tick period, shared for the whole run: 0 until its first load
// turns it into 1000.
struct EtatMessageCourt {
    std::int16_t DureeMessageCourt = 0;
};

} // namespace tissage
