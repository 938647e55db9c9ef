#pragma once
// The short error window as tests fake it: keeps every text and title it is asked to show.

#include "engine/Rapport.h"

#include <string>
#include <vector>

namespace tissage {

struct RecordingErrorWindow : FenetreErreur {
    struct Shown {
        std::string texte;
        std::string titre;
    };
    std::vector<Shown> shown;
    void afficherErreur(const std::string& texte, const std::string& titre) override {
        shown.push_back({texte, titre});
    }
};

} // namespace tissage
