#pragma once
// When an order screen's clock closes the business day, the close a till
// left running would have made while it was stopped, and the close itself,
// which the daily report window `onedayreport` carries out.
#include "common/datetime.h"

#include <string>
#include <string_view>

namespace screen {

// When a screen's business day ends. The main screen honours the
// closing-time setting: an hour ends it at that hour, "manual" only by hand
// (the daily report window), nothing at the change of date. The compact and
// retail screens end it at the change of date whatever the setting.
enum class DayEnd { ClosingTime, ByHand, ChangeOfDate };

DayEnd dayEndOf(bool honoursClosingTime, const std::string& closetime);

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

// Whether this tick closes the day. By the closing time the screen closes
// while its clock shows it, and at any tick once a closing time has passed
// since the last close; by hand never; at the change of date when its
// business date is not today (a clock set back counts too).
bool closeIsDue(bool honoursClosingTime, const std::string& closetime, const ClockReading& now);

// At the program's start, before any sale: whether a till left running
// since it was stopped would have closed the day meanwhile, by the rule of
// any of its screens. The main screen, by a closing time, when one has
// passed since the last close (pos::dayCloseDue). A screen that closes at
// the change of date, when it was open at the stop (open_screens.h; the
// main screen is whenever the program runs) and its counters, saved since
// the last close (as every screen saves them at its load of a day), are of
// another date than today: the business date it would have moved on from
// at midnight. Read before any screen of this run saves its counters, once.
struct MissedClose {
    bool due = false;
    // Due by the change of date of `screen`, the screen loading: its clock
    // would have made the close, and set its counters to "0" even where the
    // close found nothing to archive.
    bool byOwnChangeOfDate = false;
};
MissedClose closeMissedWhileStopped(std::string_view screen, const std::string& closetime,
                                    const pos::DateTime& now);

// Whether the screen was open when the program stopped (the main screen
// always is).
bool wasOpenAtTheStop(std::string_view screen);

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
