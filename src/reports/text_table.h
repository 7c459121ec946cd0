#pragma once
// A table from exact texts to row numbers, for the look-ups a report makes
// once per item part: open addressing over one block of text, so a look-up
// is a hash, a probe or two and one comparison, with no node to chase.
#include "common/strings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

class TextTable {
  public:
    static constexpr uint32_t none = UINT32_MAX;

    // The row of `key`, or `none`.
    uint32_t find(std::string_view key) const {
        if (slots_.empty()) return none;
        uint64_t h = pos::textHash(key);
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.row == none) return none;
            if (s.hash == h && s.length == key.size() &&
                pos::sameText(text_.data() + s.offset, key.data(), key.size()))
                return s.row;
        }
    }

    // Adds `key` with the next row number (the number of keys so far) and
    // returns it; the key must not be in the table.
    uint32_t add(std::string_view key) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        uint32_t row = uint32_t(count_++);
        place({pos::textHash(key), uint32_t(text_.size()), uint32_t(key.size()), row});
        text_.append(key);
        return row;
    }

    size_t size() const { return count_; }

  private:
    struct Slot {
        uint64_t hash;
        uint32_t offset, length, row;
    };

    void place(const Slot& s) {
        size_t i = s.hash & mask_;
        while (slots_[i].row != none)
            i = (i + 1) & mask_;
        slots_[i] = s;
    }

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{0, 0, 0, none});
        mask_ = slots_.size() - 1;
        for (const Slot& s : old)
            if (s.row != none) place(s);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
    std::string text_;
};

} // namespace reports
