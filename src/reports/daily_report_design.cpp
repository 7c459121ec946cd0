/*
 * Appends the twelve receipt text boxes, named in DailyReportWindow::receiptBoxes order and placed
 * at the matching rectangles. Each is multi-line, read-only, Consolas 8.25.
 */
#include "reports/daily_report_design.h"

#include "reports/daily_report_window.h"

namespace reports {

void addReceiptBoxes(std::vector<ui::ControlDesign>& c, const std::array<ui::Rect, 12>& boxes) {
    for (size_t k = 0; k < boxes.size(); ++k)
        c.push_back(ui::textbox(DailyReportWindow::receiptBoxes[k], "", boxes[k])
                        .multi()
                        .readOnly()
                        .font("Consolas", 8.25));
}

} // namespace reports
