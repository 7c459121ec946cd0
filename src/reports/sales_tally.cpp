#include "reports/sales_tally.h"

#include <algorithm>

namespace reports {

std::string ItemTotals::costText() const {
    return count == 1 ? firstPrice : plainForm(cost);
}

std::string CashierTotals::totalText() const {
    return sales == 1 ? firstTotal : plainForm(total);
}

const SalesTally::PartInfo& SalesTally::part(const ItemPiece& item) {
    uint32_t known = partIndex_.find(item.text);
    if (known != TextTable::none) return parts_[known];
    std::string_view name = item.name();
    uint32_t row = itemIndex_.find(name);
    if (row == TextTable::none) {
        row = itemIndex_.add(name);
        items_.push_back({std::string(name), std::string(item.price()), 0, {}});
    }
    uint32_t cashierRow = TextTable::none;
    if (isCashierName(name) && options_.cashiers) {
        cashierRow = cashierIndex_.find(name);
        if (cashierRow == TextTable::none) {
            cashierRow = cashierIndex_.add(name);
            cashiers_.push_back({std::string(name), {}, 0, {}});
        }
    }
    partIndex_.add(item.text);
    parts_.push_back({row, cashierRow});
    return parts_.back();
}

void SalesTally::add(const SaleLine& r) {
    if (!SaleSums::add(r, {.online = options_.online, .roundEachRecord = options_.roundEachRecord})) {
        ++malformed;
        return;
    }

    // A cashier listed twice in one sale made that sale once: one ring and
    // its total once.
    recordCashiers_.clear();
    for (const ItemPiece& item : r.items) {
        const PartInfo p = part(item);
        if (isCashierName(items_[p.itemRow].name)) {
            if (std::find(recordCashiers_.begin(), recordCashiers_.end(), p.itemRow) != recordCashiers_.end())
                continue;
            recordCashiers_.push_back(p.itemRow);
            if (p.cashierRow != TextTable::none) {
                CashierTotals& c = cashiers_[p.cashierRow];
                if (c.sales++ == 0) c.firstTotal = std::string(r.totalText);
                c.total = c.total + r.total;
            }
        }
        ItemTotals& it = items_[p.itemRow];
        ++it.count;
        it.cost = it.cost + item.amount;
    }
}

} // namespace reports
