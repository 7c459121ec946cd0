#include "common/closing_time.h"

#include "common/numbers.h"

#include <charconv>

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
                       const std::optional<DateTime>& lastClose) {
    const std::optional<int> minute = closingMinute(closetime);
    if (!minute) return false;
    DateTime closing{now.year, now.month, now.day, *minute / 60, *minute % 60, 0, 0};
    if (now.toMillis() < closing.toMillis()) return false;
    return !lastClose || lastClose->toMillis() < closing.toMillis();
}

} // namespace pos
