/*
 * Builds the large daily report window the same way as the small one. largeDesign fills the
 * control table once into a static design, in the same order: title, the stacked summary labels
 * Label1 and Label8, notes box, receipt boxes, shared controls and status line. The constructor
 * passes that design to DailyReportWindow. This window has no Form_Load of its own, and it is
 * placed at 0, 0.
 */
#include "reports/onedayreportbig.h"

#include "reports/daily_report_design.h"
#include "reports/day_report_controls.h"
#include "ui/form_names.h"
#include "ui/runtime.h"

namespace reports {

namespace {

const ui::FormDesign& largeDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::label("Label6", "One Day Report", {240, 0, 4935, 735})
                    .back(reportOrange)
                    .font("Arial", 26.25, true));
    c.push_back(ui::label("Label1", "", {240, 960, 3015, 4695}).back(white).font("Consolas", 8.25));
    c.push_back(ui::label("Label8", "", {240, 960, 3015, 4695}).hidden());
    c.push_back(ui::label("Label5", "The Last 12 Transactions", {6240, 360, 4575, 375})
                    .back(reportOrange)
                    .font("Arial", 14.25, true));
    c.push_back(ui::label("Label9", "Out of Sock/Messages", {240, 6840, 2175, 255})
                    .back(reportOrange)
                    .font("MS Sans Serif", 8.25, true));
    c.push_back(
        ui::textbox("Text16", "", {240, 7200, 3015, 3615}).multi().back(notesYellow).font("Arial", 9, true));
    // All twelve rectangles fit the client width of 17700, since the rightmost column ends at
    // 14880 + 2775 = 17655.
    addReceiptBoxes(c, {{{6240, 720, 2775, 3255},
                         {9120, 720, 2775, 3255},
                         {12000, 720, 2775, 3255},
                         {14880, 720, 2775, 3255},
                         {6240, 4080, 2775, 3135},
                         {9120, 4080, 2775, 3135},
                         {12000, 4080, 2775, 3255},
                         {14880, 4080, 2775, 3255},
                         {6240, 7320, 2775, 3375},
                         {9120, 7320, 2775, 3375},
                         {12000, 7440, 2775, 3255},
                         {14880, 7440, 2775, 3255}}});
    // With large true, the Print buttons take their large rectangles and no Command19 is added.
    addDayReportControls(c, true);
    c.push_back(ui::label("Label3", "", {6240, 10920, 9360, 255}).back(reportOrange));
    static const ui::FormDesign d{
        ui::window("").client(17700, 11475).place(0, 0).back(reportOrange).border(ui::BorderFixedSingle),
        std::move(c)};
    return d;
}

} // namespace

POS_FORM(OneDayReportBig, onedayreportbig)

OneDayReportBig::OneDayReportBig() : DailyReportWindow(forms::onedayreportbig, largeDesign(), {false}) {}

} // namespace reports
