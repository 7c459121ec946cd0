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
    p.due = "12.5";
    p.tax = "0.93";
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
    EXPECT_EQ(pos::readParkingField(pos::parkingField(pos::Parking{})), pos::Parking{});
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

// A parking read back is held to the bounds of typed entry: what a till
// could not have written reads as nothing, so no tile shows it and no recall
// rings it. The bounds themselves read whole.
TEST(ParkingField, OnlyWhatTypedEntryTakesReadsBack) {
    struct Case {
        const char* what;
        void (*change)(pos::Parking&);
        bool reads;
    };
    const Case cases[] = {
        {"the largest price", [](pos::Parking& p) { p.lines[0].price = "9999999.99"; }, true},
        {"the largest credit", [](pos::Parking& p) { p.lines[0].price = "-9999999.99"; }, true},
        {"a price a cent over", [](pos::Parking& p) { p.lines[0].price = "10000000.00"; }, false},
        {"a price of 20 digits", [](pos::Parking& p) { p.lines[0].price = "10800000000000000000"; }, false},
        {"a price of 9 digits", [](pos::Parking& p) { p.lines[0].price = "123456789"; }, false},
        {"an empty price", [](pos::Parking& p) { p.lines[0].price = ""; }, false},
        {"a price that is no number", [](pos::Parking& p) { p.lines[0].price = "1e3"; }, false},
        {"a line discount over", [](pos::Parking& p) { p.lines[0].discount = "-10000000"; }, false},
        {"a line discount that is no number", [](pos::Parking& p) { p.lines[0].discount = "x"; }, false},
        {"rates 0 and 1",
         [](pos::Parking& p) {
             p.lines = {{"A", "1", "0", "0"}, {"B", "1", "0", "1"}};
         },
         true},
        {"no rate", [](pos::Parking& p) { p.lines[0].rate = ""; }, true},
        {"a negative rate", [](pos::Parking& p) { p.lines[0].rate = "-5"; }, false},
        {"a rate over 1", [](pos::Parking& p) { p.lines[0].rate = "1.0001"; }, false},
        {"a rate that is no number", [](pos::Parking& p) { p.lines[0].rate = "abc"; }, false},
        {"a total far below", [](pos::Parking& p) { p.due = "-99999999"; }, false},
        {"a total over", [](pos::Parking& p) { p.due = "10000000"; }, false},
        {"a tax over", [](pos::Parking& p) { p.tax = "10000000"; }, false},
        {"a discount total over", [](pos::Parking& p) { p.discount = "12345678.9"; }, false},
        {"a total that is no number", [](pos::Parking& p) { p.due = "abc"; }, false},
        {"no total, tax or discount", [](pos::Parking& p) { p.due = p.tax = p.discount = ""; }, true},
    };
    for (const Case& c : cases) {
        pos::Parking p;
        p.lines = {{"Wrap", "8.99", "0.00", "0.08"}};
        p.due = "9.71";
        p.tax = "0.72";
        p.orderNumber = "11142015140509";
        c.change(p);
        const std::optional<pos::Parking> back = pos::readParkingField(pos::parkingField(p));
        EXPECT_EQ(back.has_value(), c.reads) << c.what;
        if (back) {
            EXPECT_EQ(*back, p) << c.what;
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
    second.due = "4.54";
    second.tax = "0.34";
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
    EXPECT_EQ(seven.total, "23.96");
    EXPECT_EQ(seven.tax, "1.78");
    EXPECT_EQ(seven.discount, "0.00");
    EXPECT_EQ(seven.orderNumber, "11142015140509");
    EXPECT_EQ(seven.ticketNumber, "6");
    EXPECT_EQ(seven.name, "Smith");
    EXPECT_EQ(parked.slot(8).lines.size(), 1u);
    EXPECT_EQ(parked.slot(8).total, "9.71");
    EXPECT_FALSE(parked.slot(9).holdsLines());
    EXPECT_TRUE(parked.anyHeld());
}

// A record beyond the bounds is passed over as unreadable: the slot holds,
// totals and numbers only the records around it.
TEST_F(ParkedOrdersFromFiles, ARecordBeyondTheBoundsIsPassedOver) {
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
    pos::writeWhole(pos::openOrderFile(11), record("11/14/2015", huge, "4") +
                                                record("11/14/2015", good, "5") +
                                                record("0/0/0000", negative, "5"));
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

TEST_F(ParkedOrdersFromFiles, AnUnreadableFileLeavesItsSlotEmpty) {
    pos::Parking p;
    p.lines = {{"Wrap", "8.99", "0.00", "0.08"}};
    p.orderNumber = "1";
    pos::writeWhole(pos::openOrderFile(3), record("11/14/2015", p, "1"));
    pos::writeWhole(pos::openOrderFile(4), record("11/14/2015", p, "1"));
    pos::failReads(pos::openOrderFile(3), true);
    pos::parkedOrders().forget();
    EXPECT_FALSE(pos::parkedOrders().slot(3).holdsLines());
    EXPECT_TRUE(pos::parkedOrders().slot(4).holdsLines());
    pos::failReads(pos::openOrderFile(3), false);
}

} // namespace
