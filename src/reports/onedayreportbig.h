#pragma once
// The large daily report window, opened from the main order screen.
#include "reports/daily_report_window.h"

namespace reports {

class OneDayReportBig : public DailyReportWindow {
  public:
    OneDayReportBig();
};

OneDayReportBig& onedayreportbig();

} // namespace reports
