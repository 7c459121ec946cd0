#pragma once
// The day report of the daily report windows: today's records of the
// journal text the window's day close read, tallied by the one record
// reading of every report, into a detailed and a compact report.
#include "common/datetime.h"
#include "reports/report_files.h"
#include "reports/report_texts.h"

#include <string_view>

namespace reports {

struct DayReport {
    SalesTally tally{{.roundEachRecord = true}};
    DayReportTexts texts;
    RunStatus status;
};

// Only records whose date field, blanks trimmed, is today's short date
// count; a record of today that cannot be read is left out and counted.
DayReport buildDayReport(std::string_view daytext, const pos::DateTime& today, const ReportFrame& frame,
                         bool large);

} // namespace reports
