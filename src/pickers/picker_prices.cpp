#include "pickers/picker_prices.h"

#include "common/money.h"
#include "common/numbers.h"
#include "sale/pricing.h"

namespace pickers {

namespace {

// The cents rule may write a number as no number ("-5" gives "0.-5").
std::string digitsText(double price) {
    std::string text = order::formatPriceDigits(price);
    return pos::isNumber(text) ? text : "";
}

std::string asWritten(std::string_view stored) {
    return pos::moneyText(pos::toNumber(stored));
}

// A price beyond what the till takes as an amount shows nothing, as one
// that is no number.
std::string withinBound(std::string text) {
    return pos::isAmount(text) ? text : "";
}

} // namespace

std::string menuPriceText(std::string_view stored) {
    if (!pos::isNumber(stored)) return "";
    if (order::writtenWithPoint(stored)) return withinBound(asWritten(stored));
    return withinBound(digitsText(pos::toNumber(stored)));
}

std::string sideOrderPriceText(std::string_view stored, double price) {
    // The number is the screen's reading, which a stored price that is no
    // number leaves at 0 or at an earlier price: only an empty one is free.
    if (!stored.empty() && !pos::isNumber(stored)) return "";
    if (order::writtenWithPoint(stored)) return withinBound(asWritten(stored));
    return withinBound(digitsText(price));
}

} // namespace pickers
