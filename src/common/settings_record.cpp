/*
 * Reads and writes the settings record and the tax table as ":"-separated text, and escapes the
 * three separator characters inside values. Both readers drop empty lines, join the rest with or
 * without a CR LF after each, and split on ":". Escapes are undone only when a caller passes the
 * fields to unescapeFields. The writers pad to the fixed field or row count.
 */
#include "common/settings_record.h"

#include "common/files.h"
#include "common/numbers.h"
#include "common/strings.h"

namespace pos {

namespace {

std::string joinNonEmptyLines(const std::string& fileText, std::string_view after) {
    std::string joined;
    for (const std::string& line : splitReaderLines(fileText)) {
        // Empty lines are skipped, so the extra CR LF that ends the tax table adds no field.
        if (line.empty()) continue;
        joined += line;
        joined += after;
    }
    return joined;
}

} // namespace

std::string escapeValue(std::string_view value) {
    // Each replacement's output holds none of the later targets, so no character is escaped twice;
    // "a:b" becomes "a!;!b".
    return replaceAll(replaceAll(replaceAll(value, ":", "!;!"), "#", "!*!"), ",", "!.!");
}

// One pass from the left: a sequence is undone where it starts, and what it
// gives back is never read again, so ",*," written as "!.!*!.!" reads back
// as typed rather than as "!.#.!".
std::string unescapeValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // A sequence needs two more characters, so a "!" in the last two places is copied as it
        // is.
        if (value[i] == '!' && i + 2 < value.size() && value[i + 2] == '!') {
            const char mid = value[i + 1];
            const char plain = mid == ';' ? ':' : mid == '*' ? '#' : mid == '.' ? ',' : '\0';
            if (plain) {
                out += plain;
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

void unescapeFields(std::vector<std::string>& fields, int from, int to) {
    // A negative start is clamped to 0 and the end to the list's size, so (fields, 0, 500) on a
    // 501-element split undoes every field.
    if (from < 0) from = 0;
    for (int i = from; i <= to && size_t(i) < fields.size(); ++i)
        fields[size_t(i)] = unescapeValue(fields[size_t(i)]);
}

std::vector<std::string> readSettingsForOrderScreen(const std::string& fileText) {
    return split(joinNonEmptyLines(fileText, ""), ":");
}

std::vector<std::string> readSettingsForEditor(const std::string& fileText) {
    return split(joinNonEmptyLines(fileText, "\r\n"), ":");
}

std::string writeSettingsRecord(const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < size_t(settingsFieldCount); ++i) {
        // A missing value still gets its ":", so the record always has 500 separators.
        if (i < values.size()) text += escapeValue(values[i]);
        text += ':';
    }
    return text + "\r\n";
}

std::vector<std::string> readTaxTable(const std::string& fileText) {
    return readSettingsForOrderScreen(fileText);
}

std::string writeTaxTable(const std::vector<std::string>& rates) {
    std::string text;
    for (size_t k = 0; k < size_t(taxRowCount); ++k) {
        text += "tax:";
        if (k < rates.size()) text += rates[k];
        text += ":\r\n";
    }
    return text + "\r\n";
}

bool isTaxRate(std::string_view rate) {
    if (!isNumber(rate)) return false;
    const double value = toNumber(rate);
    return value >= 0 && value <= 1;
}

bool isValidRate(std::string_view rate) {
    return rate.empty() || isTaxRate(rate);
}

} // namespace pos
