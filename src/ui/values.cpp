/*
 * Converts a pos::Value holding a double, bool or string into the number, truth value or text a
 * property wants, and compares names ignoring ASCII case. valueBool goes through valueNumber, so
 * both share its conversions and its type mismatch.
 */
#include "ui/values.h"

#include "common/errors.h"
#include "common/money.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace ui {

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return foldCase(x) == foldCase(y); });
}

double valueNumber(const pos::Value& v) {
    if (auto d = std::get_if<double>(&v)) return *d;
    // True reads as -1.
    if (auto b = std::get_if<bool>(&v)) return *b ? -1 : 0;
    if (auto s = std::get_if<std::string>(&v)) {
        double d = 0;
        // The whole string must parse: "12.5" gives 12.5, while " 12", "12abc" and "+5" fail and
        // fall through to the True and False words.
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), d);
        if (ec == std::errc() && end == s->data() + s->size() && !s->empty()) return d;
        if (iequals(*s, "true")) return -1;
        if (iequals(*s, "false")) return 0;
    }
    pos::typeMismatch();
}

bool valueBool(const pos::Value& v) {
    // "0" and False read as false; "abc" ends in the type mismatch.
    return valueNumber(v) != 0;
}

std::string valueText(const pos::Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (auto d = std::get_if<double>(&v)) {
        // A number shown or stored as text is plain decimal, never an exponent.
        if (std::isfinite(*d)) return pos::plainNumber(*d);
        char buf[64];
        // Only infinities and NaN get here; if to_chars fails the text is empty.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d, std::chars_format::general, 15);
        return std::string(buf, ec == std::errc() ? end : buf);
    }
    pos::typeMismatch();
}

} // namespace ui
