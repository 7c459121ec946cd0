/*
 * Writes and reads the date and time texts of records, file names and receipts from DateTime's
 * fields by hand, not through a locale. The writers pad numbers with num. The two readers share
 * parseDate, which takes digits with readNumber and checks the day against daysInMonth.
 */
#include "common/dates.h"

#include <string>

namespace pos {

namespace {

// n in decimal, padded with leading zeros to at least width digits.
std::string num(int n, size_t width = 1) {
    std::string text = std::to_string(n);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

int hour12(int hour) {
    // Hours 0 and 12 give 12, and 13 to 23 give 1 to 11: hour 0 is 12 AM and hour 15 is 3 PM.
    return hour % 12 == 0 ? 12 : hour % 12;
}
std::string meridiem(int hour) {
    return hour < 12 ? "AM" : "PM";
}

bool leapYear(int y) {
    // 2000 is a leap year and 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12; parseDate checks the month before it calls this.
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

// Reads minDigits to maxDigits digits at pos.
bool readNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out) {
    size_t start = pos;
    out = 0;
    // Stops at the first non-digit or after maxDigits digits and leaves pos there for the
    // separator check: reading "123" with at most two digits gives 12, with pos on the "3".
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
        out = out * 10 + (text[pos++] - '0');
    return pos - start >= minDigits;
}

} // namespace

std::string shortDate(const DateTime& t) {
    return num(t.month) + "/" + num(t.day) + "/" + num(t.year, 4);
}

std::string longTime(const DateTime& t) {
    return num(hour12(t.hour)) + ":" + num(t.minute, 2) + ":" + num(t.second, 2) + " " + meridiem(t.hour);
}

std::string generalDate(const DateTime& t) {
    return shortDate(t) + " " + longTime(t);
}

std::string orderNumber(const DateTime& t) {
    // Month and day are unpadded, so the number runs from 12 to 14 digits, but the time is always
    // its last six; recordTime reads it back from there. 1/5/2016 09:05:07 gives 152016090507.
    return num(t.month) + num(t.day) + num(t.year, 4) + num(t.hour, 2) + num(t.minute, 2) + num(t.second, 2);
}

std::string fileDate(const DateTime& t) {
    return num(t.month, 2) + "-" + num(t.day, 2) + "-" + num(t.year, 4);
}

std::string receiptTime(const DateTime& t) {
    return num(hour12(t.hour), 2) + ":" + num(t.minute, 2) + " " + meridiem(t.hour);
}

std::string clockTime(const DateTime& t) {
    return num(hour12(t.hour)) + " " + num(t.minute, 2) + " " + meridiem(t.hour);
}

namespace {

// Month, day and four-digit year joined by `separator`, month and day of
// `minDigits` to two digits; a day that does not exist gives nothing.
std::optional<DateTime> parseDate(std::string_view text, char separator, size_t minDigits) {
    size_t pos = 0;
    int month = 0, day = 0, year = 0;
    if (!readNumber(text, pos, minDigits, 2, month) || pos >= text.size() || text[pos++] != separator)
        return std::nullopt;
    if (!readNumber(text, pos, minDigits, 2, day) || pos >= text.size() || text[pos++] != separator)
        return std::nullopt;
    // Text after the year refuses the date, so "1/5/2016 " does not read.
    if (!readNumber(text, pos, 4, 4, year) || pos != text.size()) return std::nullopt;
    // The month is checked before daysInMonth indexes by it; 2/29/2019 fails because that February
    // has 28 days.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    return t;
}

} // namespace

std::optional<DateTime> parseShortDate(std::string_view text) {
    return parseDate(text, '/', 1);
}

std::optional<DateTime> parseFileDate(std::string_view text) {
    std::optional<DateTime> day = parseDate(text, '-', 2);
    // The four digits may be 0000: this reader refuses year 0, while parseShortDate lets it
    // through for its callers to judge.
    if (day && day->year < 1) return std::nullopt;
    return day;
}

} // namespace pos
