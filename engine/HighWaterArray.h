#pragma once
// A fixed number of entries that remembers how far it has been written: every entry handed
// out for writing raises a mark, and clearing gives back their empty value only to the
// entries below it. The pattern model has room for 7000 working picks, but a pattern
// uses a few hundred: clearing then costs what the pattern used, not the room.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tissage {

template <class Entry, std::size_t Count> class HighWaterArray {
public:
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Writing access: the entry counts as used from here on, until it is cleared.
    Entry& operator[](std::size_t index) {
        used_ = std::max(used_, index + 1);
        return entries_[index];
    }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }

    static constexpr std::size_t size() { return Count; }

    // Iterating for writing counts every entry as used.
    iterator begin() {
        used_ = Count;
        return entries_.begin();
    }
    iterator end() {
        used_ = Count;
        return entries_.end();
    }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Entries from `first` on are empty again; a string keeps its room for the next text.
    void clearFrom(std::size_t first) {
        // Through a local pointer and bound: clearing a string writes through a char
        // pointer, which may alias the members and would have them read again at each entry.
        Entry* const entries = entries_.data();
        for (std::size_t i = first, used = used_; i < used; ++i)
            clearEntry(entries[i]);
        used_ = std::min(used_, first);
    }

    // Entries from this one on have never been written since they were last cleared.
    std::size_t used() const { return used_; }

    friend bool operator==(const HighWaterArray& a, const HighWaterArray& b) {
        return a.entries_ == b.entries_;
    }

private:
    static void clearEntry(Entry& entry) {
        if constexpr (requires { entry.clear(); })
            entry.clear();
        else
            entry = Entry{};
    }

    std::vector<Entry> entries_ = std::vector<Entry>(Count);
    std::size_t used_ = 0;
};

} // namespace tissage
