#include "reports/report_files.h"

#include "common/data_paths.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "day_close/day_close.h"

#include <cstdio>
#include <unordered_set>

namespace reports {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n % 100);
    return buf;
}

std::string fourDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", n % 10000);
    return buf;
}

} // namespace

std::optional<pos::DateTime> readClosedDay(std::string_view line) {
    return pos::parseFileDate(trimmed(line));
}

std::string dayText(const pos::DateTime& day) {
    return pos::fileDate(day);
}

std::string dayFileName(const pos::DateTime& day) {
    return pos::dayFile(day);
}

std::string monthText(const pos::DateTime& day) {
    return twoDigits(day.month) + "/" + fourDigits(day.year);
}

std::string yearText(const pos::DateTime& day) {
    return fourDigits(day.year);
}

std::string RunStatus::text() const {
    std::string out = order::leftOutText(malformed);
    if (countedNoDay) {
        if (!out.empty()) out += "; ";
        out += countedNoDay == 1
                   ? "1 record dated no day was counted in this day"
                   : std::to_string(countedNoDay) + " records dated no day were counted in this day";
    }
    for (const std::string& name : unreadable) {
        if (!out.empty()) out += "; ";
        out += "could not read " + name;
    }
    if (!out.empty() && out.front() >= 'a' && out.front() <= 'z') out.front() = char(out.front() - 'a' + 'A');
    return out;
}

void readReportFile(const std::string& name, std::string& text, RunStatus& status) {
    text.clear();
    if (!pos::fileExists(name)) {
        // A day without its file is an empty day; a folder in its place is
        // worth telling.
        if (pos::folderExists(name)) status.unreadable.push_back(name);
        return;
    }
    try {
        text = pos::readAll(name);
    } catch (const pos::RuntimeError&) {
        status.unreadable.push_back(name);
    }
}

std::vector<pos::DateTime> listedClosedDays(RunStatus& status) {
    std::string text;
    readReportFile(closedDaysFile, text, status);
    std::vector<pos::DateTime> days;
    std::unordered_set<std::string> seen;
    forEachLine(text, [&](std::string_view line) {
        std::optional<pos::DateTime> day = readClosedDay(line);
        if (day && seen.insert(dayText(*day)).second) days.push_back(*day);
    });
    return days;
}

ClosedDayLists closedDayLists(RunStatus& status) {
    ClosedDayLists lists;
    std::unordered_set<std::string> months, years;
    for (const pos::DateTime& day : listedClosedDays(status)) {
        lists.days.push_back(dayText(day));
        if (months.insert(monthText(day)).second) lists.months.push_back(monthText(day));
        if (years.insert(yearText(day)).second) lists.years.push_back(yearText(day));
    }
    return lists;
}

void addLine(std::string_view line, SaleLine& record, SalesTally& tally) {
    addLine(line, record, tally, [](std::string_view) { return true; });
}

void gatherDay(const pos::DateTime& day, SalesTally& tally, RunStatus& status) {
    std::string text;
    readReportFile(dayFileName(day), text, status);
    SaleLine record;
    forEachLine(text, [&](std::string_view line) {
        if (line.empty()) return;
        // A record dated no day was filed here by the close of this day,
        // and counts with it as it counts in the month.
        bool noDay = false;
        const int malformed = tally.malformed;
        addLine(line, record, tally, [&](std::string_view field) {
            std::optional<pos::DateTime> date = pos::parseShortDate(trimmed(field));
            if (date && date->sameDate(day)) {
                noDay = false;
                return true;
            }
            noDay = !day_close::fileDateOf(field);
            return noDay;
        });
        if (noDay && tally.malformed == malformed) ++status.countedNoDay;
    });
    status.malformed += tally.malformed;
}

namespace {

// The blocks of a close not yet complete, when the journal holds them.
std::vector<day_close::PendingBlock> pendingBlocks(const std::string& journal, RunStatus& status) {
    if (!pos::fileExists(day_close::closeRecordFile)) return {};
    std::string record;
    readReportFile(day_close::closeRecordFile, record, status);
    return day_close::pendingBlocks(record, journal);
}

// A day file's text without what a close not yet complete put there.
void leaveOutPending(std::string& text, const pos::DateTime& day,
                     const std::vector<day_close::PendingBlock>& pending) {
    for (const day_close::PendingBlock& block : pending)
        if (block.date == dayText(day))
            if (const size_t placed = day_close::placedBytes(text, block.at, block.bytes))
                text.erase(size_t(block.at), placed);
}

} // namespace

void gatherPeriod(Period period, std::string_view periodText, const pos::DateTime& today, SalesTally& tally,
                  RunStatus& status) {
    auto inPeriod = [&](const pos::DateTime& d) {
        return (period == Period::Month ? monthText(d) : yearText(d)) == periodText;
    };
    // The journal of the current period is counted whole; a close that
    // failed before it emptied it may have put some of its records in their
    // day files too, and those are left out there. A folder in place of the
    // journal is named like any file that cannot be read.
    std::string journal;
    std::vector<day_close::PendingBlock> pending;
    RunStatus journalStatus;
    const bool readsJournal = inPeriod(today);
    if (readsJournal) {
        readReportFile(journalFile, journal, journalStatus);
        pending = pendingBlocks(journal, journalStatus);
    }
    std::string text;
    SaleLine record;
    for (const pos::DateTime& day : listedClosedDays(status)) {
        if (!inPeriod(day)) continue;
        readReportFile(dayFileName(day), text, status);
        if (!pending.empty()) leaveOutPending(text, day, pending);
        forEachLine(text, [&](std::string_view line) { addLine(line, record, tally); });
    }
    if (readsJournal) {
        status.unreadable.insert(status.unreadable.end(), journalStatus.unreadable.begin(),
                                 journalStatus.unreadable.end());
        std::vector<std::string_view> lines;
        forEachLine(journal, [&](std::string_view line) { lines.push_back(line); });
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            addLine(*it, record, tally);
    }
    status.malformed += tally.malformed;
}

} // namespace reports
