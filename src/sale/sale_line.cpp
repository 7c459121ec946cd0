#include "sale/sale_line.h"

namespace order {

namespace {

// The type of a part that begins with a tender, colon included: "Cashew" is
// an item, "Cash:5" a tender.
bool tenderAtFront(std::string_view part, TenderType& type) {
    if (part.empty() || part.front() != 'C') return false;
    if (part.starts_with("Cash:")) {
        type = TenderType::Cash;
        return true;
    }
    if (part.starts_with("Credit:")) {
        type = TenderType::Credit;
        return true;
    }
    if (part.starts_with("Card:")) {
        type = TenderType::Card;
        return true;
    }
    return false;
}

// The amount of one tender piece: the text after its first ":" up to a
// further ":".
bool readTender(std::string_view piece, TenderType type, SaleLine& out) {
    std::string_view amount = piece.substr(piece.find(':') + 1);
    amount = amount.substr(0, amount.find(':'));
    std::optional<Amount> a = readAmount(amount);
    if (!a) return false;
    out.tenders.push_back({type, *a});
    return true;
}

} // namespace

std::string_view ItemPiece::price() const {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return "0";
    std::string_view price = text.substr(colon + 1);
    return price.substr(0, price.find(':'));
}

std::string_view lineDate(std::string_view line) {
    return line.substr(0, line.find(','));
}

bool hasStrayBreak(std::string_view line) {
    const size_t at = line.find_first_of("\r\n");
    return at != std::string_view::npos && !(line[at] == '\r' && at + 1 == line.size());
}

RecordKind readSaleLine(std::string_view line, SaleLine& out) {
    if (line.empty()) return RecordKind::Empty;
    if (hasStrayBreak(line)) return RecordKind::Malformed;
    out.items.clear();
    out.tenders.clear();
    out.online = false;

    // Fields 0 to 4, and a field after them: every writer writes at least
    // six, so a line that ends within its tax was cut short as it was
    // written (a power cut) and its tax may have lost digits.
    std::string_view fields[5];
    size_t start = 0;
    for (int f = 0; f < 5; ++f) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return RecordKind::Malformed;
        fields[f] = line.substr(start, comma - start);
        start = comma + 1;
    }
    std::optional<Amount> total = readAmount(fields[3]);
    std::optional<Amount> tax = readAmount(fields[4]);
    if (!total || !tax) return RecordKind::Malformed;
    out.date = fields[0];
    out.totalText = fields[3];
    out.total = *total;
    out.tax = *tax;

    // The walk over the parts ends at the final tender; a partial tender
    // fused to the front of a part is peeled off and the part read on.
    std::string_view rest = fields[2];
    for (bool more = true; more;) {
        size_t hash = rest.find('#');
        std::string_view part = rest.substr(0, hash);
        more = hash != std::string_view::npos;
        if (more) rest.remove_prefix(hash + 1);

        bool peeled = false;
        TenderType type;
        while (tenderAtFront(part, type)) {
            size_t tilde = part.find('~');
            if (tilde == std::string_view::npos) {
                if (!readTender(part, type, out)) return RecordKind::Malformed;
                return RecordKind::Record;
            }
            if (!readTender(part.substr(0, tilde), type, out)) return RecordKind::Malformed;
            part.remove_prefix(tilde + 1);
            peeled = true;
        }
        if (peeled && part.empty()) continue;
        if (part.starts_with(onlinePayName) &&
            (part.size() == onlinePayName.size() || part[onlinePayName.size()] == ':'))
            out.online = true;
        std::optional<Amount> price = leadingAmount(ItemPiece{part, {}}.price());
        if (!price) return RecordKind::Malformed;
        out.items.push_back({part, *price});
    }
    return RecordKind::Record;
}

std::string leftOutText(int records) {
    if (records == 1) return "1 record could not be read and was left out";
    if (records > 1) return std::to_string(records) + " records could not be read and were left out";
    return "";
}

} // namespace order
