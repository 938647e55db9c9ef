// Filling the pattern model from a WIF file.

#include "engine/FileFailure.h"
#include "engine/FileUtilities.h"
#include "engine/LiftPlanSection.h"
#include "engine/PickLine.h"
#include "engine/Texte.h"
#include "engine/WeavingEngine.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <istream>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

namespace tissage {

namespace {

constexpr int LamesMetier = 24;
constexpr int LamesMetierTexte = 16;

// Reads a file descriptor for an istream, keeping the error of a read that failed.
class DescriptorBuffer : public std::streambuf {
  public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor), buffer_(1 << 16) {}
    ~DescriptorBuffer() override { ::close(descriptor_); }
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
    int error() const { return error_; }

  protected:
    int_type underflow() override {
        ssize_t got;
        do {
            got = ::read(descriptor_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0)
            error_ = errno;
        if (got <= 0)
            return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(buffer_[0]);
    }

  private:
    int descriptor_;
    std::vector<char> buffer_;
    int error_ = 0;
};

bool estFichierOrdinaire(const std::string& chemin) {
    struct stat status {};
    return ::stat(chemin.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::variant<LiftPlanSection, FileFailure> lireFichierWif(const std::string& chemin) {
    const int descriptor = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return fileFailure(errno, chemin);
    DescriptorBuffer buffer(descriptor);
    std::istream in(&buffer);
    LiftPlanSection section = readLiftPlanSection(in, MaxLignesPatron);
    if (buffer.error() != 0)
        return fileFailure(buffer.error(), chemin);
    return section;
}

} // namespace

WeavingEngine::WeavingEngine(ModuleTissage& modele, ProcedureConnexe& connexe, WeavingEngineSeams seams)
    : modele_(modele), connexe_(connexe), seams_(seams) {}

void WeavingEngine::clearPattern() {
    modele_.NombreDuites = 0;
    // Every working entry, lift-plan row and loom string goes, those past the pattern
    // lines included: nothing of a cleared pattern can ever be sent.
    for (int i = 1; i <= MaxDuites; ++i) {
        modele_.LignesDuites[i].clear();
        modele_.ChainesDuites[i].clear();
    }
    std::fill(modele_.PlanDeLevee.begin() + 1, modele_.PlanDeLevee.end(), LigneLevee{});
    modele_.ChainesDuites[0].clear();
    for (int i = 1; i <= MaxLignesPatron; ++i)
        modele_.LignesPatronOriginal[i].clear();
}

void WeavingEngine::EffacerPatron() {
    modele_.CheminWif.clear();
    clearPattern();
}

void WeavingEngine::forgetPattern() {
    clearPattern();
    modele_.LignesPatronOriginal[0].clear();
    modele_.LignesDuites[0].clear();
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

// Reads the lift plan section of the file CheminWif names when that is an ordinary file (the
// section stays empty otherwise): false when the read failed and has been reported.
bool WeavingEngine::readPatternSection(LiftPlanSection& section) {
    if (modele_.CheminWif.empty() || !estFichierOrdinaire(modele_.CheminWif))
        return true;
    seams_.vue.setPatternPath(std::string(trimBlanks(modele_.CheminWif)));
    auto result = lireFichierWif(modele_.CheminWif);
    if (const auto* failure = std::get_if<FileFailure>(&result)) {
        reportReadFailure(failure->numero, failure->description);
        return false;
    }
    section = std::move(std::get<LiftPlanSection>(result));
    if (section.outcome == LiftPlanSection::Outcome::TooManyLines) {
        reportReadFailure(EchecIndiceHorsLimites, "Index out of range: the lift plan holds more than " +
                                                      std::to_string(MaxLignesPatron) + " pick lines");
        return false;
    }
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
    EffacerPatron();
    const PatternFileChoice choice = seams_.dialogue.choosePatternFile(
        dossierDonnees(connexe_.CheminApplication) + "*.Wif", "Fichier Wif (*.WIF)|*.wif");
    if (choice.outcome == PatternFileChoice::Outcome::Cancelled) {
        connexe_.EtatOperation = EtatEchec;
        return;
    }
    if (choice.outcome == PatternFileChoice::Outcome::Failed) {
        reportReadFailure(choice.failureNumber, choice.description);
        return;
    }
    modele_.CheminWif = std::string(trimLeadingBlanks(choice.path));
    seams_.vue.setPatternPath("");

    LiftPlanSection section;
    if (!readPatternSection(section))
        return;
    const auto count = static_cast<std::int16_t>(section.picks.size());
    if (refuseSectionWithoutPicks(count))
        return;
    modele_.LignesPatronOriginal[0] = section.header;
    modele_.LignesDuites[0] = section.header;
    for (int i = 1; i <= count; ++i) {
        modele_.LignesPatronOriginal[i] = section.picks[i - 1];
        modele_.LignesDuites[i] = section.picks[i - 1];
    }
    adoptPatternPickCount(count);
    modele_.DuiteCourante = count;
    seams_.vue.AfficherDuite(modele_.DuiteCourante);
    connexe_.EtatOperation = EtatFait;
}

void WeavingEngine::RechargerFichierWif() {
    clearPattern();
    LiftPlanSection section;
    if (!readPatternSection(section))
        return;
    const auto count = static_cast<std::int16_t>(section.picks.size());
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
    modele_.LignesPatronOriginal[0] = section.header;
    for (int i = 1; i <= count; ++i)
        modele_.LignesPatronOriginal[i] = section.picks[i - 1];
    if (sixteen) {
        // The weaver is told, and the 16-harness loom is woven all the same: the lines and
        // counts stay for the resume to go on with, NombreDuitesOriginal as the record has it.
        modele_.NombreDuites = count;
        modele_.NombreDuitesParPatron = count;
        refuseHarnessCount();
        return;
    }
    adoptPatternPickCount(count);
    connexe_.EtatOperation = EtatFait;
}

void WeavingEngine::refuseHarnessCount() {
    signalerErreur(connexe_, seams_.erreur, modele_.LangueFrancaise,
                   modele_.LangueFrancaise == Vrai ? "  Erreur 16 lames seulement"
                                                   : "  Error 16 Harnesses only");
    connexe_.EtatOperation = EtatEchec;
}

} // namespace tissage
