#pragma once
// The loom strings of the working picks, each in a slot of fixed width in one block: a
// rebuild writes thousands of them, and a heap string each (24 characters do not fit a
// string's own buffer) cost more than the characters. A string wider than the slots (a
// harness count no loom has, read from a record) is kept apart. Each string reads as a view
// that holds until the table is next written. Clearing costs what was used, not the room.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tissage {

template <std::size_t Count, std::size_t Width> class LoomStringTable {
public:
    // Const, so that a string is never assigned through it to no effect: set() writes one.
    const std::string_view operator[](std::size_t index) const {
        const std::size_t size = sizes_[index];
        if (size > Width)
            return wide_.at(index);
        return {slots_.data() + index * Width, size};
    }

    static constexpr std::size_t size() { return Count; }

    // The room of entry `index`, `size` characters, for the caller to fill whole.
    std::span<char> write(std::size_t index, std::size_t size) {
        if (sizes_[index] > Width || size > Width)
            return writeWide(index, size);
        sizes_[index] = size;
        used_ = std::max(used_, index + 1);
        return {slots_.data() + index * Width, size};
    }

    // Entry `to` holds what entry `from` holds. A rebuild copies the string of a pick met
    // before: a whole slot, whatever the length of the string in it, is the quickest copy.
    void copy(std::size_t from, std::size_t to) {
        if (sizes_[from] > Width || sizes_[to] > Width) {
            set(to, (*this)[from]);
            return;
        }
        std::memcpy(slots_.data() + to * Width, slots_.data() + from * Width, Width);
        sizes_[to] = sizes_[from];
        used_ = std::max(used_, to + 1);
    }

    void set(std::size_t index, std::string_view text) {
        const std::string copy(text); // the text may be this table's own
        const auto room = write(index, copy.size());
        std::copy(copy.begin(), copy.end(), room.begin());
    }

    // Entries from `first` on are empty again.
    void clearFrom(std::size_t first) {
        for (std::size_t i = first; i < used_; ++i) {
            if (sizes_[i] > Width)
                wide_.erase(i);
            sizes_[i] = 0;
        }
        used_ = std::min(used_, first);
    }

    // Entries from this one on have not been written since they were last cleared.
    std::size_t used() const { return used_; }

    friend bool operator==(const LoomStringTable& a, const LoomStringTable& b) {
        for (std::size_t i = 0; i < Count; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

private:
    std::span<char> writeWide(std::size_t index, std::size_t size) {
        if (sizes_[index] > Width) {
            wide_.erase(index);
            sizes_[index] = 0;
        }
        if (size <= Width)
            return write(index, size);
        sizes_[index] = size;
        used_ = std::max(used_, index + 1);
        std::string& wide = wide_[index];
        wide.resize(size);
        return wide;
    }

    std::vector<char> slots_ = std::vector<char>(Count * Width);
    std::vector<std::size_t> sizes_ = std::vector<std::size_t>(Count);
    std::map<std::size_t, std::string> wide_;
    std::size_t used_ = 0;
};

} // namespace tissage
