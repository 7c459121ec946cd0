#pragma once
// The figures every report sums of the sale records, the daily report
// window's day summary with them: one record at a time, all of a record or
// none of it.
#include "sale/sale_line.h"

namespace order {

struct SaleSums {
    struct Options {
        // The online figures; the simple reports keep none.
        bool online = true;
        // The daily report window takes each record's total and tax rounded
        // to cents.
        bool roundEachRecord = false;
    };

    Amount totalsale, totaltax, totalrefunds, cashsale, cardsale, onlinepay, onlinetax;
    // The item prices and the totals summed without their signs: while these
    // are held, no item's cost and no cashier's total can go beyond what is
    // held either.
    Amount pricesVolume, totalsVolume;

    // Adds the record to every sum and returns true; when any sum would go
    // beyond what is held, adds to none and returns false.
    bool add(const SaleLine& record, Options options);
};

} // namespace order
