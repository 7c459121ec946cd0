#pragma once
// The day close: the open business day's journal archived into the dated day
// files and listed among the closed days, and what the daily report windows
// build from the journal at each close call (the day summary and the copies
// of the day's newest receipts). No forms here: the windows run
// `runDailyClose` and copy its result into their controls.
//
// Files, under the program folder:
//   data/mytodaydata.txt     the journal, one sale or refund record a line
//   data/<mm-dd-yyyy>.txt    the day file of one date: each close appends the
//                            records of that date as one block and CR LF
//   data/data_dates.txt      one "mm-dd-yyyy" line for each date closed
//   data/dayclose.txt        the close record: what a close is about to
//                            write, there only until that close is complete
//   data/opentablefile<k>.txt  the parked orders of slot k: the small
//                            window's close empties it for k = 1 to 137,
//                            keeping only the records of an order still
//                            parked there
//
// A close never loses or doubles a record, whatever fails and wherever the
// program stops. Before its first write it records, durably, which bytes of
// the journal it archives and where each day file's block begins (a block
// that must go elsewhere has its place recorded again first); the journal
// is emptied only after its records are on disk in their day files and
// their dates listed, and is replaced atomically; the record goes last. A
// close cut short (the program stopped, or a write failed) is completed
// from that record, at the next start or at the next close, whatever the
// day files and the journal hold: records are never told apart by their
// text. Until then the reports leave
// out of the day files what that close put there (pendingBlocks), so that
// they count each record once.
#include "common/data_paths.h"
#include "common/datetime.h"
#include "sale/sale_sums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace day_close {

inline constexpr const char* journalFile = "data/mytodaydata.txt";
inline constexpr const char* datesFile = pos::closedDaysFile;
inline constexpr const char* closeRecordFile = "data/dayclose.txt";
inline constexpr int firstEmptiedSlot = 1;
inline constexpr int lastEmptiedSlot = 137;
inline constexpr int receiptBoxes = 12;

// "data/<mm-dd-yyyy>.txt".
std::string dayFilePath(const std::string& fileDate);
// "data/opentablefile<k>.txt".
std::string openOrderFilePath(int slot);

// The day-file date of a record's date field: "11/14/2015" (blanks around it
// dropped) gives "11-14-2015". Nothing when the field is no short date: the
// name is built only from the numbers of a date that parses.
std::optional<std::string> fileDateOf(std::string_view dateField);

// A line holding nothing but blanks is an empty line of the journal.
bool isEmptyLine(std::string_view line);

// --- The close record ---------------------------------------------------------

// What a close is about to write. The journal only grows at its end until a
// close replaces it, so its first journalBytes bytes, while they still sum
// to journalSum, are the records the close archives; which record goes to
// which day file follows from them and closeDate.
struct CloseRecord {
    std::string closeDate; // "mm-dd-yyyy": the day of records dated no day
    std::uint64_t journalBytes = 0;
    std::uint64_t journalSum = 0; // checkSum of those bytes
    bool emptyOpenOrders = false;
    struct Part {
        std::string date;       // the day file, "mm-dd-yyyy"
        std::uint64_t at = 0;   // where its block begins in the day file
        std::uint64_t size = 0; // the block's bytes
        bool operator==(const Part&) const = default;
    };
    std::vector<Part> parts; // oldest date first
    bool operator==(const CloseRecord&) const = default;
};

// The check sum of journal bytes the record holds (64-bit FNV-1a).
std::uint64_t checkSum(std::string_view bytes);

// The record as the file holds it, and back. Any text that is not a whole
// record as written reads as nothing.
std::string closeRecordText(const CloseRecord& record);
std::optional<CloseRecord> readCloseRecord(std::string_view text);

// --- A close not yet complete, as the reports see it --------------------------

// Until a close is complete its records are all in the journal, and some
// may be in their day files already: a close that failed between two day
// files, or at a later write, stands so until a close succeeds. A report
// that reads both counts each record once by leaving out of each day file
// what lies at its block's place.
struct PendingBlock {
    std::string date;     // the day file, "mm-dd-yyyy"
    std::uint64_t at = 0; // where the block begins, or is to begin, in it
    std::string bytes;    // the block, ending with CR LF
};

// The blocks of the close whose record is recordText, while the journal
// still starts with the bytes that close archives. Nothing when the text
// reads as no record, the journal was emptied (that close is complete but
// for its record), or the record does not match the journal.
std::vector<PendingBlock> pendingBlocks(std::string_view recordText, std::string_view journal);

// How many bytes of the block lie at its place in a day file's text: the
// whole block, the part of it an append cut short left at the file's end,
// or none. A place that does not begin a line (after CR LF, or at the
// start) holds none: the reports would read those bytes with the line
// before them. The close writes only what is missing by the same measure.
std::size_t placedBytes(std::string_view dayText, std::uint64_t at, std::string_view block);

// --- The close ---------------------------------------------------------------

struct CloseResult {
    enum Status {
        Closed, // the records are in their day files and the journal is empty
        Failed  // the journal still holds its records; the next close retries
    };
    Status status = Closed;
    // The dates whose records this close wrote, oldest first.
    std::vector<std::string> dates;
    // What went wrong, in order; the last one is the status line's.
    std::vector<std::string> failures;
    // What the user must be told in one message box, a line each (every
    // failure that stops the close: a journal that could not be read or
    // emptied, a day file or the list of closed days that could not be
    // written; open-order files that could not be written, records filed
    // without a date of their own, open-order files that keep parkings that
    // do not read), or empty.
    std::string alert;
};

// Archives the journal as it stands now. newestDate is the date field of
// the journal's newest record, which names the day of the close; every
// record goes to the day file of its own date. A record whose date names no
// day of the calendar goes with the day of the close (the newest date in the
// journal that names one, or today when none does) and the user is told. The
// dates are listed oldest first, the journal is left holding one empty line,
// and with emptyOpenOrders the open-order files of slots 1 to 137 are
// rewritten with one empty line, each followed by the parking records of an
// order still parked on its slot and the whole parking records that do not
// read, whose files the alert names. A close cut short earlier is completed
// first.
CloseResult closeDay(const std::string& newestDate, bool emptyOpenOrders, const std::string& today = {});

// Completes a close cut short (the program stopped, or a write failed),
// from its close record: the blocks not yet in their day files are written,
// the dates listed, the open-order files emptied when that close was to,
// and the archived records taken off the journal. Nothing, and no file
// read, when no close record is there.
std::optional<CloseResult> completeCutShortClose();

// --- Day summary -------------------------------------------------------------

// Today's records summed as the daily report window's views sum them: read
// by the one record reader, each total and tax rounded to cents, exactly.
struct DaySums : order::SaleSums {
    long receipts = 0;  // today's records met so far: the newest is 1
    int unreadable = 0; // today's records the sums leave out
};

// Adds one of today's records. A record that the reports leave out (cut
// short as it was written, a figure that is no number or an amount beyond
// what is held) adds nothing at all and is counted.
void addToSums(DaySums& sums, std::string_view line);

struct SummaryTexts {
    std::string plain;       // Label1
    std::string withRefunds; // Label8
};

struct SummaryInputs {
    // The header's four lines: name, address, city line and the phone line
    // (the large window's fourth line is empty).
    std::array<std::string, 4> header;
    std::string date; // short date
    std::string time; // "hh:mm AM/PM"
    std::string noSales, voids, rings;
    std::array<std::string, 8> footer; // thankyoumsg to thankyoumsg8
};

SummaryTexts summaryTexts(const DaySums& sums, const SummaryInputs& in);

// --- Receipt copies ----------------------------------------------------------

// The 23-column copy of one record (split on ","). Lines that cannot be
// built are left out and reported in failures.
std::string receiptCopy(const std::vector<std::string>& fields, std::vector<std::string>& failures);

// --- One call of the daily report windows' close procedure -------------------

struct RunOptions {
    std::string today; // short date
    // The small window: "manual" closes at every call that finds a record,
    // and a set closing time once closingTimePassed; otherwise, and on the
    // large window, only a newest record of an earlier day closes.
    bool honourClosingTime = false;
    std::string closetime;
    bool closingTimePassed = false;
    bool emptyOpenOrders = false;
    // The main screen's clock: switched off while a close by date runs and
    // on after every closing test.
    std::function<void(bool)> setClock;
    // Only reads the journal as it stands and sums and copies today's
    // records: no close, no closing test, no journal created where none is.
    bool readOnly = false;
};

struct RunResult {
    bool journalFound = false;
    std::string daytext; // the journal as read at the start of the call
    std::optional<CloseResult> close;
    DaySums sums;
    // Copy of today's record n (1 = newest) at index n - 1, for n = 1 to 12.
    std::array<std::optional<std::string>, receiptBoxes> copies;
    std::vector<std::string> failures;
};

// Reads the journal (creating it with one empty line when nothing is in its
// place), closes the day when due, and sums and copies today's records as
// read at the start, newest first. A journal that cannot be read, and
// anything in its place that is no file (a folder), is a failed close
// (close->alert names it) whether or not a close was due: the clock tries
// it again.
RunResult runDailyClose(const RunOptions& options);

} // namespace day_close
