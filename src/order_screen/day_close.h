#pragma once
// When an order screen's clock closes the business day, and the close itself,
// which the daily report window `onedayreport` carries out.
#include <string>

namespace screen {

// A closing time counts as set when it is not empty, not "manual" and not a
// number equal to 0.
bool closingTimeSet(const std::string& closetime);

struct ClockReading {
    // The clock caption just written ("h mm AM/PM" on the main screen).
    std::string clock;
    // Today's and the screen's business date, short form.
    std::string today;
    std::string businessdate;
};

// Whether this tick closes the day. A screen that honours the closing time
// (the main screen) never closes by its clock on "manual", closes while its
// clock shows the closing time when one is set, and otherwise when the date
// has changed; the others close when the date has changed.
bool closeIsDue(bool honoursClosingTime, const std::string& closetime, const ClockReading& now);

// Asks `onedayreport` to close the day (`dodailyreport_t`), loading the window
// hidden first when it is not loaded. False when the close failed and the
// journal still holds the day's records (or there is no window to close it).
bool closeTheDay();

} // namespace screen
