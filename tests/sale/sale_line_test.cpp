// Reading sale and refund records for the reports: amounts held exactly,
// the walk over the parts of field 2, split tenders by their type, and the
// records that cannot be read.
#include "sale/order_text.h"
#include "sale/report_amount.h"
#include "sale/sale_line.h"
#include "sale/sale_record.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using order::Amount;
using order::RecordKind;
using order::TenderType;

Amount cents(long c) {
    return {c * 10000};
}

TEST(ReportAmount, ReadsWhatTheRecordsWriteAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool number;
        long micros;
    };
    const Case cases[] = {
        {"12.84", true, 12840000}, {"-7.02", true, -7020000},
        {" 5 ", true, 5000000},    {".5", true, 500000},
        {"5.", true, 5000000},     {"-0.00", true, 0},
        {"0.0000005", true, 1},    {"", false, 0},
        {"abc", false, 0},         {"1e3", false, 0},
        {"12abc", false, 0},       {"-", false, 0},
        {"1,5", false, 0},         {"99999999999999", false, 0},
    };
    for (const Case& c : cases) {
        std::optional<Amount> a = order::readAmount(c.text);
        EXPECT_EQ(a.has_value(), c.number) << c.text;
        if (a) {
            EXPECT_EQ(a->micros, c.micros) << c.text;
        }
    }
    EXPECT_EQ(order::leadingAmount("12abc")->micros, 12000000);
    EXPECT_EQ(order::leadingAmount(" 1 2.5x")->micros, 12500000);
    EXPECT_EQ(order::leadingAmount("Rings")->micros, 0);
    EXPECT_FALSE(order::leadingAmount("99999999999999999x"));
}

TEST(ReportAmount, PrintsZeroAsZeroAndNoNoise) {
    // Three dimes less thirty cents is nothing, not a hair below it.
    Amount dimes = *order::readAmount("0.1") + *order::readAmount("0.1") + *order::readAmount("0.1");
    EXPECT_EQ(order::plainForm(dimes - *order::readAmount("0.3")), "0");
    EXPECT_EQ(order::moneyForm(dimes - *order::readAmount("0.3")), "0.00");
    EXPECT_EQ(order::moneyForm({-4000}), "0.00"); // rounds to zero: no "-0.00"
    EXPECT_EQ(order::moneyForm({-5000}), "-0.01");
    EXPECT_EQ(order::moneyForm(cents(1250)), "12.50");
    EXPECT_EQ(order::moneyForm({2675000}), "2.68");
    EXPECT_EQ(order::plainForm(cents(9200)), "92");
    EXPECT_EQ(order::plainForm(cents(-325)), "-3.25");
    EXPECT_EQ(order::plainForm({93098000}), "93.098");
    // A year of 2.35 items adds up to the cent.
    Amount sum;
    for (int i = 0; i < 30000; ++i)
        sum = sum + *order::readAmount("2.35");
    EXPECT_EQ(order::plainForm(sum), "70500");
    EXPECT_EQ(order::moneyFormOfText("Rings"), "Rings");
    EXPECT_EQ(order::moneyFormOfText("12.5"), "12.50");
}

struct Expected {
    std::vector<std::string> items;
    std::vector<std::pair<TenderType, long>> tenders; // amounts in cents
    bool online = false;
};

void expectRecord(const std::string& line, const Expected& e) {
    order::SaleLine r;
    ASSERT_EQ(order::readSaleLine(line, r), RecordKind::Record) << line;
    std::vector<std::string> items;
    for (const order::ItemPiece& p : r.items)
        items.push_back(std::string(p.name()) + "=" + std::string(p.price()));
    EXPECT_EQ(items, e.items) << line;
    std::vector<std::pair<TenderType, long>> tenders;
    for (const order::TenderPiece& t : r.tenders)
        tenders.push_back({t.type, long(t.amount.micros / 10000)});
    EXPECT_EQ(tenders, e.tenders) << line;
    EXPECT_EQ(r.online, e.online) << line;
}

TEST(SaleLine, WalksThePartsToTheTenderAndKeepsEveryTenderPiece) {
    // Paid at once; the compact screen's six fields.
    expectRecord("11/14/2015,1,Gyro:6.50#!Ann:0#Cash:7.02,7.02,0.52,0.00",
                 {{"Gyro=6.50", "!Ann=0"}, {{TenderType::Cash, 702}}});
    // The retail screen's split: the partial tender in front of the final one.
    expectRecord("11/14/2015,1,Salad:25.00#Cash:20~Credit:7.00,27.00,2.00,0.00",
                 {{"Salad=25.00"}, {{TenderType::Cash, 2000}, {TenderType::Credit, 700}}});
    expectRecord("11/14/2015,1,Tea:15#Cash:5~Cash:3~Credit:7,15,0,0.00",
                 {{"Tea=15"}, {{TenderType::Cash, 500}, {TenderType::Cash, 300}, {TenderType::Credit, 700}}});
    // Items whose names only look like tenders, or hold a "!", are items.
    expectRecord("11/14/2015,1,Cashew:3.00#Cards:2#Wow!Burger:5#Credit:10.80,10.80,0.80,0.00",
                 {{"Cashew=3.00", "Cards=2", "Wow!Burger=5"}, {{TenderType::Credit, 1080}}});
    // A part without ":" is a name with the price 0; a further ":" ends the
    // price.
    expectRecord("11/14/2015,1,Note#Gyro:6.50:x#Cash:6.50,6.50,0,0.00",
                 {{"Note=0", "Gyro=6.50"}, {{TenderType::Cash, 650}}});
    // The online mark.
    expectRecord("11/14/2015,1,Burger:9.00#Online-pay:0#Credit:9.72,9.72,0.72,0.00",
                 {{"Burger=9.00", "Online-pay=0"}, {{TenderType::Credit, 972}}, true});
    // Refunds: the reason is an item with a negative price.
    expectRecord("11/13/2015,2,Defect:-5.00#Card:-5.40,-5.40,-0.40,0.00",
                 {{"Defect=-5.00"}, {{TenderType::Card, -540}}});
    expectRecord("11/13/2015,2,:-5.00#Cash:-5,-5,-0.00,0.00", {{"=-5.00"}, {{TenderType::Cash, -500}}});
}

// The split payment exactly as the order screen writes it: the partial cash
// tender fused to the front of the next press's separator is peeled off and
// the walk goes on, so cash and card add up to the total.
TEST(SaleLine, ReadsTheSplitPaymentTheOrderScreenWrites) {
    const std::string separator = order::itemPart(std::string(20, '-'), "0");
    const std::string cashier = order::itemPart("!default", "0", true);
    const std::string lines = separator + cashier + separator;
    const std::string fields =
        order::itemPart("Chicken Wrap", "8.99") + order::itemPart("Soda", "1.5") + lines +
        order::partialTenderPart("Cash", 5) + lines +
        order::saleRecordTail({"Credit", 6.33, 11.33, 0.84, 0, "", ""}, order::RecordLength::Full);
    const std::string line = order::saleRecordLine("11/14/2015", "11142015140509", fields);
    expectRecord(
        line, {{"Chicken Wrap=8.99", "Soda=1.5", "--------------------=0", "!default=0",
                "--------------------=0", "--------------------=0", "!default=0", "--------------------=0"},
               {{TenderType::Cash, 500}, {TenderType::Credit, 633}}});
    order::SaleLine r;
    order::readSaleLine(line, r);
    EXPECT_EQ(r.total.micros, 11330000);
}

// The walk reads the plain prices the order screens write on its own; any
// other price text is read by the leading number as before, and a figure
// by the strict reading.
TEST(SaleLine, EveryPriceAndFigureReadsAsTheFullReadingHasIt) {
    struct Case {
        const char* price;
        long micros; // -1: the record cannot be read
    };
    const Case cases[] = {
        {"6.55", 6550000},
        {"0", 0},
        {"6.", 6000000},
        {"0006.55", 6550000},
        {".5", 500000},
        {"-6.50", -6500000},
        {"5 3", 53000000},
        {" 5", 5000000},
        {"6.55 ", 6550000},
        {"12abc", 12000000},
        {"1.1234565", 1123457},
        {"999999999999.5", 999999999999500000},
        {"9999999999999", -1},
        {"99999999999999999999999", -1},
        {"6.55:x", 6550000},
        {"Rings", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        order::SaleLine r;
        const std::string line = std::string("1/1/2016,1,Tea:") + c.price + "#Cash:1,1,0,0";
        if (c.micros == -1) {
            EXPECT_EQ(order::readSaleLine(line, r), RecordKind::Malformed) << c.price;
            continue;
        }
        ASSERT_EQ(order::readSaleLine(line, r), RecordKind::Record) << c.price;
        ASSERT_EQ(r.items.size(), 1u) << c.price;
        EXPECT_EQ(r.items[0].amount.micros, c.micros) << c.price;
    }
    for (const char* figure :
         {"14.96", "-5.40", " 5 ", "1.0000005", "+2", "-.5", "123456789012.25", "-000000000001.5"}) {
        order::SaleLine r;
        const std::string f = figure;
        ASSERT_EQ(order::readSaleLine("1/1/2016,1,Tea:1#Cash:" + f + "," + f + "," + f + ",0", r),
                  RecordKind::Record)
            << figure;
        const Amount expected = *order::readAmount(figure);
        EXPECT_EQ(r.total, expected) << figure;
        EXPECT_EQ(r.tax, expected) << figure;
        EXPECT_EQ(r.tenders.at(0).amount, expected) << figure;
    }
    // The online mark by the name before the first ":" only.
    for (const auto& [part, online] : std::vector<std::pair<std::string, bool>>{{"Online-pay:0", true},
                                                                                {"Online-pay", true},
                                                                                {"Online-pay:x", true},
                                                                                {"Online-payx:0", false}}) {
        order::SaleLine r;
        ASSERT_EQ(order::readSaleLine("1/1/2016,1," + part + "#Credit:1,1,0,0", r), RecordKind::Record)
            << part;
        EXPECT_EQ(r.online, online) << part;
    }
}

// Among them a record cut inside its tax as it was written ("0.5" of 0.52):
// no writer ends a record at its tax.
TEST(SaleLine, TellsRecordsThatCannotBeRead) {
    order::SaleLine r;
    EXPECT_EQ(order::readSaleLine("", r), RecordKind::Empty);
    for (const char* bad :
         {"    ", "11/14/2015,1,Gyro:6.50#Cash:7.02,7.02", "11/14/2015,1,Gyro:6.50#Cash:7.02,7.02,0.5",
          "11/14/2015,1,Gyro#Cash:7,seven,0.5,0.00", "11/14/2015,1,Gyro#Cash:7,7,,0.00",
          "11/14/2015,1,Gyro#Cash:x,7,0.5,0.00", "11/14/2015,1,Gyro#Cash:,7,0.5,0.00",
          "11/14/2015,1,Gyro#Cash:5~Credit:abc,7,0.5,0.00"})
        EXPECT_EQ(order::readSaleLine(bad, r), RecordKind::Malformed) << bad;
}

// A break anywhere in a line, at any length, is found; a CR that ends the
// line is none.
TEST(SaleLine, FindsAStrayBreakWhereverItStands) {
    for (size_t length = 1; length <= 200; ++length) {
        const std::string plain(length, 'x');
        EXPECT_FALSE(order::hasStrayBreak(plain)) << length;
        for (size_t at = 0; at < length; ++at) {
            for (char c : {'\r', '\n'}) {
                std::string line = plain;
                line[at] = c;
                EXPECT_EQ(order::hasStrayBreak(line), c == '\n' || at + 1 != length) << length << " " << at;
            }
        }
    }
}

// A part met again is taken from the reader's memo, read as it was the first
// time wherever it stands in the line (near the line's end its characters
// are looked at one at a time, elsewhere many at once). Only the plain form
// that the order screens write is kept, each distinct text once; a tender
// and any other part are read in full each time.
TEST(SaleLine, APartMetAgainReadsAsItDidTheFirstTime) {
    const std::string longPart = std::string(40, 'L') + ":1.25"; // longer than a memo word set
    const std::string parts = "Gyro:6.50#Online-pay:0#" + longPart + "#Fries:2.5x#Cash:5~Soda:1#Credit:1";
    const std::string wideTail = ",1,0,0" + std::string(60, ',');
    struct Read {
        std::string line;
        size_t memo; // distinct parts kept after the line
        bool online;
    };
    const Read reads[] = {
        {"1/1/2016,1,Gyro:6.50#Cash:1,1,0,0", 1, false}, // near the end
        {"1/1/2016,1,Gyro:6.50#Cash:1,1,0,0" + wideTail, 1, false},
        {"1/1/2016,1," + parts + ",1,0,0", 3, true},
        {"1/1/2016,1," + parts + wideTail, 3, true},
        {"1/1/2016,1,Tea:1#" + longPart + "#Gyro:6.50#Online-pay:0#Cash:1,1,0,0", 4, true},
        {"1/1/2016,1,Tea:1#" + longPart + "#Gyro:6.50#Cash:1,1,0,0", 4, false},
    };
    order::SaleLine r;
    std::map<std::string, uint32_t> numbers; // by part text
    for (const Read& read : reads) {
        ASSERT_EQ(order::readSaleLine(read.line, r), RecordKind::Record) << read.line;
        EXPECT_EQ(r.parts.size(), read.memo) << read.line;
        EXPECT_EQ(r.online, read.online) << read.line;
        for (const order::ItemPiece& item : r.items) {
            const std::string text(item.text);
            EXPECT_EQ(item.amount, order::leadingAmount(item.price())) << text;
            const bool plain = text != "Fries:2.5x" && text != "Soda:1";
            EXPECT_EQ(item.part != order::PartMemo::none, plain) << text;
            if (!plain) continue;
            auto [known, first] = numbers.emplace(text, item.part);
            EXPECT_EQ(item.part, known->second) << text << " in " << read.line;
        }
    }
    EXPECT_EQ(r.tenders.size(), 1u);
    EXPECT_EQ(numbers.size(), 4u);
}

} // namespace
