/*
 * Reads, time-stamps and names the staff files for the time clock and the employee list.
 */
#include "staff/staff_files.h"

#include "common/dates.h"
#include "common/files.h"
#include "common/strings.h"
#include "ui/runtime.h"

namespace staff {

std::vector<std::vector<std::string>> readStaffRecords(std::string_view file) {
    std::vector<std::vector<std::string>> records;
    for (const std::string& line : pos::splitLines(pos::readAllOrEmpty(file)))
        if (!line.empty()) records.push_back(pos::split(line, "#"));
    return records;
}

std::string timeStamp() {
    return pos::generalDate(ui::rt().clock().now());
}

std::string notWrittenMessage(std::string_view file) {
    std::string shown = pos::replaceAll(file, "\\", "/");
    // Example: "\data\employee.txt" becomes "/data/employee.txt", then "data/employee.txt".
    if (!shown.empty() && shown.front() == '/') shown.erase(0, 1);
    return "The file " + shown + " could not be written.";
}

} // namespace staff
