#pragma once
// Shared status and paths: the port number, the status word of the last file or port
// operation, the text of the next message window and the record-file bookkeeping.

#include <cstdint>
#include <string>

namespace tissage {

// Values of EtatOperation.
constexpr std::int16_t EtatEchec = 0;
constexpr std::int16_t EtatFait = 1;
constexpr std::int16_t EtatLectureSeuleRetiree = 2;
constexpr std::int16_t EtatDuiteDemandee = 6;

struct ProcedureConnexe {
    std::int16_t NumeroPortCom = 0;
    std::int16_t EtatOperation = EtatEchec;
    std::string TexteMessage;
    // The application folder, with a trailing separator.
    std::string CheminApplication;
    // The date of the last save as an OLE Automation date (days since 1899-12-30).
    double DateSauvegarde = 0.0;
    std::string NomFichierDonnees;
};

} // namespace tissage
