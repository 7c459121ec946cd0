// The receipt copies of the daily report windows: each of today's newest
// records rebuilt as the 23-column text of its receipt box.
#include "common/errors.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "day_close/day_close.h"

#include <cmath>

namespace day_close {

namespace {

constexpr const char* crlf = "\r\n";
constexpr size_t copyWidth = 23;

std::string copyLine(const std::string& left, const std::string& right) {
    const size_t used = pos::characterCount(left) + pos::characterCount(right);
    if (used > copyWidth) pos::invalidProcedureCall();
    return left + std::string(copyWidth - used, ' ') + right;
}

const std::string& field(const std::vector<std::string>& fields, size_t k) {
    if (k >= fields.size()) pos::subscriptOutOfRange();
    return fields[k];
}

std::string money(const std::string& text) {
    return pos::moneyText(pos::toNumber(text));
}

// The order number through the mask "##/##/#### Time:##:##:##": its digits
// fill the placeholders from the right; a placeholder without a digit
// prints nothing, and digits beyond the mask's stand in front.
std::string maskedOrderNumber(const std::string& number) {
    const double value = pos::toNumber(number);
    std::string digits = value == 0 ? "" : std::to_string(std::llround(std::fabs(value)));
    static const std::string mask = "##/##/#### Time:##:##:##";
    std::string out;
    for (auto c = mask.rbegin(); c != mask.rend(); ++c) {
        if (*c != '#') {
            out.insert(out.begin(), *c);
        } else if (!digits.empty()) {
            out.insert(out.begin(), digits.back());
            digits.pop_back();
        }
    }
    return (value < 0 ? "-" : "") + digits + out;
}

// Runs one step of a copy: a step that fails adds nothing and is reported.
template <class F> void copyStep(std::vector<std::string>& failures, F&& step) {
    try {
        step();
    } catch (const pos::RuntimeError& e) {
        failures.push_back(e.what());
    }
}

} // namespace

std::string receiptCopy(const std::vector<std::string>& fields, std::vector<std::string>& failures) {
    std::string copy;
    copyStep(failures, [&] { copy = "Receipt#: " + field(fields, 1) + crlf; });
    copyStep(failures, [&] { copy += maskedOrderNumber(field(fields, 1)) + crlf + crlf; });

    const std::vector<std::string> items =
        fields.size() > 2 ? pos::split(fields[2], "#") : std::vector<std::string>{};
    const std::string lastTender = items.empty() ? "" : items.back();
    for (const std::string& item : items) {
        const std::vector<std::string> parts = pos::split(item, ":");
        const std::string& name = parts.empty() ? item : parts[0];
        if (name != "Cash" && name != "Credit") {
            copyStep(failures, [&] { copy += copyLine(field(parts, 0), field(parts, 1)) + crlf; });
            continue;
        }
        const std::vector<std::string> tenders = pos::split(lastTender, "~");
        for (size_t k = 0; k < tenders.size() && k < 3; ++k) {
            copyStep(failures, [&] {
                const std::vector<std::string> tender = pos::split(tenders[k], ":");
                copy += crlf + copyLine(field(tender, 0), money(field(tender, 1)));
            });
        }
    }

    copyStep(failures,
             [&] { copy += std::string(crlf) + crlf + copyLine("Total:", money(field(fields, 3))); });
    copyStep(failures, [&] { copy += crlf + copyLine("Tax:", money(field(fields, 4))); });
    copyStep(failures, [&] { copy += crlf + copyLine("Change:", money(field(fields, 5))); });
    return copy;
}

} // namespace day_close
