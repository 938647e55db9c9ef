#pragma once
// What the remark sheet shows after a save: the date of the day, the pattern path, the
// record file written last and the current pick, in French whatever the language.

#include "engine/DateOle.h"

#include <array>
#include <cstdint>
#include <string>

namespace tissage {

struct SaveRemark {
    // Lines 1 to 8 of the sheet; 0, 7 and 8 stay empty.
    std::array<std::string, 9> lignes;
    std::int16_t nombreLignes = 0;
    int dureeSecondes = 0;
    std::string entete;
};

// "mm-dd-yyyy".
std::string saveDateText(const DateCivile& date);

// Line 1 the date, 2 the path, 3 "Sauvegarde dans le fichier: " and the file name,
// 4 "Ligne Rendu: " and the pick with its leading blank (" 57"), 5 and 6 one blank each;
// six lines for six seconds under "Enregistrer le projet".
SaveRemark noteSauvegarde(const DateCivile& today, const std::string& cheminWif,
                          const std::string& nomFichierDonnees, std::int16_t duiteCourante);

} // namespace tissage
