#pragma once
// The day counters of the order screens (rings, voids, no-sales, deleted
// lines and the ticket number) kept on disk, so that a restart of the
// program in the middle of a business day shows them as they were.
//
// One file for the three screens. Every save appends one line for its
// screen, left to the system to write out (the sale record before it is
// the durable one):
//
//   <screen> date=<short date> close=<last close> Label33=4 ... check=<hash>
//
// close is the time of the last close known at the save (lastCloseText, or
// "none"), check a hash of the text before it, so that a line cut short by a
// kill or a power cut is passed over and the screen's previous line stands. The last
// whole line of a screen holds its counters. Once the file grows past a few
// kilobytes it is rewritten whole, one line per screen.
//
// An earlier version wrote "<screen>.<label>=<caption>" lines and a line
// "<screen>.date=<short date>", rewriting the file whole; those lines are
// still read, with no close known.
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

// Saves the screen's counters (see above). Throws RuntimeError when the
// write fails; the file then stays as it was.
void writeDayCounters(std::string_view screen, const DayCounters& counters);

} // namespace screen
