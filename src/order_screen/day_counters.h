#pragma once
// The day counters of the order screens (rings, voids, no-sales, deleted
// lines and the ticket number) kept on disk, so that a restart of the
// program in the middle of a day shows them as they were. One file for the
// three screens, a line per counter: "<screen>.<label>=<caption>", and a
// line "<screen>.date=<short date>" with the day the screen's counters
// belong to.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screen {

inline constexpr const char* dayCountersFile = "data/daycounters.txt";

struct DayCounters {
    std::string date;                                          // short date
    std::vector<std::pair<std::string, std::string>> captions; // label, caption
    bool operator==(const DayCounters&) const = default;
};

// The screen's counters as last saved; nothing when the file or the screen's
// date is missing or cannot be read. Lines that are not "name=value" are
// passed over.
std::optional<DayCounters> readDayCounters(std::string_view screen);

// Replaces the screen's lines in the file, keeping the other screens' lines,
// with one whole-file write (the old file stays whole when it fails). A
// caption holding a line break is not kept. Throws RuntimeError when the
// write fails.
void writeDayCounters(std::string_view screen, const DayCounters& counters);

} // namespace screen
