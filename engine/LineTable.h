#pragma once
// A fixed number of text lines kept in one block of text: writing a line appends its text
// to the block and points the entry at it, so that a pattern of thousands of lines costs a
// few large copies rather than a string and its room per line. Each line reads as a view
// that holds until the table is next written. The mark of how far it has been written
// makes clearing cost what was used, not the room.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tissage {

template <std::size_t Count> class LineTable {
    template <std::size_t> friend class LineTable;

public:
    // Const, so that a line is never assigned through it to no effect: set() writes one.
    const std::string_view operator[](std::size_t index) const {
        const Span span = spans_[index];
        return {text_.data() + span.start, span.size};
    }

    static constexpr std::size_t size() { return Count; }

    // Entry `index` holds `line` from here on.
    void set(std::size_t index, std::string_view line) {
        if (owns(line)) {
            // The block may move or be compacted while the line is appended.
            const std::string copy(line);
            set(index, copy);
            return;
        }
        live_ -= spans_[index].size;
        spans_[index] = {};
        if (!line.empty()) {
            spans_[index] = append(line);
            live_ += line.size();
        }
        used_ = std::max(used_, index + 1);
    }

    // Entries `first` on hold `lines`, from here on. The lines that are views of the lines of
    // `source` cost one copy of its text in all, however many; a line met again (the same
    // view: a tabby line at every other entry) is stored once.
    template <std::size_t SourceCount>
    void setAll(std::size_t first, std::span<const std::string_view> lines,
                const LineTable<SourceCount>& source) {
        const std::string_view sourceText = source.text_;
        if (owns(sourceText)) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                set(first + i, lines[i]);
            return;
        }
        if (text_.size() > 2 * live_)
            compact();
        // Nothing is compacted from here on: the entries written below are not yet counted.
        // The text of `source` is copied when a line of it is first met.
        constexpr std::size_t notCopied = static_cast<std::size_t>(-1);
        std::size_t shift = notCopied;
        struct Stored {
            const char* text = nullptr;
            Span span;
        };
        std::array<Stored, 2> recent{};
        std::size_t older = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            Span span;
            if (line.empty()) {
                span = {};
            } else if (line.data() >= sourceText.data() &&
                       line.data() < sourceText.data() + sourceText.size()) {
                if (shift == notCopied)
                    shift = appendText(sourceText).start;
                span = {static_cast<std::size_t>(line.data() - sourceText.data()) + shift, line.size()};
            } else {
                auto hit = std::find_if(recent.begin(), recent.end(), [&](const Stored& stored) {
                    return stored.text == line.data() && stored.span.size == line.size();
                });
                if (hit == recent.end()) {
                    hit = recent.begin() + static_cast<std::ptrdiff_t>(older);
                    older ^= 1;
                    *hit = {line.data(), appendText(line)};
                }
                span = hit->span;
            }
            Span& entry = spans_[first + i];
            live_ = live_ - entry.size + span.size;
            entry = span;
        }
        used_ = std::max(used_, first + lines.size());
    }

    // Entries from `first` on are empty again.
    void clearFrom(std::size_t first) {
        for (std::size_t i = first; i < used_; ++i) {
            live_ -= spans_[i].size;
            spans_[i] = {};
        }
        used_ = std::min(used_, first);
        if (text_.size() > 2 * live_)
            compact();
    }

    // Entries from this one on have not been written since they were last cleared.
    std::size_t used() const { return used_; }

    friend bool operator==(const LineTable& a, const LineTable& b) {
        for (std::size_t i = 0; i < Count; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

private:
    struct Span {
        std::size_t start = 0;
        std::size_t size = 0;
    };

    bool owns(std::string_view line) const {
        return !line.empty() && line.data() >= text_.data() && line.data() < text_.data() + text_.size();
    }

    // The text of lines written over stays in the block until it makes up more than half of
    // it: the block is then compacted rather than grown.
    Span append(std::string_view line) {
        if (text_.size() + line.size() > text_.capacity() && text_.size() > 2 * live_)
            compact();
        return appendText(line);
    }

    Span appendText(std::string_view line) {
        const Span span{text_.size(), line.size()};
        text_.append(line);
        return span;
    }

    // Only the text of the entries is kept, each in a piece of its own. The two blocks take
    // turns, so that neither is given its room again.
    void compact() {
        spare_.clear();
        for (std::size_t i = 0; i < used_; ++i) {
            Span& span = spans_[i];
            if (span.size == 0)
                continue;
            const std::size_t start = spare_.size();
            spare_.append(text_, span.start, span.size);
            span.start = start;
        }
        text_.swap(spare_);
        spare_.clear();
    }

    std::string text_;
    std::string spare_;
    std::vector<Span> spans_ = std::vector<Span>(Count);
    std::size_t used_ = 0;
    std::size_t live_ = 0; // characters of all the entries
};

} // namespace tissage
