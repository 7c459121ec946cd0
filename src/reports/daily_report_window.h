#pragma once
// What the two daily report windows (`onedayreport`, small, and
// `onedayreportbig`, large) share: their load and their close procedure
// `dodailyreport_t`, which closes the day when it is due and fills the day
// summary and the copies of today's newest receipts. Each window has its own
// control table and passes its differences as data. Shown after it was
// loaded hidden (by a close of the clock or of the start), a window reads
// the journal again, closing nothing, so that it never shows an earlier
// moment's day.
#include "day_close/day_close.h"
#include "reports/day_report_controls.h"
#include "ui/form.h"

#include <string>

namespace reports {

struct DailyReportRules {
    // The small window: the closing-time setting decides when it closes, its
    // close empties the open-order files, and its summary header carries the
    // phone line.
    bool smallWindow = false;
};

class DailyReportWindow : public ui::Form {
  public:
    DailyReportWindow(std::string name, const ui::FormDesign& design, DailyReportRules rules);

    void dodailyreport_t();

    // The boxes of today's receipts, newest first.
    static constexpr const char* receiptBoxes[12] = {"Text3",  "Text4",  "Text5",  "Text6",
                                                     "Text7",  "Text8",  "Text14", "Text13",
                                                     "Text12", "Text11", "Text10", "Text9"};

  protected:
    void Form_Load() override;
    void Form_ShowHidden() override;

  private:
    day_close::RunResult closeAndSummarise();
    void showDay(const day_close::RunResult& run, const pos::DateTime& now);
    void completeCutShortClose();
    void tellOnce(const std::string& alert);
    void LoadOutOfStock();
    void setMainClock(bool on);
    void startNewBusinessDay();
    void report(const std::string& failure);
    template <class F> void reported(F&& statement);

    DailyReportRules rules_;
    // The report views, printing, re-prints, notes and ways on.
    DayReportControls controls_;
    // The journal as the last close call read it, for the day reports.
    std::string daytext_;
    // Whether the last close that was due left the journal's records in
    // it; the order screens' clock tries again while it did.
    bool dayclosefailed_ = false;
    // The message last shown for a failed close, so that a clock retrying
    // every few seconds does not show the same box again and again.
    std::string shownAlert_;
    bool running_ = false;
};

} // namespace reports
