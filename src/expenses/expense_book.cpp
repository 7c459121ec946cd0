/*
 * Expense and vendor records kept as '#'-separated lines, and the reports built from them. Typed
 * text is cleaned so it cannot break a record, and amounts typed as cents are shown with a decimal
 * point. The date field of each expense gives day, month and year keys: dateLists fills pick lists
 * with them, and periodReport compares an entry against the same keys. In the reports each
 * statement runs under passOver, so a malformed line loses only the figures that failed, and the
 * last failure message is kept for the caller.
 */
#include "expenses/expense_book.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace expenses {

namespace {

constexpr const char* crlf = "\r\n";

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A whole number of at most nine digits (leading zeros allowed).
std::optional<int> smallNumber(std::string_view s) {
    // Zeros are dropped before the nine-digit limit is checked, so "0000000012" passes as 12; at
    // least one character is kept, so "000" reads as 0.
    while (s.size() > 1 && s.front() == '0')
        s.remove_prefix(1);
    if (!allDigits(s) || s.size() > 9) return std::nullopt;
    return std::stoi(std::string(s));
}

std::string padded(int n, size_t width) {
    std::string s = std::to_string(n);
    // A number longer than the width is returned as it is: padded(12345, 4) gives "12345".
    return s.size() < width ? std::string(width - s.size(), '0') + s : s;
}

// Field i of a record; a missing one fails as a statement would.
const std::string& field(const std::vector<std::string>& fields, size_t i) {
    if (i >= fields.size()) pos::subscriptOutOfRange();
    return fields[i];
}

// A sum that no longer fits a number fails as an overflow would, and the
// sum stays as it was.
double added(double sum, double amount) {
    const double result = sum + amount;
    if (!std::isfinite(result)) throw pos::RuntimeError("Overflow");
    return result;
}

std::string addTo(const std::string& sum, double amount) {
    // The sum is carried as text and read back by its leading number, so each step rounds the sum
    // through plainNumber.
    return pos::plainNumber(added(pos::leadingNumber(sum), amount));
}

// A report statement that fails is passed over; the last failure is told.
template <class F> void passOver(std::optional<std::string>& failure, F&& statement) {
    try {
        statement();
    } catch (const pos::RuntimeError& e) {
        // A later failure replaces an earlier one, so only the last message reaches the report.
        failure = e.what();
    }
}

} // namespace

std::string oneField(std::string_view typed) {
    std::string s = oneLine(typed);
    // '#' separates record fields, so a typed '#' would split the field; line breaks would split
    // the record.
    std::replace(s.begin(), s.end(), '#', ' ');
    return s;
}

std::string oneLine(std::string_view typed) {
    std::string s(typed);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

std::string amountDisplay(std::string_view entry) {
    // Entries are digit strings taken as cents: "5" gives "0.05", "12" gives "0.12", and "1234"
    // gives "12.34".
    if (entry.empty() || entry == "0") return "";
    const size_t n = entry.size();
    if (n == 1) return "0.0" + std::string(entry);
    if (n == 2) return "0." + std::string(entry);
    return std::string(entry.substr(0, n - 2)) + "." + std::string(entry.substr(n - 2));
}

std::string collapsePoints(std::string_view display) {
    return pos::replaceAll(display, "..", ".");
}

bool isPlainDecimal(std::string_view amount) {
    // Accepts digits with at most one point and at least one digit: "1.", ".5" and "12" pass,
    // while ".", "" and "-1" fail.
    bool digit = false, point = false;
    for (char c : amount) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::string expenseRecord(const std::string& date, const std::string& stamp, const std::string& vendor,
                          const std::string& amount) {
    // The vendor ends up as field 2 and the amount as field 3, which is where vendorReport and
    // periodReport read them.
    return date + "#" + stamp + "#" + vendor + "#" + amount;
}

DateKeys dateKeys(std::string_view dateField) {
    DateKeys keys;
    // The day key stays the trimmed text as typed, so "3/5/2015" and "03/05/2015" are different
    // days but fall in the same month.
    keys.day = pos::trim(dateField);
    const std::vector<std::string> parts = pos::split(keys.day, "/");
    if (parts.size() == 3) {
        std::optional<int> month = smallNumber(parts[0]);
        std::optional<int> day = smallNumber(parts[1]);
        std::optional<int> year = smallNumber(parts[2]);
        if (month && day && year) {
            // "3/5/15" gives the year key "0015" and the month key "03/0015": the digits are
            // padded, not expanded to a full year.
            keys.year = padded(*year, 4);
            keys.month = padded(*month, 2) + "/" + keys.year;
            return keys;
        }
    }
    // A date that does not parse gets "?" in front of it, so it never matches a parsed key, which
    // always begins with a digit.
    keys.month = keys.year = "?" + keys.day;
    return keys;
}

DateLists dateLists(const std::string& expenseText) {
    DateLists lists;
    DateKeys previous;
    for (const std::string& line : pos::splitLines(expenseText)) {
        if (line.empty()) continue;
        const DateKeys keys = dateKeys(line.substr(0, line.find('#')));
        // Only a key that differs from the line before is added, so a month that appears again
        // after other months is listed twice.
        if (keys.month != previous.month) lists.months.push_back(keys.month);
        if (keys.year != previous.year) lists.years.push_back(keys.year);
        if (keys.day != previous.day && !keys.day.empty()) lists.days.push_back(keys.day);
        previous = keys;
    }
    return lists;
}

std::string vendorRecord(const std::string& name, const std::string& details) {
    return name + "#" + oneLine(details);
}

std::string vendorName(std::string_view line) {
    return std::string(line.substr(0, line.find('#')));
}

std::string vendorInfo(const std::string& vendorText, const std::string& name) {
    for (const std::string& line : pos::splitLines(vendorText)) {
        if (line.empty()) continue;
        const std::vector<std::string> fields = pos::split(line, "#");
        // The stored name is trimmed before the compare, but the name passed in is not, so a name
        // typed with blanks around it never matches.
        if (pos::trim(fields[0]) != name) continue;
        std::string info = "Vender/Item Name" + std::string(crlf) + name + crlf;
        if (fields.size() > 1) info += "Vender/Item Detail" + std::string(crlf) + fields[1] + crlf;
        // Fields after the details, up to field 4, follow one per line without a label.
        for (size_t i = 2; i <= 4 && i < fields.size(); ++i)
            info += fields[i] + crlf;
        return info;
    }
    return "";
}

std::string ReportHeader::text() const {
    return bussname + crlf + bussaddress + crlf + citystatezipcode + crlf + crlf;
}

VendorReport vendorReport(const std::string& expenseText, const std::string& vendor,
                          const ReportHeader& header, const std::string& footer) {
    VendorReport r;
    r.sum = "0";
    double total = 0;
    auto statement = [&r](auto&& fn) { passOver(r.failure, fn); };
    r.list = "Expense: \t" + vendor + crlf + crlf;
    for (const std::string& line : pos::splitLines(expenseText)) {
        const std::vector<std::string> fields = pos::split(line, "#");
        if (line.empty()) continue;
        bool belongs = false;
        // A line without a vendor field records a failure and leaves belongs false, so it is
        // skipped.
        statement([&] { belongs = pos::trim(field(fields, 2)) == vendor; });
        if (!belongs) continue;
        statement([&] { r.sum = addTo(r.sum, pos::toNumber(field(fields, 3))); });
        // The date is listed before the amount statement runs, so a line whose amount field is
        // missing still shows its date.
        r.list += "Date: \t" + fields[0] + crlf;
        statement([&] { r.list += "Amount: \t" + field(fields, 3) + crlf + crlf; });
        // The total is added as a number apart from r.sum, so an overflow in one of them leaves
        // the other unaffected.
        statement([&] { total = added(total, pos::toNumber(field(fields, 3))); });
    }
    r.summary = header.text() + "Expense for: \t" + vendor + crlf + "Total Expense: \t" +
                pos::moneyText(total) + crlf + crlf + footer + crlf;
    r.list += "Total: \t" + pos::moneyText(total) + crlf;
    return r;
}

PeriodReport periodReport(const std::string& expenseText, Period period, const std::string& entry,
                          const std::vector<std::string>& vendors, const ReportHeader& header) {
    PeriodReport r;
    r.sums.assign(vendors.size(), "0");
    double total = 0;
    auto statement = [&r](auto&& fn) { passOver(r.failure, fn); };
    auto keyOf = [period](const std::string& date) {
        const DateKeys keys = dateKeys(date);
        return period == Period::Day ? keys.day : period == Period::Month ? keys.month : keys.year;
    };
    for (const std::string& line : pos::splitLines(expenseText)) {
        const std::vector<std::string> fields = pos::split(line, "#");
        // The entry must be in key form: for Month, "3/5/2015" matches only the entry "03/2015".
        if (line.empty() || keyOf(fields[0]) != entry) continue;
        statement([&] {
            const std::string& name = field(fields, 2);
            const double amount = pos::toNumber(field(fields, 3));
            for (size_t k = 0; k < vendors.size(); ++k)
                if (vendors[k] == name) r.sums[k] = addTo(r.sums[k], amount);
        });
        // The total counts every line of the period, including vendors that are not in the list,
        // so it can exceed the sum of the listed vendors.
        statement([&] { total = added(total, pos::toNumber(field(fields, 3))); });
    }
    const char* caption = period == Period::Day     ? "Daily Expense: \t"
                          : period == Period::Month ? "Monthly Expense: \t"
                                                    : "Yearly Expense: \t";
    r.summary = header.text() + caption + entry + crlf + "Total Expense: \t" + pos::moneyText(total) + crlf;
    r.detail = header.text() + "Expense: \t" + entry + crlf + crlf;
    for (size_t k = 0; k < vendors.size(); ++k)
        r.detail += "Expense for: \t" + vendors[k] + crlf + "Total Expense: \t" + r.sums[k] + crlf + crlf;
    r.detail += "Total Expense: \t" + pos::moneyText(total) + crlf;
    return r;
}

} // namespace expenses
