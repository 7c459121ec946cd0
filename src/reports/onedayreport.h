#pragma once
// The small daily report window, opened from the compact and retail order
// screens and loaded hidden by the order screens' clocks to close the day.
#include "reports/daily_report_window.h"

namespace reports {

class OneDayReport : public DailyReportWindow {
  public:
    OneDayReport();

  protected:
    void Form_Load() override;
};

OneDayReport& onedayreport();

} // namespace reports
