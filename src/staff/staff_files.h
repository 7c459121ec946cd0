#pragma once
// The staff files of the data folder, as the time clock and the employee
// list read and write them: one record a line, fields joined by "#", nothing
// escaped, lines ended by CR LF.
#include "common/staff_names.h"

#include <string>
#include <string_view>
#include <vector>

namespace staff {

inline constexpr std::string_view employeeFile = "\\data\\employee.txt";
using pos::cashierFile;
inline constexpr std::string_view loggedInFile = "\\data\\loggedperson.txt";

// The non-empty lines of a staff file, each split at "#". A missing file, or
// one that cannot be read, gives none.
std::vector<std::vector<std::string>> readStaffRecords(std::string_view file);

// The time stamp of a staff record: the clock's date and time now in the
// general date form (11/14/2015 3:04:05 PM).
std::string timeStamp();

// The message for a staff file that could not be written.
std::string notWrittenMessage(std::string_view file);

} // namespace staff
