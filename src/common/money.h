#pragma once
// Money is held as text and turned into doubles for arithmetic. Rounding to
// cents works on the decimal value a user would read for the double (its
// shortest round-trip text): 2.675 lies halfway between 2.67 and 2.68 as a
// user reads it, not a hair below as its binary value does, so it gives 2.68.
#include <string>
#include <string_view>

namespace pos {

// "0.00" form: at least one digit before the point and exactly two after,
// rounded half away from zero; "-" in front of a negative amount, and an
// amount that rounds to zero is "0.00". Throws RuntimeError for infinity or
// NaN.
std::string moneyText(double value);

// The same rounding, as a number.
double roundCents(double value);

// The tax of one order line: its price times its rate, rounded to cents.
// An order's tax is the sum of its lines' taxes and its amount due the sum
// of their prices and taxes, so that neither depends on the order in which
// lines were added, inserted or deleted, and a table's parkings add up to
// what their lines ring at recall.
double lineTax(double price, double rate);

// Shortest decimal text with at most 15 significant digits: no trailing
// zeros, "." as the point (21.4 + 10.7 gives "32.1"; 5 gives "5", 0.07 gives
// "0.07"). Never an exponent, whatever the magnitude: 1E+15 is written
// "1000000000000000" and 2.5E-11 "0.000000000025", so every text written
// reads back with toNumber. Throws RuntimeError for infinity or NaN.
std::string plainNumber(double value);

// Whether a typed amount is one the till takes: a number by toNumber's rules
// (blanks around it, an optional sign, digits with at most one ".") that is
// no larger than 9,999,999.99 either way. The size is judged on the digits
// as typed, not on a double, so 9999999.991 and a text of 17 or 400 digits
// are refused exactly. Every entry of money (prices, tenders, refunds,
// discounts, expenses, the menu prices) asks this before it takes an amount,
// so that no sum of them loses its cents.
bool isAmount(std::string_view text);

// The bound of isAmount as a number: no order total, tax or discount total
// the till rings or parks goes beyond it either way.
inline constexpr double largestAmount = 9999999.99;
bool withinLargestAmount(double amount);

// Amounts keyed on the keypad and menu prices are cents: one character c is
// "0.0c", two are "0." and them, more get a point before the last two, and a
// point already standing before the last one or two characters stays (the
// doubled point collapses): "999" is "9.99", "000" "0.00", "9.25" stays
// "9.25", "1.5" stays "1.5". Blanks around the text are dropped first and a
// leading sign stays in front ("-5" is "-0.05"). An empty text gives "".
// Characters are not checked: "ab" gives "0.ab".
std::string centsRuleText(const std::string& typed);

// The value of centsRuleText; throws RuntimeError (type mismatch) when that
// is no number: an empty text, letters, a trailing point ("9." reads 0.9.)
// or more than two decimals ("1.234" reads 1.2.34).
double centsRule(const std::string& typed);

// A menu price in the forms the order screens ring the same way whichever
// button carries it: digits with at most one "." that the cents rule reads
// as an amount ("900", "0", "9.25", "1.5", ".50", "999999999"). Not: "",
// "abc", "7,50", "-5", " 9", "9.", "1.234" or "1000000000" (10,000,000.00).
bool isMenuPrice(std::string_view text);

} // namespace pos
