#include "common/money.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace pos {

namespace {

// Digits of the shortest round-trip text of |value| in plain notation.
struct Decimal {
    bool negative = false;
    std::string whole;    // at least one digit
    std::string fraction; // possibly empty
};

Decimal shortestDecimal(double value) {
    if (!std::isfinite(value)) throw RuntimeError("Overflow");
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) throw RuntimeError("Overflow");
    std::string text(buf, end);
    Decimal d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.erase(0, 1);
    }
    size_t point = text.find('.');
    d.whole = text.substr(0, point);
    if (point != std::string::npos) d.fraction = text.substr(point + 1);
    return d;
}

// Adds one to the last digit, carrying to the left.
void increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

std::string moneyText(double value) {
    Decimal d = shortestDecimal(value);
    std::string digits = d.whole + (d.fraction + "00").substr(0, 2);
    if (d.fraction.size() > 2 && d.fraction[2] >= '5') increment(digits);
    std::string text = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    if (d.negative && text.find_first_not_of("0.") != std::string::npos) text = "-" + text;
    return text;
}

double roundCents(double value) {
    return toNumber(moneyText(value));
}

double lineTax(double price, double rate) {
    return roundCents(price * rate);
}

bool withinLargestAmount(double amount) {
    if (!std::isfinite(amount)) return false;
    // Rounding to cents moves an amount by half a cent at most: one of a
    // whole unit less than the bound is within it without being written out,
    // as nearly every order line is.
    if (std::fabs(amount) <= largestAmount - 0.99) return true;
    return std::fabs(roundCents(amount)) <= largestAmount;
}

std::string plainNumber(double value) {
    if (!std::isfinite(value)) throw RuntimeError("Overflow");
    if (value == 0) return "0";
    // Fifteen significant digits, rounded from the exact binary value.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    if (ec != std::errc()) throw RuntimeError("Overflow");
    std::string text(buf, end);
    bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    // Rounded up, the values nearest the largest double would give a text
    // beyond it that no reader takes; there the fifteenth digit is cut.
    constexpr std::string_view topDigits = "179769313486231";
    if (exponent == std::numeric_limits<double>::max_exponent10 && digits > topDigits) digits = topDigits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (exponent < 0) {
        out = "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else if (size_t(exponent) + 1 >= digits.size()) {
        out = digits + std::string(size_t(exponent) + 1 - digits.size(), '0');
    } else {
        out = digits.substr(0, size_t(exponent) + 1) + "." + digits.substr(size_t(exponent) + 1);
    }
    return negative ? "-" + out : out;
}

bool isAmount(std::string_view text) {
    if (!isNumber(text)) return false;
    // A number's text: blanks, a sign, digits and at most one point.
    std::string whole, fraction;
    bool point = false;
    for (char c : text) {
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            (point ? fraction : whole) += c;
        }
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    constexpr std::string_view largestWhole = "9999999";
    if (whole.size() != largestWhole.size()) return whole.size() < largestWhole.size();
    if (whole != largestWhole) return true;
    // 9999999 and a fraction: no more than .99.
    fraction.resize(std::max<size_t>(fraction.size(), 2), '0');
    return fraction.compare(0, 2, "99") < 0 || fraction.find_first_not_of('0', 2) == std::string::npos;
}

std::string centsRuleText(const std::string& typed) {
    std::string t = trim(typed);
    std::string sign;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        if (t[0] == '-') sign = "-";
        t.erase(0, 1);
    }
    if (t.empty()) return sign;
    std::string text;
    if (t.size() == 1) {
        text = "0.0" + t;
    } else if (t.size() == 2) {
        text = "0." + t;
    } else {
        text = t.substr(0, t.size() - 2) + "." + t.substr(t.size() - 2);
    }
    // A point typed before the last one or two characters meets the inserted
    // one; the pair stands for a single point.
    for (std::string once = replaceAll(text, "..", "."); once != text; once = replaceAll(text, "..", "."))
        text = once;
    return sign + text;
}

double centsRule(const std::string& typed) {
    return toNumber(centsRuleText(typed));
}

bool isMenuPrice(std::string_view text) {
    const bool digitsAndPoint =
        std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    return !text.empty() && digitsAndPoint && std::count(text.begin(), text.end(), '.') <= 1 &&
           isAmount(centsRuleText(std::string(text)));
}

} // namespace pos
