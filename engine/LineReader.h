#pragma once
// The lines of a text read in large blocks: a pattern file is cut into lines where they
// end in each block, never character by character.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tissage {

class LineReader {
public:
    // Fills `into` with at most `room` bytes: how many, 0 at the end, below 0 on a failure.
    using ReadBlock = std::function<std::ptrdiff_t(char* into, std::size_t room)>;

    explicit LineReader(ReadBlock readBlock, std::size_t blockSize = 1 << 16);

    // The next line, without its end: CR LF, LF and a lone CR all end a line (files come
    // from Windows, Unix and old Macs). The view holds until the next call. False at the
    // end of the input when no character was left, and after a failed read.
    bool next(std::string_view& line);

    // A block could not be read: the lines given so far are all there is.
    bool failed() const { return failed_; }

private:
    bool refill();

    ReadBlock readBlock_;
    std::size_t blockSize_;
    // Left as it comes, not filled with zeros: the reads write what is used of it.
    std::unique_ptr<char[]> block_;
    const char* position_ = nullptr;
    const char* end_ = nullptr;
    // Where the next LF of the block stands (end_ when none is left): found once, so that a
    // file whose lines end in CR alone is still scanned only once.
    const char* nextLineFeed_ = nullptr;
    // A line ended with CR at the end of a block: an LF that opens the next block belongs
    // to that line end.
    bool afterCarriageReturn_ = false;
    bool failed_ = false;
    bool finished_ = false;
    std::string carried_; // the start of a line that runs over the end of a block
};

// A reader over a text held in memory.
LineReader linesOf(std::string_view text, std::size_t blockSize = 1 << 16);

} // namespace tissage
