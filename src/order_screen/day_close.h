#pragma once
// When an order screen's clock closes the business day, and the close itself,
// which the daily report window `onedayreport` carries out.
#include <string>

namespace screen {

struct ClockReading {
    // The clock caption just written ("h mm AM/PM" on the main screen).
    std::string clock;
    // Today's and the screen's business date, short form.
    std::string today;
    std::string businessdate;
    // Whether a closing time has passed since the last close
    // (pos::closingTimePassed): the program may have been stopped through it.
    bool closingTimePassed = false;
};

// Whether this tick closes the day. A screen that honours the closing time
// (the main screen) never closes by its clock on "manual"; when a closing
// time is set it closes while its clock shows it, and at any tick once a
// closing time has passed since the last close (the first tick after a start
// makes a close missed while the program was stopped); with neither it
// closes when the date has changed. The others close when the date has
// changed.
bool closeIsDue(bool honoursClosingTime, const std::string& closetime, const ClockReading& now);

// Asks `onedayreport` to close the day (`dodailyreport_t`), loading the window
// hidden first when it is not loaded. False when the close failed and the
// journal still holds the day's records (or there is no window to close it).
bool closeTheDay();

// At the start of the program (program_start.h), before any sale: a close
// that stopped after writing the journal's records into their day files and
// before emptying the journal is completed (by `onedayreport`, without
// loading it), so that no report counts those records twice. The start
// itself counts as no close.
void completeCutShortClose();

} // namespace screen
