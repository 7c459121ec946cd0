/*
 * Converts between DateTime fields and milliseconds on one civil time line with std::chrono's
 * calendar, with no time zone.
 */
#include "common/datetime.h"

#include <chrono>

namespace pos {

int64_t DateTime::toMillis() const {
    using namespace std::chrono;
    // A day past the month's end, such as 2/30, counts on into the next month; readLastCloseText
    // uses this to refuse it.
    sys_days days{year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                 std::chrono::day{unsigned(day)}}};
    int64_t ms = int64_t(days.time_since_epoch().count()) * 86400000LL;
    return ms + ((int64_t(hour) * 60 + minute) * 60 + second) * 1000LL + millisecond;
}

DateTime DateTime::fromMillis(int64_t ms) {
    using namespace std::chrono;
    // Rounds down, not toward zero: -1 ms gives 12/31/1969 23:59:59.999.
    int64_t dayCount = ms >= 0 ? ms / 86400000LL : -((-ms + 86399999LL) / 86400000LL);
    int64_t rest = ms - dayCount * 86400000LL;
    year_month_day ymd{sys_days{days{dayCount}}};
    DateTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(rest / 3600000);
    t.minute = int(rest / 60000 % 60);
    t.second = int(rest / 1000 % 60);
    t.millisecond = int(rest % 1000);
    return t;
}

} // namespace pos
