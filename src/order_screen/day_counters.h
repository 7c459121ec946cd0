#pragma once
// The day counters of the order screens (rings, voids, no-sales, deleted
// lines and the ticket number) kept on disk, so that a restart of the
// program in the middle of a business day shows them as they were.
//
// One file for the three screens. Every save appends one line for its
// screen, left to the system to write out (the sale record before it is
// the durable one):
//
//   <screen> date=<short date> close=<last close> journal=<bytes> Label33=4 ... check=<hash>
//
// close is the time of the last close known at the save (lastCloseText, or
// "none"), journal the size of the day journal at the save, check a hash of
// the text before it, so that a line cut short by a kill or a power cut is
// passed over and the screen's previous line stands. The last whole line of
// a screen holds its counters. Once the file grows past a few kilobytes it
// is rewritten whole, one line per screen, the latest save last.
//
// The sale record is flushed before its counters line is written, and the
// file is not: a kill between the two, or a power cut, leaves the counters
// behind the journal. The start catches them up (catchUpDayCounters) from
// the records the journal holds past the latest save.
//
// An earlier version wrote "<screen>.<label>=<caption>" lines and a line
// "<screen>.date=<short date>", rewriting the file whole; those lines are
// still read, with no close known.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screen {

inline constexpr const char* dayCountersFile = "data/daycounters.txt";

// The highest value a counter takes from the file; a value above it, or one
// that is not a whole number, gives "0".
inline constexpr long maxDayCounter = 999'999'999;

// The captions the file may set: the counters and the ticket number.
bool isDayCounter(std::string_view label);

struct DayCounters {
    std::string date;  // short date of the save
    std::string close; // the last close known at the save; empty when not known
    std::vector<std::pair<std::string, std::string>> captions; // label, caption
    // The size of the day journal at the save; not known from an earlier
    // version's lines.
    std::optional<std::uintmax_t> journal;
    bool operator==(const DayCounters&) const = default;
};

// The close stamp of a save while no close was ever recorded.
inline constexpr const char* noCloseYet = "none";

// Every screen's counters in a file's text, in the order the screens first
// appear; a screen whose lines carry no date is left out.
std::vector<std::pair<std::string, DayCounters>> readDayCountersText(std::string_view text);

// The screen's counters as last saved; nothing when the file or the screen's
// date is missing or cannot be read.
std::optional<DayCounters> readDayCounters(std::string_view screen);

// The last close as a save stamps it: lastCloseText, or noCloseYet.
std::string lastCloseStamp();

// At the start, before any screen reads its counters: when the journal holds
// records past the size the latest save saw, of the same business day (the
// same last close), those are sales whose counters line a stop lost. Each
// sale there raises the ring counter, and the ticket number with it, of the
// screen that rings such a record: a record of six fields the compact
// screen's (main2), one carrying a cashier part the main screen's, any other
// the retail screen's (main2big); refunds raise none. Those screens' lines
// are saved again, so that no ticket number repeats and the ring count
// covers every sale. A failed write leaves the counters as they were.
void catchUpDayCounters();

// Saves the screen's counters (see above). Throws RuntimeError when the
// write fails; the file then stays as it was.
void writeDayCounters(std::string_view screen, const DayCounters& counters);

} // namespace screen
