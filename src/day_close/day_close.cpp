#include "day_close/day_close.h"

#include "common/data_paths.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/open_order_files.h"
#include "common/parked_orders.h"
#include "common/strings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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

// The open-order files of an alert: the first by name, and the second or
// how many more.
std::string openOrderFilesText(const std::vector<std::string>& paths) {
    std::string text = shownName(paths.front());
    if (paths.size() == 2) text += " and " + shownName(paths.back());
    if (paths.size() > 2) text += " and " + std::to_string(paths.size() - 1) + " more open-order files";
    return text;
}

std::string journalUnreadableAlert(const std::string& error) {
    return "Day close failed: could not read " + shownName(journalFile) + " (" + error + ")";
}

// What stands in the journal's place: nothing at all, a file (or a link to
// one), or anything else (a folder, a link to nothing, a pipe).
enum class JournalPlace { Empty, File, Other };

JournalPlace journalPlace() {
    if (pos::fileExists(journalFile)) return JournalPlace::File;
    std::error_code ec;
    const std::filesystem::file_status st =
        std::filesystem::symlink_status(pos::programPath(journalFile), ec);
    return st.type() == std::filesystem::file_type::not_found ? JournalPlace::Empty : JournalPlace::Other;
}

// How the file layer tells a folder that is read as a file.
constexpr const char* noFileError = "Path/File access error";

// One line for every open-order file that could not be emptied.
std::string openOrdersAlert(const std::vector<std::string>& paths, const std::string& error) {
    return "Day close: could not empty " + openOrderFilesText(paths) + " (" + error + ")";
}

// One line for every open-order file that keeps a parking no tile shows.
std::string unreadableParkingsAlert(const std::vector<std::string>& paths) {
    return "Day close: kept parked orders that could not be read in " + openOrderFilesText(paths);
}

std::string linesBlock(const std::vector<std::string>& records) {
    std::string block;
    for (const std::string& record : records)
        block += record + crlf;
    return block + crlf;
}

// What a close appends to each day file, oldest date first: a journal of
// one date goes as it stands, with its own empty lines.
struct Block {
    std::string date;
    std::string bytes; // ends with CR LF
};

std::vector<Block> blocksOf(const std::string& journal, const std::string& closeDate,
                            std::vector<std::string>* noDay = nullptr) {
    const std::vector<DateGroup> groups = groupByDate(journal, closeDate, noDay);
    std::vector<Block> blocks;
    for (const DateGroup& g : groups)
        blocks.push_back({g.date, groups.size() == 1 ? journal + crlf : linesBlock(g.records)});
    return blocks;
}

// Where an append to a file holding text begins: the file layer first ends
// a last line that lost its line end.
std::uint64_t appendStart(const std::string& text) {
    if (text.empty() || text.ends_with(crlf)) return text.size();
    return text.size() + (text.back() == '\r' ? 1 : 2);
}

// Appends text that ends with CR LF in one durable write.
void appendBlock(const std::string& path, const std::string& block) {
    pos::appendLine(path, std::string_view(block).substr(0, block.size() - 2));
}

// What a close record stands for, over the journal as it is now.
struct Recorded {
    enum Standing {
        Emptied,  // the journal no longer starts with the archived bytes
        Mismatch, // the archived bytes give other blocks than the record's
        Pending   // the close is still to be completed
    } standing = Emptied;
    std::string archived;      // the journal's first journalBytes bytes
    std::vector<Block> blocks; // one for each of the record's parts
    std::vector<std::string> noDay;
};

Recorded recordedClose(const CloseRecord& record, std::string_view journal) {
    Recorded r;
    if (journal.size() < record.journalBytes ||
        checkSum(journal.substr(0, record.journalBytes)) != record.journalSum)
        return r;
    r.archived = std::string(journal.substr(0, record.journalBytes));
    r.blocks = blocksOf(r.archived, record.closeDate, &r.noDay);
    bool matches = r.blocks.size() == record.parts.size();
    for (size_t k = 0; matches && k < r.blocks.size(); ++k)
        matches =
            r.blocks[k].date == record.parts[k].date && r.blocks[k].bytes.size() == record.parts[k].size;
    r.standing = matches ? Recorded::Pending : Recorded::Mismatch;
    return r;
}

bool isFileDate(std::string_view text) {
    return pos::parseFileDate(text) && pos::dayFile(text);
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

// --- The close record ---------------------------------------------------------

std::uint64_t checkSum(std::string_view bytes) {
    return pos::fnv1a64(bytes);
}

std::string closeRecordText(const CloseRecord& record) {
    std::string text = "dayclose," + record.closeDate + "," + std::to_string(record.journalBytes) + "," +
                       pos::hexText(record.journalSum, 16) + "," + (record.emptyOpenOrders ? "1" : "0") +
                       crlf;
    for (const CloseRecord::Part& part : record.parts)
        text += part.date + "," + std::to_string(part.at) + "," + std::to_string(part.size) + crlf;
    return text + "end" + crlf;
}

std::optional<CloseRecord> readCloseRecord(std::string_view text) {
    // Numbers of up to 18 digits: no sum of two of them overflows.
    constexpr size_t digits = 18;
    if (!text.ends_with(crlf)) return std::nullopt;
    std::vector<std::string> lines = pos::splitLines(std::string(text.substr(0, text.size() - 2)));
    if (lines.size() < 2 || lines.back() != "end") return std::nullopt;
    const std::vector<std::string> head = pos::split(lines.front(), ",");
    if (head.size() != 5 || head[0] != "dayclose" || !isFileDate(head[1]) ||
        !pos::isPlainWholeNumber(head[2], digits) || head[3].size() != 16 ||
        head[3].find_first_not_of("0123456789abcdef") != std::string::npos ||
        (head[4] != "0" && head[4] != "1"))
        return std::nullopt;
    CloseRecord record;
    record.closeDate = head[1];
    record.journalBytes = std::stoull(head[2]);
    record.journalSum = std::stoull(head[3], nullptr, 16);
    record.emptyOpenOrders = head[4] == "1";
    for (size_t k = 1; k + 1 < lines.size(); ++k) {
        const std::vector<std::string> f = pos::split(lines[k], ",");
        if (f.size() != 3 || !isFileDate(f[0]) || !pos::isPlainWholeNumber(f[1], digits) ||
            !pos::isPlainWholeNumber(f[2], digits))
            return std::nullopt;
        record.parts.push_back({f[0], std::stoull(f[1]), std::stoull(f[2])});
    }
    return record;
}

std::size_t placedBytes(std::string_view dayText, std::uint64_t at, std::string_view block) {
    if (at >= dayText.size()) return 0;
    // The close puts a block only where a line begins. Bytes at a place
    // that ends no line before it (a hand edit or a bad disk changed what
    // lies there) are read with that line, now and after the close is
    // complete, so they are none of the block's.
    if (at > 0 && (at < 2 || dayText.substr(size_t(at) - 2, 2) != crlf)) return 0;
    const std::string_view there = dayText.substr(at);
    if (there.size() >= block.size()) return there.starts_with(block) ? block.size() : 0;
    return block.starts_with(there) ? there.size() : 0;
}

std::vector<PendingBlock> pendingBlocks(std::string_view recordText, std::string_view journal) {
    const std::optional<CloseRecord> record = readCloseRecord(recordText);
    if (!record) return {};
    Recorded recorded = recordedClose(*record, journal);
    if (recorded.standing != Recorded::Pending) return {};
    std::vector<PendingBlock> pending;
    for (size_t k = 0; k < recorded.blocks.size(); ++k)
        pending.push_back({record->parts[k].date, record->parts[k].at, std::move(recorded.blocks[k].bytes)});
    return pending;
}

// --- The close ---------------------------------------------------------------

namespace {

// One call of the close: what it did and what the user must be told.
class Closing {
  public:
    CloseResult finish(CloseResult::Status status) {
        result_.status = status;
        result_.alert = pos::join(alerts_, crlf);
        return result_;
    }
    CloseResult fail(const std::string& text, bool alert) {
        failed(text, alert);
        return finish(CloseResult::Failed);
    }

    enum class Resumed { Nothing, Completed, Failed };
    Resumed resume();
    bool carryOut(CloseRecord record, const std::string& archived, const std::vector<Block>& blocks,
                  const std::vector<std::string>& noDay, bool resumed);

  private:
    void failed(const std::string& text, bool alert) {
        result_.failures.push_back(text);
        if (alert) alerts_.push_back(text);
    }
    bool placeBlock(CloseRecord& record, size_t k, const Block& block);
    bool listDates(const std::vector<std::string>& dates, bool resumed);
    void emptyOpenOrderFiles();
    void dropRecord();

    CloseResult result_;
    std::vector<std::string> alerts_;
};

// Completes the close whose record is on disk. A record that is not whole
// is none: the close it stood for had not written yet.
Closing::Resumed Closing::resume() {
    if (!pos::fileExists(closeRecordFile)) return Resumed::Nothing;
    std::optional<CloseRecord> record;
    std::string journal;
    try {
        record = readCloseRecord(pos::readAll(closeRecordFile));
        if (!record) return Resumed::Nothing;
        journal = pos::readAll(journalFile);
    } catch (const pos::RuntimeError& e) {
        failed(std::string("Day close failed: could not complete the close cut short (") + e.what() + ")",
               true);
        return Resumed::Failed;
    }
    const Recorded recorded = recordedClose(*record, journal);
    switch (recorded.standing) {
    case Recorded::Emptied: {
        // Only the record was left behind, and, by a close of an earlier
        // version that went on when it could not list them, its dates.
        std::vector<std::string> dates;
        for (const CloseRecord::Part& part : record->parts)
            dates.push_back(part.date);
        if (!listDates(dates, true)) return Resumed::Failed;
        dropRecord();
        return Resumed::Completed;
    }
    case Recorded::Mismatch:
        failed("Day close failed: " + shownName(closeRecordFile) + " does not match the journal", true);
        return Resumed::Failed;
    case Recorded::Pending:
        break;
    }
    return carryOut(*record, recorded.archived, recorded.blocks, recorded.noDay, true) ? Resumed::Completed
                                                                                       : Resumed::Failed;
}

// The steps of a recorded close, each skipped when it is done already, so
// that the same steps complete a close cut short anywhere. archived is the
// start of the journal the record stands for. False when a failure stopped
// it (the record stays for the next close).
bool Closing::carryOut(CloseRecord record, const std::string& archived, const std::vector<Block>& blocks,
                       const std::vector<std::string>& noDay, bool resumed) {
    // Every record into the day file of its date, before anything else
    // changes. A day file that cannot be written stops the close here: the
    // journal keeps every record (the reports count those already in their
    // day files once), and the next close writes what is missing.
    for (size_t k = 0; k < blocks.size(); ++k)
        if (!placeBlock(record, k, blocks[k])) return false;
    if (!noDay.empty()) failed(noDayAlert(noDay, dayFilePath(record.closeDate)), true);

    // The dates are listed before the journal is emptied, or the reports
    // would find the records in neither.
    std::vector<std::string> dates;
    for (const Block& b : blocks)
        dates.push_back(b.date);
    if (!listDates(dates, resumed)) return false;
    if (record.emptyOpenOrders) emptyOpenOrderFiles();

    // The journal starts again with one empty line. A record written since
    // it was read stays in the new journal.
    try {
        const std::string now = pos::readAll(journalFile);
        if (now.compare(0, archived.size(), archived) != 0)
            throw pos::RuntimeError("the journal changed during the close");
        pos::writeWhole(journalFile, crlf + now.substr(archived.size()));
    } catch (const pos::RuntimeError& e) {
        failed("Day close failed: could not empty " + shownName(journalFile) + " (" + e.what() + ")", true);
        return false;
    }
    if (!blocks.empty()) dropRecord();
    return true;
}

// Puts the block of the record's part k at its place in its day file,
// unless it is there already; an append cut short inside the block is
// written again whole. A file that went on after the place without the
// block (a refund filed to the closed day while the close was failing) gets
// the block at its end, and the record is told that place before the block
// is written: a later try, and the reports, look for it there. False when a
// write failed.
bool Closing::placeBlock(CloseRecord& record, size_t k, const Block& block) {
    const std::string path = dayFilePath(block.date);
    std::string writing = path;
    try {
        const std::string text = pos::fileExists(path) ? pos::readAll(path) : std::string();
        CloseRecord::Part& part = record.parts[k];
        const std::size_t placed = placedBytes(text, part.at, block.bytes);
        if (placed == block.bytes.size()) return true;
        if (placed > 0) {
            pos::writeWhole(path, text.substr(0, part.at) + block.bytes);
        } else {
            if (const std::uint64_t end = appendStart(text); end != part.at) {
                part.at = end;
                writing = closeRecordFile;
                pos::writeWhole(closeRecordFile, closeRecordText(record));
                writing = path;
            }
            appendBlock(path, block.bytes);
        }
        result_.dates.push_back(block.date);
        return true;
    } catch (const pos::RuntimeError& e) {
        failed("Day close failed: could not write " + shownName(writing) + " (" + e.what() + ")", true);
        return false;
    }
}

// The monthly and yearly reports find a day file only by the list of
// closed days: until the dates are listed the close is not complete, and
// the journal keeps its records (the reports count them there). Each close
// lists its dates; a close completed lists those not listed yet (its own
// listing may be done), and so do the day files an earlier version's close
// left unlisted. False when the list could not be written.
bool Closing::listDates(const std::vector<std::string>& dates, bool resumed) {
    const std::vector<std::string> listedDates = pos::split(pos::readAllOrEmpty(datesFile), crlf);
    std::vector<std::string> toList;
    for (const std::string& date : dates)
        if (!resumed || !listed(listedDates, date)) toList.push_back(date);
    for (const std::string& date : unlistedDayFiles(listedDates))
        if (!listed(toList, date)) toList.push_back(date);
    std::stable_sort(toList.begin(), toList.end(),
                     [](const std::string& a, const std::string& b) { return dateKey(a) < dateKey(b); });
    if (toList.empty()) return true;
    try {
        appendBlock(datesFile, pos::join(toList, crlf) + crlf);
        return true;
    } catch (const pos::RuntimeError& e) {
        failed("Day close failed: could not list the date in " + shownName(datesFile) + " (" + e.what() + ")",
               true);
        return false;
    }
}

// The parked orders' tickets go before the journal is emptied. A slot that
// still holds a parked order keeps that order's records: the kitchen display
// goes on showing it and a restart rebuilds it. A parking written whole that
// does not read (no tile shows it) is kept too, and its file named in the
// alert, so that an order no till rings is looked at rather than lost.
void Closing::emptyOpenOrderFiles() {
    std::vector<std::string> notEmptied, keptUnreadable;
    std::string error;
    bool created = false;
    for (int slot = firstEmptiedSlot; slot <= lastEmptiedSlot; ++slot) {
        const std::string path = openOrderFilePath(slot);
        try {
            // One already as it must be stays as it is, and a missing one is
            // created in place: no needless writes, under a kitchen display
            // that reads them. One that cannot be read may hold a parked
            // order, and is left as it is.
            if (!pos::fileExists(path) && pos::createFile(path, crlf)) {
                created = true;
                continue;
            }
            const std::string text = pos::readAll(path);
            int unreadable = 0;
            const std::string after = pos::openOrderFileAfterClose(text, &unreadable);
            if (unreadable) keptUnreadable.push_back(path);
            if (text != after) pos::writeWhole(path, after);
        } catch (const pos::RuntimeError& e) {
            result_.failures.push_back("Day close: could not empty " + shownName(path) + " (" + e.what() +
                                       ")");
            if (notEmptied.empty()) error = e.what();
            notEmptied.push_back(path);
        }
    }
    try {
        if (created) pos::flushFolder("data");
    } catch (const pos::RuntimeError& e) {
        // The files are there; only their names may not yet be on disk.
        result_.failures.push_back(std::string("Day close: could not flush the data folder (") + e.what() +
                                   ")");
    }
    if (!notEmptied.empty()) alerts_.push_back(openOrdersAlert(notEmptied, error));
    if (!keptUnreadable.empty()) failed(unreadableParkingsAlert(keptUnreadable), true);
}

// The record goes once the journal is emptied. One that cannot be removed
// is emptied, which reads as no record.
void Closing::dropRecord() {
    try {
        pos::removeFile(closeRecordFile);
    } catch (const pos::RuntimeError&) {
        try {
            pos::writeWhole(closeRecordFile, "");
        } catch (const pos::RuntimeError& e) {
            failed("Day close: could not remove " + shownName(closeRecordFile) + " (" + e.what() + ")",
                   false);
        }
    }
}

} // namespace

CloseResult closeDay(const std::string& newestDate, bool emptyOpenOrders, const std::string& today) {
    Closing closing;
    if (closing.resume() == Closing::Resumed::Failed) return closing.finish(CloseResult::Failed);

    std::string journal;
    try {
        journal = pos::readAll(journalFile);
    } catch (const pos::RuntimeError& e) {
        return closing.fail(journalUnreadableAlert(e.what()), true);
    }
    const std::optional<std::string> closeDate = closeDateOf(newestDate, journal, today);
    if (!closeDate)
        return closing.fail(
            "Day close failed: no date to close under ('" + pos::trim(newestDate) + "' is no day)", true);

    // What the close is about to write goes to the disk before its first
    // write: which bytes of the journal it archives, and where each day
    // file's block begins.
    std::vector<std::string> noDay;
    const std::vector<Block> blocks = blocksOf(journal, *closeDate, &noDay);
    CloseRecord record{*closeDate, journal.size(), checkSum(journal), emptyOpenOrders, {}};
    for (const Block& b : blocks) {
        const std::string path = dayFilePath(b.date);
        try {
            const std::string text = pos::fileExists(path) ? pos::readAll(path) : std::string();
            record.parts.push_back({b.date, appendStart(text), b.bytes.size()});
        } catch (const pos::RuntimeError& e) {
            return closing.fail(
                "Day close failed: could not write " + shownName(path) + " (" + e.what() + ")", true);
        }
    }
    if (!blocks.empty()) {
        try {
            pos::writeWhole(closeRecordFile, closeRecordText(record));
        } catch (const pos::RuntimeError& e) {
            return closing.fail("Day close failed: could not write " + shownName(closeRecordFile) + " (" +
                                    e.what() + ")",
                                true);
        }
    }
    const bool done = closing.carryOut(record, journal, blocks, noDay, false);
    return closing.finish(done ? CloseResult::Closed : CloseResult::Failed);
}

std::optional<CloseResult> completeCutShortClose() {
    // No record, no close cut short: nothing else is read.
    if (!pos::fileExists(closeRecordFile)) return std::nullopt;
    Closing closing;
    switch (closing.resume()) {
    case Closing::Resumed::Nothing:
        return std::nullopt;
    case Closing::Resumed::Completed:
        return closing.finish(CloseResult::Closed);
    case Closing::Resumed::Failed:
        break;
    }
    return closing.finish(CloseResult::Failed);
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

    const JournalPlace place = journalPlace();
    if (place == JournalPlace::Empty) {
        if (options.readOnly) return r;
        try {
            pos::writeWhole(journalFile, crlf);
        } catch (const pos::RuntimeError& e) {
            r.failures.push_back(e.what());
        }
        return r;
    }
    r.journalFound = true;
    if (place == JournalPlace::Other) {
        // Something that is no file in the journal's place is a journal that
        // cannot be read: the close fails, is told and is tried again, as
        // any failed close. It is not read (a pipe would hold the call), not
        // created over, and nothing in it is touched.
        r.failures.push_back(noFileError);
        if (!options.readOnly)
            r.close = CloseResult{CloseResult::Failed, {}, {}, journalUnreadableAlert(noFileError)};
        return r;
    }
    try {
        r.daytext = pos::readAll(journalFile);
    } catch (const pos::RuntimeError& e) {
        // Whatever the journal holds is still to be closed, and the user is
        // told as of any close that failed.
        r.failures.push_back(e.what());
        if (!options.readOnly)
            r.close = CloseResult{CloseResult::Failed, {}, {}, journalUnreadableAlert(e.what())};
        return r;
    }

    // Newest first: the newest record decides the close; today's records,
    // as read before any close, are summed and copied.
    const std::vector<std::string> lines = pos::splitLines(r.daytext);
    bool tested = options.readOnly; // a read makes no closing test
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
