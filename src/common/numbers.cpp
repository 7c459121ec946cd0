/*
 * Reads numbers from texts in two ways. The strict way runs through parseStrict, which trims
 * blanks, checks the shape and builds a body of sign, digits and point that convertDecimal hands
 * to from_chars; toNumber, isNumber and numberOrZero all use it. leadingNumber builds its own
 * body, which also goes to convertDecimal. Colours and whole numbers are read strictly and then
 * rounded by roundHalfEven, which refuses results outside the signed 32-bit range.
 */
#include "common/numbers.h"

#include "common/errors.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace pos {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Converts a text already known to be sign, digits and at most one point.
double convertDecimal(const std::string& text) {
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // Fixed format takes no exponent. A text too large for a double, such as 400 digits, is an
    // overflow rather than a type mismatch.
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) throw RuntimeError("Overflow");
    if (ec != std::errc() || end != last) typeMismatch();
    return value;
}

bool parseStrict(std::string_view text, double& value) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    std::string body;
    size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        // A "+" is dropped because from_chars takes no leading plus sign.
        if (text[i] == '-') body += '-';
        ++i;
    }
    bool digit = false, point = false;
    for (; i < end; ++i) {
        char c = text[i];
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
        body += c;
    }
    // A sign or point alone, such as "-" or ".", has no digit and is refused.
    if (!digit) return false;
    value = convertDecimal(body);
    return true;
}

int64_t roundHalfEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    double rounded = floor;
    // Halves go to the even neighbour: 254.5 has floor 254 (even) and stays 254, 255.5 goes to
    // 256, and -2.5 has floor -3 (odd) and gives -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
    // The check is on the 32-bit range even though an int64_t is returned, so toColour's and
    // toWholeNumber's casts never truncate.
    if (rounded < double(std::numeric_limits<int32_t>::min()) ||
        rounded > double(std::numeric_limits<int32_t>::max()))
        throw RuntimeError("Overflow");
    return int64_t(rounded);
}

} // namespace

double toNumber(std::string_view text) {
    double value = 0;
    if (!parseStrict(text, value)) typeMismatch();
    return value;
}

bool isNumber(std::string_view text) {
    double value = 0;
    try {
        return parseStrict(text, value);
    } catch (const RuntimeError&) {
        // Only convertDecimal throws here; a text of the wrong shape makes parseStrict return
        // false.
        return false; // too large to hold
    }
}

double numberOrZero(std::string_view text) {
    return isNumber(text) ? toNumber(text) : 0.0;
}

bool isPlainWholeNumber(std::string_view text, size_t mostDigits) {
    // "0" passes, but "07" is refused for its leading zero.
    return !text.empty() && text.size() <= mostDigits &&
           text.find_first_not_of("0123456789") == std::string_view::npos &&
           (text.size() == 1 || text[0] != '0');
}

double leadingNumber(std::string_view text) {
    std::string body;
    bool started = false, digit = false, point = false;
    for (char c : text) {
        // Blanks are skipped anywhere, so " 1 2.5x" builds "12.5".
        if (c == ' ' || c == '\t' || c == '\n') continue;
        // Only the first character that is not a blank may be a sign. A later sign ends the
        // number.
        if (!started && (c == '+' || c == '-')) {
            started = true;
            if (c == '-') body += '-';
            continue;
        }
        started = true;
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        body += c;
    }
    // "abc" and "-" give 0.
    if (!digit) return 0;
    return convertDecimal(body);
}

int32_t toColour(std::string_view text) {
    return int32_t(roundHalfEven(toNumber(text)));
}

int toWholeNumber(std::string_view text) {
    return int(roundHalfEven(toNumber(text)));
}

} // namespace pos
