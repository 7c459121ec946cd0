/*
 * Feeds each journal line to addLine, with one SaleLine record kept across lines. A record counts
 * only when its trimmed date field equals today's short date, and the tally then becomes the
 * report texts.
 */
#include "reports/day_report.h"

#include "common/dates.h"

namespace reports {

namespace {

// Only space characters are stripped, so a field padded with tabs keeps them and never matches the
// date.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

DayReport buildDayReport(std::string_view daytext, const pos::DateTime& today, const ReportFrame& frame,
                         bool large) {
    DayReport r;
    const std::string date = pos::shortDate(today);
    SaleLine record;
    forEachLine(daytext, [&](std::string_view line) {
        addLine(line, record, r.tally, [&](std::string_view field) { return trimmed(field) == date; });
    });
    r.status.malformed = r.tally.malformed;
    r.texts = dayReportTexts(r.tally, frame, large);
    return r;
}

} // namespace reports
