/*
 * Composes the receipt and sale-record texts of an order and reads the partial tenders back out of
 * both, so that other code can rebuild them or total them.
 */
#include "sale/order_text.h"

#include "common/numbers.h"
#include "common/strings.h"

namespace order {

std::string receiptLine(std::string_view name, std::string_view amount) {
    std::string line = "\r\n";
    line += name;
    // Blanks are counted in characters, not bytes: "Soda" and "1.50" leave 27 - 4 - 4 = 19 blanks,
    // and an over-long pair still gets one.
    int blanks = receiptWidth - int(pos::characterCount(name)) - int(pos::characterCount(amount));
    line += std::string(size_t(blanks < 1 ? 1 : blanks), ' ');
    line += amount;
    return line;
}

std::string cutReceiptLine(std::string_view name, std::string_view amount) {
    return receiptLine(pos::firstCharacters(name, receiptNameColumns), amount);
}

std::string saleRecordName(std::string_view name, bool cashierLine) {
    std::string text(name);
    for (size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c == ',' || c == '#' || c == ':' || c == '~' || c == '\r' || c == '\n') c = ' ';
        // Only index 0 of a cashier line keeps its "!", and this check runs before the trim.
        if (c == '!' && !(cashierLine && i == 0)) c = ' ';
    }
    return pos::trim(text);
}

std::string itemPart(std::string_view name, std::string_view price, bool cashierLine) {
    return saleRecordName(name, cashierLine) + ":" + std::string(price) + "#";
}

std::vector<std::string> partialTenderParts(std::string_view saleText) {
    std::vector<std::string> tenders;
    size_t start = 0;
    for (size_t i = 0; i < saleText.size(); ++i) {
        // A "#" closes an item part, so a tender part can only begin after the last item or the
        // previous "~".
        if (saleText[i] == '#') start = i + 1;
        if (saleText[i] == '~') {
            tenders.emplace_back(saleText.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    return tenders;
}

std::vector<std::string> partialTenderLines(std::string_view receipt) {
    std::vector<std::string> lines;
    for (const std::string& line : pos::split(receipt, "\r\n"))
        if (line.starts_with("Cash\t\t\t") || line.starts_with("Credit\t\t\t"))
            lines.push_back("\r\n" + line);
    return lines;
}

double partsTaken(std::string_view saleText) {
    double taken = 0;
    for (const std::string& part : partialTenderParts(saleText))
        taken += pos::leadingNumber(part.substr(part.find(':') + 1));
    return taken;
}

} // namespace order
