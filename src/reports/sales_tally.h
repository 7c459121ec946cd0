#pragma once
// The sums and per-item and per-cashier tables of one report run. Records
// are added one at a time; the tables keep one row per distinct name (exact
// text: case and blanks count) in the order the names first appear, so the
// memory of a run grows with the distinct items and cashiers, never with the
// records.
#include "reports/sale_line.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace reports {

struct ItemTotals {
    std::string name;
    std::string firstPrice; // the price text of the first part, as written
    int64_t count = 0;
    Amount cost; // the prices summed by their leading numbers

    // The summed price as the report lists show it: the first price text
    // while the item was seen once, then the plain number of the sum.
    std::string costText() const;
};

struct CashierTotals {
    std::string name; // with its "!"
    std::string firstTotal;
    int64_t sales = 0;
    Amount total;

    std::string totalText() const;
};

// Finds a row by its exact name without building a text for the look-up.
class NameIndex {
  public:
    // The row of `name`, or a new row at the end when there is none.
    size_t find(std::string_view name, bool& added);
    size_t size() const { return map_.size(); }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> map_;
};

class SalesTally {
  public:
    struct Options {
        // The cashier table and the online figures; the simple reports keep
        // neither and count "Online-pay" as an item like any other.
        bool cashiers = true;
        bool online = true;
        // The day report window takes each record's total and tax rounded
        // to cents.
        bool roundEachRecord = false;
    };

    SalesTally() = default;
    explicit SalesTally(Options o) : options_(o) {}

    void add(const SaleLine& record);
    // A line that could not be read as a record.
    void skipMalformed() { ++malformed; }

    Amount totalsale, totaltax, totalrefunds, cashsale, cardsale, onlinepay, onlinetax;
    int malformed = 0;

    const std::vector<ItemTotals>& items() const { return items_; }
    const std::vector<CashierTotals>& cashiers() const { return cashiers_; }

  private:
    Options options_;
    std::vector<ItemTotals> items_;
    std::vector<CashierTotals> cashiers_;
    NameIndex itemIndex_, cashierIndex_;
    std::vector<std::string_view> recordCashiers_;
};

} // namespace reports
