#include "sale/sale_record.h"

#include "common/money.h"

#include <algorithm>

namespace order {

std::string partialTenderPart(std::string_view type, double tendered) {
    return std::string(type) + ":" + pos::plainNumber(tendered) + "~";
}

std::string finalTenderPart(std::string_view type, double due) {
    return std::string(type) + ":" + pos::moneyText(due);
}

namespace {

// Appends "," and the field; "," + a temporary string would make GCC 12 take
// the copy for an overlapping one (a false -Wrestrict in the optimised build).
void appendField(std::string& record, std::string_view field) {
    record += ',';
    record += field;
}

} // namespace

std::string saleRecordTail(const SaleClose& close, RecordLength length) {
    std::string tail = finalTenderPart(close.type, close.due);
    appendField(tail, pos::moneyText(close.total));
    appendField(tail, pos::plainNumber(close.tax));
    appendField(tail, pos::moneyText(close.change));
    if (length == RecordLength::Full || !close.parking.empty()) {
        appendField(tail, close.ticketnumber);
        appendField(tail, close.parking);
        tail += std::string(reservedFields - 1, ',');
    }
    return tail;
}

std::string saleRecordLine(std::string_view date, std::string_view orderNumber, std::string_view fields) {
    std::string line(date);
    line += ",";
    line += orderNumber;
    line += ",";
    line += fields;
    return line;
}

namespace {

std::string_view partName(std::string_view part) {
    return part.substr(0, part.find(':'));
}

bool isZeroPriced(std::string_view part) {
    const size_t colon = part.find(':');
    return colon != std::string_view::npos && part.substr(colon + 1) == "0";
}

bool isTenderName(std::string_view name) {
    return name == "Cash" || name == "Credit" || name == "Card";
}

bool isSeparator(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c == '-'; });
}

} // namespace

std::vector<std::string_view> orderedItemParts(std::string_view itemsField) {
    std::vector<std::string_view> items;
    // A payment adds a separator, the cashier, maybe a gratuity and a second
    // separator; the zero-priced line right after that separator is the
    // order type.
    bool inPayment = false, afterPayment = false;
    for (size_t start = 0; start <= itemsField.size();) {
        size_t end = itemsField.find('#', start);
        const bool last = end == std::string_view::npos;
        if (last) end = itemsField.size();
        std::string_view part = itemsField.substr(start, end - start);
        start = end + 1;
        // Partial tenders ("Cash:5~") run into the part that follows them.
        if (const size_t tendered = part.rfind('~'); tendered != std::string_view::npos) {
            part.remove_prefix(tendered + 1);
            afterPayment = false;
        }
        const std::string_view name = partName(part);
        const bool separator = isSeparator(name);
        const bool cashier = !name.empty() && name.front() == '!';
        const bool typeLine = afterPayment && isZeroPriced(part);
        afterPayment = separator && inPayment;
        if (separator) inPayment = false;
        if (cashier) inPayment = true;
        // What follows the last "#" is the final tender.
        const bool tender = last && isTenderName(name);
        const bool paymentLine = separator || cashier || typeLine || tender || name.ends_with("% Gratuity") ||
                                 (name == "Online-pay" && isZeroPriced(part));
        if (!paymentLine && !part.empty()) items.push_back(part);
    }
    return items;
}

} // namespace order
