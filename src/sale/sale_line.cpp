#include "sale/sale_line.h"

#include "common/strings.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace order {

namespace {

// The first `c` in [p, end), or end: eight characters a step, for the short
// parts of a record, where a library search costs more to call than to run.
const char* findByte(const char* p, const char* end, char c) {
    constexpr uint64_t ones = 0x0101010101010101ULL;
    const uint64_t pattern = ones * uint8_t(c);
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        const uint64_t x = word ^ pattern;
        // The first byte of x that is zero sets the lowest bit of found
        // (bits above it may be set falsely).
        const uint64_t found = (x - ones) & ~x & (ones << 7);
        if (found && std::endian::native == std::endian::little) return p + std::countr_zero(found) / 8;
        if (found) break;
    }
    while (p != end && *p != c)
        ++p;
    return p;
}

// The first `a` or `b` in [p, end), or end, in the same way (sixteen
// characters a step where the processor compares them at once).
const char* findEither(const char* p, const char* end, char a, char b) {
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned found =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, va), _mm_cmpeq_epi8(chunk, vb))));
        if (found) return p + std::countr_zero(found);
    }
#endif
    constexpr uint64_t ones = 0x0101010101010101ULL;
    const uint64_t pa = ones * uint8_t(a), pb = ones * uint8_t(b);
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        const uint64_t xa = word ^ pa, xb = word ^ pb;
        const uint64_t found = (((xa - ones) & ~xa) | ((xb - ones) & ~xb)) & (ones << 7);
        if (found && std::endian::native == std::endian::little) return p + std::countr_zero(found) / 8;
        if (found) break;
    }
    while (p != end && *p != a && *p != b)
        ++p;
    return p;
}

// The type of a part that begins with a tender, colon included: "Cashew" is
// an item, "Cash:5" a tender.
bool tenderAtFront(std::string_view part, TenderType& type) {
    if (part.empty() || part.front() != 'C') return false;
    if (part.starts_with("Cash:")) {
        type = TenderType::Cash;
        return true;
    }
    if (part.starts_with("Credit:")) {
        type = TenderType::Credit;
        return true;
    }
    if (part.starts_with("Card:")) {
        type = TenderType::Card;
        return true;
    }
    return false;
}

// A price as the order screens write it ("6.55", "0", "12.5"): digits and
// at most one point with up to six decimals, read from p on; p is left at
// the first character after it. False when no such price stands there.
bool readPlainPrice(const char*& p, const char* end, Amount& price) {
    const char* const from = p;
    int64_t whole = 0, fraction = 0;
    // Twelve digits stay below a trillion; a longer number is left to the
    // full reading.
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (p - from == 12) return false;
        whole = whole * 10 + (*p - '0');
    }
    if (p == from) return false;
    int decimals = 0;
    if (p != end && *p == '.') {
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p, ++decimals) {
            if (decimals == 6) return false;
            fraction = fraction * 10 + (*p - '0');
        }
    }
    for (; decimals < 6; ++decimals)
        fraction *= 10;
    price = Amount{whole * 1000000 + fraction};
    return true;
}

std::optional<Amount> plainPrice(std::string_view text) {
    const char* p = text.data();
    Amount price;
    if (readPlainPrice(p, text.data() + text.size(), price) && p == text.data() + text.size()) return price;
    return std::nullopt;
}

// A figure of a record: a plain price with or without "-" in front, and
// any other text by the strict reading.
std::optional<Amount> figure(std::string_view text) {
    const bool minus = text.starts_with('-');
    if (std::optional<Amount> a = plainPrice(text.substr(minus ? 1 : 0)))
        return Amount{minus ? -a->micros : a->micros};
    return readAmount(text);
}

// The amount of one tender piece: the text after its first ":" up to a
// further ":".
bool readTender(std::string_view piece, TenderType type, SaleLine& out) {
    const char* const end = piece.data() + piece.size();
    const char* const from = findByte(piece.data(), end, ':') + 1;
    std::optional<Amount> a = figure(std::string_view(from, size_t(findByte(from, end, ':') - from)));
    if (!a) return false;
    out.tenders.push_back({type, *a});
    return true;
}

// The price of an item part: the text after its first ":" up to a further
// ":", "0" when the part has none.
std::string_view priceText(std::string_view part) {
    const size_t colon = size_t(findByte(part.data(), part.data() + part.size(), ':') - part.data());
    if (colon == part.size()) return "0";
    size_t further = colon + 1;
    while (further < part.size() && part[further] != ':')
        ++further;
    return part.substr(colon + 1, further - colon - 1);
}

std::optional<Amount> partPrice(std::string_view part) {
    const std::string_view text = priceText(part);
    if (std::optional<Amount> plain = plainPrice(text)) return plain;
    return leadingAmount(text);
}

} // namespace

namespace {

std::atomic<uint64_t> memoSerials{0};

// The first "#" or "," (which ends the field) in [p, limit), or limit.
const char* partStop(const char* p, const char* limit) {
    return findEither(p, limit, '#', ',');
}

// Where the characters of a part are read thirty-two at a time: 0xff for
// the ones kept, from (32 - length) on.
alignas(64) constexpr unsigned char keepFirst[64] = {
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

// The end of the part that begins at `from`, the first "#" or "," or
// `limit` (the end of the line), with its key.
const char* partEnd(const char* from, const char* limit, PartMemo::Key& key) {
#ifdef __SSE2__
    // A part of the order screens is short, and the line goes on past it:
    // its end and its key come of thirty-two characters read at once.
    if (limit - from >= 32) {
        const __m128i hashes = _mm_set1_epi8('#'), commas = _mm_set1_epi8(',');
        __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
        const unsigned found =
            unsigned(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(low, hashes), _mm_cmpeq_epi8(low, commas)))) |
            unsigned(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(high, hashes), _mm_cmpeq_epi8(high, commas))))
                << 16;
        if (found) {
            const int length = std::countr_zero(found);
            low = _mm_and_si128(low,
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(keepFirst + 32 - length)));
            high = _mm_and_si128(high,
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(keepFirst + 48 - length)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(key.words), low);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(key.words + 2), high);
            key.length = size_t(length);
            PartMemo::finishKey(key);
            return from + length;
        }
    }
#endif
    const char* const end = partStop(from, limit);
    key = PartMemo::key(std::string_view(from, size_t(end - from)));
    return end;
}

} // namespace

void PartMemo::finishKey(Key& k) {
    // The words are compared whole on a match: the hash only spreads them,
    // and the table takes its top bits, which each bit of them moves.
    k.hash = (k.words[0] ^ std::rotl(k.words[1], 17) ^ std::rotl(k.words[2], 31) ^ std::rotl(k.words[3], 47) ^
              k.length) *
             0x9e3779b97f4a7c15ULL;
}

PartMemo::Key PartMemo::key(std::string_view part) {
    Key k{{0, 0, 0, 0}, 0, part.size()};
    if (part.size() <= shortPart) {
        std::memcpy(k.words, part.data(), part.size());
        finishKey(k);
        return k;
    }
    // A long part: the hash of its whole text.
    k.hash = pos::textHash(part);
    return k;
}

PartMemo::PartMemo() : serial_(++memoSerials) {}

PartMemo::PartMemo(const PartMemo& other)
    : serial_(++memoSerials), slots_(other.slots_), mask_(other.mask_), shift_(other.shift_),
      known_(other.known_), text_(other.text_) {}

PartMemo& PartMemo::operator=(const PartMemo& other) {
    if (this != &other) {
        serial_ = ++memoSerials;
        slots_ = other.slots_;
        mask_ = other.mask_;
        shift_ = other.shift_;
        known_ = other.known_;
        text_ = other.text_;
    }
    return *this;
}

uint32_t PartMemo::find(std::string_view part, const Key& k) const {
    if (slots_.empty()) return none;
    const uint64_t h = k.hash;
    for (size_t i = h >> shift_;; i = (i + 1) & mask_) {
        const Slot& s = slots_[i];
        if (s.id == none) return none;
        if (s.hash != h || s.length != part.size()) continue;
        if (part.size() <= shortPart ? ((s.words[0] ^ k.words[0]) | (s.words[1] ^ k.words[1]) |
                                        (s.words[2] ^ k.words[2]) | (s.words[3] ^ k.words[3])) == 0
                                     : pos::sameText(text_.data() + s.offset, part.data(), part.size()))
            return s.id;
    }
}

uint32_t PartMemo::add(std::string_view part, Known known) {
    if (known_.size() >= largest) return none;
    // A quarter full at most: a part is mostly found at its first slot.
    if ((known_.size() + 1) * 4 > slots_.size()) grow();
    const uint32_t id = uint32_t(known_.size());
    const Key k = key(part);
    place({{k.words[0], k.words[1], k.words[2], k.words[3]},
           k.hash,
           uint32_t(text_.size()),
           uint32_t(part.size()),
           id});
    text_.append(part);
    known_.push_back(known);
    return id;
}

void PartMemo::place(const Slot& s) {
    size_t i = s.hash >> shift_;
    while (slots_[i].id != none)
        i = (i + 1) & mask_;
    slots_[i] = s;
}

void PartMemo::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{{0, 0, 0, 0}, 0, 0, 0, none});
    mask_ = slots_.size() - 1;
    shift_ = 64 - std::countr_zero(slots_.size());
    for (const Slot& s : old)
        if (s.id != none) place(s);
}

std::string_view ItemPiece::price() const {
    return priceText(text);
}

std::string_view lineDate(std::string_view line) {
    return line.substr(0, line.find(','));
}

namespace {
long strayBreakLooks = 0;
} // namespace

// One scan of the whole line, sixty-four characters a step: a year of
// records is looked over at the speed of reading it.
bool hasStrayBreak(std::string_view line) {
    ++strayBreakLooks;
    if (line.empty()) return false;
    const char* p = line.data();
    const char* const last = p + line.size() - 1;
    if (*last == '\n') return true;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    auto breaks = [&](const char* at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf));
    };
    auto any = [&](const char* at) {
        return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(breaks(at), breaks(at + 16)),
                                              _mm_or_si128(breaks(at + 32), breaks(at + 48)))) != 0;
    };
    if (last - p >= 64) {
        for (; last - p > 64; p += 64)
            if (any(p)) return true;
        // The last sixty-four characters before the final one, which may
        // overlap the ones looked at.
        return any(last - 64);
    }
#endif
    return findEither(p, last, '\r', '\n') != last;
}

long strayBreakChecks() {
    return strayBreakLooks;
}

RecordKind readSaleLine(std::string_view line, SaleLine& out) {
    if (line.empty()) return RecordKind::Empty;
    if (hasStrayBreak(line)) return RecordKind::Malformed;
    return readUnbrokenSaleLine(line, out);
}

namespace {

// Reads the parts of field 2, from `at` on, into `out`: false for a part
// that cannot be read. The walk ends at the final tender; a partial tender
// fused to the front of a part is peeled off and the part read on. Leaves
// `at` on the "," that ends the field, or at `lineEnd` when none does.
bool readParts(const char*& at, const char* lineEnd, SaleLine& out) {
    for (;;) {
        const char* const from = at;
        PartMemo::Key key;
        const char* const next = partEnd(from, lineEnd, key);
        const std::string_view part(from, size_t(next - from));
        const bool more = next != lineEnd && *next == '#';
        at = more ? next + 1 : next;
        // A part met before is taken as it was read then; the memo holds no
        // tender.
        if (const uint32_t id = out.parts.find(part, key); id != PartMemo::none) {
            const PartMemo::Known& known = out.parts[id];
            out.online = out.online || known.online;
            out.items.push_back({part, known.price, id});
            if (!more) return true;
            continue;
        }
        TenderType type;
        const bool tender = tenderAtFront(part, type);
        // An item part as the order screens write it, a name, ":" and a
        // plain price, is read once and kept in the memo.
        if (const char* colon = findByte(from, next, ':'); !tender && colon != next) {
            const char* p = colon + 1;
            Amount price;
            if (readPlainPrice(p, next, price) && p == next) {
                const bool online = part.starts_with(onlinePayName) && from + onlinePayName.size() == colon;
                out.online = out.online || online;
                out.items.push_back({part, price, out.parts.add(part, {price, online})});
                if (!more) return true;
                continue;
            }
        }

        std::string_view rest = part;
        bool peeled = false;
        while (tenderAtFront(rest, type)) {
            const size_t tilde = size_t(findByte(rest.data(), rest.data() + rest.size(), '~') - rest.data());
            if (tilde == rest.size()) {
                // The final tender: what follows it in the field is not read.
                at = findByte(at, lineEnd, ',');
                return readTender(rest, type, out);
            }
            if (!readTender(rest.substr(0, tilde), type, out)) return false;
            rest.remove_prefix(tilde + 1);
            peeled = true;
        }
        if (!(peeled && rest.empty())) {
            if (rest.starts_with(onlinePayName) &&
                (rest.size() == onlinePayName.size() || rest[onlinePayName.size()] == ':'))
                out.online = true;
            std::optional<Amount> price = partPrice(rest);
            if (!price) return false;
            out.items.push_back({rest, *price, PartMemo::none});
        }
        if (!more) return true;
    }
}

} // namespace

RecordKind readUnbrokenSaleLine(std::string_view line, SaleLine& out) {
    if (line.empty()) return RecordKind::Empty;
    out.items.clear();
    out.tenders.clear();
    out.online = false;

    // Fields 0 to 4, and a field after them: every writer writes at least
    // six, so a line that ends within its tax was cut short as it was
    // written (a power cut) and its tax may have lost digits. The parts'
    // walk finds the end of field 2.
    const char* const lineEnd = line.data() + line.size();
    const char* const dateEnd = findByte(line.data(), lineEnd, ',');
    if (dateEnd == lineEnd) return RecordKind::Malformed;
    const char* at = findByte(dateEnd + 1, lineEnd, ',');
    if (at == lineEnd) return RecordKind::Malformed;
    ++at;
    if (!readParts(at, lineEnd, out) || at == lineEnd) return RecordKind::Malformed;
    const char* const totalEnd = findByte(++at, lineEnd, ',');
    if (totalEnd == lineEnd) return RecordKind::Malformed;
    const char* const taxEnd = findByte(totalEnd + 1, lineEnd, ',');
    if (taxEnd == lineEnd) return RecordKind::Malformed;
    const std::string_view totalText(at, size_t(totalEnd - at));
    std::optional<Amount> total = figure(totalText);
    std::optional<Amount> tax = figure(std::string_view(totalEnd + 1, size_t(taxEnd - totalEnd - 1)));
    if (!total || !tax) return RecordKind::Malformed;
    out.date = std::string_view(line.data(), size_t(dateEnd - line.data()));
    out.totalText = totalText;
    out.total = *total;
    out.tax = *tax;
    return RecordKind::Record;
}

std::string leftOutText(int records) {
    if (records == 1) return "1 record could not be read and was left out";
    if (records > 1) return std::to_string(records) + " records could not be read and were left out";
    return "";
}

} // namespace order
