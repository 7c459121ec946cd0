#pragma once
// The vendor list, the expense book and their reports, below the book screen:
// the record formats of data\venders.txt and data\expense.txt, the keys that
// put an expense into a day, a month and a year, the amount display of the
// keypad, and the report texts. Nothing here touches a form or a file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace expenses {

inline constexpr const char* expenseFile = "data\\expense.txt";
inline constexpr const char* vendorFile = "data\\venders.txt";
inline constexpr const char* notesFile = "data\\outofstock.txt";

// --- Typed text ----------------------------------------------------------------

// Text the user typed, made safe to store inside one field of a record:
// every "#", CR and LF becomes a blank, so no typed text adds a field or a
// record.
std::string oneField(std::string_view typed);
// Text the user typed, made safe to store inside one record: every CR and
// LF becomes a blank; a "#" stays and separates fields.
std::string oneLine(std::string_view typed);

// --- Amount entry ----------------------------------------------------------------

// The amount display for an entry: the entry read as cents, counting
// characters, not digits ("5" 0.05, "123" 1.23, "9.25" 9..25). An empty entry
// and an entry of exactly "0" show nothing.
std::string amountDisplay(std::string_view entry);
// The display as a click on it leaves it: every ".." becomes ".".
std::string collapsePoints(std::string_view display);
// An amount the book stores: digits with at most one "." and at least one
// digit, nothing else (12.50, 0.05, 7).
bool isPlainDecimal(std::string_view amount);

// --- Expense records -------------------------------------------------------------

// "date#stamp#vendor#amount".
std::string expenseRecord(const std::string& date, const std::string& stamp, const std::string& vendor,
                          const std::string& amount);

// The keys of an expense date (field 0 of a record). A date is read as
// numbers month/day/year with no calendar check (2/31/2016 is a date of
// 02/2016); blanks around it are ignored. A field that is no such date keys
// to "?" and its trimmed text in both lists, which no real date gives, so it
// is listed and reported on its own.
struct DateKeys {
    std::string day;   // the field without surrounding blanks: 1/5/2016
    std::string month; // mm/yyyy: 01/2016
    std::string year;  // yyyy: 2016
};
DateKeys dateKeys(std::string_view dateField);

// The day, month and year lists of the book screen: the keys of the records
// in file order, each left out when it equals the same key of the previous
// record (an empty day key is left out too).
struct DateLists {
    std::vector<std::string> days, months, years;
};
DateLists dateLists(const std::string& expenseText);

// --- Vendor records --------------------------------------------------------------

// "name#details": the name trimmed by the caller (it holds no "#"), the
// details on one line, their own "#" kept: the details box asks for
// "#phonenumber#address#so on", each piece a field of its own.
std::string vendorRecord(const std::string& name, const std::string& details);
// The name a vendor line lists: the text before its first "#".
std::string vendorName(std::string_view line);
// The chosen vendor's box: its name and its details 1 to 4 from the first
// record of vendorText whose trimmed name equals `name`; empty when none.
std::string vendorInfo(const std::string& vendorText, const std::string& name);

// --- Reports ---------------------------------------------------------------------

// The lines that open every report: the business name, address and city
// line, then an empty line.
struct ReportHeader {
    std::string bussname, bussaddress, citystatezipcode;
    std::string text() const;
};

// Every expense of one vendor, and its printable summary.
struct VendorReport {
    std::string list;                   // "All Expenses for selected value"
    std::string summary;                // "Expenses report detailed"
    std::string sum;                    // the vendor's running sum, as plain number text
    std::optional<std::string> failure; // the last step that failed, if any
};
// The sum starts from "0", as the screen resets the vendor's row first.
VendorReport vendorReport(const std::string& expenseText, const std::string& vendor,
                          const ReportHeader& header, const std::string& footer);

enum class Period { Day, Month, Year };

// The expenses of one day, month or year over the vendor list.
struct PeriodReport {
    std::string summary;           // "Selected Date Expenses report"
    std::string detail;            // "Expenses report detailed"
    std::vector<std::string> sums; // one per vendor, plain number text
    std::optional<std::string> failure;
};
PeriodReport periodReport(const std::string& expenseText, Period period, const std::string& entry,
                          const std::vector<std::string>& vendors, const ReportHeader& header);

} // namespace expenses
