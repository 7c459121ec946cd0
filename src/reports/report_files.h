#pragma once
// Where the reports find their records: the list of closed days
// (data\data_dates.txt), each closed day's file (data\<mm-dd-yyyy>.txt),
// the open day's journal (data\mytodaydata.txt) and the record of a close
// not yet complete (data\dayclose.txt). The reports only read: a
// missing file counts as empty and nothing is created. A file that is there
// but cannot be read also counts as empty, and is named in the run's status.
#include "common/data_paths.h"
#include "common/datetime.h"
#include "reports/sales_tally.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

using pos::closedDaysFile;
inline constexpr const char* journalFile = "data/mytodaydata.txt";

// A closed day as the list writes it: exactly "mm-dd-yyyy" and a real
// calendar date. Blanks around it are dropped; anything else is no day.
std::optional<pos::DateTime> readClosedDay(std::string_view line);

std::string dayFileName(const pos::DateTime& day); // "data/mm-dd-yyyy.txt"
std::string monthText(const pos::DateTime& day);   // "mm/yyyy"
std::string yearText(const pos::DateTime& day);    // "yyyy"
std::string dayText(const pos::DateTime& day);     // "mm-dd-yyyy"

// What went wrong in one run, for the screen's status line.
struct RunStatus {
    std::vector<std::string> unreadable; // files that are there but cannot be read
    int malformed = 0;                   // records skipped
    int countedNoDay = 0;                // records dated no day counted in a day's report

    // "" when nothing went wrong.
    std::string text() const;
};

// The listed closed days: every distinct date of the list once, in the order
// it was first listed; lines that are no closed day are skipped.
std::vector<pos::DateTime> listedClosedDays(RunStatus& status);

// The three lists of the report screens: days "mm-dd-yyyy", months "mm/yyyy"
// and years "yyyy", each entry once, in first-listed order.
struct ClosedDayLists {
    std::vector<std::string> days, months, years;
};
ClosedDayLists closedDayLists(RunStatus& status);

// Reads a report file whole into `text`: empty when it is missing, and empty
// and named in `status` when it cannot be read.
void readReportFile(const std::string& name, std::string& text, RunStatus& status);

// Calls `line` for each line of `text` split on CR LF, first to last.
template <class F> void forEachLine(std::string_view text, F&& line) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            if (start < text.size()) line(text.substr(start));
            break;
        }
        line(text.substr(start, end - start));
        start = end + 2;
    }
}

// Adds one line to the tally when `keep` takes its date field: empty lines
// add nothing, malformed ones are counted, and a line holding line breaks of
// its own counts each record in it that `keep` takes.
template <class Keep> void addLine(std::string_view line, SaleLine& record, SalesTally& tally, Keep&& keep) {
    if (order::hasStrayBreak(line)) {
        tally.malformed += order::unreadablePieces(line, keep);
        return;
    }
    if (line.empty() || !keep(lineDate(line))) return;
    if (order::readUnbrokenSaleLine(line, record) == RecordKind::Malformed)
        tally.skipMalformed();
    else
        tally.add(record);
}
// Every line.
void addLine(std::string_view line, SaleLine& record, SalesTally& tally);

// The daily sales report's gathering: the records of `day`'s file whose own
// date is that day (a journal that spanned two dates was filed whole under
// the newer one), and those whose date is no day of the calendar, which the
// close filed under the day it closed; these are counted in the status.
void gatherDay(const pos::DateTime& day, SalesTally& tally, RunStatus& status);

enum class Period { Month, Year };

// The monthly and yearly gathering: every record of the files of the listed
// closed days of the period, in list order, each day once; then, when the
// period is the current one, the journal from its newest record to its
// oldest. While the journal still holds the records of a close not yet
// complete (data\dayclose.txt), what that close put in the day files is
// left out of them, so that each record counts once. `periodText` is
// "mm/yyyy" or "yyyy".
void gatherPeriod(Period period, std::string_view periodText, const pos::DateTime& today, SalesTally& tally,
                  RunStatus& status);

} // namespace reports
