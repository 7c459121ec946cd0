#include "sale/report_amount.h"

#include "common/money.h"

#include <cstdlib>

namespace order {

namespace {

constexpr int64_t unit = 1000000;            // millionths in one
constexpr int64_t largest = 1000000000000LL; // a trillion: far beyond any sale

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// Reads sign, digits and one point from the front of `text`; `used` tells
// how many characters took part, 0 when no digit was seen, and `stop` where
// the reading stopped.
std::optional<Amount> readFront(std::string_view text, size_t& used, size_t& stop) {
    size_t i = 0;
    bool minus = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
    int64_t whole = 0;
    int64_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        digits = true;
        int d = c - '0';
        if (!point) {
            whole = whole * 10 + d;
            if (whole >= largest) {
                stop = i;
                return std::nullopt;
            }
        } else if (fractionDigits < 6) {
            fraction = fraction * 10 + d;
            ++fractionDigits;
        } else if (fractionDigits == 6) {
            roundUp = d >= 5;
            ++fractionDigits;
        }
    }
    stop = i;
    if (!digits) {
        used = 0;
        return Amount{};
    }
    used = i;
    for (int k = std::min(fractionDigits, 6); k < 6; ++k)
        fraction *= 10;
    int64_t micros = whole * unit + fraction + (roundUp ? 1 : 0);
    return Amount{minus ? -micros : micros};
}

} // namespace

std::optional<Amount> readAmount(std::string_view text) {
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    size_t used = 0, stop = 0;
    std::optional<Amount> a = readFront(text, used, stop);
    if (!a || used == 0 || used != text.size()) return std::nullopt;
    return a;
}

std::optional<Amount> leadingAmount(std::string_view text) {
    size_t used = 0, stop = 0;
    // The number ends at its first character that is not of it: only when
    // that is a blank can a blank change the reading. Blanks count for
    // nothing anywhere in the number, as the leading-number reading of the
    // rest of the program takes them.
    std::optional<Amount> a = readFront(text, used, stop);
    if (stop == text.size() || !(blank(text[stop]) || text[stop] == '\n' || text[stop] == '\r')) return a;
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!blank(c) && c != '\n' && c != '\r') compact += c;
    return readFront(compact, used, stop);
}

Amount roundedToCents(Amount a) {
    constexpr int64_t cent = unit / 100;
    int64_t m = a.micros < 0 ? -a.micros : a.micros;
    int64_t cents = (m + cent / 2) / cent;
    return {(a.micros < 0 ? -cents : cents) * cent};
}

std::string moneyForm(Amount a) {
    int64_t cents = roundedToCents(a).micros / (unit / 100);
    std::string out;
    if (cents < 0) {
        out += '-';
        cents = -cents;
    }
    out += std::to_string(cents / 100);
    out += '.';
    out += char('0' + cents % 100 / 10);
    out += char('0' + cents % 10);
    return out;
}

std::string plainForm(Amount a) {
    int64_t m = a.micros < 0 ? -a.micros : a.micros;
    std::string whole = std::to_string(m / unit);
    std::string fraction = std::to_string(m % unit);
    fraction.insert(0, 6 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    size_t significant = (whole == "0" ? 0 : whole.size()) + fraction.size();
    // Beyond 15 significant digits the plain form rounds like any number.
    if (significant > 15) return pos::plainNumber(double(a.micros) / unit);
    std::string out = a.micros < 0 ? "-" : "";
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string moneyFormOfText(std::string_view text) {
    std::optional<Amount> a = readAmount(text);
    return a ? moneyForm(*a) : std::string(text);
}

} // namespace order
