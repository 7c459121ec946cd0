#pragma once
// Local civil date and time as the clock port reports it. The system keeps no
// time zones: every stored date is the wall-clock time of the station.
#include <cstdint>

namespace pos {

struct DateTime {
    int year = 2026;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // Milliseconds since 1/1/1970 00:00:00 on the civil time line.
    int64_t toMillis() const;
    static DateTime fromMillis(int64_t ms);

    bool sameDate(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

} // namespace pos
