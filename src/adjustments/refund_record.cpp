/*
 * Turns a refund into text: the file it goes to, the checked amount, its tax and total, the record
 * line for that file and the customer slip. refundRecordLine and refundSlip both take the same
 * now, so the record's order number and the slip's time come from one moment. Both take the tax
 * from refundTax.
 */
#include "adjustments/refund_record.h"

#include "common/data_paths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "sale/order_text.h"

#include <cctype>
#include <cstdio>

namespace adjustments {

namespace {

constexpr const char* journalFile = "data/mytodaydata.txt";

std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// "mm/dd/yyyy", the date field of a refund booked to a closed day.
std::string slashedDay(const pos::DateTime& d) {
    // Month 3 and day 7 give "03/07/", followed by the year as a plain number.
    return twoDigits(d.month) + "/" + twoDigits(d.day) + "/" + std::to_string(d.year);
}

// "hh:mm:ss" on the 24-hour clock.
std::string slipTime(const pos::DateTime& t) {
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

} // namespace

std::vector<std::string> closedDays(const std::string& listText) {
    std::vector<std::string> days;
    for (const std::string& line : pos::splitLines(listText))
        if (pos::parseFileDate(line)) days.push_back(line);
    return days;
}

std::string refundFile(const RefundDay& day) {
    if (day.isToday()) return journalFile;
    const std::optional<pos::DateTime> d = pos::parseFileDate(day.listed);
    // Only listed days reach here; anything else is booked nowhere.
    if (!d) return {};
    return pos::dayFile(*d);
}

bool isRefundAmount(std::string_view amount) {
    if (!pos::isAmount(amount)) return false;
    for (char ch : amount)
        if (ch == '-' || ch == '+') return false;
    return pos::toNumber(amount) > 0;
}

double refundTax(const Refund& r) {
    return pos::toNumber(r.amount) * r.rate;
}

double refundTotal(const Refund& r) {
    const double amount = pos::toNumber(r.amount);
    // The tax is rounded only inside the total: an amount of 10.00 at rate 0.07 gives tax 0.7 and
    // a total of 10.7 after rounding to cents.
    return pos::roundCents(amount + amount * r.rate);
}

std::string refundRecordLine(const Refund& r, const pos::DateTime& now) {
    std::string date = pos::shortDate(now);
    // For a closed day, the listed "mm-dd-yyyy" replaces the booking date with the slashed form. A
    // listing that does not parse keeps today's short date.
    if (!r.day.isToday())
        if (std::optional<pos::DateTime> d = pos::parseFileDate(r.day.listed)) date = slashedDay(*d);
    const std::string total = pos::plainNumber(refundTotal(r));
    const std::string items = order::saleRecordName(r.reason, false) + ":-" + r.amount +
                              (r.card ? "#Card:" : "#Cash:") + "-" + total;
    // Six fields: the date, the order number from now, the items, the negative total, the negative
    // tax, then a fixed 0.00.
    return date + "," + pos::orderNumber(now) + "," + items + ",-" + total + ",-" +
           pos::moneyText(refundTax(r)) + ",0.00";
}

std::string refundSlip(const Refund& r, const SlipHeader& header, const pos::DateTime& now) {
    const std::string reason = recordSafe(r.reason);
    const double tax = refundTax(r);
    // This total is formatted from the amount plus the unrounded tax, directly through moneyText,
    // not from refundTotal.
    const std::string totalLine = "Total Refunded: " + pos::moneyText(pos::toNumber(r.amount) + tax);
    std::vector<std::string> lines{header.bussname, header.bussaddress, header.citystatezipcode, "",
                                   slipTime(now) + " " + pos::shortDate(now)};
    if (r.card) {
        lines.insert(lines.end(), {"Refund Reason: " + reason, "Refunded Amount: " + r.amount,
                                   "Refunded Tax: " + pos::moneyText(tax), totalLine, "Refunded Type: Card"});
    } else {
        // Only the cash slip carries a blank line and the day the refund was booked to, and it
        // prints the tax with plainNumber instead of moneyText.
        lines.insert(lines.end(), {"", "Refund for Date: " + r.day.listed, "Refund Reason: " + reason,
                                   "Refunded Amount: " + r.amount, "Refunded Tax: " + pos::plainNumber(tax),
                                   totalLine, "Refunded Type: Cash"});
    }
    lines.insert(lines.end(), {"", "Please keep any documentation", "along with this receipt."});
    std::string slip;
    for (size_t i = 0; i < lines.size(); ++i)
        slip += (i ? "\r\n" : "") + lines[i];
    return slip;
}

} // namespace adjustments
