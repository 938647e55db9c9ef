#pragma once
// Runs a piece of the main window's work so that nothing it throws reaches the event loop: a
// platform failure shows in the error window with its own number, any other with the
// number of an invalid call.

#include "engine/ProcedureConnexe.h"
#include "engine/Rapport.h"
#include "platform/PlatformError.h"

#include <cstdint>
#include <exception>

namespace tissage {

// `langueFrancaise` is read when a failure is shown: the work may have switched the language.
template <typename Work>
void runReportingFailures(ProcedureConnexe& connexe, FenetreErreur& erreur,
                          const std::int16_t& langueFrancaise, Work&& work) {
    try {
        work();
    } catch (const PlatformError& e) {
        signalerErreur(connexe, erreur, langueFrancaise, texteErreurNumero(e.number(), e.what()));
    } catch (const std::exception& e) {
        signalerErreur(connexe, erreur, langueFrancaise,
                       texteErreurNumero(PlatformErrorNumber::InvalidCall, e.what()));
    }
}

} // namespace tissage
