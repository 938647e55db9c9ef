/*
 * Turns an errno value from a failed file operation into one of the program's failure numbers,
 * paired with strerror's text for it.
 */
#include "engine/FileFailure.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tissage {

namespace {

int failureNumber(int errorNumber, const std::string& path) {
    switch (errorNumber) {
    case ENOENT: {
        std::error_code ec;
        const auto parent = std::filesystem::path(path).parent_path();
        // A missing parent folder, or one that cannot be checked (ec keeps the error in), gives
        // 76. A bare file name has no parent, so it gives 53.
        if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
            return EchecCheminIntrouvable;
        return EchecFichierIntrouvable;
    }
    case ENOTDIR:
        return EchecCheminIntrouvable;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return EchecAcces;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return EchecDisquePlein;
    case EMFILE:
    case ENFILE:
        return EchecTropDeFichiers;
    case ENAMETOOLONG:
        return EchecNomDeFichier;
    // Any errno not listed, such as EIO, gives 57.
    default:
        return EchecEntreeSortie;
    }
}

} // namespace

FileFailure fileFailure(int errorNumber, const std::string& path) {
    return {failureNumber(errorNumber, path), std::strerror(errorNumber)};
}

} // namespace tissage
