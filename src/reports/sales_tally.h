#pragma once
// The sums and per-item and per-cashier tables of one report run. Records
// are added one at a time; the tables keep one row per distinct name (exact
// text: case and blanks count) in the order the names first appear, so the
// memory of a run grows with the distinct items and cashiers, never with the
// records.
#include "reports/text_table.h"
#include "sale/sale_sums.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The record reader and the exact amounts are the sale's own, shared with
// the day close's summary.
using order::Amount;
using order::isCashierName;
using order::ItemPiece;
using order::leadingAmount;
using order::lineDate;
using order::moneyForm;
using order::moneyFormOfText;
using order::plainForm;
using order::readAmount;
using order::readSaleLine;
using order::RecordKind;
using order::roundedToCents;
using order::SaleLine;
using order::TenderPiece;
using order::TenderType;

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

class SalesTally : public order::SaleSums {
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

    // Adds the record, or counts it as malformed when a sum cannot hold it.
    void add(const SaleLine& record);
    // A line that could not be read as a record.
    void skipMalformed() { ++malformed; }

    int malformed = 0;

    const std::vector<ItemTotals>& items() const { return items_; }
    const std::vector<CashierTotals>& cashiers() const { return cashiers_; }

  private:
    Options options_;
    std::vector<ItemTotals> items_;
    std::vector<CashierTotals> cashiers_;
    TextTable itemIndex_, cashierIndex_;
    // What a part text gives, kept once per distinct part: a year repeats
    // the same few hundred parts, and each is taken apart only once.
    struct PartInfo {
        uint32_t itemRow;
        uint32_t cashierRow; // TextTable::none for an item that is no cashier
        bool cashier;        // the name begins with "!"
    };
    TextTable partIndex_;
    std::vector<PartInfo> parts_;
    // The part of each number of the reader's memo, found without a second
    // look-up of its text; none where not yet found. Holds for the memo of
    // memoSerial_ only.
    uint64_t memoSerial_ = 0;
    std::vector<uint32_t> byMemo_;
    std::vector<uint32_t> recordCashiers_;
    uint32_t part(const ItemPiece& item);
};

} // namespace reports
