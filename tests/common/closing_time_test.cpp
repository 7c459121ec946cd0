#include "common/closing_time.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/shared_state.h"
#include "support/headless.h"

#include <gtest/gtest.h>

namespace {

pos::DateTime at(int day, int hour, int minute) {
    return pos::DateTime{2015, 11, day, hour, minute, 0, 0};
}

} // namespace

TEST(ClosingTime, TheHourOfTheSettingsList) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2 00 AM", 120},   {"12 00 AM", 0},  {"12 00 PM", 720}, {"10 00 PM", 1320},
        {"11 30 PM", 1410}, {"02 00 AM", {}}, {"2 00 am", {}},   {"2:00 AM", {}},
        {"13 00 PM", {}},   {"2 60 AM", {}},  {"manual", {}},    {"7", {}},
        {"", {}},           {"2 00 AMX", {}}, {"-1 00 AM", {}},  {"2 0x AM", {}},
    };
    for (const auto& [text, minute] : cases)
        EXPECT_EQ(pos::closingMinute(text), minute) << text;
}

// Due once a closing time, today's or an earlier day's, has passed and no
// close was made since; a last close at or after it means done. With no
// close known, or one later than now, the journal's oldest record decides:
// due when it was rung before the latest closing time to have come.
TEST(ClosingTime, PassedSinceTheLastClose) {
    struct Case {
        const char* closetime;
        pos::DateTime now;
        std::optional<pos::DateTime> lastClose;
        bool due;
        std::optional<pos::DateTime> oldest = std::nullopt;
    };
    const Case cases[] = {
        {"10 00 PM", at(14, 15, 0), {}, false},
        {"10 00 PM", at(14, 22, 30), at(14, 9, 0), true},
        {"10 00 PM", at(14, 22, 30), at(14, 22, 0), false},
        {"10 00 PM", at(15, 9, 0), at(14, 22, 0), false},
        {"2 00 AM", at(15, 15, 0), at(15, 2, 0), false},
        {"2 00 AM", at(15, 15, 0), at(15, 9, 0), false}, // closed after the closing time
        {"2 00 AM", at(15, 1, 0), at(14, 2, 0), false},
        {"2 00 AM", at(15, 2, 0), at(14, 2, 0), true},
        // Off through a closing time: the start makes the close.
        {"10 00 PM", at(15, 9, 0), at(13, 22, 0), true},
        {"10 00 PM", at(18, 9, 0), at(13, 22, 0), true},
        {"2 00 AM", at(15, 9, 0), at(14, 2, 0), true},
        {"2 00 AM", at(15, 1, 0), at(13, 2, 0), true},
        {"2 00 AM", pos::DateTime{2015, 12, 1, 1, 0, 0, 0}, at(29, 2, 0), true},
        {"2 00 AM", pos::DateTime{2015, 12, 1, 1, 0, 0, 0}, at(30, 2, 0), false},
        // No close known: the journal's oldest record decides. A fresh
        // install shut down at 9:30 PM closes its first day the next morning.
        {"10 00 PM", at(15, 9, 0), {}, true, at(14, 10, 0)},
        {"10 00 PM", at(14, 22, 0), {}, true, at(14, 21, 59)},
        {"10 00 PM", at(14, 22, 0), {}, false, at(14, 22, 0)},
        {"10 00 PM", at(14, 22, 30), {}, false},
        // An upgrade started at noon on this morning's sales: nothing.
        {"2 00 AM", at(15, 12, 0), {}, false, at(15, 9, 0)},
        {"2 00 AM", at(15, 12, 0), {}, true, at(15, 1, 59)},
        {"2 00 AM", at(15, 1, 0), {}, true, at(13, 23, 0)},
        {"2 00 AM", at(15, 1, 0), {}, false, at(14, 3, 0)},
        // A record rung while the clock ran ahead closes nothing yet.
        {"10 00 PM", at(14, 23, 0), {}, false, at(20, 9, 0)},
        // A close later than now was made while the clock ran ahead.
        {"10 00 PM", at(14, 15, 0), at(20, 22, 0), false, at(14, 9, 0)},
        {"10 00 PM", at(14, 22, 0), at(20, 22, 0), true, at(14, 9, 0)},
        {"10 00 PM", at(14, 22, 0), at(20, 22, 0), false},
        {"10 00 PM", at(14, 22, 0), at(14, 22, 0), false},
        {"manual", at(14, 23, 0), {}, false, at(13, 9, 0)},
        {"abc", at(14, 23, 0), {}, false, at(13, 9, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pos::closingTimePassed(c.closetime, c.now, c.lastClose, c.oldest), c.due)
            << c.closetime << " " << c.now.day << " " << c.now.hour << ":" << c.now.minute;
}

// A journal record was rung at its date and its order number's time; an
// order number of another date (a recalled parking) gives the end of the
// date. A record cut short, or without a readable date, tells nothing.
TEST(ClosingTime, WhenARecordWasRung) {
    const std::string tail = ",Tea:2.00#Cash:2.16,2.16,0.16,0.00";
    const pos::DateTime endOf14{2015, 11, 14, 23, 59, 59, 999};
    const std::pair<std::string, std::optional<pos::DateTime>> cases[] = {
        {"11/14/2015,11142015213005" + tail, pos::DateTime{2015, 11, 14, 21, 30, 5, 0}},
        {"1/5/2016,152016080000" + tail + ",,,,", pos::DateTime{2016, 1, 5, 8, 0, 0, 0}},
        {"11/14/2015,11132015213005" + tail, endOf14},
        {"11/14/2015,11142015256000" + tail, endOf14},
        {"11/14/2015,abc" + tail, endOf14},
        {"11/14/2015,11142015213005,Tea:2.00#Cash:2.16,2.16", std::nullopt},
        {"11/31/2015,11312015213005" + tail, std::nullopt},
        {"11/14/0000,11142015213005" + tail, std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [line, time] : cases)
        EXPECT_EQ(pos::recordTime(line), time) << line;
}

// The oldest record is the earliest rung at the journal's head, whatever
// comes first; only the head is looked at, so a long journal is not read
// whole.
TEST(ClosingTime, TheOldestRecordIsTheEarliestAtTheJournalsHead) {
    fakes::Headless env;
    pos::createFolder("data");
    const char* journal = "data/mytodaydata.txt";
    EXPECT_EQ(pos::oldestJournalRecord(), std::nullopt);
    pos::writeWhole(journal, "\r\n");
    EXPECT_EQ(pos::oldestJournalRecord(), std::nullopt);
    const std::string record = "11/14/2015,11142015090000,Tea:2.00#Cash:2.16,2.16,0.16,0.00";
    pos::writeWhole(journal, "\r\nnot a record\r\n11/14/2015,1114201508\r\n" + record + "\r\n" +
                                 "11/15/2015,11152015090000,Tea:2.00#Cash:2.16,2.16,0.16,0.00\r\n");
    EXPECT_EQ(pos::oldestJournalRecord(), (pos::DateTime{2015, 11, 14, 9, 0, 0, 0}));
    // Whatever comes first: a table parked the day before and paid first
    // thing, timed at the end of its date, then the day's sales.
    const std::string recalled = "11/14/2015,11132015210000,Tea:2.00#Cash:2.16,2.16,0.16,0.00";
    pos::writeWhole(journal, "\r\n" + recalled + "\r\n" + record + "\r\n");
    EXPECT_EQ(pos::oldestJournalRecord(), (pos::DateTime{2015, 11, 14, 9, 0, 0, 0}));
    // The journal's last line, even without its line end.
    pos::writeWhole(journal, "\r\n" + record);
    EXPECT_EQ(pos::oldestJournalRecord(), (pos::DateTime{2015, 11, 14, 9, 0, 0, 0}));
    // Past the head: not looked for.
    pos::writeWhole(journal, std::string(70000, 'x') + "\r\n" + record + "\r\n");
    EXPECT_EQ(pos::oldestJournalRecord(), std::nullopt);
    // A long journal is not read whole.
    std::string many;
    for (int k = 0; k < 5000; ++k)
        many += record + "\r\n";
    pos::writeWhole(journal, many);
    int wholeReads = 0;
    pos::setFileReadHook([&](const std::filesystem::path&) { ++wholeReads; });
    EXPECT_EQ(pos::oldestJournalRecord(), (pos::DateTime{2015, 11, 14, 9, 0, 0, 0}));
    pos::setFileReadHook({});
    EXPECT_EQ(wholeReads, 0);
}

// The last close reads only in the one form it is written in, and only as a
// time of the calendar.
TEST(ClosingTime, LastCloseText) {
    const pos::DateTime t{2015, 11, 14, 22, 30, 5, 7};
    EXPECT_EQ(pos::lastCloseText(t), "2015-11-14T22:30:05.007");
    const std::pair<const char*, std::optional<pos::DateTime>> cases[] = {
        {"2015-11-14T22:30:05.007", t},
        {"2015-11-14T22:30:05.007\r\n", t},
        {"2016-02-29T00:00:00.000", pos::DateTime{2016, 2, 29, 0, 0, 0, 0}},
        {"2015-02-29T00:00:00.000", {}},
        {"2015-11-14T24:00:00.000", {}},
        {"2015-13-14T22:30:05.007", {}},
        {"2015-11-14 22:30:05.007", {}},
        {"2015-11-14T22:30:05", {}},
        {"2015-11-14T22:30:05.007\r\n\r\n", {}},
        {"+015-11-14T22:30:05.007", {}},
        {"", {}},
    };
    for (const auto& [text, time] : cases)
        EXPECT_EQ(pos::readLastCloseText(text), time) << text;
}

// A recorded close is read back by the next start; before any, or from a
// file that does not read, no close is known. A close the file cannot take
// is still known to the running program.
TEST(ClosingTime, TheLastCloseOutlivesARestart) {
    fakes::Headless env;
    pos::createFolder("data");
    EXPECT_EQ(pos::lastDayClose(), std::nullopt);
    const pos::DateTime t{2015, 11, 14, 22, 30, 0, 0};
    pos::recordDayClose(t);
    pos::resetSharedState();
    EXPECT_EQ(pos::lastDayClose(), t);

    pos::writeWhole(pos::lastCloseFile, "yesterday\r\n");
    pos::resetSharedState();
    EXPECT_EQ(pos::lastDayClose(), std::nullopt);

    pos::failWrites(pos::lastCloseFile, true);
    EXPECT_THROW(pos::recordDayClose(t), pos::RuntimeError);
    EXPECT_EQ(pos::lastDayClose(), t);
    pos::failWrites(pos::lastCloseFile, false);
}
