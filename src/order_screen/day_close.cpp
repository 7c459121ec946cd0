#include "order_screen/day_close.h"

#include "common/closing_time.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "order_screen/day_counters.h"
#include "order_screen/open_screens.h"
#include "order_screen/screen_profiles.h"
#include "ui/form_names.h"
#include "ui/runtime.h"

#include <algorithm>
#include <utility>

namespace screen {

DayEnd dayEndOf(bool honoursClosingTime, const std::string& closetime) {
    if (honoursClosingTime && closetime == "manual") return DayEnd::ByHand;
    if (honoursClosingTime && pos::closingTimeSet(closetime)) return DayEnd::ClosingTime;
    return DayEnd::ChangeOfDate;
}

bool closeIsDue(bool honoursClosingTime, const std::string& closetime, const ClockReading& now) {
    switch (dayEndOf(honoursClosingTime, closetime)) {
    case DayEnd::ByHand:
        return false;
    case DayEnd::ClosingTime:
        return now.clock == closetime || now.closingTimePassed;
    case DayEnd::ChangeOfDate:
        break;
    }
    return now.businessdate != now.today;
}

namespace {

struct ScreenOfTheTill {
    const char* name;
    const ScreenProfile* profile;
};
constexpr ScreenOfTheTill tillScreens[] = {
    {forms::mainform, &mainformProfile}, {forms::main2, &main2Profile}, {forms::main2big, &main2bigProfile}};

// Whether the screen was open at the stop; the main screen is the
// program's first, open whenever it runs.
bool openAtTheStop(const ScreenOfTheTill& s) {
    const std::vector<std::string>& open = screensOpenAtTheStop();
    return s.profile == &mainformProfile || std::find(open.begin(), open.end(), s.name) != open.end();
}

// The screen open at the stop closes at the change of date, and the
// counters it saved since the last close are of another date than today.
bool changeOfDateMissed(const ScreenOfTheTill& s, const std::string& closetime, const std::string& today,
                        const std::vector<std::pair<std::string, DayCounters>>& saved) {
    if (dayEndOf(!s.profile->control.compactClock, closetime) != DayEnd::ChangeOfDate || !openAtTheStop(s))
        return false;
    const std::string openDay = lastCloseStamp();
    for (const auto& [screen, counters] : saved)
        if (screen == s.name)
            // Counters of an earlier version carry no close: their date
            // alone tells.
            return (counters.close.empty() || counters.close == openDay) && counters.date != today;
    return false;
}

} // namespace

MissedClose closeMissedWhileStopped(std::string_view screen, const std::string& closetime,
                                    const pos::DateTime& now) {
    const auto saved = readDayCountersText(pos::readAllOrEmpty(dayCountersFile));
    const std::string today = pos::shortDate(now);
    MissedClose missed;
    for (const ScreenOfTheTill& s : tillScreens) {
        const bool byChangeOfDate = changeOfDateMissed(s, closetime, today, saved);
        const bool byClosingTime =
            dayEndOf(!s.profile->control.compactClock, closetime) == DayEnd::ClosingTime &&
            pos::dayCloseDue(closetime, now);
        missed.due = missed.due || byChangeOfDate || byClosingTime;
        if (s.name == screen) missed.byOwnChangeOfDate = byChangeOfDate;
    }
    return missed;
}

bool wasOpenAtTheStop(std::string_view screen) {
    for (const ScreenOfTheTill& s : tillScreens)
        if (s.name == screen) return openAtTheStop(s);
    return false;
}

bool closeTheDay() {
    ui::Form* report = ui::rt().formIfBuilt(forms::onedayreport);
    if (!report) return false;
    try {
        // Loading the window runs its own close first; the call then finds
        // the journal as that close left it.
        if (!report->loaded()) report->Load();
        report->call("dodailyreport_t");
    } catch (const pos::RuntimeError&) {
        return false;
    }
    const std::optional<pos::Value> failed = report->variable("dayclosefailed");
    return !(failed && std::get_if<bool>(&*failed) && std::get<bool>(*failed));
}

void completeCutShortClose() {
    ui::Form* report = ui::rt().formIfBuilt(forms::onedayreport);
    if (!report) return;
    try {
        report->call("completeCutShortClose");
    } catch (const pos::RuntimeError&) {
        // The next close finishes it.
    }
}

} // namespace screen
