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

// A line too wide for the columns is written whole, name and amount one
// blank apart: a long item name or discount reason is still shown.
std::string copyLine(const std::string& left, const std::string& right) {
    const size_t used = pos::characterCount(left) + pos::characterCount(right);
    return left + std::string(used < copyWidth ? copyWidth - used : used == copyWidth ? 0 : 1, ' ') + right;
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

// Whether an entry begins with a cash or credit tender: "Cash:5" does,
// "Cashew:3" and "cash:1" do not.
bool startsWithTender(const std::string& entry) {
    return entry.starts_with("Cash:") || entry.starts_with("Credit:");
}

// One tender, "type:amount", as its line: the amount in two decimals.
std::string tenderLine(const std::string& tender) {
    const std::vector<std::string> parts = pos::split(tender, ":");
    return copyLine(field(parts, 0), money(field(parts, 1)));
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

    const std::vector<std::string> entries =
        fields.size() > 2 ? pos::split(fields[2], "#") : std::vector<std::string>{};
    for (size_t e = 0; e < entries.size(); ++e) {
        std::string entry = entries[e];
        // The tender entry ends the field: its tenders, at most three, each
        // on a line of its own.
        if (e + 1 == entries.size() && startsWithTender(entry)) {
            const std::vector<std::string> tenders = pos::split(entry, "~");
            for (size_t k = 0; k < tenders.size() && k < 3; ++k)
                copyStep(failures, [&] { copy += crlf + tenderLine(tenders[k]); });
            break;
        }
        // A part payment runs into the entry that follows it ("Cash:5~" and
        // the next press's first line): its line stands where the payment
        // was taken, as on the receipt, and the entry is read on.
        for (size_t tilde; startsWithTender(entry) && (tilde = entry.find('~')) != std::string::npos;) {
            copyStep(failures, [&] { copy += tenderLine(entry.substr(0, tilde)) + crlf; });
            entry.erase(0, tilde + 1);
        }
        if (entry.empty() && entries[e] != entry) continue;
        copyStep(failures, [&] {
            const std::vector<std::string> parts = pos::split(entry, ":");
            copy += copyLine(field(parts, 0), field(parts, 1)) + crlf;
        });
    }

    copyStep(failures,
             [&] { copy += std::string(crlf) + crlf + copyLine("Total:", money(field(fields, 3))); });
    copyStep(failures, [&] { copy += crlf + copyLine("Tax:", money(field(fields, 4))); });
    copyStep(failures, [&] { copy += crlf + copyLine("Change:", money(field(fields, 5))); });
    return copy;
}

} // namespace day_close
