// Where the load of the main and of the compact order screen puts each
// settings field, and what a short record, a field that does not convert and
// a bad colour leave alone: the two screens run the same load on controls of
// the same names. The records are built here because the cases need fields
// far down the record (colours from field 299 on, options up to 452).
#include "order_screen/main2.h"
#include "order_screen/main2big.h"
#include "order_screen/mainform.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "support/headless.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class OrderScreenLoad : public ::testing::TestWithParam<const char*> {
  protected:
    fakes::Headless env;

    // A record of `count` fields, each followed by ":", then CR LF; field i
    // holds `values[i]`, or its own number when `numbered`, or nothing.
    static std::string record(int count, const std::map<int, std::string>& values = {},
                              bool numbered = false) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            auto it = values.find(i);
            text += it != values.end() ? it->second : numbered ? std::to_string(i) : std::string();
            text += ':';
        }
        return text + "\r\n";
    }

    OrderScreenForm& screen() { return dynamic_cast<OrderScreenForm&>(ui::rt().form(GetParam())); }
    bool isMain() const { return std::string(GetParam()) == "mainform"; }

    OrderScreenForm& load(const std::string& settings) {
        if (!pos::fileExists("tax.txt")) pos::writeWhole("tax.txt", "tax:0.08:\r\n\r\n");
        pos::writeWhole("allsetting.txt", settings);
        screen().Load();
        return screen();
    }

    std::string& phone() { return isMain() ? mainform().phonenumber : main2().phonenumber; }
    std::string caption(const char* control) { return screen().ctl(control).Caption(); }
    ui::Colour colour(const char* control) { return screen().ctl(control).BackColor(); }
};

TEST_P(OrderScreenLoad, TaxTableOf147RowsHoldsRowKAtElement2KPlus1) {
    std::string tax;
    for (int k = 0; k < 147; ++k)
        tax += "tax:0.08:\r\n";
    pos::writeWhole("tax.txt", tax + "\r\n");
    load(record(2, {{1, "0.08"}}));
    const std::vector<std::string>& rates = pos::shared().taxvalues;
    ASSERT_EQ(rates.size(), 295u);
    for (int k = 0; k < 147; ++k) {
        EXPECT_EQ(rates[size_t(2 * k)], "tax");
        EXPECT_EQ(rates[size_t(2 * k + 1)], "0.08");
    }
    EXPECT_EQ(rates.back(), "");
}

TEST_P(OrderScreenLoad, EveryFieldLandsInItsPlace) {
    OrderScreenForm& f = load(record(500, {}, true));
    const pos::SharedState& g = pos::shared();

    EXPECT_EQ(f.currenttax, 1);
    if (isMain()) {
        EXPECT_EQ(mainform().savedtax, 1);
    }
    EXPECT_EQ(caption("Frame1"), "Top 21 Menu From 2");
    EXPECT_EQ(caption("Label34"), "Top 12 Menu From:38");
    EXPECT_EQ(caption("Label2"), "2");
    EXPECT_EQ(caption("Label13"), "24");
    EXPECT_EQ(caption("Label31"), "38");
    EXPECT_EQ(f.labelprice[1], 3);
    EXPECT_EQ(f.labelprice[19], 39);

    EXPECT_EQ(f.sideorder[1], "40");
    EXPECT_EQ(f.sideorderprice[1], 41);
    EXPECT_EQ(f.sideorder[40], "118");
    EXPECT_EQ(f.sideorderprice[40], 119);
    EXPECT_EQ(caption("Command78"), "40");
    EXPECT_EQ(caption("Command86"), "92"); // side order 27
    EXPECT_EQ(colour("Command78"), 316);
    EXPECT_EQ(colour("Command86"), 342);

    EXPECT_EQ(f.drinkname[1], "120");
    EXPECT_EQ(f.drinkprice[1], "121");
    EXPECT_EQ(f.drinkname[40], "198");
    EXPECT_EQ(f.drinkprice[40], "199");
    EXPECT_EQ(caption("Command84"), "148"); // drink 15

    EXPECT_EQ(f.special[1], "200");
    EXPECT_EQ(f.specialprice[1], "201");
    EXPECT_EQ(f.special[40], "278");
    EXPECT_EQ(f.specialprice[40], "279");
    EXPECT_EQ(caption("Command41"), "200");
    EXPECT_EQ(caption("Command52"), "240"); // special 21
    EXPECT_EQ(colour("Command41"), 396);
    EXPECT_EQ(colour("Command42"), 406); // special 11
    EXPECT_EQ(colour("Command52"), 416);

    EXPECT_EQ(f.bussname, "280");
    EXPECT_EQ(f.bussaddress, "281");
    EXPECT_EQ(f.citystatezipcode, "282");
    EXPECT_EQ(phone(), "283");
    EXPECT_EQ(f.thankyoumsg[1], "284");
    EXPECT_EQ(f.thankyoumsg[8], "291");

    EXPECT_EQ(g.closetime, "292");
    EXPECT_EQ(g.autoprintreceipt, "293");
    EXPECT_EQ(g.adminpassword, "294");
    EXPECT_EQ(g.askpassword, "295");
    EXPECT_EQ(g.logoimagepath, "296");
    EXPECT_EQ(g.gratuitypercent, "297");
    EXPECT_EQ(g.gratuityover, "298");
    ASSERT_EQ(g.buttoncolors.size(), 37u);
    EXPECT_EQ(g.buttoncolors.front(), "299");
    EXPECT_EQ(g.buttoncolors.back(), "335");
    EXPECT_EQ(g.inactivitylogin, "436");
    EXPECT_EQ(g.skipordertype, "437");
    EXPECT_EQ(g.printtokitchen, "438");
    EXPECT_EQ(g.kitchenprinter, "439");
    ASSERT_EQ(g.settingcopies.size(), 161u);
    EXPECT_EQ(g.settingcopies[0], "440");
    EXPECT_EQ(g.settingcopies[2], "442");
    EXPECT_EQ(g.settingcopies[3], "343");
    EXPECT_EQ(g.settingcopies[159], "499");
    EXPECT_EQ(g.settingcopies[160], ""); // the element after the last ":"
    EXPECT_EQ(g.dailyreportonly, "444");
    EXPECT_EQ(g.autokitchenticket, "452");
    EXPECT_EQ(g.settingvalues.size(), 501u);

    EXPECT_EQ(colour("Label2"), 450);
    EXPECT_EQ(colour("Label16"), 299);
    EXPECT_EQ(colour("Label13"), 309);
    EXPECT_EQ(colour("Label30"), 315);
    EXPECT_EQ(colour("Label31"), 449);
    EXPECT_EQ(colour("Command96"), 448);
    EXPECT_EQ(caption("Command96"), "451");
    EXPECT_EQ(f.ctl("Check1").Value(), 0); // 293 is no check-box value
}

TEST_P(OrderScreenLoad, ColourFieldsConvertOrLeaveTheDesignedColour) {
    struct Case {
        int field;
        const char* value;
        const char* control;
        ui::Colour expected;
    } cases[] = {
        {396, "16777215", "Command41", 16777215},          // white
        {397, "255", "Command40", 255},                    // pure red
        {398, "-2147483643", "Command16", ui::WindowBack}, // a system colour as it is
        {399, "254.5", "Command28", 254},                  // halves go to the even neighbour
        {400, "255.5", "Command26", 256},
        {401, " 128 ", "Command25", 128},
        {402, "", "Command31", ui::ButtonFace},           // empty: as designed
        {403, "red", "Command30", ui::ButtonFace},        // not a number
        {404, "16777216", "Command29", ui::ButtonFace},   // no colour
        {405, "4294967296", "Command43", ui::ButtonFace}, // does not fit 32 bits
        {316, "128", "Command78", 128},
        {450, "-2147483633", "Label2", ui::ButtonFace},
        {449, "abc", "Label31", 192}, // the label's designed red
    };
    std::map<int, std::string> values;
    for (const Case& c : cases)
        values[c.field] = c.value;
    load(record(500, values));
    for (const Case& c : cases)
        EXPECT_EQ(colour(c.control), c.expected) << c.control << " from " << c.value;
}

TEST_P(OrderScreenLoad, RecordEndingAfterField279LeavesEveryLaterTarget) {
    phone() = "555-0100";
    pos::shared().closetime = "7 00 AM";
    OrderScreenForm& f = load(record(280, {}, true));

    EXPECT_EQ(f.special[40], "278");
    EXPECT_EQ(f.specialprice[40], "279");
    EXPECT_EQ(f.bussname, ""); // the element after the last ":"
    EXPECT_EQ(phone(), "555-0100");
    EXPECT_EQ(pos::shared().closetime, "7 00 AM");
    EXPECT_EQ(caption("Command41"), "200");
    EXPECT_EQ(colour("Command41"), ui::ButtonFace);
    EXPECT_EQ(colour("Label2"), 192);
    EXPECT_EQ(caption("Command96"), "Side/ More");
    EXPECT_EQ(f.ctl("Check1").Value(), 0);
    EXPECT_EQ(pos::shared().settingvalues.size(), 281u);
}

TEST_P(OrderScreenLoad, RecordEndingAfterField99LeavesDrinksAndSpecialsEmpty) {
    screen().sideorderprice[31] = 4.5;
    OrderScreenForm& f = load(record(100, {}, true));

    EXPECT_EQ(f.sideorder[30], "98");
    EXPECT_EQ(f.sideorder[31], ""); // field 100, the element after the last ":"
    EXPECT_EQ(f.sideorderprice[31], 4.5);
    EXPECT_EQ(f.drinkname[1], "");
    EXPECT_EQ(caption("Command58"), ""); // drink 1 shows its empty variable
    EXPECT_EQ(caption("Command41"), "");
    EXPECT_EQ(caption("Label34"), "Top 12 Menu From:38");
    EXPECT_EQ(pos::shared().settingvalues.size(), 101u);
}

TEST_P(OrderScreenLoad, RateAndReceiptBoxKeepTheirValueWhenTheFieldDoesNotConvert) {
    load(record(500, {{1, "0.0825"}, {293, "1"}}));
    EXPECT_EQ(screen().currenttax, 0.0825);
    if (isMain()) {
        EXPECT_EQ(mainform().savedtax, 0.0825);
    }
    EXPECT_EQ(screen().ctl("Check1").Value(), 1);

    screen().Unload();
    load(record(500, {{1, "8.25%"}, {293, ""}}));
    EXPECT_EQ(screen().currenttax, 0.0825);
    if (isMain()) {
        EXPECT_EQ(mainform().savedtax, 0.0825);
    }
    EXPECT_EQ(screen().ctl("Check1").Value(), 0); // a fresh box, as designed
}

INSTANTIATE_TEST_SUITE_P(MainAndCompact, OrderScreenLoad, ::testing::Values("mainform", "main2"));

} // namespace

namespace {

// The option values follow the order screen that loaded last, the main or
// the compact one; the retail screen writes none of them. Each screen keeps
// its own menu and receipt texts.
TEST(OptionValues, FollowTheMainOrCompactScreenThatLoadedLast) {
    fakes::Headless env;
    auto settings = [](const char* ask, const char* name) {
        std::string text;
        for (int i = 0; i < 500; ++i)
            text += (i == 295 ? std::string(ask) : i == 280 ? std::string(name) : std::to_string(i)) + ":";
        pos::writeWhole("allsetting.txt", text + "\r\n");
    };
    pos::writeWhole("tax.txt", "tax:0.08:\r\n\r\n");
    const pos::SharedState& g = pos::shared();

    settings("1", "First");
    mainform().Load();
    EXPECT_EQ(g.askpassword, "1");

    settings("0", "Second");
    main2().Load();
    EXPECT_EQ(g.askpassword, "0");
    EXPECT_EQ(g.settingvalues[280], "Second");
    EXPECT_EQ(main2().bussname, "Second");
    EXPECT_EQ(mainform().bussname, "First");

    settings("1", "Third");
    main2big().Load();
    EXPECT_EQ(g.askpassword, "0");
    EXPECT_EQ(g.settingvalues[280], "Second");
    EXPECT_EQ(main2big().bussname, "Third");

    mainform().Unload();
    mainform().Load();
    EXPECT_EQ(g.askpassword, "1");
    EXPECT_EQ(main2().bussname, "Second");
}

} // namespace
