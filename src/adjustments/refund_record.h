#pragma once
// The refund as the files and the printer see it: the record appended to the
// journal or to a closed day's file, and the slip printed for the customer.
// A refund record reads like the first six fields of a sale record with a
// negative total: "reason:-amount#Cash:-total" as its items field.
#include "adjustments/reasons.h"
#include "common/datetime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adjustments {

// The day a refund is booked to: today, or a closed day listed as
// "mm-dd-yyyy".
struct RefundDay {
    static constexpr const char* today = "Today";
    // "Today", or the closed day exactly as listed.
    std::string listed = today;
    bool isToday() const { return listed == today; }
};

// The closed days of the list of closed days: the lines that are real
// calendar dates written exactly "mm-dd-yyyy", in file order (a date listed
// twice stays twice). Anything else is no day a refund can be booked to.
std::vector<std::string> closedDays(const std::string& listText);

// The file a refund to that day is appended to: the journal for today, the
// day file otherwise (built from the parsed date, never from the raw text).
std::string refundFile(const RefundDay& day);

// A refund: amount as shown ("5.00"), reason, tender and day, at the tax rate
// in force when it is booked.
struct Refund {
    std::string amount;
    std::string reason;
    bool card = false;
    RefundDay day;
    double rate = 0;
};

// The amount is a positive money amount as the amount display shows it, no
// larger than the till takes (pos::isAmount).
bool isRefundAmount(std::string_view amount);

// Tax and total: the tax is amount times rate, the total amount plus that,
// rounded to cents.
double refundTax(const Refund& r);
double refundTotal(const Refund& r);

// The record line (without CR LF), booked at `now`.
std::string refundRecordLine(const Refund& r, const pos::DateTime& now);

// The slip's header lines: business name, address and city line.
struct SlipHeader {
    std::string bussname, bussaddress, citystatezipcode;
};

// The slip, lines separated by CR LF and no break after the last one.
std::string refundSlip(const Refund& r, const SlipHeader& header, const pos::DateTime& now);

} // namespace adjustments
