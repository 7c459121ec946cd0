/*
 * Text helpers for splitting, joining, replacing, trimming and lower-casing, plus UTF-8 detection,
 * FNV-1a checksums and fixed-width hex. readsAsUtf8 is the gate for characterCount and
 * firstCharacters: when it says no, both work on raw bytes, so the two always agree on how a text
 * is counted and where it is cut.
 */
#include "common/strings.h"

#include <cctype>

namespace pos {

std::vector<std::string> split(std::string_view text, std::string_view sep) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    if (sep.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += sep;
        out += parts[i];
    }
    return out;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from would be found at start every time and never move start forward, so it returns
    // early.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out += text.substr(start, at - start);
        out += to;
        start = at + from.size();
    }
    out += text.substr(start);
    return out;
}

std::string trim(std::string_view text) {
    // Only spaces are trimmed; tabs and line ends stay. A text of nothing but spaces becomes
    // empty.
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    // last cannot be below first, since at least one non-space byte exists.
    return std::string(text.substr(first, last - first + 1));
}

std::string lowerCase(std::string_view text) {
    std::string r(text);
    // The cast to unsigned char keeps 8-bit bytes from reaching tolower as negative values, which
    // it does not accept.
    for (char& c : r)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

namespace {

// The length of the valid UTF-8 sequence at text[i], or 0: no overlong
// forms, no surrogates, nothing past U+10FFFF.
size_t utf8SequenceAt(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    // Lead bytes C0 and C1 and those above F4 fall to return 0. E0 needs a second byte of A0 or
    // more, ED one of 9F or less, F0 one of 90 or more, and F4 one of 8F or less.
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is checked before any continuation byte is read, so a sequence cut off at the end
    // is refused.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

} // namespace

bool readsAsUtf8(std::string_view text) {
    bool multiByte = false;
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = utf8SequenceAt(text, i);
        if (length == 0) return false;
        multiByte = true;
        i += length;
    }
    // Pure ASCII reads as false, which leaves byte counting in place. For ASCII that gives the
    // same count anyway.
    return multiByte;
}

size_t characterCount(std::string_view text) {
    if (!readsAsUtf8(text)) return text.size();
    size_t count = 0;
    // Only lead bytes are counted: "Caf\xC3\xA9" has 5 bytes, and \xA9 is skipped, so it counts 4.
    for (char c : text)
        if (!isUtf8Continuation(c)) ++count;
    return count;
}

std::string firstCharacters(std::string_view text, size_t n) {
    if (!readsAsUtf8(text)) return std::string(text.substr(0, n));
    size_t end = 0;
    // end stops on the lead byte of character n+1, so character n keeps its continuation bytes.
    // For n=3 on "Caf\xC3\xA9", it breaks at \xC3, giving "Caf".
    for (size_t count = 0; end < text.size(); ++end) {
        if (isUtf8Continuation(text[end])) continue;
        if (count == n) break;
        ++count;
    }
    return std::string(text.substr(0, end));
}

namespace {

// Word is unsigned, so the multiply wraps modulo its width.
template <class Word> Word fnv1a(std::string_view bytes, Word basis, Word prime) {
    for (const unsigned char c : bytes) {
        basis ^= c;
        basis *= prime;
    }
    return basis;
}

} // namespace

uint64_t fnv1a64(std::string_view bytes) {
    return fnv1a<uint64_t>(bytes, 14695981039346656037ull, 1099511628211ull);
}

uint32_t fnv1a32(std::string_view bytes) {
    return fnv1a<uint32_t>(bytes, 2166136261u, 16777619u);
}

std::string hexText(uint64_t value, size_t digits) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text(digits, '0');
    // The digits are filled from the right, and bits beyond them are dropped: hexText(255, 4)
    // gives "00ff".
    for (size_t k = digits; k-- > 0; value >>= 4)
        text[k] = hex[value & 15];
    return text;
}

} // namespace pos
