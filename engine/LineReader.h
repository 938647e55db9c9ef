#pragma once
// The lines of a text read in large blocks: a pattern file is cut into lines where they
// end in each block, never character by character.

#include <cstddef>
#include <cstring>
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
    bool next(std::string_view& line) {
        // Nearly every line lies whole in the block: it is read here, in the caller.
        if (position_ != end_) {
            const char* const stop = lineEnd();
            if (stop != end_) {
                line = std::string_view(position_, static_cast<std::size_t>(stop - position_));
                passLineEnd(stop);
                return true;
            }
        }
        return nextAcrossBlocks(line);
    }

    // A block could not be read: the lines given so far are all there is.
    bool failed() const { return failed_; }

private:
    bool refill();
    bool nextAcrossBlocks(std::string_view& line);

    // Where the line from position_ on ends in the block: its first CR or LF, or end_.
    const char* lineEnd() {
        if (nextLineFeed_ == nullptr || nextLineFeed_ < position_) {
            const void* found = std::memchr(position_, '\n', static_cast<std::size_t>(end_ - position_));
            nextLineFeed_ = found != nullptr ? static_cast<const char*>(found) : end_;
        }
        const void* carriageReturn =
            std::memchr(position_, '\r', static_cast<std::size_t>(nextLineFeed_ - position_));
        return carriageReturn != nullptr ? static_cast<const char*>(carriageReturn) : nextLineFeed_;
    }

    // Moves past the line end at `stop`, CR LF as one.
    void passLineEnd(const char* stop) {
        position_ = stop + 1;
        if (*stop == '\r') {
            if (position_ == end_)
                afterCarriageReturn_ = true;
            else if (*position_ == '\n')
                ++position_;
        }
    }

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
