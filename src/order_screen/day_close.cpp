#include "order_screen/day_close.h"

#include "common/closing_time.h"
#include "common/errors.h"
#include "ui/form_names.h"
#include "ui/runtime.h"

namespace screen {

bool closeIsDue(bool honoursClosingTime, const std::string& closetime, const ClockReading& now) {
    if (honoursClosingTime) {
        if (closetime == "manual") return false;
        if (pos::closingTimeSet(closetime)) return now.clock == closetime || now.closingTimePassed;
    }
    return now.businessdate != now.today;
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
