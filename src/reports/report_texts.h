#pragma once
// The texts of the sales reports: the header and footer that every report
// takes from the main order screen, and the boxes of each report built from
// a finished tally. Lines end with CR LF; a caption and its value are
// separated by a TAB.
#include "reports/sales_tally.h"

#include <array>
#include <string>
#include <vector>

namespace reports {

struct ReportFrame {
    std::string bussname, bussaddress, citystatezipcode, phonenumber;
    std::array<std::string, 9> thankyoumsg; // [1] is `thankyoumsg`, [2]..[8] the others

    // The business name, address and city lines and an empty line.
    std::string header() const;
    // The eight footer texts, the fourth and fifth on one line, with no line
    // break after the last.
    std::string footer() const;
};

// One row of the item lists after the report marked them: a cashier's cost
// reads "Rings", and the separator, "Walk-in" and "Call-in" rows are empty.
struct ItemRow {
    std::string name, count, cost;
};
std::vector<ItemRow> markedItemRows(const SalesTally& tally);

// The five boxes of the sales report screens, in control order.
struct FiveBoxes {
    std::string text1, text2, text3, text4, text5;
};
// The three boxes of the simple report screen.
struct ThreeBoxes {
    std::string text1, text2, text3;
};

// Each builder takes the tally as gathered; the ones that round their sums
// to cents first do so themselves.
FiveBoxes dailySalesTexts(const std::string& day, const SalesTally& tally, const ReportFrame& frame);
FiveBoxes monthlySalesTexts(const std::string& month, const SalesTally& tally, const ReportFrame& frame);
FiveBoxes yearlySalesTexts(const std::string& year, const SalesTally& tally, const ReportFrame& frame);

ThreeBoxes simpleDailyTexts(const std::string& day, const SalesTally& tally, const ReportFrame& frame);
// The simple monthly and yearly reports differ only in their period line.
ThreeBoxes simplePeriodTexts(const std::string& periodLine, const SalesTally& tally,
                             const ReportFrame& frame);

// The day report window's two views: the detailed report and the compact
// one. `large` picks the large window's captions and header.
struct DayReportTexts {
    std::string detailed, compact;
};
DayReportTexts dayReportTexts(const SalesTally& tally, const ReportFrame& frame, bool large);

} // namespace reports
