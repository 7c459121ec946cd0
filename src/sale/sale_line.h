#pragma once
// The one reading of sale and refund records that every report shares: the
// daily report window and its day summary, the daily sales reports and the
// monthly and yearly reports all take a journal or day-file line apart here.
//
// A record is fields joined by ","; every writer writes at least six. The
// reports use field 0 (the date), field 2 (items and tenders), field 3 (the
// total) and field 4 (the tax).
// Field 2 is parts joined by "#": item parts (name, ":", price) and, at the
// end, the tenders ("Cash:", "Credit:" or "Card:" and an amount). A split
// payment writes each partial tender with a "~" after it, either in front of
// the final tender ("Cash:5~Credit:9.35") or fused to the front of the next
// press's first part ("Cash:5~--------------------:0"). Every tender piece
// is kept with its own type, so cash and card add up to the sale.
#include "sale/report_amount.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace order {

enum class TenderType { Cash, Credit, Card };

struct TenderPiece {
    TenderType type;
    Amount amount;
};

// An item part: the name is the text before the first ":", exactly as
// written, and the price the text after it up to a further ":"; a part
// without ":" is a name with the price "0".
struct ItemPiece {
    std::string_view text; // the whole part
    Amount amount;         // the leading number of the price
    // The part's number in its record's PartMemo when it was read as the
    // order screens write one, else PartMemo::none.
    uint32_t part;

    std::string_view name() const { return text.substr(0, text.find(':')); }
    std::string_view price() const;
};

// The item parts a reader has met, each distinct text once with what it
// read: a year repeats the same few hundred parts, and each is taken apart
// once. Only the plain form ("name:price", a plain price) is kept; any other
// part is read in full every time. Each memo has its own serial, a copy a new
// one, so a part's number means one text for as long as the serial lasts.
class PartMemo {
  public:
    static constexpr uint32_t none = UINT32_MAX;
    // Beyond this many distinct parts, further ones are read in full.
    static constexpr uint32_t largest = 1u << 16;

    struct Known {
        Amount price;
        bool online; // the "Online-pay" part
    };

    PartMemo();
    PartMemo(const PartMemo& other);
    PartMemo& operator=(const PartMemo& other);

    // A part as the memo looks it up: up to 32 characters are held in four
    // words, zero past the part's end, and compared a word at a time.
    static constexpr size_t shortPart = 32;
    struct Key {
        uint64_t words[4];
        uint64_t hash;
        size_t length;
    };
    static Key key(std::string_view part);
    // The key of a part of at most 32 characters whose words are filled.
    static void finishKey(Key& key);

    uint32_t find(std::string_view part) const { return find(part, key(part)); }
    uint32_t find(std::string_view part, const Key& key) const;
    // Adds a part that is not in the memo yet; none once the memo is full.
    uint32_t add(std::string_view part, Known known);
    const Known& operator[](uint32_t id) const { return known_[id]; }
    size_t size() const { return known_.size(); }
    uint64_t serial() const { return serial_; }

  private:
    struct Slot {
        uint64_t words[4];
        uint64_t hash;
        uint32_t offset, length, id;
    };
    void grow();
    void place(const Slot& s);

    uint64_t serial_;
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    int shift_ = 63; // a hash's top bits give its slot
    std::vector<Known> known_;
    std::string text_;
};

// One record as the reports read it. The views point into the line, which
// must outlive the record; the vectors keep their room from line to line.
struct SaleLine {
    std::string_view date; // field 0 as written
    std::string_view totalText;
    Amount total;
    Amount tax;
    std::vector<ItemPiece> items;
    std::vector<TenderPiece> tenders;
    bool online = false; // the record carries an "Online-pay" part
    PartMemo parts;      // kept from line to line, like the vectors' room
};

enum class RecordKind {
    Empty,     // a line of length 0: no record
    Record,    // read whole into the SaleLine
    Malformed, // fewer than six fields (a record cut short as it was
               // written), a total, tax or tender amount that is no number,
               // or an amount beyond what is held: the record counts nowhere
};

// Field 0 of a line without reading the rest.
std::string_view lineDate(std::string_view line);

// Whether a line holds a line break of its own: a file written with LF (or
// CR) line ends reads as one line of several records. A CR that ends the
// line is none: an append after a record that lost its LF leaves it.
bool hasStrayBreak(std::string_view line);

// How many lines hasStrayBreak has looked at since the start: lets a test
// hold a reader to one look a line.
long strayBreakChecks();

// A line with stray breaks is no record: each piece between its breaks that
// `keep` takes by its date field is one record that could not be read.
template <class Keep> int unreadablePieces(std::string_view line, Keep&& keep) {
    int pieces = 0;
    while (!line.empty()) {
        const size_t end = line.find_first_of("\r\n");
        const std::string_view piece = line.substr(0, end);
        if (piece.find_first_not_of(" \t") != std::string_view::npos && keep(lineDate(piece))) ++pieces;
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
    return pieces;
}

RecordKind readSaleLine(std::string_view line, SaleLine& out);

// The same reading of a line that its caller has already found free of
// stray breaks, which it does not look for again.
RecordKind readUnbrokenSaleLine(std::string_view line, SaleLine& out);

// The name of the cashier part begins with "!"; an item named "Wow!Burger"
// is an item.
inline bool isCashierName(std::string_view name) {
    return !name.empty() && name.front() == '!';
}

inline constexpr std::string_view onlinePayName = "Online-pay";

// The status line's words for the records left out of a run, "" for none.
std::string leftOutText(int records);

} // namespace order
