/*
 * Builds the small daily report window: smallDesign fills its control table once into a static
 * design, and the constructor hands that design to the shared DailyReportWindow base under the
 * window's form name. The order of the table matters. First come the title and the two summary
 * labels Label1 and Label8, which share one rectangle with Label8 hidden. Then come the notes box
 * Text16, the receipt boxes from twelve rectangles, the shared day report controls over them, and
 * last the status line Label3. Form_Load centres the window and then runs the shared load.
 */
#include "reports/onedayreport.h"

#include "reports/daily_report_design.h"
#include "reports/day_report_controls.h"
#include "ui/form_layout.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/steps.h"

namespace reports {

namespace {

const ui::FormDesign& smallDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::label("Label6", "One Day Report", {240, 0, 4935, 735})
                    .back(reportOrange)
                    .font("Arial", 26.25, true));
    c.push_back(ui::label("Label1", "", {240, 840, 2655, 3855}).back(white).font("Consolas", 8.25));
    c.push_back(ui::label("Label8", "", {240, 840, 2655, 3855}).hidden());
    c.push_back(ui::label("Label5", "The Last 8 Transactions", {5880, 0, 4575, 375})
                    .back(reportOrange)
                    .font("Arial", 14.25, true));
    c.push_back(ui::label("Label9", "Out of Sock/Messages", {240, 5640, 2175, 255})
                    .back(reportOrange)
                    .font("MS Sans Serif", 8.25, true));
    c.push_back(
        ui::textbox("Text16", "", {240, 6000, 2655, 1935}).multi().back(notesYellow).font("Arial", 9, true));
    // Receipts 7, 8, 11 and 12 lie outside the window.
    addReceiptBoxes(c, {{{5880, 360, 2655, 2055},
                         {8640, 360, 2775, 2055},
                         {5880, 2520, 2655, 1935},
                         {8640, 2520, 2775, 1935},
                         {5880, 4560, 2655, 1935},
                         {8640, 4560, 2775, 1935},
                         {12000, 4080, 2775, 3255},
                         {14880, 4080, 2775, 3255},
                         {5880, 6600, 2655, 1515},
                         {8640, 6600, 2775, 1515},
                         {12000, 7440, 2775, 3255},
                         {14880, 7440, 2775, 3255}}});
    // This is added after the receipt boxes so that each Print button lies over its box; large is
    // false, so the buttons take their small rectangles and the extra Close button Command19 is
    // added.
    addDayReportControls(c, false);
    // The status line under the last row of receipts, where it is seen.
    c.push_back(ui::label("Label3", "", {5880, 8160, 5535, 255}).back(reportOrange));
    static const ui::FormDesign d{
        ui::window("").client(11415, 8475).back(reportOrange).border(ui::BorderFixedSingle), std::move(c)};
    return d;
}

} // namespace

POS_FORM(OneDayReport, onedayreport)

OneDayReport::OneDayReport() : DailyReportWindow(forms::onedayreport, smallDesign(), {true}) {}

// It opens in the middle of the screen.
void OneDayReport::Form_Load() {
    ui::step([&] { settings::formLayout().CenterForm(*this); });
    DailyReportWindow::Form_Load();
}

} // namespace reports
