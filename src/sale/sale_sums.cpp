#include "sale/sale_sums.h"

namespace order {

namespace {

__int128 magnitude(Amount a) {
    return a.micros < 0 ? -__int128(a.micros) : __int128(a.micros);
}

} // namespace

bool SaleSums::add(const SaleLine& r, Options o) {
    const Amount total = o.roundEachRecord ? roundedToCents(r.total) : r.total;
    const Amount tax = o.roundEachRecord ? roundedToCents(r.tax) : r.tax;

    // What the record adds to each sum, worked out in a wider number before
    // any sum is touched.
    __int128 cash = 0, card = 0, online = 0;
    bool credit = false;
    for (const TenderPiece& t : r.tenders) {
        switch (t.type) {
        case TenderType::Cash:
            cash += t.amount.micros;
            break;
        case TenderType::Credit:
            card += t.amount.micros;
            credit = true;
            if (o.online && r.online) online += t.amount.micros;
            break;
        case TenderType::Card: // a card refund
            card += t.amount.micros;
            break;
        }
    }
    __int128 prices = 0;
    for (const ItemPiece& item : r.items)
        prices += magnitude(item.amount);
    // The online mark holds for its own record, and its tax counts once,
    // when the record is an online sale.
    const bool onlineSale = o.online && r.online && credit;

    struct Addition {
        Amount& sum;
        __int128 plus;
    };
    const Addition additions[] = {
        {totalsale, total.micros},
        {totaltax, tax.micros},
        {totalrefunds, total.negative() ? total.micros : 0},
        {cashsale, cash},
        {cardsale, card},
        {onlinepay, online},
        {onlinetax, onlineSale ? tax.micros : 0},
        {pricesVolume, prices},
        {totalsVolume, magnitude(r.total)},
    };
    for (const Addition& a : additions)
        if (!Amount::held(a.sum.micros + a.plus)) return false;
    for (const Addition& a : additions)
        a.sum.micros += int64_t(a.plus);
    return true;
}

} // namespace order
