#pragma once
// The link over a fake port, with fresh shared state: 24 harnesses, French, the given port
// number, and the window stand-in.

#include "FakeLoomPort.h"
#include "LinkDoubles.h"

#include <gtest/gtest.h>

namespace tissage {

class LinkFixture : public ::testing::Test {
protected:
    explicit LinkFixture(std::int16_t portNumber) {
        tissage.NombreLames = 24;
        tissage.LangueFrancaise = Vrai;
        connexe.NumeroPortCom = portNumber;
    }

    ModuleTissage tissage;
    ProcedureConnexe connexe;
    FakeLoomPort port;
    RecordingErrorWindow fenetre;
    WindowStandIn host{tissage};
    LoomLink link{tissage, connexe, port, fenetre, host};
};

} // namespace tissage
