#pragma once
// The two texts an order builds besides its lists: the receipt body, one
// 27-column line per order line, and the sale-record text, one item part
// "name:price#" per line with the partial tenders among them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace order {

inline constexpr int receiptWidth = 27;

// A line break, then the name and the amount right-aligned in 27 columns,
// with at least one blank between them: when name and amount together fill
// the 27 columns or more, the name, one blank and the amount.
std::string receiptLine(std::string_view name, std::string_view amount);

// The columns of a name on the receipt, an item's or a discount's reason.
inline constexpr size_t receiptNameColumns = 20;

// receiptLine with the name cut to its first 20 characters, between letters
// (pos::firstCharacters): the line of every receipt that shows a name cut
// to the receipt's name column, so that a name of any length leaves the
// line within the roll. The order's list, the sale record and a parking
// keep the name whole.
std::string cutReceiptLine(std::string_view name, std::string_view amount);

// A name as the sale record may carry it. The record has no escapes, so the
// characters that separate its fields and parts (",", "#", ":", "~") and
// line breaks become blanks, and so does "!", which marks the cashier line:
// only that line keeps its leading "!". Blanks around the result are dropped.
// The screen and the receipt keep the name as entered.
std::string saleRecordName(std::string_view name, bool cashierLine = false);

// "name:price#", the name through saleRecordName.
std::string itemPart(std::string_view name, std::string_view price, bool cashierLine = false);

// The partial tenders taken so far, in the order taken: in the sale-record
// text the parts that end in "~" ("Cash:5~"), and in the receipt body the
// lines of a tender type followed by three tabs ("Cash\t\t\t5", each with the
// line break in front of it). Item names never hold "~" (see
// saleRecordName), so the parts are told apart without doubt.
std::vector<std::string> partialTenderParts(std::string_view saleText);
std::vector<std::string> partialTenderLines(std::string_view receipt);
// What the part payments of a sale-record text took ("Cash:5~" is 5).
double partsTaken(std::string_view saleText);

} // namespace order
