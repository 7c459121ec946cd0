#pragma once
// The closing-time setting (`closetime`): empty, "manual", or an hour of the
// settings editor's list in the form of the main screen's clock, "2 00 AM",
// "11 00 PM", "12 00 PM" (noon).
#include "common/datetime.h"

#include <optional>
#include <string>
#include <string_view>

namespace pos {

// A closing hour counts as set when the text is not empty, not "manual" and
// not a number equal to 0.
bool closingTimeSet(const std::string& closetime);

// The minute of the day of a closing time written "h mm AM/PM" ("12 00 AM"
// is midnight, "12 00 PM" noon); nothing for any other text.
std::optional<int> closingMinute(const std::string& closetime);

// Whether the day is due to close by the closing time at now: a closing
// time, today's or an earlier day's, has passed since the last close, which
// may have been days ago while the program was stopped. With no close known
// (nothing in lastClose, or a last close later than now, made while the
// clock ran ahead) it is due when the journal's oldest record, rung at
// oldestRecord, was rung before the latest closing time to have come: a
// fresh install shut down every night before its closing time still closes
// its first day the next morning, and a start whose journal holds only
// records rung since that closing time closes nothing. A closing time that
// does not read is never due.
bool closingTimePassed(const std::string& closetime, const DateTime& now,
                       const std::optional<DateTime>& lastClose,
                       const std::optional<DateTime>& oldestRecord = std::nullopt);

// closingTimePassed with the last close recorded and, only while none is
// known, the journal's oldest record (oldestJournalRecord).
bool dayCloseDue(const std::string& closetime, const DateTime& now);

// When a journal line was rung: its date (field 0) at the time its order
// number (field 1, pos::orderNumber) gives when that number is of the same
// date, else at the last moment of that date, as a recalled order keeps the
// number of its parking. Nothing for a line of fewer than six fields (cut
// short as it was written) or one whose date does not read.
std::optional<DateTime> recordTime(std::string_view line);

// The time of the journal's oldest record: the earliest time rung
// (recordTime) among the records at its head, whatever their order (a
// table parked on an earlier day and paid first thing is timed at the end
// of its day), looked for only in the journal's first 64 KB, so that a long
// journal is not read whole. Nothing when there is none there.
std::optional<DateTime> oldestJournalRecord();

// The time of the last close that succeeded, kept across restarts in one
// line "yyyy-mm-ddThh:mm:ss.mmm", so that a start of the program does not
// count as a close and a close that fell due while it was stopped is made.
inline constexpr const char* lastCloseFile = "data/lastclose.txt";

std::string lastCloseText(const DateTime& t);
// The time of a last-close text (a line break after it is allowed); nothing
// for any other text, or a time that is not on the calendar.
std::optional<DateTime> readLastCloseText(std::string_view text);

// The last close, read from its file at the first use after the start
// (nothing when no close was ever recorded or the file does not read).
const std::optional<DateTime>& lastDayClose();
// A close succeeded at when: remembered at once, then written durably.
// Throws RuntimeError when the file cannot be written.
void recordDayClose(const DateTime& when);

} // namespace pos
