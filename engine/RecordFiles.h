#pragma once
// The three record files of the folder Data/: the settings ("Configuration.Con"), the
// resume record ("Resume.Tis") and the resume lines ("Resume2.Tis"). Each procedure
// reports through EtatOperation (1 done, 0 failed) and shows its failures in the short
// error window.

#include "engine/FileFailure.h"
#include "engine/ModuleTissage.h"
#include "engine/ProcedureConnexe.h"
#include "engine/Rapport.h"
#include "engine/RecordFile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tissage {

inline const std::string FichierReprise = "Resume.Tis";
inline const std::string FichierLignesReprise = "Resume2.Tis";
inline const std::string FichierConfiguration = "Configuration.Con";

class RecordFiles {
public:
    RecordFiles(ModuleTissage& modele, ProcedureConnexe& connexe, FenetreErreur& erreur);

    // Record n of "Resume.Tis". The record is written to a new file that then takes the
    // old one's place, so a failed save never loses the previous one. A read-only resume
    // file is kept and the save fails. A pattern path longer than the 255-byte field
    // fails the save.
    void SauverReprise(std::int16_t n);
    // LignesDuites(n) as record n of "Resume2.Tis".
    void SauverLigneReprise(std::int16_t n);
    // Record n of "Resume.Tis" into the model. A missing record, or one whose pick count
    // is outside 0 to 2500, changes nothing and fails. A weaving mode outside 1 to 3
    // reads as pattern only.
    void LireReprise(std::int16_t n);
    // Record n of "Resume2.Tis" into LignesDuites(n); nothing when there is no record n.
    void LireLigneReprise(std::int16_t n);
    void SauverConfiguration();
    // A missing or empty file reads as zeros; the harness count is 24 afterwards and a
    // weaving mode outside 1 to 3 reads as pattern only.
    void LireConfiguration();
    // Deletes the file at the path with its outer blanks removed (a missing file counts
    // as deleted), with TexteMessage as the message and EtatOperation as the status.
    void EffacerFichier(const std::string& chemin);

    // A whole save of the project. From beginSave() on, SauverReprise and SauverLigneReprise
    // write new files beside the saved ones, and commitSave() puts both in their places:
    // until then, and after any failure while writing (a full disk, a save cut short), the
    // saved files are the previous ones, untouched, never a new record over part of the old
    // lines.
    void beginSave();
    // Puts the new lines in place, then the new record: two renames, not one step. A stop
    // between them (a kill, a power cut) leaves the new lines beside the old record. That pair
    // still resumes as the old project whole: the resume rebuilds every line from the pattern
    // its record names, in every weaving mode, so the lines read from the file never reach
    // the loom.
    // EtatOperation 1 when both files took their places; 0, the failure shown, otherwise.
    void commitSave();
    // What was written since beginSave() is thrown away; the saved project stays as it was.
    void abandonSave();

private:
    std::string chemin(const std::string& nom) const;
    // The failure text of the record procedures; statusFirst: EtatOperation := 0 before
    // the window is shown rather than after.
    void report(const FileFailure& failure, bool statusFirst);
    bool recordNumberFits(std::int16_t n, int last, bool statusFirst);

    // EtatOperation 1 once the folder's renames are on the disk; 0, the failure shown, otherwise.
    void syncDataFolder();
    // Record n of the new lines file of a save, created at its first line.
    std::optional<FileFailure> writeStagedLine(std::int16_t n, std::span<const std::uint8_t> bytes);

    ModuleTissage& modele_;
    ProcedureConnexe& connexe_;
    FenetreErreur& erreur_;
    bool saving_ = false;
    bool recordStaged_ = false;
    std::optional<RecordFile> stagedLines_;
};

} // namespace tissage
