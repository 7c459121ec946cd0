// The record reader every report shares and the tallies built on it, over
// hostile day files, journals and lists of closed days. Nothing may escape,
// and the sums must add up: a text of N copies of a line tallies N times
// what the line tallies alone, a line that is no record adds nothing, and
// the monthly gathering over a closed day and the journal gives the sums of
// the two texts, however often the day is listed.
#include "fuzz_support.h"

#include "common/files.h"
#include "reports/report_files.h"
#include "reports/sales_tally.h"
#include "sale/sale_line.h"

#include <map>
#include <string>

namespace {

using order::Amount;
using reports::SalesTally;

SalesTally tallyOf(std::string_view text, SalesTally::Options options = {}) {
    SalesTally tally(options);
    order::SaleLine record;
    reports::forEachLine(text, [&](std::string_view line) { reports::addLine(line, record, tally); });
    return tally;
}

// The sums of a tally, by name.
std::map<std::string, int64_t> sums(const SalesTally& t) {
    std::map<std::string, int64_t> out{
        {"totalsale", t.totalsale.micros},       {"totaltax", t.totaltax.micros},
        {"totalrefunds", t.totalrefunds.micros}, {"cashsale", t.cashsale.micros},
        {"cardsale", t.cardsale.micros},         {"onlinepay", t.onlinepay.micros},
        {"onlinetax", t.onlinetax.micros},       {"malformed", t.malformed}};
    for (const reports::ItemTotals& item : t.items()) {
        out["item count " + item.name] += item.count;
        out["item cost " + item.name] += item.cost.micros;
    }
    for (const reports::CashierTotals& c : t.cashiers()) {
        out["cashier sales " + c.name] += c.sales;
        out["cashier total " + c.name] += c.total.micros;
    }
    return out;
}

std::string describe(const std::map<std::string, int64_t>& s) {
    std::string out;
    for (const auto& [name, value] : s)
        out += name + " = " + std::to_string(value) + "\n";
    return out;
}

// Whether every amount the line brings stays small enough that sixteen
// copies add up without reaching the end of the number range.
bool modest(std::string_view line) {
    order::SaleLine r;
    if (order::readSaleLine(line, r) != order::RecordKind::Record) return true;
    constexpr int64_t limit = 1000000LL * 1000000; // a million, in millionths
    auto small = [&](Amount a) { return a.micros < limit && a.micros > -limit; };
    if (!small(r.total) || !small(r.tax) || r.items.size() > 1000) return false;
    for (const order::TenderPiece& t : r.tenders)
        if (!small(t.amount)) return false;
    for (const order::ItemPiece& item : r.items)
        if (!small(item.amount)) return false;
    return r.tenders.size() <= 1000;
}

bool modestText(std::string_view text) {
    bool all = text.size() < 100000;
    reports::forEachLine(text, [&](std::string_view line) { all = all && modest(line); });
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int copies = 1 + data[0] % 16;
    const std::vector<std::string> parts = fuzz::texts(data + 1, size - 1, 3);
    const std::string& dayText = parts[0];
    const std::string& journalText = parts[1];
    const std::string& listed = parts[2];

    // Every line read on its own: a line that is no record leaves the
    // tally as it was.
    SalesTally::Options options[2];
    options[1].roundEachRecord = true;
    options[1].cashiers = false;
    options[1].online = false;
    for (const SalesTally::Options& o : options) {
        reports::forEachLine(dayText, [&](std::string_view line) {
            order::SaleLine record;
            const order::RecordKind kind = order::readSaleLine(line, record);
            SalesTally tally(o);
            reports::addLine(line, record, tally);
            std::map<std::string, int64_t> got = sums(tally);
            if (kind != order::RecordKind::Record) {
                std::map<std::string, int64_t> nothing = sums(SalesTally(o));
                // A line of records joined by other line ends counts each.
                const int pieces = order::hasStrayBreak(line)
                                       ? order::unreadablePieces(line, [](std::string_view) { return true; })
                                       : 1;
                nothing["malformed"] = kind == order::RecordKind::Malformed ? pieces : 0;
                if (got != nothing)
                    fuzz::fail("a line that is no record added to the tally", std::string(line));
            }

            // N copies of the line: N times its sums.
            if (!modest(line)) return;
            std::string text;
            for (int n = 0; n < copies; ++n)
                text += std::string(line) + "\r\n";
            std::map<std::string, int64_t> expected = got;
            for (auto& [name, value] : expected)
                value *= copies;
            std::map<std::string, int64_t> many = sums(tallyOf(text, o));
            if (many != expected)
                fuzz::fail("copies of a line do not add up",
                           std::string(line) + "\n" + describe(many) + "instead of\n" + describe(expected));
        });
    }

    // The lines that are no record taken out: the same sums, none skipped.
    std::string records;
    reports::forEachLine(dayText, [&](std::string_view line) {
        order::SaleLine record;
        if (order::readSaleLine(line, record) == order::RecordKind::Record)
            records += std::string(line) + "\r\n";
    });
    if (modestText(dayText)) {
        std::map<std::string, int64_t> all = sums(tallyOf(dayText)), only = sums(tallyOf(records));
        if (only["malformed"] != 0) fuzz::fail("a record read once is malformed in a text", records);
        all["malformed"] = 0;
        if (all != only) fuzz::fail("lines that are no record changed the sums", dayText);
    }

    // The files as the monthly report gathers them: the closed day of
    // 11/14/2015, listed among whatever else the list holds, and the journal
    // of today in the same month.
    fuzz::Folder folder;
    pos::createFolder("data");
    folder.write("data/11-14-2015.txt", dayText);
    folder.write("data/mytodaydata.txt", journalText);
    folder.write(reports::closedDaysFile, listed + "\r\n11-14-2015\r\n11-14-2015\r\n");
    SalesTally gathered;
    reports::RunStatus status;
    reports::gatherPeriod(reports::Period::Month, "11/2015", pos::DateTime{2015, 11, 16}, gathered, status);
    if (modestText(dayText) && modestText(journalText)) {
        std::map<std::string, int64_t> expected = sums(tallyOf(dayText));
        for (const auto& [name, value] : sums(tallyOf(journalText)))
            expected[name] += value;
        // Every name reached, even by a zero, is a row.
        for (auto& entry : sums(gathered))
            expected.try_emplace(entry.first, 0);
        if (sums(gathered) != expected)
            fuzz::fail("the month is not the day and the journal",
                       describe(sums(gathered)) + "instead of\n" + describe(expected));
    }
    if (status.malformed != gathered.malformed) fuzz::fail("records skipped and not told");
    (void)status.text();
    folder.checkNothingOutside();
    return 0;
}
