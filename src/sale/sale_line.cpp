#include "sale/sale_line.h"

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

// A figure of a record: a plain price with or without "-" in front, and
// any other text by the strict reading.
std::optional<Amount> figure(std::string_view text) {
    const bool minus = !text.empty() && text.front() == '-';
    const char* p = text.data() + (minus ? 1 : 0);
    Amount a;
    if (readPlainPrice(p, text.data() + text.size(), a) && p == text.data() + text.size())
        return Amount{minus ? -a.micros : a.micros};
    return readAmount(text);
}

std::optional<Amount> plainPrice(std::string_view text) {
    const char* p = text.data();
    Amount price;
    if (readPlainPrice(p, text.data() + text.size(), price) && p == text.data() + text.size()) return price;
    return std::nullopt;
}

// The amount of one tender piece: the text after its first ":" up to a
// further ":".
bool readTender(std::string_view piece, TenderType type, SaleLine& out) {
    std::string_view amount = piece.substr(piece.find(':') + 1);
    amount = amount.substr(0, amount.find(':'));
    std::optional<Amount> a = figure(amount);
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

std::string_view ItemPiece::price() const {
    return priceText(text);
}

std::string_view lineDate(std::string_view line) {
    return line.substr(0, line.find(','));
}

namespace {
long strayBreakLooks = 0;
} // namespace

// Two scans of the whole line, each a single memchr: a year of records is
// looked over at the speed of reading it.
bool hasStrayBreak(std::string_view line) {
    ++strayBreakLooks;
    if (line.empty()) return false;
    if (std::memchr(line.data(), '\n', line.size())) return true;
    return std::memchr(line.data(), '\r', line.size() - 1) != nullptr;
}

long strayBreakChecks() {
    return strayBreakLooks;
}

RecordKind readSaleLine(std::string_view line, SaleLine& out) {
    if (line.empty()) return RecordKind::Empty;
    if (hasStrayBreak(line)) return RecordKind::Malformed;
    return readUnbrokenSaleLine(line, out);
}

RecordKind readUnbrokenSaleLine(std::string_view line, SaleLine& out) {
    if (line.empty()) return RecordKind::Empty;
    out.items.clear();
    out.tenders.clear();
    out.online = false;

    // Fields 0 to 4, and a field after them: every writer writes at least
    // six, so a line that ends within its tax was cut short as it was
    // written (a power cut) and its tax may have lost digits.
    std::string_view fields[5];
    size_t start = 0;
    for (int f = 0; f < 5; ++f) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return RecordKind::Malformed;
        fields[f] = line.substr(start, comma - start);
        start = comma + 1;
    }
    std::optional<Amount> total = figure(fields[3]);
    std::optional<Amount> tax = figure(fields[4]);
    if (!total || !tax) return RecordKind::Malformed;
    out.date = fields[0];
    out.totalText = fields[3];
    out.total = *total;
    out.tax = *tax;

    // The walk over the parts ends at the final tender; a partial tender
    // fused to the front of a part is peeled off and the part read on.
    const char* at = fields[2].data();
    const char* const end = at + fields[2].size();
    for (bool more = true; more;) {
        const char* const from = at;
        TenderType type;
        // An item part as the order screens write it, a name, ":" and a
        // plain price, is read in one walk that ends at its "#".
        if (const char* colon = findEither(from, end, ':', '#');
            colon != end && *colon == ':' &&
            !tenderAtFront(std::string_view(from, size_t(end - from)), type)) {
            const char* stop = colon + 1;
            Amount price;
            if (readPlainPrice(stop, end, price) && (stop == end || *stop == '#')) {
                const std::string_view part(from, size_t(stop - from));
                if (part.starts_with(onlinePayName) && from + onlinePayName.size() == colon)
                    out.online = true;
                out.items.push_back({part, price});
                more = stop != end;
                at = more ? stop + 1 : stop;
                continue;
            }
        }
        at = findByte(at, end, '#');
        std::string_view part(from, size_t(at - from));
        more = at != end;
        if (more) ++at;

        bool peeled = false;
        while (tenderAtFront(part, type)) {
            size_t tilde = part.find('~');
            if (tilde == std::string_view::npos) {
                if (!readTender(part, type, out)) return RecordKind::Malformed;
                return RecordKind::Record;
            }
            if (!readTender(part.substr(0, tilde), type, out)) return RecordKind::Malformed;
            part.remove_prefix(tilde + 1);
            peeled = true;
        }
        if (peeled && part.empty()) continue;
        if (part.starts_with(onlinePayName) &&
            (part.size() == onlinePayName.size() || part[onlinePayName.size()] == ':'))
            out.online = true;
        std::optional<Amount> price = partPrice(part);
        if (!price) return RecordKind::Malformed;
        out.items.push_back({part, *price});
    }
    return RecordKind::Record;
}

std::string leftOutText(int records) {
    if (records == 1) return "1 record could not be read and was left out";
    if (records > 1) return std::to_string(records) + " records could not be read and were left out";
    return "";
}

} // namespace order
