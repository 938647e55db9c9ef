/*
 * Fills the remark sheet shown after a save with the date, the pattern path, the record file and
 * the current pick, under fixed French text.
 */
#include "window/SaveRemark.h"

#include "numbers/NumberText.h"

namespace tissage {

std::string saveDateText(const DateCivile& date) {
    return zeroFilled(date.mois, 2) + "-" + zeroFilled(date.jour, 2) + "-" + zeroFilled(date.annee, 4);
}

SaveRemark noteSauvegarde(const DateCivile& today, const std::string& cheminWif,
                          const std::string& nomFichierDonnees, std::int16_t duiteCourante) {
    SaveRemark note;
    note.lignes[5] = " ";
    note.lignes[6] = " ";
    note.lignes[1] = saveDateText(today);
    note.lignes[2] = cheminWif;
    note.lignes[3] = "Sauvegarde dans le fichier: " + nomFichierDonnees;
    note.lignes[4] = "Ligne Rendu: " + withLeadingBlank(duiteCourante);
    note.nombreLignes = 6;
    note.dureeSecondes = 6;
    note.entete = "Enregistrer le projet";
    return note;
}

} // namespace tissage
