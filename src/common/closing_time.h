#pragma once
// The closing-time setting (`closetime`): empty, "manual", or an hour of the
// settings editor's list in the form of the main screen's clock, "2 00 AM",
// "11 00 PM", "12 00 PM" (noon).
#include "common/datetime.h"

#include <optional>
#include <string>

namespace pos {

// A closing hour counts as set when the text is not empty, not "manual" and
// not a number equal to 0.
bool closingTimeSet(const std::string& closetime);

// The minute of the day of a closing time written "h mm AM/PM" ("12 00 AM"
// is midnight, "12 00 PM" noon); nothing for any other text.
std::optional<int> closingMinute(const std::string& closetime);

// Whether the day is due to close by the closing time at now: today's
// closing time has passed, and the last close (or the program's start, which
// lastClose holds until the first close) came before it. Nothing in lastClose
// counts as no close ever. A closing time that does not read is never due.
bool closingTimePassed(const std::string& closetime, const DateTime& now,
                       const std::optional<DateTime>& lastClose);

} // namespace pos
