#pragma once
// The lines of a text read in large blocks: a pattern file is cut into lines where they
// end in each block, never character by character.

#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    // Where the line from position_ on ends in the block: its first CR or LF, or end_. Both
    // are looked for in one pass, sixteen characters at a time where the machine can.
    const char* lineEnd() const {
        const char* at = position_;
#if defined(__SSE2__)
        const __m128i carriageReturn = _mm_set1_epi8('\r');
        const __m128i lineFeed = _mm_set1_epi8('\n');
        for (; end_ - at >= 16; at += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const int found = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(chunk, carriageReturn), _mm_cmpeq_epi8(chunk, lineFeed)));
            if (found != 0)
                return at + std::countr_zero(static_cast<unsigned>(found));
        }
#endif
        for (; at != end_; ++at)
            if (*at == '\r' || *at == '\n')
                return at;
        return end_;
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
