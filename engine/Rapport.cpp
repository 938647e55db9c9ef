/*
 * Builds the French failure texts of the window and file procedures, and sends a failure text both
 * to TexteMessage and to the error window. Only the window's title follows the language flag.
 */
#include "engine/Rapport.h"

#include "engine/Texte.h"

namespace tissage {

// Only -1 gives the French title; 0 or any other value gives the English one.
std::string titreErreur(std::int16_t langueFrancaise) { return langueFrancaise == -1 ? "Erreur" : "Error"; }

std::string texteErreurNumero(int numero, const std::string& description) {
    return "Erreur numéro:" + withLeadingBlank(numero) + "; Description: " + description;
}

std::string texteErreurGeneree(int numero, const std::string& source, const std::string& description) {
    return "L'erreur # " + withLeadingBlank(numero) + " a été générée par " + source + "\r" + description;
}

void signalerErreur(ProcedureConnexe& connexe, FenetreErreur& fenetre, std::int16_t langueFrancaise,
                    const std::string& texte) {
    connexe.TexteMessage = texte;
    fenetre.afficherErreur(texte, titreErreur(langueFrancaise));
}

} // namespace tissage
