#pragma once
// The date and time texts that records, file names, receipts and clocks use.
// The short date is the United States form the records are written in.
#include "common/datetime.h"

#include <optional>
#include <string>
#include <string_view>

namespace pos {

// "M/D/YYYY", no leading zeros: 11/14/2015, 1/5/2016.
std::string shortDate(const DateTime& t);
// "h:mm:ss AM/PM" on the 12-hour clock: 3:04:05 PM, 12:00:00 AM at midnight.
std::string longTime(const DateTime& t);
// shortDate, a blank and longTime: 11/14/2015 3:04:05 PM.
std::string generalDate(const DateTime& t);
// Order number "mdyyyyhhmmss": month and day without leading zeros, the
// four-digit year, then hours (00 to 23), minutes and seconds with two digits
// each: 11142015140509, 152016090507.
std::string orderNumber(const DateTime& t);
// Day-file date "mm-dd-yyyy": 01-05-2016.
std::string fileDate(const DateTime& t);
// Receipt time "hh:mm AM/PM", two-digit 12-hour hour: 02:05 PM.
std::string receiptTime(const DateTime& t);
// Clock caption "h mm AM/PM", the form of the closing-time choices: 2 05 PM,
// 12 00 AM.
std::string clockTime(const DateTime& t);

// Reads a short date "M/D/YYYY" (leading zeros accepted, the year in four
// digits). Gives nothing for any other text or a day that does not exist.
// The time of the result is midnight.
std::optional<DateTime> parseShortDate(std::string_view text);
// Reads a day-file date exactly as fileDate writes it, "mm-dd-yyyy" (two
// digits, two digits, four), of a day that exists in a year from 1 on.
// Gives nothing for any other text: only such a date names a day file.
std::optional<DateTime> parseFileDate(std::string_view text);

} // namespace pos
