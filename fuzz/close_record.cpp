// The close record, the journal and a day file as text (cut at 0x1E): the
// reader takes any text, and a record it reads is written back to the same
// text. A close completed from any record, over any journal and day file,
// loses no record of the journal: each is still in the journal or in a day
// file, and nothing is written outside the program folder.
#include "fuzz_support.h"

#include "common/files.h"
#include "day_close/day_close.h"
#include "support/records.h"

#include <string>
#include <vector>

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
    day_close::completeCutShortClose();

    std::string archived;
    for (const std::string& name : pos::listFolder("data"))
        if (name.size() == 14 && name.ends_with(".txt") && name != "dayclose.txt" && name[2] == '-')
            archived += pos::readAllOrEmpty("data/" + name) + "\r\n";
    const std::string left = pos::readAllOrEmpty(day_close::journalFile);
    for (const std::string& line : records::recordsOf(journal))
        if (left.find(line) == std::string::npos && archived.find(line) == std::string::npos)
            fuzz::fail("a journal record lost", line);
    folder.checkNothingOutside();
    return 0;
}
