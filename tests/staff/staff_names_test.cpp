// Employee names become the names of time-log files in the data folder.
#include "common/staff_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These names are accepted: names ending or starting with a dot, names that only begin like a
// system file ("default2", "opentablefileX") and a date with an extra digit. Each maps to
// data/<name>.txt unchanged.
TEST(StaffNames, PlainNamesNameTheirLogInTheDataFolder) {
    for (std::string name : {"Ann", "bob smith", "José", "Ann.", "employees", "default2", "opentablefile",
                             "opentablefileX", "1-15-2026", "01-15-20266", ".Ann"}) {
        EXPECT_TRUE(pos::isSafeEmployeeName(name)) << name;
        EXPECT_EQ(pos::employeeLogFile(name), "data/" + name + ".txt") << name;
    }
}

// Refused names make employeeLogFile give nullopt instead of a path.
TEST(StaffNames, NamesThatLeaveTheFolderOrAreNoFileNameAreRefused) {
    for (std::string name : {"", ".", "..", "../evil", "a/b", "a\\b", "C:x", "a#b", "a<b", "a>b", "a\"b",
                             "a|b", "a?b", "a*b", "tab\there", "line\r\nbreak", "del\x7f"}) {
        EXPECT_FALSE(pos::isSafeEmployeeName(name)) << name;
        EXPECT_EQ(pos::employeeLogFile(name), std::nullopt) << name;
    }
    // The string is built with its length so the embedded NUL is kept; a bare literal would end at
    // it.
    EXPECT_FALSE(pos::isSafeEmployeeName(std::string("nul\0x", 5)));
}

// Case does not matter here: "Default", "Venders" and "OpenTableFile137" are refused like their
// lowercase forms, and so are dates in month-day-year form.
TEST(StaffNames, TheSystemsOwnFilesAreRefusedWhateverTheCase) {
    for (const char* name :
         {"mytodaydata", "CurCashier", "employee", "LOGGEDPERSON", "data_dates", "expense", "Venders",
          "outofstock", "default", "Default", "opentablefile1", "OpenTableFile137", "01-15-2026",
          "12-31-1999", "DayClose", "daycounters", "LastClose"})
        EXPECT_FALSE(pos::isSafeEmployeeName(name)) << name;
}

// Only the exact "default" is let through, with its own backslash path; "Default" differs only in
// case and is still refused.
TEST(StaffNames, TheTimeClockKeepsTheDefaultCashiersOwnLog) {
    EXPECT_EQ(pos::cashierLogFile("default"), "\\data\\default.txt");
    EXPECT_EQ(pos::cashierLogFile("Ann"), "data/Ann.txt");
    EXPECT_EQ(pos::cashierLogFile("Default"), std::nullopt);
    EXPECT_EQ(pos::cashierLogFile("../evil"), std::nullopt);
}

// A staff field may hold "/" and spaces, which a file name may not. Only "#" and control
// characters fail it.
TEST(StaffNames, IdsAndNamesMayNotHoldTheFieldSeparatorOrControlCharacters) {
    EXPECT_TRUE(pos::isStaffField("0042"));
    EXPECT_TRUE(pos::isStaffField("a b/c"));
    EXPECT_FALSE(pos::isStaffField("4#2"));
    EXPECT_FALSE(pos::isStaffField("4\t2"));
    EXPECT_FALSE(pos::isStaffField("42\r\n"));
}

} // namespace
