#pragma once
// The sale record: the one line a completed sale leaves in the day journal,
// and the shared record of sales that the day close, the reports, the refund
// screen and the kitchen display read.
//
// 27 fields separated by ",": 0 the date (short date), 1 the order number,
// 2 the items and tenders, 3 the order total ("0.00"), 4 the tax (plain
// number), 5 the change ("0.00"), 6 the ticket number of the order last taken
// to the open orders, 7 to 26 empty. The compact screen writes fields 0 to 5
// only; readers take both.
//
// Field 2 is built while the order is rung and paid: an item part
// "name:price#" per line (order_text.h; the cashier line "!name:0#" among
// them), a partial tender part "Cash:5~" per part payment in the order
// taken, and last the final tender part "Credit:6.33" with the amount that
// was still due. The record has no escapes: names are cleaned when their item
// part is written, so "," and "#" only ever separate.
#include <string>
#include <string_view>
#include <vector>

namespace order {

enum class RecordLength { Full, SixFields };

inline constexpr int reservedFields = 20;

// "Cash:5~": the tender type and the amount tendered as a plain number.
std::string partialTenderPart(std::string_view type, double tendered);

// "Credit:6.33": the tender type and the amount that was still due before
// it, with two decimals.
std::string finalTenderPart(std::string_view type, double due);

// What closes a sale: the final tender and the figures after field 2.
struct SaleClose {
    std::string type; // "Cash" or "Credit"
    double due = 0;   // still due before the final tender
    double total = 0; // the order total, partial tenders not taken off
    double tax = 0;
    double change = 0;
    std::string ticketnumber;
    // Field 7 of a sale parked on a slot: what the parking put on the slot.
    std::string parking;
};

// The final tender part and the fields after it: appended to the sale text
// it completes fields 2 to 26 (2 to 5 for RecordLength::SixFields, unless it
// carries a parking).
std::string saleRecordTail(const SaleClose& close, RecordLength length);

// The journal line (without its line break): the date, the order number and
// fields 2 onwards as the sale text holds them.
std::string saleRecordLine(std::string_view date, std::string_view orderNumber, std::string_view fields);

// The item parts of a field 2 that are the order's own lines, in order, as
// written ("Burger:9#"'s "Burger:9"): none of the lines a payment adds (the
// separators, the cashier, a gratuity, the order type after the payment's
// separators, "Online-pay") and no tender, however many payments the field
// holds.
std::vector<std::string_view> orderedItemParts(std::string_view itemsField);

} // namespace order
