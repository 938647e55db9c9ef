#pragma once
// The one place that builds failure texts and hands them to the short error window.

#include "engine/ProcedureConnexe.h"

#include <cstdint>
#include <string>

namespace tissage {

// The short error window as the engine and the loom link see it. Showing empties its
// five lines, puts the text on line 2 and the title in the title label, and returns at once.
class FenetreErreur {
public:
    virtual ~FenetreErreur() = default;
    virtual void afficherErreur(const std::string& texte, const std::string& titre) = 0;
};

// "Erreur" in French (LangueFrancaise -1), "Error" otherwise.
std::string titreErreur(std::int16_t langueFrancaise);

// Window procedures: "Erreur numéro: 8002; Description: ..."
std::string texteErreurNumero(int numero, const std::string& description);

// File procedures: "L'erreur #  53 a été générée par tissage" CR description.
std::string texteErreurGeneree(int numero, const std::string& source, const std::string& description);

// The program's name, the source named in file failure texts.
inline const std::string NomApplication = "tissage";

// TexteMessage := texte, then the short error window shows it.
void signalerErreur(ProcedureConnexe& connexe, FenetreErreur& fenetre, std::int16_t langueFrancaise,
                    const std::string& texte);

} // namespace tissage
