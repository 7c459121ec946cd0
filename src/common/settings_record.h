#pragma once
// The settings record (allsetting.txt) and the tax table (tax.txt).
//
// The record is the values of fields 0 to 499, each followed by ":", then
// one CR LF. ":", "#" and "," inside a value are written as "!;!", "!*!" and
// "!.!". A value may hold line breaks, so the file can span several lines;
// readers take the file line by line and skip empty lines. The order screens
// join the lines without a separator (line breaks vanish), the editor keeps a
// CR LF after each line. Splitting on ":" gives field i as element i and a
// 501st element (index 500) holding what follows the last ":".
//
// The tax table is 147 lines "tax:" rate ":" CR LF and one more CR LF; read
// the same way, element 2k + 1 is the rate of row k.
#include <string>
#include <string_view>
#include <vector>

namespace pos {

inline constexpr int settingsFieldCount = 500;
inline constexpr int taxRowCount = 147;

// ":" to "!;!", then "#" to "!*!", then "," to "!.!".
std::string escapeValue(std::string_view value);
// "!;!" to ":", "!*!" to "#" and "!.!" to ",", in one pass from the left.
// Every value reads back as typed unless it holds "!" followed by one of
// ";*." and then one of "!:#," (among them the sequences themselves): such a
// value reads back with a character in place of what looks like a sequence.
std::string unescapeValue(std::string_view value);
// Unescapes fields from..to (inclusive) that the list holds; the others stay.
void unescapeFields(std::vector<std::string>& fields, int from, int to);

// The fields as an order screen reads them: non-empty lines joined without
// separator, split on ":". No escape is undone (the retail screen uses the
// fields as stored; the others call unescapeFields(fields, 0, 500)).
std::vector<std::string> readSettingsForOrderScreen(const std::string& fileText);
// The fields as the editor reads them: each non-empty line followed by CR LF,
// split on ":". No escape is undone.
std::vector<std::string> readSettingsForEditor(const std::string& fileText);

// The file text of a record: fields 0 to 499 escaped, each followed by ":",
// then CR LF. Values the list lacks are written empty; values past 499 are
// not written.
std::string writeSettingsRecord(const std::vector<std::string>& values);

// The tax table split as the order screens split it: element 2k + 1 is the
// rate of row k.
std::vector<std::string> readTaxTable(const std::string& fileText);
// The file text of a tax table: rows 0 to 146 as "tax:" rate ":" CR LF (the
// rate as given, not escaped; rows the list lacks are empty), then CR LF.
std::string writeTaxTable(const std::vector<std::string>& rates);

// A tax rate: a decimal number from 0 (no tax) to 1 (the whole price).
// Every rate the till rings with is one, whether from the tax table, the
// settings record or a parked line: a rate beyond 1 or below 0 is refused
// like one that is no number.
bool isTaxRate(std::string_view rate);

// A rate as the editor may store it: empty (the rate in force) or a tax
// rate. Anything else, a ":" above all, would shift the rows.
bool isValidRate(std::string_view rate);

} // namespace pos
