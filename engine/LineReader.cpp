/*
 * Holds the slow paths of LineReader, which the inline next() falls back to once a line is not
 * whole in the current block. refill loads the next block from the read callback and records the
 * end of input or a failed read. nextAcrossBlocks gathers a line that spans blocks into carried_.
 * linesOf serves a text held in memory through the same callback.
 */
#include "engine/LineReader.h"

#include <algorithm>
#include <cstring>

namespace tissage {

LineReader::LineReader(ReadBlock readBlock, std::size_t blockSize)
    : readBlock_(std::move(readBlock)), blockSize_(std::max<std::size_t>(blockSize, 1)),
      block_(std::make_unique_for_overwrite<char[]>(blockSize_)) {}

bool LineReader::refill() {
    if (finished_)
        return false;
    const std::ptrdiff_t got = readBlock_(block_.get(), blockSize_);
    if (got <= 0) {
        failed_ = got < 0;
        finished_ = true;
        position_ = end_ = nullptr;
        return false;
    }
    position_ = block_.get();
    end_ = position_ + got;
    // This skips the LF of a CR LF split over two blocks, which afterCarriageReturn_ recorded when
    // the block before ended on the CR.
    if (afterCarriageReturn_ && *position_ == '\n')
        ++position_;
    afterCarriageReturn_ = false;
    return true;
}

bool LineReader::nextAcrossBlocks(std::string_view& line) {
    carried_.clear();
    bool any = false;
    for (;;) {
        // A block may hold nothing but the LF of a CR LF that the block before ended with.
        while (position_ == end_) {
            if (!refill()) {
                line = carried_;
                // A last line without a line end is still returned at the end of input; with
                // nothing left over, the result is false, and after a failed read it is false even
                // if characters were carried.
                return any && !failed_;
            }
        }
        const char* const stop = lineEnd();
        if (stop == end_) {
            // The line runs on into the next block.
            carried_.append(position_, end_);
            position_ = end_;
            any = true;
            continue;
        }
        const char* const start = position_;
        passLineEnd(stop);
        if (carried_.empty()) {
            // A line lying whole in the block is returned as a view of the block, without a copy.
            line = std::string_view(start, static_cast<std::size_t>(stop - start));
        } else {
            carried_.append(start, stop);
            line = carried_;
        }
        return true;
    }
}

LineReader linesOf(std::string_view text, std::size_t blockSize) {
    return LineReader(
        [text](char* into, std::size_t room) mutable {
            // Each call hands out the next piece of the text; once the text is used up, 0 ends the
            // input.
            const std::size_t size = std::min(room, text.size());
            std::memcpy(into, text.data(), size);
            text.remove_prefix(size);
            return static_cast<std::ptrdiff_t>(size);
        },
        blockSize);
}

} // namespace tissage
