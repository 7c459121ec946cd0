// The day journal (data/mytodaydata.txt) and the list of closed days as the
// daily report windows read them at a close call: whatever the journal
// holds, the call reports its trouble instead of throwing, and a close that
// says it closed has put every record into the day files exactly once. The
// oldest record the start looks for at the journal's head is one it holds.
#include "fuzz_support.h"

#include "common/closing_time.h"
#include "common/files.h"
#include "common/strings.h"
#include "day_close/day_close.h"

#include <map>

namespace {

std::map<std::string, int> recordCounts(const std::string& text) {
    std::map<std::string, int> counts;
    for (const std::string& line : pos::splitLines(text))
        if (!day_close::isEmptyLine(line)) ++counts[line];
    return counts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz::texts(data, size, 2);
    fuzz::Folder folder;
    folder.write(day_close::journalFile, parts[0]);
    if (!parts[1].empty()) folder.write(day_close::datesFile, parts[1]);

    // The oldest record the start looks for is one of the journal's own.
    if (const std::optional<pos::DateTime> oldest = pos::oldestJournalRecord()) {
        bool found = false;
        for (const std::string& line : pos::splitLines(parts[0]))
            found = found || pos::recordTime(line) == oldest;
        if (!found) fuzz::fail("an oldest record the journal does not hold", parts[0]);
    }

    day_close::RunOptions options;
    options.today = "11/16/2015";
    options.honourClosingTime = true;
    options.closetime = "manual";
    options.setClock = [](bool) {};
    const day_close::RunResult result = day_close::runDailyClose(options);

    for (const std::string& line : pos::splitLines(parts[0])) {
        std::vector<std::string> failures;
        const std::vector<std::string> fields = pos::split(line, ",");
        day_close::DaySums sums;
        day_close::addToSums(sums, line);
        day_close::receiptCopy(fields, failures);
    }

    if (!result.close || result.close->status != day_close::CloseResult::Closed) return 0;
    std::string archived;
    for (const std::string& name : pos::listFolder("data")) {
        if (name == "mytodaydata.txt" || name == "data_dates.txt") continue;
        archived += pos::readAll("data/" + name) + "\r\n";
    }
    if (recordCounts(archived) != recordCounts(parts[0]))
        fuzz::fail("records lost or doubled by a close", parts[0]);
    return 0;
}
