// Refunds: the list of closed days (data/data_dates.txt) as the refund
// screen reads it, and the refund record written with a reason from the
// keyboard. Every listed day names its own day file in the data folder, and
// whatever the reason holds the record keeps its six fields and two parts.
#include "fuzz_support.h"

#include "adjustments/refund_record.h"
#include "common/data_paths.h"
#include "common/errors.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz::texts(data, size, 3);
    std::vector<std::string> days = adjustments::closedDays(parts[0]);
    days.insert(days.begin(), adjustments::RefundDay::today);
    for (const std::string& day : days) {
        adjustments::RefundDay refundDay{day};
        const std::string file = adjustments::refundFile(refundDay);
        if (!refundDay.isToday()) {
            if (pos::dayFile(std::string_view(day)) != file)
                fuzz::fail("a listed day's file", day + " " + file);
        }

        adjustments::Refund refund;
        // The amount as the screen shows it: typed digits read as cents.
        const std::string shown = pos::trim(pos::centsRuleText(parts[2]));
        refund.amount = adjustments::isRefundAmount(shown) ? shown : "5.00";
        refund.reason = parts[1];
        refund.card = size % 2 == 1;
        refund.day = refundDay;
        refund.rate = 0.0825;
        std::string line;
        try {
            line = adjustments::refundRecordLine(refund, pos::DateTime{2015, 11, 14, 14, 5, 9});
        } catch (const pos::RuntimeError&) {
            continue; // an amount too large to write
        }
        if (line.find_first_of("\r\n") != std::string::npos) fuzz::fail("a line break inside a record", line);
        const std::vector<std::string> fields = pos::split(line, ",");
        if (fields.size() != 6) fuzz::fail("refund record field count", line);
        const std::vector<std::string> items = pos::split(fields[2], "#");
        if (items.size() != 2 || pos::split(items[0], ":").size() != 2 ||
            pos::split(items[1], ":").size() != 2)
            fuzz::fail("refund record parts", fields[2]);
        // Totals from 1E+15 up carry an exponent, as plain numbers do: read
        // as the readers of records read a figure, from its start.
        if (!(pos::leadingNumber(fields[3]) < 0)) fuzz::fail("a refund's total is not negative", line);
    }
    return 0;
}
