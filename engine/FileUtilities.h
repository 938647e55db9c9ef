#pragma once
// Clearing a file's read-only mark and deleting a file, reporting failures in the
// short error window. On this platform "read-only" is a file without its owner's
// write permission.

#include "engine/ProcedureConnexe.h"
#include "engine/Rapport.h"

#include <cstdint>
#include <string>

namespace tissage {

// The folder of the pattern files and the record files: the application folder, with a
// separator added when it does not end with one, followed by "Data/".
std::string dossierDonnees(const std::string& cheminApplication);

bool estEnLectureSeule(const std::string& chemin);

// etat := 2 when a read-only mark was cleared, 1 when there was none to clear, 0 on a
// failure (a missing file or folder): TexteMessage then holds the platform's
// description alone, shown in the short error window.
void RetirerLectureSeule(const std::string& chemin, std::int16_t& etat, ProcedureConnexe& connexe,
                         FenetreErreur& fenetre, std::int16_t langueFrancaise);

// etat := 1 when the file is gone, a file that did not exist included; 0 when it could
// not be deleted (read-only, a folder, in a protected folder): message then holds the
// failure text, shown in the short error window.
void SupprimerFichier(const std::string& chemin, std::string& message, std::int16_t& etat,
                      FenetreErreur& fenetre, std::int16_t langueFrancaise);

} // namespace tissage
