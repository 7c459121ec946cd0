#include "day_close/day_close.h"

#include "common/data_paths.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/open_order_files.h"
#include "common/strings.h"

#include <algorithm>
#include <cmath>

namespace day_close {

namespace {

constexpr const char* crlf = "\r\n";

// How the user is told a file's name: as the system names it.
std::string shownName(const std::string& path) {
    return pos::replaceAll(path, "/", "\\");
}

// --- Archiving ---------------------------------------------------------------

struct DateGroup {
    std::string date; // "mm-dd-yyyy"
    std::vector<std::string> records;
};

int dateKey(const std::string& fileDate) {
    // "mm-dd-yyyy" as yyyymmdd, so that dates sort oldest first.
    return std::stoi(fileDate.substr(6, 4)) * 10000 + std::stoi(fileDate.substr(0, 2)) * 100 +
           std::stoi(fileDate.substr(3, 2));
}

std::string firstField(const std::string& line) {
    return line.substr(0, line.find(','));
}

// The journal's records by the date of each, oldest date first, each date's
// records in journal order. A record whose date names no day goes with the
// day being closed, and its date field is added to noDay.
std::vector<DateGroup> groupByDate(const std::string& journal, const std::string& closeDate,
                                   std::vector<std::string>* noDay = nullptr) {
    std::vector<DateGroup> groups;
    for (const std::string& line : pos::splitLines(journal)) {
        if (isEmptyLine(line)) continue;
        const std::optional<std::string> own = fileDateOf(firstField(line));
        if (!own && noDay) noDay->push_back(pos::trim(firstField(line)));
        const std::string date = own.value_or(closeDate);
        auto g =
            std::find_if(groups.begin(), groups.end(), [&](const DateGroup& x) { return x.date == date; });
        if (g == groups.end()) g = groups.insert(groups.end(), DateGroup{date, {}});
        g->records.push_back(line);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const DateGroup& a, const DateGroup& b) {
        return dateKey(a.date) < dateKey(b.date);
    });
    return groups;
}

// The day a close files under: the newest record's date when it names a
// day, else the newest date in the journal that does, else fallback.
std::optional<std::string> closeDateOf(const std::string& newestDate, const std::string& journal,
                                       const std::string& fallback) {
    if (std::optional<std::string> date = fileDateOf(newestDate)) return date;
    const std::vector<std::string> lines = pos::splitLines(journal);
    for (size_t k = lines.size(); k-- > 0;)
        if (std::optional<std::string> date = fileDateOf(firstField(lines[k]))) return date;
    return fileDateOf(fallback);
}

// The cashier is told once of the records filed under the close's date for
// want of a date of their own.
std::string noDayAlert(const std::vector<std::string>& noDay, const std::string& path) {
    const std::string first = "'" + noDay.front() + "'";
    if (noDay.size() == 1)
        return "Day close: a record dated " + first + ", which is no day, was filed in " + shownName(path);
    return "Day close: " + std::to_string(noDay.size()) + " records dated no day (" + first +
           (noDay.size() > 2 ? " and others" : " and '" + noDay.back() + "'") + ") were filed in " +
           shownName(path);
}

// One line for every open-order file that could not be emptied.
std::string openOrdersAlert(const std::vector<std::string>& paths, const std::string& error) {
    std::string text = "Day close: could not empty " + shownName(paths.front());
    if (paths.size() == 2) text += " and " + shownName(paths.back());
    if (paths.size() > 2) text += " and " + std::to_string(paths.size() - 1) + " more open-order files";
    return text + " (" + error + ")";
}

std::vector<std::string> nonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string& line : pos::splitLines(text))
        if (!isEmptyLine(line)) lines.push_back(std::move(line));
    return lines;
}

// How many of records, from the first, already stand at the end of the day
// file: a close that stopped after writing them and before emptying the
// journal. The journal only grows at its end, so what such a close wrote is
// always the start of what the journal holds now.
size_t alreadyArchived(const std::vector<std::string>& dayFileLines,
                       const std::vector<std::string>& records) {
    for (size_t j = std::min(dayFileLines.size(), records.size()); j > 0; --j) {
        if (!std::equal(records.begin(), records.begin() + long(j), dayFileLines.end() - long(j))) continue;
        return j;
    }
    return 0;
}

std::string linesBlock(const std::vector<std::string>& records, size_t from) {
    std::string block;
    for (size_t k = from; k < records.size(); ++k)
        block += records[k] + crlf;
    return block + crlf;
}

// Appends text that ends with CR LF in one durable write.
void appendBlock(const std::string& path, const std::string& block) {
    pos::appendLine(path, std::string_view(block).substr(0, block.size() - 2));
}

bool listed(const std::vector<std::string>& listedDates, const std::string& date) {
    return std::find(listedDates.begin(), listedDates.end(), date) != listedDates.end();
}

// Dates of the day files in the data folder that the list of closed days
// lacks: a close whose listing failed left its day file unlisted, and the
// next close lists it.
std::vector<std::string> unlistedDayFiles(const std::vector<std::string>& listedDates) {
    std::vector<std::string> dates, names;
    try {
        names = pos::listFolder("data");
    } catch (const pos::RuntimeError&) {
        return dates; // a later close looks again
    }
    for (const std::string& name : names) {
        if (!name.ends_with(".txt")) continue;
        const std::string date = name.substr(0, name.size() - 4);
        if (pos::parseFileDate(date) && !listed(listedDates, date)) dates.push_back(date);
    }
    return dates;
}

} // namespace

std::string dayFilePath(const std::string& fileDate) {
    if (std::optional<std::string> file = pos::dayFile(std::string_view(fileDate))) return *file;
    throw pos::RuntimeError("Path not found");
}

std::string openOrderFilePath(int slot) {
    return "data/" + pos::openOrderFileName(slot);
}

std::optional<std::string> fileDateOf(std::string_view dateField) {
    const std::optional<pos::DateTime> date = pos::parseShortDate(pos::trim(dateField));
    if (!date) return std::nullopt;
    // A date of no day of the calendar, such as one of the year 0, names no
    // day file either.
    const std::string name = pos::fileDate(*date);
    if (!pos::dayFile(std::string_view(name))) return std::nullopt;
    return name;
}

bool isEmptyLine(std::string_view line) {
    return pos::trim(line).empty();
}

// --- The close ---------------------------------------------------------------

CloseResult closeDay(const std::string& newestDate, bool emptyOpenOrders, const std::string& today) {
    CloseResult result;
    std::vector<std::string> alerts;
    auto finish = [&](CloseResult::Status status) {
        result.status = status;
        result.alert = pos::join(alerts, crlf);
        return result;
    };
    auto fail = [&](const std::string& text, bool alert) {
        result.failures.push_back(text);
        if (alert) alerts.push_back(text);
        return finish(CloseResult::Failed);
    };

    std::string journal;
    try {
        journal = pos::readAll(journalFile);
    } catch (const pos::RuntimeError& e) {
        return fail("Day close failed: could not read " + shownName(journalFile) + " (" + e.what() + ")",
                    false);
    }
    const std::optional<std::string> closeDate = closeDateOf(newestDate, journal, today);
    if (!closeDate)
        return fail("Day close failed: no date to close under ('" + pos::trim(newestDate) + "' is no day)",
                    true);

    // Every record into the day file of its date, before anything else
    // changes. A day file that cannot be written stops the close here: the
    // journal keeps every record, and the next close writes what is missing.
    std::vector<std::string> noDay;
    const std::vector<DateGroup> groups = groupByDate(journal, *closeDate, &noDay);
    const std::vector<std::string> listedDates = pos::split(pos::readAllOrEmpty(datesFile), crlf);
    std::vector<std::string> toList;
    for (const DateGroup& g : groups) {
        const std::string path = dayFilePath(g.date);
        try {
            const size_t done =
                alreadyArchived(nonEmptyLines(pos::fileExists(path) ? pos::readAll(path) : ""), g.records);
            if (done == g.records.size()) {
                if (!listed(listedDates, g.date)) toList.push_back(g.date);
                continue;
            }
            // A journal of one date goes as it stands, with its own empty lines.
            appendBlock(path, groups.size() == 1 && done == 0 ? journal + crlf : linesBlock(g.records, done));
            result.dates.push_back(g.date);
            if (done == 0 || !listed(listedDates, g.date)) toList.push_back(g.date);
        } catch (const pos::RuntimeError& e) {
            return fail("Day close failed: could not write " + shownName(path) + " (" + e.what() + ")", true);
        }
    }
    if (!noDay.empty()) {
        alerts.push_back(noDayAlert(noDay, dayFilePath(*closeDate)));
        result.failures.push_back(alerts.back());
    }

    // The list of closed days only indexes the day files: when it cannot be
    // written the records are safe all the same, and the close goes on; the
    // next close lists what this one could not.
    for (const std::string& date : unlistedDayFiles(listedDates))
        if (!listed(toList, date)) toList.push_back(date);
    std::stable_sort(toList.begin(), toList.end(),
                     [](const std::string& a, const std::string& b) { return dateKey(a) < dateKey(b); });
    if (!toList.empty()) {
        try {
            appendBlock(datesFile, pos::join(toList, crlf) + crlf);
        } catch (const pos::RuntimeError& e) {
            alerts.push_back("Day close: could not list the date in " + shownName(datesFile) + " (" +
                             e.what() + ")");
            result.failures.push_back(alerts.back());
        }
    }

    // The parked orders' tickets go before the journal is emptied: a close
    // that stops in between is made again in full at the next call.
    if (emptyOpenOrders) {
        std::vector<std::string> notEmptied;
        std::string error;
        bool created = false;
        for (int slot = firstEmptiedSlot; slot <= lastEmptiedSlot; ++slot) {
            const std::string path = openOrderFilePath(slot);
            try {
                // One already empty stays as it is, and a missing one is
                // created in place: no needless writes, under a kitchen
                // display that reads them.
                if (!pos::fileExists(path) && pos::createFile(path, crlf)) {
                    created = true;
                    continue;
                }
                if (pos::readAllOrEmpty(path) == crlf) continue;
                pos::writeWhole(path, crlf);
            } catch (const pos::RuntimeError& e) {
                result.failures.push_back("Day close: could not empty " + shownName(path) + " (" + e.what() +
                                          ")");
                if (notEmptied.empty()) error = e.what();
                notEmptied.push_back(path);
            }
        }
        if (created) pos::flushFolder("data");
        if (!notEmptied.empty()) alerts.push_back(openOrdersAlert(notEmptied, error));
    }

    // The journal starts again with one empty line. A record written since
    // it was read stays in the new journal.
    try {
        const std::string now = pos::readAll(journalFile);
        if (now.compare(0, journal.size(), journal) != 0)
            throw pos::RuntimeError("the journal changed during the close");
        pos::writeWhole(journalFile, crlf + now.substr(journal.size()));
    } catch (const pos::RuntimeError& e) {
        return fail("Day close failed: could not empty " + shownName(journalFile) + " (" + e.what() + ")",
                    false);
    }
    return finish(CloseResult::Closed);
}

std::optional<CloseResult> completeCutShortClose() {
    std::string journal;
    try {
        journal = pos::readAll(journalFile);
    } catch (const pos::RuntimeError&) {
        return std::nullopt;
    }
    const std::vector<std::string> lines = nonEmptyLines(journal);
    if (lines.empty()) return std::nullopt;
    const std::string newestDate = firstField(lines.back());
    const std::optional<std::string> closeDate = closeDateOf(newestDate, journal, {});
    if (!closeDate) return std::nullopt;
    try {
        for (const DateGroup& g : groupByDate(journal, *closeDate)) {
            const std::string path = dayFilePath(g.date);
            if (!pos::fileExists(path) ||
                alreadyArchived(nonEmptyLines(pos::readAll(path)), g.records) != g.records.size())
                return std::nullopt;
        }
    } catch (const pos::RuntimeError&) {
        return std::nullopt;
    }
    // Which window's close it was is not known: the parked orders' files
    // are left to the next close rather than emptied under a parked order.
    return closeDay(newestDate, false);
}

// --- Day summary -------------------------------------------------------------

void addToSums(DaySums& sums, std::string_view line) {
    ++sums.receipts;
    order::SaleLine record;
    if (order::readSaleLine(line, record) != order::RecordKind::Record ||
        !sums.add(record, {.online = true, .roundEachRecord = true}))
        ++sums.unreadable;
}

SummaryTexts summaryTexts(const DaySums& sums, const SummaryInputs& in) {
    const order::Amount gross = sums.totalsale - sums.totaltax;
    std::string header;
    for (const std::string& line : in.header)
        header += line + crlf;
    const std::string date = "Daily Report: \t" + in.date + crlf;
    const std::string counters = std::string(crlf) + "NoSale Count: \t" + in.noSales + crlf +
                                 "Voids Count: \t" + in.voids + crlf + "Ring Count: \t" + in.rings + crlf +
                                 crlf;
    const std::string totals = "Total Tax: \t" + order::moneyForm(sums.totaltax) + crlf + "Total W/Tax: \t" +
                               order::moneyForm(sums.totalsale) + crlf + crlf;
    const std::string footer = in.footer[0] + crlf + in.footer[1] + crlf + in.footer[2] + crlf +
                               in.footer[3] + in.footer[4] + crlf + in.footer[5] + crlf + in.footer[6] +
                               crlf + in.footer[7];

    SummaryTexts t;
    t.plain = header + date + "Time:         \t" + in.time + crlf + counters + "Gross Sale: \t" +
              order::moneyForm(gross) + crlf + totals + footer;
    t.withRefunds = header + date + "Time: \t" + in.time + crlf + counters + "Total Refunds: \t" +
                    order::moneyForm(sums.totalrefunds) + crlf + "Gross Sale: \t" + order::plainForm(gross) +
                    crlf + totals + footer;
    return t;
}

// --- One call of the close procedure -----------------------------------------

RunResult runDailyClose(const RunOptions& options) {
    RunResult r;
    auto clock = [&](bool on) {
        if (options.setClock) options.setClock(on);
    };

    if (!pos::fileExists(journalFile)) {
        try {
            pos::writeWhole(journalFile, crlf);
        } catch (const pos::RuntimeError& e) {
            r.failures.push_back(e.what());
        }
        return r;
    }
    r.journalFound = true;
    try {
        r.daytext = pos::readAll(journalFile);
    } catch (const pos::RuntimeError& e) {
        // Whatever the journal holds is still to be closed.
        r.failures.push_back(e.what());
        r.close = CloseResult{CloseResult::Failed, {}, {}, {}};
        return r;
    }

    // Newest first: the newest record decides the close; today's records,
    // as read before any close, are summed and copied.
    const std::vector<std::string> lines = pos::splitLines(r.daytext);
    bool tested = false;
    for (size_t k = lines.size(); k-- > 0;) {
        if (isEmptyLine(lines[k])) continue;
        const std::vector<std::string> fields = pos::split(lines[k], ",");
        const std::string date = pos::trim(fields[0]);
        // A line without a "," was cut short inside its date as it was
        // written: it must not close the day by a date it never had.
        if (!tested && fields.size() > 1) {
            tested = true;
            // "manual" closes at every call, a closing time once it has
            // passed (and until a close is made), and the date when it has
            // changed.
            const bool bySetting =
                options.honourClosingTime && (options.closetime == "manual" || options.closingTimePassed);
            if (bySetting || date != options.today) {
                if (!bySetting) clock(false);
                r.close = closeDay(fields[0], options.emptyOpenOrders, options.today);
                r.failures.insert(r.failures.end(), r.close->failures.begin(), r.close->failures.end());
            }
            clock(true);
        }
        if (order::hasStrayBreak(lines[k])) {
            // Records joined by other line ends: today's among them are
            // left out of the sums and counted.
            r.sums.unreadable += order::unreadablePieces(
                lines[k], [&](std::string_view field) { return pos::trim(field) == options.today; });
            continue;
        }
        if (date != options.today) continue;
        addToSums(r.sums, lines[k]);
        if (r.sums.receipts <= receiptBoxes)
            r.copies[size_t(r.sums.receipts - 1)] = receiptCopy(fields, r.failures);
    }
    if (r.sums.unreadable) r.failures.push_back(order::leftOutText(r.sums.unreadable));
    return r;
}

} // namespace day_close
