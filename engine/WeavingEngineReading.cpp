// Filling the pattern model from a WIF file.

#include "engine/FileFailure.h"
#include "engine/FileUtilities.h"
#include "engine/LiftPlanSection.h"
#include "engine/PickLine.h"
#include "engine/Texte.h"
#include "engine/WeavingEngine.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace tissage {

namespace {

constexpr int LamesMetier = 24;
constexpr int LamesMetierTexte = 16;

bool estFichierOrdinaire(const std::string& chemin) {
    struct stat status {};
    return ::stat(chemin.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Closes the descriptor on every path.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

std::variant<LiftPlanSection, FileFailure> lireFichierWif(const std::string& chemin, PatternLines& lines) {
    const OpenFile file(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.descriptor() < 0)
        return fileFailure(errno, chemin);
    int error = 0;
    LineReader reader([&](char* into, std::size_t room) -> std::ptrdiff_t {
        ssize_t got;
        do {
            got = ::read(file.descriptor(), into, room);
        } while (got < 0 && errno == EINTR);
        if (got < 0)
            error = errno;
        return got;
    });
    const LiftPlanSection section = readLiftPlanSection(reader, MaxLignesPatron, lines);
    if (reader.failed())
        return fileFailure(error, chemin);
    return section;
}

} // namespace

WeavingEngine::WeavingEngine(ModuleTissage& modele, ProcedureConnexe& connexe, WeavingEngineSeams seams)
    : modele_(modele), connexe_(connexe), seams_(seams) {}

void WeavingEngine::clearShownPattern() {
    modele_.NombreDuites = 0;
    // Every lift-plan row and loom string goes, those past the pattern lines included:
    // nothing of a cleared pattern can ever be shown or sent.
    modele_.ChainesDuites.clearFrom(0);
    modele_.PlanDeLevee.clearFrom(1);
}

void WeavingEngine::clearPattern() {
    clearShownPattern();
    modele_.LignesDuites.clearFrom(1);
    modele_.LignesPatronOriginal.clearFrom(1);
}

void WeavingEngine::EffacerPatron() {
    modele_.CheminWif.clear();
    clearPattern();
}

void WeavingEngine::forgetPattern() {
    clearPattern();
    modele_.LignesPatronOriginal.set(0, {});
    modele_.LignesDuites.set(0, {});
    modele_.NombreDuitesOriginal = 0;
    modele_.NombreDuitesParPatron = 0;
}

void WeavingEngine::reportReadFailure(int numero, const std::string& description) {
    forgetPattern();
    signalerErreur(connexe_, seams_.erreur, modele_.LangueFrancaise, texteErreurNumero(numero, description));
    connexe_.EtatOperation = EtatEchec;
}

void WeavingEngine::showPickCount() {
    if (!seams_.vue.isPickCountVisible())
        return;
    const char* caption =
        modele_.LangueFrancaise == Vrai ? "Nombre de duites / patron: " : "Number of picks / pattern: ";
    seams_.vue.setPickCount(caption + withLeadingBlank(modele_.NombreDuitesParPatron));
}

// Reads the lift plan section of the file CheminWif names, when that is an ordinary file,
// into LignesPatronOriginal: its line at index 0, its count pick lines from index 1 on,
// written over the lines there; those past them are cleared (all of them when there is no
// file or no section). False when the read failed and has been reported.
bool WeavingEngine::readPatternSection(int& count) {
    count = 0;
    if (modele_.CheminWif.empty() || !estFichierOrdinaire(modele_.CheminWif)) {
        modele_.LignesPatronOriginal.clearFrom(1);
        return true;
    }
    seams_.vue.setPatternPath(std::string(trimBlanks(modele_.CheminWif)));
    // Whatever the read gives, no line of the pattern before stays: the lines it keeps are
    // written, and a failed read forgets them all. Begun empty, their text lies in one piece.
    modele_.LignesPatronOriginal.clearFrom(0);
    const auto result = lireFichierWif(modele_.CheminWif, modele_.LignesPatronOriginal);
    if (const auto* failure = std::get_if<FileFailure>(&result)) {
        reportReadFailure(failure->numero, failure->description);
        return false;
    }
    const auto& section = std::get<LiftPlanSection>(result);
    count = section.count;
    if (section.outcome == LiftPlanSection::Outcome::TooManyLines) {
        reportReadFailure(EchecIndiceHorsLimites, "Index out of range: the lift plan holds more than " +
                                                      std::to_string(MaxLignesPatron) + " pick lines");
        return false;
    }
    modele_.LignesPatronOriginal.clearFrom(static_cast<std::size_t>(count) + 1);
    return true;
}

// A pattern without a single pick line is no pattern: it is forgotten and the weaver told
// there is no lift plan. True when the section was refused so.
bool WeavingEngine::refuseSectionWithoutPicks(int count) {
    if (count >= 1)
        return false;
    forgetPattern();
    seams_.sansPlanDeLevee.AfficherMessageSansPlanDeLevee();
    connexe_.EtatOperation = EtatEchec;
    return true;
}

void WeavingEngine::adoptPatternPickCount(std::int16_t count) {
    modele_.NombreDuites = count;
    modele_.NombreDuitesParPatron = count;
    modele_.NombreDuitesOriginal = count;
    showPickCount();
}

void WeavingEngine::OuvrirFichierWif() {
    // The pattern goes as EffacerPatron clears it, except for its lines, which nothing reads
    // while there are no picks: the read writes its own over them and clears those past
    // its last.
    modele_.CheminWif.clear();
    clearShownPattern();
    const PatternFileChoice choice = seams_.dialogue.choosePatternFile(
        dossierDonnees(connexe_.CheminApplication) + "*.Wif", "Fichier Wif (*.WIF)|*.wif");
    if (choice.outcome == PatternFileChoice::Outcome::Cancelled) {
        clearPattern();
        connexe_.EtatOperation = EtatEchec;
        return;
    }
    if (choice.outcome == PatternFileChoice::Outcome::Failed) {
        reportReadFailure(choice.failureNumber, choice.description);
        return;
    }
    modele_.CheminWif = std::string(trimLeadingBlanks(choice.path));
    seams_.vue.setPatternPath("");

    int count = 0;
    if (!readPatternSection(count))
        return;
    if (refuseSectionWithoutPicks(count))
        return;
    modele_.LignesDuites.clearFrom(0);
    modele_.LignesDuites.setAll(0, patternLines(modele_, 0, count + 1), modele_.LignesPatronOriginal);
    adoptPatternPickCount(static_cast<std::int16_t>(count));
    modele_.DuiteCourante = count;
    seams_.vue.AfficherDuite(modele_.DuiteCourante);
    connexe_.EtatOperation = EtatFait;
}

void WeavingEngine::RechargerFichierWif() {
    // The pattern lines are written over by the read, as for an open.
    clearShownPattern();
    modele_.LignesDuites.clearFrom(1);
    int count = 0;
    if (!readPatternSection(count))
        return;
    if (refuseSectionWithoutPicks(count))
        return;
    const bool sixteen = modele_.NombreLames == LamesMetierTexte;
    if (modele_.NombreLames != LamesMetier && !sixteen) {
        // A record of no loom this program drives: nothing of it is woven.
        forgetPattern();
        refuseHarnessCount();
        return;
    }
    // Only the pattern lines are read again: the working list comes from the resume
    // lines and the rebuild that follows.
    const auto picks = static_cast<std::int16_t>(count);
    if (sixteen) {
        // The weaver is told, and the 16-harness loom is woven all the same: the lines and
        // counts stay for the resume to go on with, NombreDuitesOriginal as the record has it.
        modele_.NombreDuites = picks;
        modele_.NombreDuitesParPatron = picks;
        refuseHarnessCount();
        return;
    }
    adoptPatternPickCount(picks);
    connexe_.EtatOperation = EtatFait;
}

void WeavingEngine::refuseHarnessCount() {
    signalerErreur(connexe_, seams_.erreur, modele_.LangueFrancaise,
                   modele_.LangueFrancaise == Vrai ? "  Erreur 16 lames seulement"
                                                   : "  Error 16 Harnesses only");
    connexe_.EtatOperation = EtatEchec;
}

} // namespace tissage
