/*
 * Decides which staff fields and names may be stored and maps a name to its log file. A name is
 * refused when it fails isSafeNamePart, holds "#", or matches one of the program's own data file
 * names in any case. Names of the form opentablefile plus digits, and closed days' nn-nn-nnnn
 * names, are refused as well.
 */
#include "common/staff_names.h"

#include "common/data_paths.h"
#include "common/strings.h"

#include <algorithm>
#include <array>

namespace pos {

namespace {

bool isControl(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// nn-nn-nnnn, the name of a closed day's file.
bool isDayFileName(std::string_view s) {
    return s.size() == 10 && s[2] == '-' && s[5] == '-' && allDigits(s.substr(0, 2)) &&
           allDigits(s.substr(3, 2)) && allDigits(s.substr(6, 4));
}

bool isSystemName(std::string_view name) {
    static constexpr std::array<std::string_view, 12> own{
        "mytodaydata", "curcashier", "employee", "loggedperson", "data_dates",  "expense",
        "venders",     "outofstock", "default",  "dayclose",     "daycounters", "lastclose"};
    const std::string n = lowerCase(name);
    if (std::find(own.begin(), own.end(), n) != own.end()) return true;
    constexpr std::string_view table = "opentablefile";
    // At least one digit must follow the prefix: "OpenTableFile12" is refused, while
    // "opentablefile" alone is not.
    if (n.size() > table.size() && n.compare(0, table.size(), table) == 0 &&
        allDigits(std::string_view(n).substr(table.size())))
        return true;
    return isDayFileName(n);
}

} // namespace

bool isStaffField(std::string_view text) {
    // A field may hold no "#" and no control character, line breaks included.
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '#' || isControl(c); });
}

bool isSafeEmployeeName(std::string_view name) {
    return isSafeNamePart(name) && name.find('#') == std::string_view::npos && !isSystemName(name);
}

std::optional<std::string> employeeLogFile(std::string_view name) {
    if (!isSafeEmployeeName(name)) return std::nullopt;
    return dataFile(name);
}

std::optional<std::string> cashierLogFile(std::string_view name) {
    // The default cashier maps to its own log without the name checks. Every other name goes
    // through employeeLogFile, so a refused one gives nothing.
    if (name == defaultCashierName) return std::string(defaultCashierLog);
    return employeeLogFile(name);
}

} // namespace pos
