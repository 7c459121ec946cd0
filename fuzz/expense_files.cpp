// The expense book's files as its screen reads them: data/expense.txt
// (the day, month and year lists and every report) and data/venders.txt
// (the vendor list and a vendor's details), with a picked entry and vendor
// from the input. Damaged records are reported, never thrown; and whatever a
// user types, a stored record keeps its fields.
#include "fuzz_support.h"

#include "common/files.h"
#include "common/strings.h"
#include "expenses/expense_book.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz::texts(data, size, 4);
    const std::string& expenses = parts[0];
    const std::string& vendorText = parts[1];
    const std::string& entry = parts[2];
    const std::string& typed = parts[3];

    std::vector<std::string> vendors;
    for (const std::string& line : pos::splitReaderLines(vendorText))
        if (!line.empty()) vendors.push_back(expenses::vendorName(line));
    expenses::vendorInfo(vendorText, typed);

    const expenses::ReportHeader header{"Corner Deli", "12 Main St", "Springfield"};
    const expenses::DateLists lists = expenses::dateLists(expenses);
    for (const std::string& vendor : vendors)
        expenses::vendorReport(expenses, vendor, header, "Thank you");
    for (auto period : {expenses::Period::Day, expenses::Period::Month, expenses::Period::Year}) {
        const auto report = expenses::periodReport(expenses, period, entry, vendors, header);
        if (report.sums.size() != vendors.size()) fuzz::fail("one sum per vendor", entry);
    }
    if (!lists.days.empty())
        expenses::periodReport(expenses, expenses::Period::Day, lists.days.front(), vendors, header);

    // What the book stores from typing: an expense of four fields; a vendor
    // whose name stays its first field, the details keeping their "#" pieces;
    // each on one line.
    const std::string expense = expenses::expenseRecord("3/7/2016", "372016143005", expenses::oneField(typed),
                                                        expenses::isPlainDecimal(entry) ? entry : "5.00");
    const std::string name = pos::trim(expenses::oneField(typed));
    const std::string vendor = expenses::vendorRecord(name, typed);
    if (pos::split(expense, "#").size() != 4) fuzz::fail("expense record fields", expense);
    if (expenses::vendorName(vendor) != name) fuzz::fail("vendor record name", vendor);
    for (const std::string& record : {expense, vendor})
        if (record.find_first_of("\r\n") != std::string::npos)
            fuzz::fail("a line break inside a record", record);
    return 0;
}
