#include "reports/sales_tally.h"

#include <algorithm>

namespace reports {

std::string ItemTotals::costText() const {
    return count == 1 ? firstPrice : plainForm(cost);
}

std::string CashierTotals::totalText() const {
    return sales == 1 ? firstTotal : plainForm(total);
}

size_t NameIndex::find(std::string_view name, bool& added) {
    auto it = map_.find(name);
    if (it != map_.end()) {
        added = false;
        return it->second;
    }
    added = true;
    size_t row = map_.size();
    map_.emplace(std::string(name), row);
    return row;
}

void SalesTally::add(const SaleLine& r) {
    Amount total = options_.roundEachRecord ? roundedToCents(r.total) : r.total;
    Amount tax = options_.roundEachRecord ? roundedToCents(r.tax) : r.tax;
    if (total.negative()) totalrefunds += total;
    totalsale += total;
    totaltax += tax;

    // A cashier listed twice in one sale made that sale once: one ring and
    // its total once.
    recordCashiers_.clear();
    for (const ItemPiece& item : r.items) {
        bool cashier = isCashierName(item.name);
        if (cashier) {
            if (std::find(recordCashiers_.begin(), recordCashiers_.end(), item.name) != recordCashiers_.end())
                continue;
            recordCashiers_.push_back(item.name);
            if (options_.cashiers) {
                bool added = false;
                size_t row = cashierIndex_.find(item.name, added);
                if (added) cashiers_.push_back({std::string(item.name), std::string(r.totalText), 0, {}});
                CashierTotals& c = cashiers_[row];
                ++c.sales;
                c.total += r.total;
            }
        }
        bool added = false;
        size_t row = itemIndex_.find(item.name, added);
        if (added) items_.push_back({std::string(item.name), std::string(item.price), 0, {}});
        ItemTotals& it = items_[row];
        ++it.count;
        it.cost += leadingAmount(item.price);
    }

    bool credit = false;
    for (const TenderPiece& t : r.tenders) {
        switch (t.type) {
        case TenderType::Cash:
            cashsale += t.amount;
            break;
        case TenderType::Credit:
            cardsale += t.amount;
            credit = true;
            if (options_.online && r.online) onlinepay += t.amount;
            break;
        case TenderType::Card: // a card refund
            cardsale += t.amount;
            break;
        }
    }
    // The online mark holds for its own record, and its tax counts once,
    // when the record is an online sale.
    if (options_.online && r.online && credit) onlinetax += tax;
}

} // namespace reports
