/*
 * Turns stored menu prices, tax-table entries and discount boxes into the numbers a sale line
 * uses. A stored price that carries a point is taken as written. Otherwise the screen's number
 * passes through the cents rule of formatPriceDigits, and sideOrderAmount drops any result the
 * till would not take as an amount. itemRate falls back to the rate in force, and discountFraction
 * gives nothing, when their input is out of range.
 */
#include "sale/pricing.h"

#include "common/money.h"
#include "common/numbers.h"
#include "common/settings_record.h"
#include "common/strings.h"

#include <cmath>

namespace order {

std::string formatPriceDigits(double value) {
    std::string text = pos::plainNumber(value);
    size_t n = text.size();
    // One character stays whole: 7 gives "7".
    if (n == 1) return text;
    // Two characters are all cents: 12 gives "0.12".
    if (n == 2) return "0." + text;
    // One pass: a point already before the last one or two digits meets the
    // inserted one.
    return pos::replaceAll(text.substr(0, n - 2) + "." + text.substr(n - 2), "..", ".");
}

bool writtenWithPoint(std::string_view stored) {
    // The text must also read as a number, so a point inside other text does not count.
    return stored.find('.') != std::string_view::npos && pos::isNumber(stored);
}

std::optional<double> sideOrderAmount(std::string_view stored, double price) {
    std::optional<double> amount;
    if (writtenWithPoint(stored)) {
        amount = pos::roundCents(pos::toNumber(stored));
    } else if (const std::string text = formatPriceDigits(price); pos::isNumber(text)) {
        amount = pos::toNumber(text);
    }
    // Beyond what the till takes as an amount it rings nothing, as no number.
    if (amount && !pos::isAmount(pos::plainNumber(*amount))) return std::nullopt;
    return amount;
}

std::string labelPriceText(std::string_view stored, double price) {
    if (writtenWithPoint(stored)) return pos::moneyText(pos::toNumber(stored));
    return pos::plainNumber(price);
}

double itemRate(const std::vector<std::string>& taxvalues, int index, double inForce) {
    // A negative index, or one past the table's end, keeps the rate already in force.
    if (index < 0 || index >= int(taxvalues.size())) return inForce;
    const std::string& rate = taxvalues[size_t(index)];
    if (!pos::isTaxRate(rate)) return inForce;
    return pos::toNumber(rate);
}

double discountPercent(std::string_view box) {
    return pos::numberOrZero(box);
}

std::optional<double> discountFraction(double percent) {
    if (percent < 0 || percent > 100) return std::nullopt;
    // The percentage is rounded to a whole number first: 7.5 becomes 8, giving 0.08.
    return std::round(percent) / 100;
}

} // namespace order
