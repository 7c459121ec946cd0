#pragma once
// Employee names name files: every employee's time log is data\<name>.txt.
// Every path built from an employee name goes through this helper (and on
// through dataFile of data_paths.h), which refuses a name that would leave
// the data folder, is no valid file name on the stations that share the
// folder, or would write into one of the system's own files there.
#include <optional>
#include <string>
#include <string_view>

namespace pos {

// The cashier on duty: the time clock rewrites it, the order screens read it.
inline constexpr std::string_view cashierFile = "\\data\\curcashier.txt";

// The built-in cashier on duty when no employee is.
inline constexpr std::string_view defaultCashierId = "0000";
inline constexpr std::string_view defaultCashierName = "default";
// The default cashier's own time log.
inline constexpr std::string_view defaultCashierLog = "\\data\\default.txt";

// Whether a text can stand as an id or a name in a staff record: the fields
// are joined by "#" and the records by line breaks, with nothing escaped, so
// neither "#" nor a control character may appear.
bool isStaffField(std::string_view text);

// Whether the name can name an employee's time log. Refused: what
// isSafeNamePart refuses (data_paths.h), a name holding "#", and (whatever
// the letter case) a name the system uses for its own files in the data
// folder: mytodaydata, curcashier, employee, loggedperson, data_dates,
// expense, venders, outofstock, default, opentablefile followed by digits,
// and a day file's date nn-nn-nnnn.
bool isSafeEmployeeName(std::string_view name);

// The time log "\data\<name>.txt" of an employee, or nothing when the name
// is refused by isSafeEmployeeName.
std::optional<std::string> employeeLogFile(std::string_view name);

// The time log the time clock writes for the cashier of that name: the
// default cashier's own log for exactly "default", else employeeLogFile.
std::optional<std::string> cashierLogFile(std::string_view name);

} // namespace pos
