/*
 * fileFailure turns an errno value and a path into one of a set of fixed failure numbers, and
 * always carries the platform's strerror text as the description. ENOENT and ENOTDIR cases use
 * real paths because the number depends on whether the folder exists. The other cases use "x",
 * where only the error matters.
 */
#include "engine/FileFailure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tissage {
namespace {

TEST(FileFailure, FixedNumbersWithThePlatformsDescription) {
    const auto folder = std::filesystem::temp_directory_path().string();
    struct Case {
        int error;
        std::string path;
        int numero;
    };
    // ENOENT gives EchecFichierIntrouvable when the temp folder exists but the file does not, and
    // EchecCheminIntrouvable when a folder on the way is missing. ENOTDIR, where a file is used as
    // a folder, also gives EchecCheminIntrouvable.
    const Case cases[] = {
        {ENOENT, folder + "/missing.Tis", EchecFichierIntrouvable},
        {ENOENT, folder + "/no-such-folder/Data/Resume.Tis", EchecCheminIntrouvable},
        {ENOTDIR, "/etc/passwd/Data/x", EchecCheminIntrouvable},
        {EACCES, "x", EchecAcces},
        {EPERM, "x", EchecAcces},
        {EROFS, "x", EchecAcces},
        {EISDIR, "x", EchecAcces},
        {ENOSPC, "x", EchecDisquePlein},
        {EDQUOT, "x", EchecDisquePlein},
        {EMFILE, "x", EchecTropDeFichiers},
        {ENAMETOOLONG, "x", EchecNomDeFichier},
        {EIO, "x", EchecEntreeSortie},
    };
    for (const auto& c : cases) {
        const FileFailure failure = fileFailure(c.error, c.path);
        EXPECT_EQ(failure.numero, c.numero) << c.path << " " << c.error;
        EXPECT_EQ(failure.description, std::strerror(c.error));
    }
}

} // namespace
} // namespace tissage
