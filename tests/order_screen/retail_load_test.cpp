// The retail screen's reduced load: the settings record only, fields 1 to 291
// with their escapes undone, captions but no colours, prices for the labels
// 2 to 18 only, and nothing of the state the other screens share.
#include "order_screen/main2big.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class RetailLoad : public ::testing::Test {
  protected:
    fakes::Headless env;

    // A record of `count` fields numbered by their index, `values` in place.
    static std::string record(int count, const std::map<int, std::string>& values = {}) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            auto it = values.find(i);
            text += (it != values.end() ? it->second : std::to_string(i)) + ":";
        }
        return text + "\r\n";
    }

    Main2big& load(const std::string& settings) {
        pos::writeWhole("allsetting.txt", settings);
        main2big().Load();
        return main2big();
    }

    std::string caption(const char* control) { return main2big().ctl(control).Caption(); }
    ui::Colour colour(const char* control) { return main2big().ctl(control).BackColor(); }
};

TEST_F(RetailLoad, UndoesTheEscapesAndColoursNothing) {
    const std::string text =
        record(500, {{1, "0.0835"}, {42, "Fries!.! large"}, {280, "Joe!*!1"}, {283, "555!;!0100"}});
    Main2big& f = load(text);

    EXPECT_EQ(f.currenttax, 0.0835);
    EXPECT_EQ(caption("Frame1"), "Top 21 Menu From 2");
    EXPECT_EQ(caption("Label34"), "Top 12 Menu From:38");
    EXPECT_EQ(caption("Label2"), "2");
    EXPECT_EQ(caption("Label31"), "38");
    // Labels 1 and 19 open the pickers and keep no price.
    EXPECT_EQ(f.labelprice[1], 0);
    EXPECT_EQ(f.labelprice[2], 5);
    EXPECT_EQ(f.labelprice[18], 37);
    EXPECT_EQ(f.labelprice[19], 0);

    EXPECT_EQ(f.sideorder[2], "Fries, large");
    EXPECT_EQ(caption("Command5"), "Fries, large");
    EXPECT_EQ(f.sideorderprice[40], 119);
    EXPECT_EQ(caption("Command86"), "92");
    EXPECT_EQ(f.drinkprice[40], "199");
    EXPECT_EQ(caption("Command84"), "148");
    EXPECT_EQ(f.special[40], "278");
    EXPECT_EQ(caption("Command52"), "240");
    EXPECT_EQ(f.bussname, "Joe#1");
    EXPECT_EQ(f.phoneline, "555:0100");
    EXPECT_EQ(f.thankyoumsg[8], "291");

    // The designed colours stay whatever the colour fields hold.
    EXPECT_EQ(colour("Label2"), 192);
    EXPECT_EQ(colour("Label16"), 16744576);
    EXPECT_EQ(colour("Label30"), 8421376);
    EXPECT_EQ(colour("Command78"), ui::ButtonFace);
    EXPECT_EQ(colour("Command41"), ui::ButtonFace);
    // Text3 holds the record as read: its lines joined.
    EXPECT_EQ(f.ctl("Text3").Text(), text.substr(0, text.size() - 2));
}

TEST_F(RetailLoad, LeavesTheSharedStateAndTheCashierAlone) {
    pos::writeWhole("tax.txt", "tax:0.07:\r\n");
    pos::createFolder("data");
    pos::writeWhole("data/curcashier.txt", "0007#Ann#1/15/2026 8:00:00 AM\r\n");
    pos::SharedState& g = pos::shared();
    g.callingform = "mainform";
    g.todayfilepath = pos::JournalTarget::slot(3);
    g.addedtotable = 1;
    g.askpassword = "1";
    g.closetime = "7 00 AM";
    g.dailyreportonly = "1";
    g.settingvalues = {"kept"};
    g.taxvalues = {"tax", "0.05"};

    load(record(500));

    EXPECT_EQ(g.callingform, "mainform");
    EXPECT_EQ(g.todayfilepath, pos::JournalTarget::slot(3));
    EXPECT_EQ(g.addedtotable, 1);
    EXPECT_EQ(g.askpassword, "1");
    EXPECT_EQ(g.closetime, "7 00 AM");
    EXPECT_EQ(g.dailyreportonly, "1");
    EXPECT_EQ(g.settingvalues, std::vector<std::string>{"kept"});
    EXPECT_EQ(g.taxvalues, (std::vector<std::string>{"tax", "0.05"}));
    EXPECT_EQ(caption("lblcurcashier"), "default");
}

TEST_F(RetailLoad, AnEmptyRecordKeepsTheDesignedCaptionsAndStillSetsTheStart) {
    Main2big& f = load("");

    EXPECT_EQ(caption("Label2"), "gyro special");
    EXPECT_EQ(caption("Label31"), "Sun Glasses");
    EXPECT_EQ(caption("Frame1"), "Top 21 ");
    EXPECT_EQ(caption("Label34"), "Drinks");
    // The buttons copy their empty variables.
    EXPECT_EQ(caption("Command78"), "");
    EXPECT_EQ(caption("Command58"), "");
    EXPECT_EQ(caption("Command41"), "");
    EXPECT_EQ(f.currenttax, 0);
    EXPECT_FALSE(f.ctl("cmdcash").Enabled());
    EXPECT_FALSE(f.ctl("Command15").Visible());
    EXPECT_TRUE(f.ctl("Command39").Enabled());
    EXPECT_EQ(f.Width(), 28800);
    EXPECT_EQ(f.Height(), 16200);
}

TEST_F(RetailLoad, ARecordEndingAfterField199LeavesSpecialsAndReceiptTextsAsTheyWere) {
    main2big().phoneline = "555-0100";
    Main2big& f = load(record(200));

    EXPECT_EQ(f.drinkname[40], "198");
    EXPECT_EQ(f.drinkprice[40], "199");
    EXPECT_EQ(f.special[1], ""); // field 200, the element after the last ":"
    EXPECT_EQ(f.specialprice[1], "");
    EXPECT_EQ(f.phoneline, "555-0100");
    EXPECT_EQ(caption("Command41"), "");
}

// The frame keeps its place in the design; the whole design then stretches
// over the display, the frame ending at its right edge.
TEST_F(RetailLoad, OnlyANarrowScreenHidesTheMenuFrame) {
    env.screen.width = 19200;
    load(record(500));
    EXPECT_FALSE(main2big().ctl("Frame1").Visible());
    main2big().Unload();

    env.screen.width = 19201;
    load(record(500));
    ui::Control& frame = main2big().ctl("Frame1");
    EXPECT_TRUE(frame.Visible());
    EXPECT_NEAR(frame.Left() + frame.Width(), 19201, 2);
    EXPECT_EQ(main2big().Width(), 19201);
}

} // namespace
