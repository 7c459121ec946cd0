#pragma once
// The daily report windows beyond their day close: the two report views and
// their day report, printing, the receipt re-prints, the out-of-stock notes'
// "Save", and the ways on to the sales reports, the expense book and back.
// Each window adds these controls to its table and binds their handlers
// through one DayReportControls of its own.
#include "ui/design.h"
#include "ui/form.h"

#include <functional>
#include <string>
#include <vector>

namespace reports {

// Appends the controls, after the window's receipt boxes so that each
// "Print" lies over its box.
void addDayReportControls(std::vector<ui::ControlDesign>& c, bool large);

class DayReportControls {
  public:
    DayReportControls(ui::Form& window, bool large) : w_(window), large_(large) {}

    using Handle = std::function<void(const std::string& control, ui::Event e, std::function<void()> fn)>;
    // Binds every handler of these controls through the window's own
    // handle().
    void bind(const Handle& handle);

    // Builds the detailed and the compact report of today's records of the
    // journal text the day close read; a record it cannot read shows in the
    // status line.
    void BuildDayReports(const std::string& daytext);

  private:
    void Command1_Click();  // "Print Report" of the summary
    void Command4_Click();  // "Print Report" of the report on show
    void Command5_Click();  // "All Report"
    void Label2_DblClick(); // the hot spot of the small sales report screen
    void Label7_Click();    // the simple report screen
    void Command12_Click(); // "Edit"
    void Close_Click();     // "Close"
    void Command2_Click();  // "Save" of the notes
    void reprint(const char* box, bool phone);
    void salesReport(const char* screen, const char* callingScreen);
    void print(const std::string& text);

    ui::Form& w_;
    bool large_;
};

} // namespace reports
