// The close record, the journal and a day file as text (cut at 0x1E): the
// reader takes any text, and a record it reads is written back to the same
// text. A close completed from any record, over any journal and day file,
// loses no record of the journal: each is still in the journal or in a day
// file, and nothing is written outside the program folder. Before it is
// completed, the reports count each record once: the records of the day
// files less what the close put there (pendingBlocks, placedBytes), and
// those of the journal, are those of the day files and the journal once it
// is completed.
#include "fuzz_support.h"

#include "common/dates.h"
#include "common/files.h"
#include "day_close/day_close.h"
#include "reports/report_files.h"
#include "support/records.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool isDayFile(const std::string& name) {
    return name.size() == 14 && name.ends_with(".txt") && name != "dayclose.txt" && name[2] == '-';
}

// The records of every day file and of the journal, sorted; with
// leaveOutPending, less what the close not yet complete put in the day files.
std::vector<std::string> countedRecords(bool leaveOutPending) {
    const std::string journal = pos::readAllOrEmpty(day_close::journalFile);
    std::vector<day_close::PendingBlock> pending;
    if (leaveOutPending)
        pending = day_close::pendingBlocks(pos::readAllOrEmpty(day_close::closeRecordFile), journal);
    std::vector<std::string> counted = records::recordsOf(journal);
    for (const std::string& name : pos::listFolder("data")) {
        if (!isDayFile(name)) continue;
        std::string text = pos::readAllOrEmpty("data/" + name);
        // A day file whose last line was cut between its CR and its LF has
        // that line ended by the next append to it (the file layer's rule),
        // so its CR belongs to the line end, not to the record.
        if (text.ends_with('\r')) text += '\n';
        for (const day_close::PendingBlock& block : pending)
            if (block.date + ".txt" == name)
                if (const size_t placed = day_close::placedBytes(text, block.at, block.bytes))
                    text.erase(size_t(block.at), placed);
        for (std::string& record : records::recordsOf(text))
            counted.push_back(std::move(record));
    }
    std::sort(counted.begin(), counted.end());
    return counted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> t = fuzz::texts(data, size, 3);
    const std::string& recordText = t[0];
    const std::string& journal = t[1];
    const std::string& dayFile = t[2];

    const std::optional<day_close::CloseRecord> record = day_close::readCloseRecord(recordText);
    if (record) {
        fuzz::expectEqual("record written back", day_close::closeRecordText(*record), recordText);
        if (day_close::readCloseRecord(day_close::closeRecordText(*record)) != record)
            fuzz::fail("record read back", recordText);
    }
    if (journal.size() > 4096 || dayFile.size() > 4096) return 0;

    fuzz::Folder folder;
    // The open-order files' step (137 files, each flushed) is left to the
    // unit tests: here it would only slow the search.
    std::string onDisk = recordText;
    if (record && record->emptyOpenOrders) {
        day_close::CloseRecord without = *record;
        without.emptyOpenOrders = false;
        onDisk = day_close::closeRecordText(without);
    }
    folder.write(day_close::closeRecordFile, onDisk);
    folder.write(day_close::journalFile, journal);
    // The day file of the record's first part, or of a fixed day.
    const std::string date = record && !record->parts.empty() ? record->parts.front().date : "11-14-2015";
    folder.write("data/" + date + ".txt", dayFile);

    // The year's report over the day file and the journal, as the report
    // screens gather it while the close is not complete, whatever places
    // the record gives.
    folder.write(reports::closedDaysFile, date + "\r\n");
    if (const std::optional<pos::DateTime> day = pos::parseFileDate(date)) {
        reports::SalesTally tally;
        reports::RunStatus status;
        reports::gatherPeriod(reports::Period::Year, reports::yearText(*day), *day, tally, status);
    }
    // The journal only grows by lines of their own after what a close
    // archives; a record that archives part of a line leaves the rest of it
    // to be read on its own, which no report did before.
    const bool archivesWholeLines =
        !record || journal.size() <= record->journalBytes ||
        std::string_view(journal).substr(0, record->journalBytes).ends_with("\r\n") ||
        std::string_view(journal).substr(record->journalBytes).starts_with("\r\n");
    const std::vector<std::string> before = countedRecords(true);
    const std::optional<day_close::CloseResult> completed = day_close::completeCutShortClose();
    if (archivesWholeLines && (!completed || completed->status == day_close::CloseResult::Closed) &&
        countedRecords(false) != before)
        fuzz::fail("a record counted otherwise once the close is complete");

    std::string archived;
    for (const std::string& name : pos::listFolder("data"))
        if (isDayFile(name)) archived += pos::readAllOrEmpty("data/" + name) + "\r\n";
    const std::string left = pos::readAllOrEmpty(day_close::journalFile);
    for (const std::string& line : records::recordsOf(journal))
        if (left.find(line) == std::string::npos && archived.find(line) == std::string::npos)
            fuzz::fail("a journal record lost", line);
    folder.checkNothingOutside();
    return 0;
}
