#pragma once
// What the report windows share: the header and footer texts of the main
// order screen, today's date, printing a report box and filling a list
// control in one go.
#include "common/datetime.h"
#include "reports/report_texts.h"

#include <string>
#include <vector>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace reports {

// The business and footer texts as the main order screen holds them now;
// empty texts while it has none.
ReportFrame mainformFrame();

pos::DateTime today();

// Prints `text` as one item in Consolas 8 on the current printer and ends
// the document; a failing step is skipped. Gives "" when the document went
// to a printer, otherwise what the status line should say.
std::string printReportText(const std::string& text);

// Replaces the rows of a list control.
void fillList(ui::Control& list, const std::vector<std::string>& rows);

// The load of a sales report screen: the closed days, months and years into
// `List2`, `List3` and `List4`, what went wrong reading them into `Label6`.
// Gives the days listed.
std::vector<std::string> fillClosedDayLists(ui::Form& screen);

// The item and cashier work lists of a report window, filled once at the
// end of a run; a window without a list leaves it out.
void fillWorkLists(ui::Form& form, const SalesTally& tally, bool marked);

// Moves a window to the middle of the screen.
void centre(ui::Form& form);

} // namespace reports
