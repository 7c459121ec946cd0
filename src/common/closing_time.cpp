#include "common/closing_time.h"

#include "common/dates.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/open_order_files.h"
#include "common/shared_state.h"
#include "common/strings.h"

#include <charconv>
#include <cstdint>

namespace pos {

bool closingTimeSet(const std::string& closetime) {
    if (closetime.empty() || closetime == "manual") return false;
    return !(isNumber(closetime) && toNumber(closetime) == 0);
}

std::optional<int> closingMinute(const std::string& closetime) {
    // "h mm AM" or "h mm PM", the hour 1 to 12 without a leading zero.
    const size_t blank = closetime.find(' ');
    if (blank == std::string::npos || blank == 0 || blank > 2) return std::nullopt;
    if (closetime.size() != blank + 6 || closetime[blank + 3] != ' ') return std::nullopt;
    const std::string half = closetime.substr(blank + 4);
    if (half != "AM" && half != "PM") return std::nullopt;
    int hour = 0, minute = 0;
    const char* text = closetime.data();
    if (text[0] == '0') return std::nullopt;
    auto [hourEnd, hourErr] = std::from_chars(text, text + blank, hour);
    auto [minuteEnd, minuteErr] = std::from_chars(text + blank + 1, text + blank + 3, minute);
    if (hourErr != std::errc() || hourEnd != text + blank || minuteErr != std::errc() ||
        minuteEnd != text + blank + 3)
        return std::nullopt;
    if (hour < 1 || hour > 12 || minute > 59) return std::nullopt;
    return (hour % 12 + (half == "PM" ? 12 : 0)) * 60 + minute;
}

bool closingTimePassed(const std::string& closetime, const DateTime& now,
                       const std::optional<DateTime>& lastClose,
                       const std::optional<DateTime>& oldestRecord) {
    const std::optional<int> minute = closingMinute(closetime);
    if (!minute) return false;
    constexpr std::int64_t day = 24 * 60 * 60 * 1000;
    const std::int64_t at = now.toMillis();
    const std::int64_t todays =
        DateTime{now.year, now.month, now.day, *minute / 60, *minute % 60, 0, 0}.toMillis();
    // The latest closing time to have come: today's, or before it yesterday's.
    // The till may have been off through it, or through several.
    const std::int64_t latest = at >= todays ? todays : todays - day;
    // A close stamped later than now was made while the clock ran ahead: it
    // tells nothing of which closing times have passed since. Then the
    // journal tells whether it holds a day that such a closing time ended.
    if (!lastClose || lastClose->toMillis() > at) return oldestRecord && oldestRecord->toMillis() < latest;
    return lastClose->toMillis() < latest;
}

bool dayCloseDue(const std::string& closetime, const DateTime& now) {
    if (!closingMinute(closetime)) return false;
    const std::optional<DateTime>& last = lastDayClose();
    if (last && last->toMillis() <= now.toMillis()) return closingTimePassed(closetime, now, last);
    return closingTimePassed(closetime, now, last, oldestJournalRecord());
}

std::optional<DateTime> recordTime(std::string_view line) {
    std::string_view fields[6];
    for (size_t k = 0; k < 6; ++k) {
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos && k < 5) return std::nullopt;
        fields[k] = line.substr(0, comma);
        line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
    }
    const std::optional<DateTime> date = parseShortDate(trim(fields[0]));
    // Year 0 is no day of the calendar (the close files such a record with
    // the day it closes).
    if (!date || date->year < 1) return std::nullopt;
    DateTime t = *date;
    const std::string_view number = fields[1];
    if (number.size() > 6 && number.find_first_not_of("0123456789") == std::string_view::npos) {
        const auto two = [&](size_t at) { return (number[at] - '0') * 10 + (number[at + 1] - '0'); };
        const size_t clock = number.size() - 6;
        DateTime rung = t;
        rung.hour = two(clock);
        rung.minute = two(clock + 2);
        rung.second = two(clock + 4);
        if (rung.hour < 24 && rung.minute < 60 && rung.second < 60 && orderNumber(rung) == number)
            return rung;
    }
    // The number of another date: some time that day, taken at its end.
    t.hour = 23;
    t.minute = 59;
    t.second = 59;
    t.millisecond = 999;
    return t;
}

std::optional<DateTime> oldestJournalRecord() {
    constexpr size_t head = 64 * 1024;
    const std::string text = readPart(journalFile, 0, head);
    std::string_view rest = text;
    std::optional<DateTime> oldest;
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        // A line the look cut off is no record; the journal's last line is.
        if (end == std::string_view::npos && text.size() == head) break;
        if (const std::optional<DateTime> t = recordTime(rest.substr(0, end)))
            if (!oldest || t->toMillis() < oldest->toMillis()) oldest = t;
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
    }
    return oldest;
}

namespace {

std::string padded(int n, size_t width) {
    std::string text = std::to_string(n);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

} // namespace

std::string lastCloseText(const DateTime& t) {
    return padded(t.year, 4) + "-" + padded(t.month, 2) + "-" + padded(t.day, 2) + "T" + padded(t.hour, 2) +
           ":" + padded(t.minute, 2) + ":" + padded(t.second, 2) + "." + padded(t.millisecond, 3);
}

std::optional<DateTime> readLastCloseText(std::string_view text) {
    if (text.ends_with("\r\n")) text.remove_suffix(2);
    // Fixed width: "yyyy-mm-ddThh:mm:ss.mmm".
    constexpr std::string_view shape = "0000-00-00T00:00:00.000";
    if (text.size() != shape.size()) return std::nullopt;
    for (size_t k = 0; k < shape.size(); ++k) {
        const bool digit = text[k] >= '0' && text[k] <= '9';
        if (shape[k] == '0' ? !digit : text[k] != shape[k]) return std::nullopt;
    }
    const auto field = [&](size_t at, size_t width) {
        int n = 0;
        for (size_t k = at; k < at + width; ++k)
            n = n * 10 + (text[k] - '0');
        return n;
    };
    const DateTime t{field(0, 4),  field(5, 2),  field(8, 2), field(11, 2),
                     field(14, 2), field(17, 2), field(20, 3)};
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 ||
        t.second > 59)
        return std::nullopt;
    // A day the month does not have comes back as another day.
    if (!(DateTime::fromMillis(t.toMillis()) == t)) return std::nullopt;
    return t;
}

const std::optional<DateTime>& lastDayClose() {
    SharedState& state = shared();
    if (!state.lastDayCloseRead) {
        state.lastDayCloseRead = true;
        state.lastDayClose = readLastCloseText(readAllOrEmpty(lastCloseFile));
    }
    return state.lastDayClose;
}

void recordDayClose(const DateTime& when) {
    SharedState& state = shared();
    state.lastDayCloseRead = true;
    state.lastDayClose = when;
    writeWhole(lastCloseFile, lastCloseText(when) + "\r\n");
}

} // namespace pos
