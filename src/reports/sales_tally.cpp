/*
 * Fills a tally's item and cashier tables as records arrive. add hands each record to SaleSums
 * first. For an accepted record, add resolves each item's part text to a cached PartInfo through
 * part(). It then raises that item's count and cost and, for a cashier name, the cashier's sale
 * count and total once per record.
 */
#include "reports/sales_tally.h"

#include <algorithm>

namespace reports {

std::string ItemTotals::costText() const {
    // An item seen once shows its price text as written; at count 3 it shows plainForm of the
    // summed cost.
    return count == 1 ? firstPrice : plainForm(cost);
}

std::string CashierTotals::totalText() const {
    return sales == 1 ? firstTotal : plainForm(total);
}

uint32_t SalesTally::part(const ItemPiece& item) {
    uint32_t known = partIndex_.find(item.text);
    if (known != TextTable::none) return known;
    std::string_view name = item.name();
    uint32_t row = itemIndex_.find(name);
    if (row == TextTable::none) {
        row = itemIndex_.add(name);
        items_.push_back({std::string(name), std::string(item.price()), 0, {}});
    }
    uint32_t cashierRow = TextTable::none;
    // With the cashier table off, cashierRow stays none but the cashier flag is still set, so add
    // still takes a repeated cashier in a record only once.
    if (isCashierName(name) && options_.cashiers) {
        cashierRow = cashierIndex_.find(name);
        if (cashierRow == TextTable::none) {
            cashierRow = cashierIndex_.add(name);
            cashiers_.push_back({std::string(name), {}, 0, {}});
        }
    }
    parts_.push_back({row, cashierRow, isCashierName(name)});
    return partIndex_.add(item.text);
}

void SalesTally::add(const SaleLine& r) {
    if (!SaleSums::add(r, {.online = options_.online, .roundEachRecord = options_.roundEachRecord})) {
        ++malformed;
        return;
    }

    // A cashier listed twice in one sale made that sale once: one ring and
    // its total once.
    recordCashiers_.clear();
    // A new memo serial means its part numbers mean other texts, so the cached look-ups are
    // dropped.
    if (r.parts.serial() != memoSerial_) {
        memoSerial_ = r.parts.serial();
        byMemo_.clear();
    }
    if (byMemo_.size() < r.parts.size()) byMemo_.resize(r.parts.size(), TextTable::none);
    for (const ItemPiece& item : r.items) {
        uint32_t at = item.part != order::PartMemo::none ? byMemo_[item.part] : TextTable::none;
        if (at == TextTable::none) {
            at = part(item);
            if (item.part != order::PartMemo::none) byMemo_[item.part] = at;
        }
        const PartInfo p = parts_[at];
        if (p.cashier) {
            if (std::find(recordCashiers_.begin(), recordCashiers_.end(), p.itemRow) != recordCashiers_.end())
                continue;
            recordCashiers_.push_back(p.itemRow);
            if (p.cashierRow != TextTable::none) {
                CashierTotals& c = cashiers_[p.cashierRow];
                // The first sale's total text is kept so that totalText can show it unchanged
                // while sales is 1.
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
