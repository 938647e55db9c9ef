#include "engine/FileUtilities.h"

#include "engine/FileFailure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tissage {

std::string dossierDonnees(const std::string& cheminApplication) {
    std::string dossier = cheminApplication;
    if (!dossier.empty() && dossier.back() != '/')
        dossier += '/';
    return dossier + "Data/";
}

bool estEnLectureSeule(const std::string& chemin) {
    struct stat status {};
    return ::stat(chemin.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

void RetirerLectureSeule(const std::string& chemin, std::int16_t& etat, ProcedureConnexe& connexe,
                         FenetreErreur& fenetre, std::int16_t langueFrancaise) {
    struct stat status {};
    if (::lstat(chemin.c_str(), &status) != 0) {
        etat = EtatEchec;
        signalerErreur(connexe, fenetre, langueFrancaise, std::strerror(errno));
        return;
    }
    // Folders, links and other special files are left as they are, like files that carry
    // more than the read-only mark: a link may lead to a file outside Data/ that the weaver
    // keeps read-only, and it must stay so.
    if (!S_ISREG(status.st_mode) || (status.st_mode & S_IWUSR) != 0) {
        etat = EtatFait;
        return;
    }
    // Nor through a link put at the name since it was looked at.
    if (::fchmodat(AT_FDCWD, chemin.c_str(), (status.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW) != 0) {
        etat = EtatEchec;
        signalerErreur(connexe, fenetre, langueFrancaise, std::strerror(errno));
        return;
    }
    etat = EtatLectureSeuleRetiree;
}

void SupprimerFichier(const std::string& chemin, std::string& message, std::int16_t& etat,
                      FenetreErreur& fenetre, std::int16_t langueFrancaise) {
    struct stat status {};
    int error = 0;
    if (::lstat(chemin.c_str(), &status) != 0) {
        // A file that does not exist is as good as deleted.
        if (errno == ENOENT) {
            etat = EtatFait;
            return;
        }
        error = errno;
    } else if (S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0) {
        // A read-only file is protected from deletion, as the weaver meant it.
        error = EACCES;
    } else if (::unlink(chemin.c_str()) != 0) {
        error = errno;
    }
    if (error == 0) {
        etat = EtatFait;
        return;
    }
    const FileFailure failure = fileFailure(error, chemin);
    etat = EtatEchec;
    message = texteErreurGeneree(failure.numero, NomApplication, failure.description);
    fenetre.afficherErreur(message, titreErreur(langueFrancaise));
}

} // namespace tissage
