// The sale record as the journal keeps it and its readers split it: item
// names come from anywhere (typed, menu texts, pickers), and whatever they
// hold, the record must keep exactly its fields (27, or 6 from the compact
// screen), one item part per order line, and its partial tenders.
#include "fuzz_support.h"

#include "common/errors.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "sale/order_text.h"
#include "sale/sale_record.h"

#include <string>

namespace {

std::string amount(const std::string& text) {
    try {
        return pos::moneyText(pos::leadingNumber(text));
    } catch (const pos::RuntimeError&) {
        return "0.00";
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz::texts(data, size, 16);
    // Pairs of name and price; the cashier's line first, as a sale has it.
    std::string stuff = order::itemPart("!" + parts[0], "0", true);
    size_t items = 1;
    std::vector<std::string> tenders;
    for (size_t i = 1; i + 1 < parts.size(); i += 2) {
        if (parts[i] == "~") {
            // A partial tender between the items, as a part payment puts it.
            tenders.push_back(order::partialTenderPart("Cash", pos::toNumber(amount(parts[i + 1]))));
            stuff += tenders.back();
            continue;
        }
        stuff += order::itemPart(parts[i], amount(parts[i + 1]));
        ++items;
    }
    if (order::partialTenderParts(stuff) != tenders) fuzz::fail("partial tenders not told apart", stuff);

    for (auto length : {order::RecordLength::Full, order::RecordLength::SixFields}) {
        order::SaleClose close{"Cash", 1.5, 12.25, 0.98, 0, parts.back().empty() ? "" : "1234", ""};
        const std::string line = order::saleRecordLine("11/14/2015", "11142015140509",
                                                       stuff + order::saleRecordTail(close, length));
        if (line.find_first_of("\r\n") != std::string::npos) fuzz::fail("a line break inside a record", line);
        const std::vector<std::string> fields = pos::split(line, ",");
        const size_t expected = length == order::RecordLength::Full ? 27 : 6;
        if (fields.size() != expected) fuzz::fail("record field count", line);
        const std::vector<std::string> itemParts = pos::split(fields[2], "#");
        // The items, then the tenders after the last "#".
        if (itemParts.size() != items + 1) fuzz::fail("item part count", fields[2]);
        for (size_t i = 0; i < items; ++i) {
            // A part payment stands in front of the item that followed it.
            const std::string item = itemParts[i].substr(itemParts[i].rfind('~') + 1);
            if (pos::split(item, ":").size() != 2) fuzz::fail("item part shape", itemParts[i]);
        }
        if (itemParts[0].substr(0, 1) != "!") fuzz::fail("cashier line lost its mark", itemParts[0]);
        for (size_t i = 1; i < items; ++i)
            if (itemParts[i].find('!') != std::string::npos)
                fuzz::fail("a second cashier mark", itemParts[i]);
    }
    return 0;
}
