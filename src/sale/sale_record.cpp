#include "sale/sale_record.h"

#include "common/money.h"

namespace order {

std::string partialTenderPart(std::string_view type, double tendered) {
    return std::string(type) + ":" + pos::plainNumber(tendered) + "~";
}

std::string finalTenderPart(std::string_view type, double due) {
    return std::string(type) + ":" + pos::moneyText(due);
}

std::string saleRecordTail(const SaleClose& close, RecordLength length) {
    std::string tail = finalTenderPart(close.type, close.due);
    tail += "," + pos::moneyText(close.total);
    tail += "," + pos::plainNumber(close.tax);
    tail += "," + pos::moneyText(close.change);
    if (length == RecordLength::Full) {
        tail += "," + close.ticketnumber;
        tail += std::string(reservedFields, ',');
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

} // namespace order
