/*
 * Carries out the record-file procedures on the model and the shared status. Every path is the
 * file name under the data folder derived from CheminApplication. Each procedure sets
 * EtatOperation, and failures go through report to TexteMessage and the error window. Reads and
 * single writes open, act and close through withFile. Between beginSave and commitSave, the resume
 * record and the lines are written to .tmp files beside the saved ones, tracked by saving_,
 * recordStaged_ and stagedLines_, and commitSave renames them into place and syncs the folder.
 * Outside a save, each call writes or replaces its file at once.
 */
#include "engine/RecordFiles.h"

#include "engine/FileUtilities.h"
#include "engine/PickOrder.h"
#include "engine/RecordFile.h"
#include "engine/RecordLayout.h"
#include "engine/Texte.h"

#include <cerrno>
#include <cstdio>
#include <limits>
#include <span>
#include <utility>
#include <variant>

namespace tissage {

namespace {

// The harness count forced into the model on every settings read and write.
constexpr std::int16_t LamesMetier = 24;

// A mode outside 1 to 3, such as 0 from an empty file, becomes 1.
std::int16_t modeAccepte(std::int16_t mode) {
    return mode >= ModePatron && mode <= ModePatronEtToile ? mode : static_cast<std::int16_t>(ModePatron);
}

// The two flags the windows test for true: any value but -1, which only a damaged file
// holds, reads as false, so that bubbles never show with their lamp red.
std::int16_t drapeauLu(std::int16_t valeur) { return valeur == Vrai ? Vrai : Faux; }

// Records count from 1: with 100-byte records, record 3 starts at byte 200. n must be at least 1,
// and recordNumberFits ensures this before every call.
std::uint64_t offsetOf(std::int16_t n, std::size_t length) {
    return static_cast<std::uint64_t>(n - 1) * length;
}

// Runs the steps on the opened file, which give back the first failure met; the file is
// closed on every path.
template <typename Steps>
std::optional<FileFailure> withOpened(std::variant<RecordFile, FileFailure> opened, Steps&& steps) {
    // An open failure is returned as it is, since there is nothing to close.
    if (auto* failure = std::get_if<FileFailure>(&opened))
        return *failure;
    auto& file = std::get<RecordFile>(opened);
    // A failing step returns at once, and the RecordFile destructor closes the file when opened
    // goes out of scope.
    if (auto failure = steps(file))
        return failure;
    // On success the explicit close is checked, so a failure when closing still fails the
    // procedure.
    return file.close();
}

template <typename Steps>
std::optional<FileFailure> withFile(const std::string& path, RecordFile::Access access, Steps&& steps) {
    return withOpened(RecordFile::open(path, access), std::forward<Steps>(steps));
}

// Where a record file is written before it takes the saved one's place.
std::string temporaire(const std::string& path) { return path + ".tmp"; }

// The file written at the temporary name takes the place of the one at the path.
std::optional<FileFailure> putInPlace(const std::string& path) {
    // On POSIX, rename replaces the destination in one step, so readers see either the old file or
    // the new one, never a mix.
    if (std::rename(temporaire(path).c_str(), path.c_str()) != 0)
        return fileFailure(errno, path);
    return std::nullopt;
}

// Reads record n (counted from 1) into the bytes when the file is long enough to hold it, and
// says so in `present`. A file too short is no failure: that record was never saved.
std::optional<FileFailure> readRecordIfPresent(const RecordFile& file, std::int16_t n,
                                               std::span<std::uint8_t> bytes, bool& present) {
    auto length = file.length();
    if (auto* lengthFailure = std::get_if<FileFailure>(&length))
        return *lengthFailure;
    // n is compared with the number of whole records in the file. For example, a 250-byte file of
    // 100-byte records holds 2, so n = 3 leaves present false and returns no failure.
    if (static_cast<std::uint64_t>(n) > std::get<std::uint64_t>(length) / bytes.size())
        return std::nullopt;
    if (auto readFailure = file.read(offsetOf(n, bytes.size()), bytes))
        return readFailure;
    present = true;
    return std::nullopt;
}

} // namespace

// Keeps references only, so the model, the status and the window must outlive this object.
RecordFiles::RecordFiles(ModuleTissage& modele, ProcedureConnexe& connexe, FenetreErreur& erreur)
    : modele_(modele), connexe_(connexe), erreur_(erreur) {}

std::string RecordFiles::chemin(const std::string& nom) const {
    return dossierDonnees(connexe_.CheminApplication) + nom;
}

// EtatOperation ends at 0 either way. statusFirst only decides whether it is already 0 while the
// window is shown, which the read procedures ask for.
void RecordFiles::report(const FileFailure& failure, bool statusFirst) {
    if (statusFirst)
        connexe_.EtatOperation = EtatEchec;
    signalerErreur(connexe_, erreur_, modele_.LangueFrancaise,
                   texteErreurGeneree(failure.numero, NomApplication, failure.description));
    connexe_.EtatOperation = EtatEchec;
}

// A negative n and an n above last get different failure numbers and texts. The public procedures
// return on 0 before calling this.
bool RecordFiles::recordNumberFits(std::int16_t n, int last, bool statusFirst) {
    if (n < 1) {
        report({EchecNumeroEnregistrement, "Bad record number"}, statusFirst);
        return false;
    }
    if (n > last) {
        report({EchecIndiceHorsLimites, "Index out of range: no pick " + std::to_string(n)}, statusFirst);
        return false;
    }
    return true;
}

// Blanks are trimmed before deleting, and TexteMessage and EtatOperation are handed to
// SupprimerFichier to fill.
void RecordFiles::EffacerFichier(const std::string& chemin) {
    SupprimerFichier(std::string(trimBlanks(chemin)), connexe_.TexteMessage, connexe_.EtatOperation, erreur_,
                     modele_.LangueFrancaise);
}

void RecordFiles::SauverReprise(std::int16_t n) {
    // The file name is set even when n is 0; that call then does nothing else and leaves
    // EtatOperation as it was.
    connexe_.NomFichierDonnees = FichierReprise;
    if (n == 0)
        return;
    const std::string path = chemin(FichierReprise);
    connexe_.EtatOperation = EtatEchec;
    // Any positive int16 fits, since the resume file has no fixed record count.
    if (!recordNumberFits(n, std::numeric_limits<std::int16_t>::max(), false))
        return;
    if (!cheminTientDansEnregistrement(modele_.CheminWif)) {
        // A cut path would name another file at the next resume.
        report({EchecNomDeFichier, "The pattern path is longer than " + std::to_string(TailleChemin) +
                                       " bytes; the project was not saved: " + modele_.CheminWif},
               false);
        return;
    }
    // A read-only resume file is kept and reported as refused access, unlike the lines and
    // settings files, whose read-only flag is lifted.
    if (estEnLectureSeule(path)) {
        report(fileFailure(EACCES, path), false);
        return;
    }
    const EnregistrementReprise record{
        connexe_.DateSauvegarde, modele_.CheminWif,     modele_.NombreDuitesParPatron, connexe_.NumeroPortCom,
        modele_.NombreLames,     modele_.DuitesActives, modele_.ModeTissage,           modele_.SensInverse,
        modele_.SensHaut,        modele_.DuiteCourante, modele_.ToileAEnPremier};
    const auto bytes = encodeReprise(record);
    // createAfresh first clears any leftover file or link at the .tmp name. The record lands at
    // the offset of record n, so for n > 1 the bytes before it read as zeros. flush puts the data
    // on disk before any rename can expose it.
    auto failure = withOpened(RecordFile::createAfresh(temporaire(path)), [&](RecordFile& file) {
        if (auto written = file.write(offsetOf(n, TailleReprise), bytes))
            return written;
        return file.flush();
    });
    // Inside a save, the record stays under its .tmp name until commitSave renames it after the
    // lines.
    if (!failure && saving_) {
        // The record takes its place with the lines, at the end of the save.
        recordStaged_ = true;
        connexe_.EtatOperation = EtatFait;
        return;
    }
    // Outside a save, the record is renamed into place at once.
    if (!failure)
        failure = putInPlace(path);
    if (failure) {
        // On any failure the temporary file is removed, so no later commit can take it up.
        RecordFile::removeEntry(temporaire(path));
        report(*failure, false);
        return;
    }
    // EtatOperation becomes 1 only once the rename is on disk.
    syncDataFolder();
}

void RecordFiles::syncDataFolder() {
    // A rename is on the disk only once the folder is.
    if (auto unsynced = RecordFile::syncFolder(dossierDonnees(connexe_.CheminApplication))) {
        report(*unsynced, false);
        return;
    }
    connexe_.EtatOperation = EtatFait;
}

void RecordFiles::SauverLigneReprise(std::int16_t n) {
    connexe_.NomFichierDonnees = FichierLignesReprise;
    if (n == 0)
        return;
    const std::string path = chemin(FichierLignesReprise);
    // A save checks the saved file once, at its first line: a first save in a folder without
    // one says so once, not once per pick.
    if (!saving_ || !stagedLines_)
        RetirerLectureSeule(path, connexe_.EtatOperation, connexe_, erreur_, modele_.LangueFrancaise);
    // Whatever RetirerLectureSeule left in EtatOperation is overwritten: from here it stays 0
    // until the write succeeds.
    connexe_.EtatOperation = EtatEchec;
    // n is checked against MaxDuites before it serves as both the LignesDuites index and the
    // record number.
    if (!recordNumberFits(n, MaxDuites, false))
        return;
    const auto bytes = encodeLigneReprise(modele_.LignesDuites[n]);
    // Inside a save, the line goes to the staged file, which stays open across calls. Outside a
    // save, the saved file is opened, written in place and closed for each line.
    const auto failure = saving_ ? writeStagedLine(n, bytes)
                                 : withFile(path, RecordFile::Access::ReadWrite, [&](RecordFile& file) {
                                       return file.write(offsetOf(n, TailleLigneReprise), bytes);
                                   });
    if (failure) {
        report(*failure, false);
        return;
    }
    connexe_.EtatOperation = EtatFait;
}

std::optional<FileFailure> RecordFiles::writeStagedLine(std::int16_t n, std::span<const std::uint8_t> bytes) {
    // The first line of a save creates the .tmp file, clearing any leftover there, and later lines
    // reuse the open file.
    if (!stagedLines_) {
        auto opened = RecordFile::createAfresh(temporaire(chemin(FichierLignesReprise)));
        if (auto* failure = std::get_if<FileFailure>(&opened))
            return *failure;
        stagedLines_.emplace(std::move(std::get<RecordFile>(opened)));
    }
    // Lines may arrive in any order, because each lands at its own offset.
    return stagedLines_->write(offsetOf(n, TailleLigneReprise), bytes);
}

void RecordFiles::beginSave() {
    // An unfinished earlier save is dropped first, with its temporary files, so two saves never
    // mix.
    abandonSave();
    saving_ = true;
}

void RecordFiles::commitSave() {
    // If no save was begun, EtatOperation stays 0.
    connexe_.EtatOperation = EtatEchec;
    if (!saving_)
        return;
    const std::string lines = chemin(FichierLignesReprise);
    const std::string record = chemin(FichierReprise);
    std::optional<FileFailure> failure;
    // If no line was written in this save, the saved lines file is left as it is.
    if (stagedLines_) {
        // A flush failure takes precedence over a close failure, and the file is closed either way
        // before the rename.
        failure = stagedLines_->flush();
        if (auto closed = stagedLines_->close(); !failure)
            failure = closed;
        stagedLines_.reset();
        if (!failure)
            failure = putInPlace(lines);
    }
    // The record is renamed only after the lines are in place, and only if SauverReprise staged
    // one.
    if (!failure && recordStaged_)
        failure = putInPlace(record);
    if (failure) {
        // Both .tmp files are removed, but a lines file already renamed stays in place.
        abandonSave();
        report(*failure, false);
        return;
    }
    // The flags are cleared only on success, and the folder sync then decides EtatOperation.
    saving_ = false;
    recordStaged_ = false;
    syncDataFolder();
}

void RecordFiles::abandonSave() {
    // Resetting the optional closes the staged lines file through its destructor.
    stagedLines_.reset();
    // Temporary files are removed only when a save was under way, so a call outside a save touches
    // no file.
    if (saving_) {
        RecordFile::removeEntry(temporaire(chemin(FichierLignesReprise)));
        RecordFile::removeEntry(temporaire(chemin(FichierReprise)));
    }
    saving_ = false;
    recordStaged_ = false;
}

void RecordFiles::LireReprise(std::int16_t n) {
    connexe_.NomFichierDonnees = FichierReprise;
    if (n == 0)
        return;
    if (!recordNumberFits(n, std::numeric_limits<std::int16_t>::max(), true))
        return;
    bool present = false;
    // The bytes start zeroed and are decoded only when the record is present.
    OctetsReprise bytes{};
    const auto failure =
        withFile(chemin(FichierReprise), RecordFile::Access::ReadPreferred,
                 [&](RecordFile& file) { return readRecordIfPresent(file, n, bytes, present); });
    if (failure) {
        report(*failure, true);
        return;
    }
    const EnregistrementReprise record = present ? decodeReprise(bytes) : EnregistrementReprise{};
    // No record, or one that no save writes: nothing is resumed, and the resume stops.
    if (!present || record.NombreDuitesParPatron < 0 || record.NombreDuitesParPatron > MaxLignesPatron) {
        connexe_.EtatOperation = EtatEchec;
        return;
    }
    connexe_.DateSauvegarde = record.DateSauvegarde;
    modele_.CheminWif = record.CheminWif;
    modele_.NombreDuitesParPatron = record.NombreDuitesParPatron;
    // All three pick counts are set from the one saved pattern count.
    modele_.NombreDuites = record.NombreDuitesParPatron;
    modele_.NombreDuitesOriginal = record.NombreDuitesParPatron;
    connexe_.NumeroPortCom = record.NumeroPortCom;
    modele_.NombreLames = record.NombreLames;
    modele_.DuitesActives = record.DuitesActives;
    modele_.ModeTissage = modeAccepte(record.ModeTissage);
    modele_.SensInverse = record.SensInverse;
    modele_.SensHaut = record.SensHaut;
    modele_.DuiteCourante = record.DuiteCourante;
    modele_.ToileAEnPremier = record.ToileAEnPremier;
    connexe_.EtatOperation = EtatFait;
}

void RecordFiles::LireLigneReprise(std::int16_t n) {
    connexe_.NomFichierDonnees = FichierLignesReprise;
    if (n == 0)
        return;
    if (!recordNumberFits(n, MaxDuites, true))
        return;
    bool present = false;
    OctetsLigneReprise bytes{};
    const auto failure =
        withFile(chemin(FichierLignesReprise), RecordFile::Access::ReadPreferred,
                 [&](RecordFile& file) { return readRecordIfPresent(file, n, bytes, present); });
    if (failure) {
        report(*failure, true);
        return;
    }
    // A record beyond the end of the file leaves LignesDuites unchanged, and EtatOperation keeps
    // the value it had before this call.
    if (!present)
        return;
    modele_.LignesDuites.set(static_cast<std::size_t>(n), decodeLigneReprise(bytes));
    connexe_.EtatOperation = EtatFait;
}

void RecordFiles::SauverConfiguration() {
    const std::string path = chemin(FichierConfiguration);
    // The read-only flag is lifted before writing, because the settings file is written in place.
    RetirerLectureSeule(path, connexe_.EtatOperation, connexe_, erreur_, modele_.LangueFrancaise);
    connexe_.EtatOperation = EtatEchec;
    // The count is forced to 24 before the record is built, so the file always stores 24 there.
    modele_.NombreLames = LamesMetier;
    const EnregistrementConfiguration record{
        connexe_.NumeroPortCom,    modele_.NombreLames,    modele_.DuitesActives, modele_.SensHaut,
        modele_.ModeTissage,       modele_.SensInverse,    modele_.DuiteCourante, modele_.ToileAEnPremier,
        modele_.BullesAideActives, modele_.LangueFrancaise};
    const auto bytes = encodeConfiguration(record);
    // Only the first record is written; a longer file keeps its extra bytes.
    const auto failure =
        withFile(path, RecordFile::Access::ReadWrite, [&](RecordFile& file) { return file.write(0, bytes); });
    if (failure) {
        report(*failure, false);
        return;
    }
    connexe_.EtatOperation = EtatFait;
}

void RecordFiles::LireConfiguration() {
    const std::string path = chemin(FichierConfiguration);
    RetirerLectureSeule(path, connexe_.EtatOperation, connexe_, erreur_, modele_.LangueFrancaise);
    connexe_.EtatOperation = EtatEchec;
    OctetsConfiguration bytes{};
    // A file shorter than the record, including an empty one the open just created, reads as zeros
    // past its end.
    const auto failure = withFile(path, RecordFile::Access::ReadPreferred,
                                  [&](RecordFile& file) { return file.read(0, bytes); });
    if (failure) {
        report(*failure, false);
        return;
    }
    const EnregistrementConfiguration record = decodeConfiguration(bytes);
    connexe_.NumeroPortCom = record.NumeroPortCom;
    modele_.NombreLames = record.NombreLames;
    modele_.DuitesActives = record.DuitesActives;
    modele_.SensHaut = record.SensHaut;
    modele_.ModeTissage = modeAccepte(record.ModeTissage);
    modele_.SensInverse = record.SensInverse;
    modele_.DuiteCourante = record.DuiteCourante;
    modele_.ToileAEnPremier = record.ToileAEnPremier;
    modele_.BullesAideActives = drapeauLu(record.BullesAideActives);
    modele_.LangueFrancaise = drapeauLu(record.LangueFrancaise);
    // The stored harness count is read above and then replaced here by 24.
    modele_.NombreLames = LamesMetier;
    connexe_.EtatOperation = EtatFait;
}

} // namespace tissage
