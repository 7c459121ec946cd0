// The settings record and the tax table as text: both readers take any
// file, and whatever a reader gives, the writers make a file of exactly 500
// fields (147 rows) that reads back as the values written.
#include "fuzz_support.h"

#include "common/settings_record.h"
#include "common/strings.h"

#include <string_view>

namespace {

bool plainValue(const std::string& v) {
    // Line breaks carry no meaning in the record, and a "!" followed by one
    // of ";*." and then one of "!:#," is written as text that reads back as
    // an escape: every other value comes back unchanged.
    if (v.find_first_of("\r\n") != std::string::npos) return false;
    for (size_t i = 0; i + 2 < v.size(); ++i)
        if (v[i] == '!' && std::string_view(";*.").find(v[i + 1]) != std::string_view::npos &&
            std::string_view("!:#,").find(v[i + 2]) != std::string_view::npos)
            return false;
    return true;
}

void checkRecord(const std::vector<std::string>& values) {
    const std::string file = pos::writeSettingsRecord(values);
    std::vector<std::string> fields = pos::readSettingsForOrderScreen(file);
    if (fields.size() != size_t(pos::settingsFieldCount) + 1) fuzz::fail("record field count", file);
    pos::unescapeFields(fields, 0, pos::settingsFieldCount - 1);
    for (size_t i = 0; i < size_t(pos::settingsFieldCount) && i < values.size(); ++i)
        if (plainValue(values[i])) fuzz::expectEqual("field " + std::to_string(i), fields[i], values[i]);
    if (pos::readSettingsForEditor(file).size() != size_t(pos::settingsFieldCount) + 1)
        fuzz::fail("record field count for the editor", file);
}

void checkTaxTable(const std::string& text) {
    std::vector<std::string> rates;
    for (const std::string& r : pos::split(text, "\n"))
        rates.push_back(pos::isValidRate(r) ? r : "");
    const std::string file = pos::writeTaxTable(rates);
    const std::vector<std::string> read = pos::readTaxTable(file);
    if (read.size() != 2 * size_t(pos::taxRowCount) + 1) fuzz::fail("tax table element count", file);
    for (size_t k = 0; k < size_t(pos::taxRowCount) && k < rates.size(); ++k)
        fuzz::expectEqual("tax row " + std::to_string(k), read[2 * k + 1], rates[k]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> fields = pos::readSettingsForOrderScreen(text);
    pos::unescapeFields(fields, 0, 500);
    checkRecord(fields);
    std::vector<std::string> editor = pos::readSettingsForEditor(text);
    pos::unescapeFields(editor, 0, 499);
    checkRecord(editor);

    pos::readTaxTable(text);
    checkTaxTable(text);
    return 0;
}
