/*
 * Checks the text forms a date takes in records, receipts, file names and clocks, and that
 * parseShortDate reads back exactly what shortDate writes while refusing other texts and days that
 * do not exist.
 */
#include "common/dates.h"

#include <gtest/gtest.h>

namespace {

// Sets the six date and time members on a default-constructed DateTime, so any other member keeps
// whatever default construction gave it.
pos::DateTime at(int y, int mo, int d, int h, int mi, int s) {
    pos::DateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return t;
}

} // namespace

// Month and day are unpadded in shortDate and orderNumber, so 1/5/2016 at 09:05:07 gives the order
// number 152016090507, and 2/29/2020 23:59:59 gives 2292020235959, shorter than one with a
// two-digit month. Hour 0 prints as 12 AM and hour 12 as 12 PM.
TEST(DateFormats, EachFormOfTheRecordsReceiptsAndClocks) {
    struct Case {
        pos::DateTime t;
        const char *shortDate, *longTime, *orderNumber, *fileDate, *receiptTime, *clockTime;
    };
    const Case cases[] = {
        {at(2015, 11, 14, 15, 4, 5), "11/14/2015", "3:04:05 PM", "11142015150405", "11-14-2015", "03:04 PM",
         "3 04 PM"},
        {at(2016, 1, 5, 9, 5, 7), "1/5/2016", "9:05:07 AM", "152016090507", "01-05-2016", "09:05 AM",
         "9 05 AM"},
        {at(2016, 1, 5, 0, 0, 0), "1/5/2016", "12:00:00 AM", "152016000000", "01-05-2016", "12:00 AM",
         "12 00 AM"},
        {at(2020, 12, 31, 12, 0, 0), "12/31/2020", "12:00:00 PM", "12312020120000", "12-31-2020", "12:00 PM",
         "12 00 PM"},
        {at(2020, 2, 29, 23, 59, 59), "2/29/2020", "11:59:59 PM", "2292020235959", "02-29-2020", "11:59 PM",
         "11 59 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderNumber);
        EXPECT_EQ(pos::shortDate(c.t), c.shortDate);
        EXPECT_EQ(pos::longTime(c.t), c.longTime);
        // generalDate is the short date and the long time joined by one space.
        EXPECT_EQ(pos::generalDate(c.t), std::string(c.shortDate) + " " + c.longTime);
        EXPECT_EQ(pos::orderNumber(c.t), c.orderNumber);
        EXPECT_EQ(pos::fileDate(c.t), c.fileDate);
        EXPECT_EQ(pos::receiptTime(c.t), c.receiptTime);
        EXPECT_EQ(pos::clockTime(c.t), c.clockTime);
    }
}

TEST(ParseShortDate, ReadsWhatShortDateWritesAndLeadingZeros) {
    for (const pos::DateTime& t :
         {at(2015, 11, 14, 0, 0, 0), at(2016, 1, 5, 0, 0, 0), at(2016, 2, 29, 0, 0, 0)})
        EXPECT_EQ(pos::parseShortDate(pos::shortDate(t)), t);
    // Leading zeros are accepted on reading, although shortDate never writes them.
    EXPECT_EQ(pos::parseShortDate("01/05/2016"), at(2016, 1, 5, 0, 0, 0));
}

TEST(ParseShortDate, RefusesOtherTextsAndDaysThatDoNotExist) {
    // Each refused text breaks one rule: 2/29 in a year that is not a leap year, April 31, month
    // 13 or 0, day 0, a two- or five-digit year, dashes, a space before or after, a trailing time,
    // a three-digit month, or letters.
    for (const char* text :
         {"", "2/29/2015", "4/31/2016", "13/1/2016", "0/1/2016", "1/0/2016", "1/5/16", "1/5/20160",
          "01-05-2016", " 1/5/2016", "1/5/2016 ", "1/5/2016 3:04:05 PM", "001/5/2016", "a/5/2016"})
        EXPECT_FALSE(pos::parseShortDate(text).has_value()) << text;
}
