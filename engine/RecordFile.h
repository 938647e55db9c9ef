#pragma once
// A file of fixed-length records, opened the way the record procedures need it: created
// empty when missing, closed whatever path the caller leaves by. Also the two steps that
// put a new file in another's place safely: clearing the way and syncing the folder.

#include "engine/FileFailure.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace tissage {

class RecordFile {
public:
    enum class Access {
        ReadWrite,     // read and write, created when missing
        ReadPreferred, // as ReadWrite, but read only when writing is refused
        // Write, created here and now: fails when anything stands at the path already, a
        // link included, so nothing is ever written through a link planted there.
        CreateExclusive,
    };

    static std::variant<RecordFile, FileFailure> open(const std::string& path, Access access);

    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    std::variant<std::uint64_t, FileFailure> length() const;
    // Reads up to bytes.size() bytes at the offset; what lies beyond the end of the file
    // reads as zeros.
    std::optional<FileFailure> read(std::uint64_t offset, std::span<std::uint8_t> bytes) const;
    std::optional<FileFailure> write(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Data on the disk before the file takes the place of another.
    std::optional<FileFailure> flush();
    std::optional<FileFailure> close();

    // A new, empty file at the path, after whatever stood there (the leftover of a save cut
    // short, a link that would lead the writes into another file) is removed.
    static std::variant<RecordFile, FileFailure> createAfresh(const std::string& path);
    // Removes whatever stands at the path (a file, a link, never what a link leads to);
    // nothing there is no failure.
    static std::optional<FileFailure> removeEntry(const std::string& path);
    // Puts the folder's entries on the disk: a file renamed into it is then there after a
    // power cut.
    static std::optional<FileFailure> syncFolder(const std::string& folder);

private:
    RecordFile(int descriptor, std::string path);
    int descriptor_ = -1;
    std::string path_;
};

} // namespace tissage
