#pragma once
// A table from exact texts to row numbers, for the look-ups a report makes
// once per item part: open addressing over one block of text, so a look-up
// is a hash, a probe or two and one comparison, with no node to chase.
#include "common/strings.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

inline uint64_t textHash(std::string_view s) {
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ s.size();
    const char* p = s.data();
    size_t n = s.size();
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        h = (h ^ v) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    // The last few characters: the word that ends the text when there is
    // one (it overlaps the words taken), else one character at a time,
    // with no library copy of an odd length.
    uint64_t v = 0;
    if (n && s.size() >= 8) {
        std::memcpy(&v, s.data() + s.size() - 8, 8);
    } else {
        for (size_t k = 0; k < n; ++k)
            v |= uint64_t(uint8_t(p[k])) << (8 * k);
    }
    h = (h ^ v) * 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 29);
}

class TextTable {
  public:
    static constexpr uint32_t none = UINT32_MAX;

    // The row of `key`, or `none`.
    uint32_t find(std::string_view key) const {
        if (slots_.empty()) return none;
        uint64_t h = textHash(key);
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
        place({textHash(key), uint32_t(text_.size()), uint32_t(key.size()), row});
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
