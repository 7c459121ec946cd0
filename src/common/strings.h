#pragma once
// Small text helpers shared by the record codecs and the forms.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pos {

// Splits on every occurrence of sep. "a:b:" gives "a", "b" and "" (a
// separator at the end leaves an empty last piece), and an empty text gives
// no pieces at all, so a file that could not be read yields an empty list.
// An empty separator returns the whole text as the only piece.
std::vector<std::string> split(std::string_view text, std::string_view sep);

// Whether the n characters at a and at b are the same, a word at a time:
// for the short keys of the report tables, where a library compare costs
// more to call than to run.
inline bool sameText(const char* a, const char* b, size_t n) {
    for (; n >= 8; a += 8, b += 8, n -= 8) {
        uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) return false;
    }
    for (; n; --n)
        if (*a++ != *b++) return false;
    return true;
}

// A hash of the whole text, a word at a time, for the open-addressing
// tables of the reports and the record reader.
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

// FNV-1a of the bytes, 64 or 32 bits: the checks the program's own files
// carry, so that a record cut short by a power cut reads as none.
uint64_t fnv1a64(std::string_view bytes);
uint32_t fnv1a32(std::string_view bytes);

// The value as `digits` lower-case hexadecimal digits, zeros in front.
std::string hexText(uint64_t value, size_t digits);

std::string join(const std::vector<std::string>& parts, std::string_view sep);

// Replaces every occurrence of from, scanning left to right without
// overlap; replaced text is not scanned again. An empty from changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The text with A to Z as a to z: names compared without regard to case.
std::string lowerCase(std::string_view text);

// Removes leading and trailing blanks (spaces only, as the forms trim names).
std::string trim(std::string_view text);

// Text is held as 8-bit bytes, one character each in the system's code page.
// A text that reads whole as UTF-8 and holds at least one multi-byte
// sequence (a name kept by a tool that writes UTF-8) is taken as UTF-8
// instead: readsAsUtf8 tells, and the printer shows it so. Accented letters
// of the code page are never followed by the continuation bytes UTF-8 asks
// for, so 8-bit text with them is not mistaken.
bool readsAsUtf8(std::string_view text);

// The number of characters of a text as it shows: its bytes, or its UTF-8
// sequences when readsAsUtf8. Columns of receipts and reports count these,
// so "Caf\xE9" and "Caf\xC3\xA9" each take four.
size_t characterCount(std::string_view text);

// A byte that goes on a UTF-8 character begun before it (10xxxxxx).
inline bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The text cut to its first n characters as characterCount counts them:
// UTF-8 text is cut between sequences, never inside one.
std::string firstCharacters(std::string_view text, size_t n);

} // namespace pos
