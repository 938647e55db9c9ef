/*
 * Wraps a POSIX file descriptor for positioned reads and writes of records. open and createAfresh
 * return either a RecordFile that owns the descriptor or a FileFailure built from errno. The
 * object can only be moved, and it closes its descriptor when destroyed or earlier through close,
 * after which the descriptor is -1. read and write loop over pread and pwrite until the whole span
 * is handled, retrying when a call is interrupted. removeEntry and syncFolder need no instance and
 * serve the write-then-rename saves.
 */
#include "engine/RecordFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tissage {

std::variant<RecordFile, FileFailure> RecordFile::open(const std::string& path, Access access) {
    int descriptor = -1;
    if (access == Access::CreateExclusive) {
        // With O_CREAT, O_EXCL fails on any existing entry, and O_NOFOLLOW stops a final link from
        // being followed.
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } else {
        descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // Only ReadPreferred falls back, and only when access is refused or the file system is
        // read-only. The read-only open has no O_CREAT, so a file missing from such a folder still
        // fails.
        if (descriptor < 0 && access == Access::ReadPreferred && (errno == EACCES || errno == EROFS))
            descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0)
        return fileFailure(errno, path);
    struct stat status {};
    // Directories, devices and pipes are refused. The status starts zeroed, so a failed fstat
    // never reads as a directory.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : (errno != 0 ? errno : EINVAL);
        ::close(descriptor);
        return fileFailure(error, path);
    }
    return RecordFile(descriptor, path);
}

std::variant<RecordFile, FileFailure> RecordFile::createAfresh(const std::string& path) {
    if (auto failure = removeEntry(path))
        return *failure;
    return open(path, Access::CreateExclusive);
}

RecordFile::RecordFile(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}

// The moved-from object keeps -1, so its destructor closes nothing.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held here is closed first, and a failure of that close is dropped.
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

RecordFile::~RecordFile() { close(); }

std::variant<std::uint64_t, FileFailure> RecordFile::length() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        return fileFailure(errno, path_);
    return static_cast<std::uint64_t>(status.st_size);
}

std::optional<FileFailure> RecordFile::read(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto got =
            ::pread(descriptor_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fileFailure(errno, path_);
        }
        // Zero bytes means end of file. The rest of the span is then zero-filled below, so a short
        // file reads like one padded with zeros.
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    for (; done < bytes.size(); ++done)
        bytes[done] = 0;
    return std::nullopt;
}

std::optional<FileFailure> RecordFile::write(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return fileFailure(errno, path_);
        }
        // A write that makes no progress would loop forever, so it is reported as a full disk.
        if (put == 0)
            return fileFailure(ENOSPC, path_);
        done += static_cast<std::size_t>(put);
    }
    return std::nullopt;
}

std::optional<FileFailure> RecordFile::flush() {
    if (::fsync(descriptor_) != 0)
        return fileFailure(errno, path_);
    return std::nullopt;
}

std::optional<FileFailure> RecordFile::removeEntry(const std::string& path) {
    // unlink removes the entry itself, a link and not its target. ENOENT means nothing stood
    // there.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return fileFailure(errno, path);
    return std::nullopt;
}

std::optional<FileFailure> RecordFile::syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return fileFailure(errno, folder);
    int error = 0;
    // A file system that cannot sync a folder (EINVAL) keeps its entries its own way.
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        error = errno;
    ::close(descriptor);
    if (error != 0)
        return fileFailure(error, folder);
    return std::nullopt;
}

std::optional<FileFailure> RecordFile::close() {
    if (descriptor_ < 0)
        return std::nullopt;
    // The descriptor becomes -1 before close runs, so a second close or the destructor does
    // nothing even if this close fails. EINTR is not reported.
    const int result = ::close(std::exchange(descriptor_, -1));
    // A close that fails may have lost written data (a full disk on a network share).
    if (result != 0 && errno != EINTR)
        return fileFailure(errno, path_);
    return std::nullopt;
}

} // namespace tissage
