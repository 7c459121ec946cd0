#include "common/parked_orders.h"

#include "common/files.h"
#include "support/headless.h"

#include <gtest/gtest.h>

namespace {

pos::Parking hostileParking() {
    pos::Parking p;
    p.lines = {{"Fries, large", "2.25", "0.25", "0.08"},
               {"50% off; a|b #1 ~x:y", "1.00", "0.00", "0"},
               {"line\r\nbreak\t%41", "0.00", "0.00", "0.0825"},
               {"", "0", "", ""}};
    p.due = "3.43";
    p.tax = "0.18";
    p.discount = "0.25";
    p.orderNumber = "11142015140509";
    p.name = "Smith, J.";
    return p;
}

TEST(ParkingField, CarriesEveryTextExactlyInOneFieldOfOneLine) {
    const pos::Parking p = hostileParking();
    const std::string field = pos::parkingField(p);
    EXPECT_EQ(field.find_first_of(",\r\n#"), std::string::npos) << field;
    EXPECT_EQ(pos::readParkingField(field), p);
}

TEST(ParkingField, AFieldCutShortOrForeignReadsAsNothing) {
    const std::string field = pos::parkingField(hostileParking());
    // A power cut may end the record anywhere inside the field.
    for (size_t cut = 0; cut < field.size(); ++cut)
        EXPECT_FALSE(pos::readParkingField(field.substr(0, cut))) << field.substr(0, cut);
    for (const char* foreign :
         {"", "parked", "parked;end", "parked;1;2;3;4;5;1;end", "parked;1;2;3;4;5;0;%4;end",
          "parked;1;2;3;4;5;0;a;end", "parked;%zz;2;3;4;5;0;end"})
        EXPECT_FALSE(pos::readParkingField(foreign)) << foreign;
}

pos::Parking parking(std::vector<pos::ParkedLine> lines, const char* due, const char* tax) {
    pos::Parking p;
    p.lines = std::move(lines);
    p.due = due;
    p.tax = tax;
    p.orderNumber = "11142015140509";
    return p;
}

// A parking read back is held to the bounds of typed entry, and its amount
// due and tax to what its lines ring at recall: what a till could not have
// written reads as nothing, so no tile shows it and no recall rings it. The
// bounds themselves read whole.
TEST(ParkingField, OnlyWhatTypedEntryTakesReadsBack) {
    struct Case {
        const char* what;
        pos::Parking parking;
        bool reads;
    };
    const pos::ParkedLine wrap{"Wrap", "8.99", "0.00", "0.08"};
    const pos::ParkedLine fish{"Fish", "10.00", "0.00", "0.05"};
    const pos::ParkedLine coupon{"Coupon", "-0.50", "0.00", "0.05"};
    auto withWrap = [&](void (*change)(pos::Parking&)) {
        pos::Parking p = parking({wrap}, "9.71", "0.72");
        change(p);
        return p;
    };
    const Case cases[] = {
        {"a wrap", parking({wrap}, "9.71", "0.72"), true},
        {"the largest price", parking({{"A", "9999999.99", "0.00", "0"}}, "9999999.99", "0"), true},
        {"the largest credit", parking({{"A", "-9999999.99", "0.00", "0"}}, "-9999999.99", "0.00"), true},
        {"rates 0 and 1", parking({{"A", "1", "0", "0"}, {"B", "1", "0", "1"}}, "3.00", "1.00"), true},
        {"no rate", parking({{"Wrap", "8.99", "0.00", ""}}, "8.99", "0"), true},
        {"the tax at the bound",
         parking({{"A", "9999999.99", "0.00", "1"}, {"B", "-9999999.99", "0.00", "0"}}, "9999999.99",
                 "9999999.99"),
         true},
        {"no total, tax or discount", parking({{"Note", "0", "", ""}}, "", ""), true},
        // 2.00 at 8.25% is 0.165, 0.17; -0.25 at 10% is -0.025, -0.03.
        {"each line's tax rounded on its own, halves away from zero",
         parking({{"A", "2.00", "0.00", "0.0825"}, {"B", "-0.25", "0.00", "0.1"}}, "1.89", "0.14"), true},
        // The previous version rounded the order's tax after each line: 0.50
        // for the fish, then 0.50 - 0.025 = 0.475, so 0.48. Each line's tax
        // on its own is 0.50 and -0.03.
        {"the previous version's tax, rounded as the order grew", parking({fish, coupon}, "9.98", "0.48"),
         true},
        {"the same lines, each taxed on its own", parking({fish, coupon}, "9.97", "0.47"), true},

        {"a price a cent over", parking({{"A", "10000000.00", "0.00", "0"}}, "10000000.00", "0"), false},
        {"a price of 20 digits",
         parking({{"A", "10800000000000000000", "0.00", "0"}}, "10800000000000000000", "0"), false},
        {"a price of 9 digits", parking({{"A", "123456789", "0.00", "0"}}, "123456789", "0"), false},
        {"an empty price", parking({{"A", "", "0.00", "0"}}, "0", "0"), false},
        {"a price that is no number", parking({{"A", "1e3", "0.00", "0"}}, "1000", "0"), false},
        {"a line discount over", withWrap([](pos::Parking& p) { p.lines[0].discount = "-10000000"; }), false},
        {"a line discount that is no number", withWrap([](pos::Parking& p) { p.lines[0].discount = "x"; }),
         false},
        {"a negative rate", parking({{"Tea", "1.50", "0.00", "-5"}}, "-6.00", "-7.50"), false},
        {"a rate over 1", parking({{"Tea", "100.00", "0.00", "1.0001"}}, "200.01", "100.01"), false},
        {"a rate that is no number", parking({{"Tea", "1.50", "0.00", "abc"}}, "1.50", "0"), false},
        {"a discount total over", withWrap([](pos::Parking& p) { p.discount = "12345678.9"; }), false},
        {"a total far below", withWrap([](pos::Parking& p) { p.due = "-99999999"; }), false},
        {"a total over", withWrap([](pos::Parking& p) { p.due = "10000000"; }), false},
        {"a tax over", withWrap([](pos::Parking& p) { p.tax = "10000000"; }), false},
        {"a total that is no number", withWrap([](pos::Parking& p) { p.due = "abc"; }), false},

        {"no lines", parking({}, "0", "0"), false},
        {"a total a cent over its lines'", withWrap([](pos::Parking& p) { p.due = "9.72"; }), false},
        {"a tax a cent under its lines'", withWrap([](pos::Parking& p) { p.tax = "0.71"; }), false},
        {"a tile of 1.62 over a line of 10,799,999.99",
         parking({{"Soda", "9999999.99", "0.00", "0.08"}}, "1.62", "0.12"), false},
        {"a line at rate 1 parked without its tax",
         parking({{"A", "9999999.99", "0.00", "1"}}, "9999999.99", "0"), false},
        {"a tax a cent from either rounding", parking({fish, coupon}, "9.99", "0.49"), false},
        {"the previous version's tax with the amount due of the other",
         parking({fish, coupon}, "9.97", "0.48"), false},
        // In this order the previous version's tax is -0.03, then 0.47.
        {"the previous version's tax of the lines in another order", parking({coupon, fish}, "9.98", "0.48"),
         false},
        // Rounded once over the order, 0.165 + 0.165 would be 0.33.
        {"the tax rounded over the order",
         parking({{"A", "2.00", "0.00", "0.0825"}, {"B", "2.00", "0.00", "0.0825"}}, "4.33", "0.33"), false},
    };
    for (const Case& c : cases) {
        const std::optional<pos::Parking> back = pos::readParkingField(pos::parkingField(c.parking));
        EXPECT_EQ(back.has_value(), c.reads) << c.what;
        if (back) {
            EXPECT_EQ(*back, c.parking) << c.what;
        }
    }
}

class ParkedOrdersFromFiles : public ::testing::Test {
  protected:
    fakes::Headless env;
    void SetUp() override { pos::createFolder("data"); }
    static std::string record(const std::string& date, const pos::Parking& p, const std::string& ticket) {
        return date + "," + p.orderNumber + ",items#Cash:0,0,0,0.00," + ticket + "," + pos::parkingField(p) +
               std::string(19, ',') + "\r\n";
    }
};

// A slot's parkings add up in the order written, the first giving the
// ticket number; what no parking carries, or a line cut short, adds nothing.
TEST_F(ParkedOrdersFromFiles, TheSlotsAreRebuiltAtTheFirstUseAfterAStart) {
    pos::Parking first;
    first.lines = {{"Wrap", "8.99", "0.00", "0.08"}};
    first.due = "9.71";
    first.tax = "0.72";
    first.orderNumber = "11142015140509";
    first.name = "Smith";
    pos::Parking second;
    second.lines = {{"Soda", "1.50", "0.00", "0.08"}, {"Pie", "3.00", "0.30", "0.08"}};
    second.due = "4.86";
    second.tax = "0.36";
    second.discount = "0.30";
    second.orderNumber = "11142015142000";
    pos::writeWhole(pos::openOrderFile(7),
                    "\r\n" + record("11/14/2015", first, "6") +
                        "11/14/2015,1,Old:1#Cash:1,1,0,0.00,3,,,,,,,,,,,,,,,,,,,,\r\n" +
                        record("0/0/0000", second, "6") + record("0/0/0000", first, "6"));
    // Its last record cut short: the line end never came.
    const std::string cut = record("0/0/0000", second, "6");
    pos::writeWhole(pos::openOrderFile(8), record("11/14/2015", first, "2") + cut.substr(0, cut.size() - 2));
    pos::writeWhole(pos::openOrderFile(9), "\r\n");

    pos::parkedOrders().forget();
    const pos::ParkedOrders& parked = pos::parkedOrders();
    const pos::ParkedSlot& seven = parked.slot(7);
    ASSERT_EQ(seven.lines.size(), 4u);
    EXPECT_EQ(seven.lines[2], (pos::ParkedLine{"Pie", "3.00", "0.30", "0.08"}));
    EXPECT_EQ(seven.total, "24.28");
    EXPECT_EQ(seven.tax, "1.80");
    EXPECT_EQ(seven.discount, "0.00");
    EXPECT_EQ(seven.orderNumber, "11142015140509");
    EXPECT_EQ(seven.ticketNumber, "6");
    EXPECT_EQ(seven.name, "Smith");
    EXPECT_EQ(parked.slot(8).lines.size(), 1u);
    EXPECT_EQ(parked.slot(8).total, "9.71");
    EXPECT_FALSE(parked.slot(9).holdsLines());
    EXPECT_TRUE(parked.anyHeld());
}

// A record beyond the bounds, or whose totals are not what its lines ring,
// is passed over as unreadable: the slot holds, totals and numbers only the
// records around it.
TEST_F(ParkedOrdersFromFiles, ARecordBeyondTheBoundsOrOtherThanItsLinesIsPassedOver) {
    pos::Parking good;
    good.lines = {{"Wrap", "8.99", "0.00", "0.08"}};
    good.due = "9.71";
    good.tax = "0.72";
    good.orderNumber = "11142015140509";
    pos::Parking huge = good;
    huge.lines[0].price = "108000000000000000000";
    huge.orderNumber = "11142015140000";
    pos::Parking negative = good;
    negative.due = "-99999999";
    const pos::Parking tileOf162 = parking({{"Soda", "9999999.99", "0.00", "0.08"}}, "1.62", "0.12");
    pos::writeWhole(pos::openOrderFile(11),
                    record("11/14/2015", huge, "4") + record("11/14/2015", good, "5") +
                        record("0/0/0000", negative, "5") + record("0/0/0000", tileOf162, "5"));
    pos::writeWhole(pos::openOrderFile(12), record("11/14/2015", negative, "6"));

    pos::parkedOrders().forget();
    const pos::ParkedSlot& eleven = pos::parkedOrders().slot(11);
    EXPECT_EQ(eleven.lines, good.lines);
    EXPECT_EQ(eleven.total, "9.71");
    EXPECT_EQ(eleven.tax, "0.72");
    EXPECT_EQ(eleven.ticketNumber, "5");
    EXPECT_EQ(eleven.orderNumber, "11142015140509");
    EXPECT_FALSE(pos::parkedOrders().slot(12).holdsLines());
    EXPECT_EQ(pos::parkedOrders().slot(12).total, "0.00");
}

// What a slot's file keeps when its order goes: a recall takes the parkings
// that read (their lines are on the order screen) and keeps, as the day
// close does, every parking written whole that does not read, counted; the
// close keeps both. What carries no whole parking goes at either.
TEST_F(ParkedOrdersFromFiles, ARecallKeepsTheParkingsThatDoNotReadAsTheCloseDoes) {
    const std::string parked =
        record("11/14/2015", parking({{"Wrap", "8.99", "0.00", "0.08"}}, "9.71", "0.72"), "5");
    const std::string added =
        record("0/0/0000", parking({{"Soda", "1.50", "0.00", "0.08"}}, "1.62", "0.12"), "5");
    const std::string otherTotals =
        record("0/0/0000", parking({{"Soda", "1.50", "0.00", "0.08"}}, "1.63", "0.13"), "5");
    const std::string beyond =
        record("0/0/0000", parking({{"Pie", "123456789", "0.00", "0.08"}}, "1.00", "0"), "5");
    const std::string cutShort = parked.substr(0, parked.find(";end")) + std::string(19, ',') + "\r\n";
    const std::string noParking = "11/14/2015,1,Old:1#Cash:1,1,0,0.00,3,,,,,,,,,,,,,,,,,,,,\r\n";
    struct Case {
        std::string before, afterRecall, afterClose;
        int unreadable;
    };
    const Case cases[] = {
        {"\r\n" + parked + added, "\r\n", "\r\n" + parked + added, 0},
        {"\r\n" + parked + otherTotals + noParking + added + beyond, "\r\n" + otherTotals + beyond,
         "\r\n" + parked + otherTotals + added + beyond, 2},
        {otherTotals + cutShort + parked, "\r\n" + otherTotals, "\r\n" + otherTotals + parked, 1},
        // The last line never got its line end: no record.
        {"\r\n" + parked + beyond.substr(0, beyond.size() - 2), "\r\n", "\r\n" + parked, 0},
        {"", "\r\n", "\r\n", 0},
    };
    for (const Case& c : cases) {
        int atRecall = 0, atClose = 0;
        EXPECT_EQ(pos::openOrderFileAfterRecall(c.before, &atRecall), c.afterRecall) << c.before;
        EXPECT_EQ(pos::openOrderFileAfterClose(c.before, &atClose), c.afterClose) << c.before;
        EXPECT_EQ(atRecall, c.unreadable) << c.before;
        EXPECT_EQ(atClose, c.unreadable) << c.before;
        // What a recall leaves shows no order, and a close keeps it all.
        EXPECT_EQ(pos::openOrderFileAfterClose(c.afterRecall), c.afterRecall) << c.before;
        pos::writeWhole(pos::openOrderFile(5), c.afterRecall);
        pos::parkedOrders().forget();
        EXPECT_FALSE(pos::parkedOrders().slot(5).holdsLines()) << c.before;
    }
}

TEST_F(ParkedOrdersFromFiles, AnUnreadableFileLeavesItsSlotEmpty) {
    pos::Parking p = parking({{"Wrap", "8.99", "0.00", "0.08"}}, "9.71", "0.72");
    pos::writeWhole(pos::openOrderFile(3), record("11/14/2015", p, "1"));
    pos::writeWhole(pos::openOrderFile(4), record("11/14/2015", p, "1"));
    pos::failReads(pos::openOrderFile(3), true);
    pos::parkedOrders().forget();
    EXPECT_FALSE(pos::parkedOrders().slot(3).holdsLines());
    EXPECT_TRUE(pos::parkedOrders().slot(4).holdsLines());
    pos::failReads(pos::openOrderFile(3), false);
}

} // namespace
