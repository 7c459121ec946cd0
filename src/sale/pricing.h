#pragma once
// How an item gets its amount and its tax rate: menu prices read as cents
// (or as written when they carry a point), the rates of the tax table, and
// the line discount percentage.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace order {

// The cents rule applied to a number, as the side orders and the payment
// lines use it: the number's plain text; one character stays whole ("2"
// stays 2), two are cents ("12" is 0.12), more get a point before the last
// two, and a point already standing there stays ("1200" is 12.00, 9.25 stays
// 9.25, 1.5 stays 1.5). A sign or an exponent gives a text that is no number.
std::string formatPriceDigits(double value);

// A stored menu price that carries a point ("10.00", "9.5") means the amount
// as written; one without a point follows the cents rule.
bool writtenWithPoint(std::string_view stored);

// The amount of a side order: `stored` is its price as the settings record
// holds it, `price` the number the screen read from it. As written when
// `stored` carries a point (rounded to cents), otherwise formatPriceDigits
// of `price`; nothing when that is no number, or beyond 9,999,999.99 either
// way (pos::isAmount).
std::optional<double> sideOrderAmount(std::string_view stored, double price);

// The text a top-menu label writes into the price box, whose cents rule then
// shows it: the amount as written in two-decimal form when `stored` carries
// a point (the rule maps "12.00" onto itself), otherwise the plain text of
// `price` ("900" shows 9.00).
std::string labelPriceText(std::string_view stored, double price);

// The rate for the next item from element `index` of the split tax table:
// "0" is no tax, a number from 0 to 1 is that rate (pos::isTaxRate); an
// empty element, one that is no such number (1.5 or -0.08 as much as
// letters), or an index the table does not reach keeps `inForce`.
double itemRate(const std::vector<std::string>& taxvalues, int index, double inForce);

// The line discount box: its percentage, 0 when it holds no number (empty
// included); and the fraction of the price that a percentage takes off,
// whole per cents (10 gives 0.10, 7.5 gives 0.08, 100 the whole price).
// A percentage above 100 or below 0 has no fraction: a line would cost less
// than nothing or more than its price, so such a line is not added at all.
double discountPercent(std::string_view box);
std::optional<double> discountFraction(double percent);

} // namespace order
