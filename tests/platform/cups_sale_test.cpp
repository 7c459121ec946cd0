// Two cash sales on the main screen, printed through the real platform
// layer: the Qt printer and the raw spooler against a private CUPS server
// (see cups_server.h) whose raw queues "Receipt" (the default) and
// "Kitchen" print to listeners of this test, as network receipt printers on
// port 9100 do. Kitchen printing and the automatic kitchen ticket are on in
// the settings; "Auto print Receipt" decides between the receipt and the
// drawer pulse. Skipped where cupsd is not installed; CI installs it.
#include "common/default_texts.h"
#include "common/files.h"
#include "common/settings_record.h"
#include "platform/cups_fixture.h"
#include "platform/cups_pdf_text.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cups/ipp.h>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using cupstest::PrivateCupsd;

const std::string drawerPulse{27, 112, 0, 25, 30};
using cupstest::finishedJobs;
using cupstest::jobNames;
using cupstest::patience;

// The settings as the editor would save them: the defaults with printing to
// the kitchen on, the kitchen printer "Kitchen", the kitchen ticket
// printed after every sale and no order-type prompt.
std::string settingsWithKitchenTicket() {
    std::vector<std::string> fields = pos::readSettingsForEditor(pos::defaultSettingsText());
    fields.resize(pos::settingsFieldCount);
    fields[437] = '1';
    fields[438] = '1';
    fields[439] = "Kitchen";
    fields[452] = '1';
    return pos::writeSettingsRecord(fields);
}

class CupsSale : public cupstest::CupsFixture {
  protected:
    void SetUp() override {
        CupsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        cups->addRawQueue("Receipt", receiptPrinter.deviceUri());
        cups->addRawQueue("Kitchen", kitchenPrinter.deviceUri());
        cups->setDefault("Receipt");
        pos::writeWhole("tax.txt", pos::defaultTaxText() + "\r\n");
        pos::writeWhole("allsetting.txt", settingsWithKitchenTicket());
    }

    // An item rung on the price keypad and Add, paid with Cash for the
    // amount due.
    void sell(ui::Form& screen, const std::string& item, const std::string& cents) {
        screen.ctl("txtitemname").setText(item);
        ui::user::type(screen.ctl("txtprice"), cents);
        ui::user::click(screen.ctl("btnadd"));
        ASSERT_TRUE(screen.ctl("cmdcash").Enabled()) << item << " was not added";
        ui::user::click(screen.ctl("cmdcash"));
        ASSERT_EQ(screen.ctl("Label4").Caption(), "Change") << item << " was not paid";
    }
};

TEST_F(CupsSale, ReceiptOrDrawerPulseAtTheCounterAndTheTicketInTheKitchen) {
    ui::Form& screen = ui::rt().form("mainform");
    screen.Show();
    ASSERT_EQ(ui::rt().printer().DeviceName(), "Receipt");
    ASSERT_EQ(screen.ctl("Check1").Value(), 0) << "Auto print Receipt starts unticked";

    // Sale 1, no receipt wanted: the drawer opens and the kitchen gets its
    // ticket.
    ASSERT_NO_FATAL_FAILURE(sell(screen, "Coffee", "250"));
    auto deadline = std::chrono::steady_clock::now() + patience;
    std::vector<std::string> atKitchen = kitchenPrinter.waitForJobs(1, deadline);
    std::vector<std::string> atReceipt = receiptPrinter.waitForJobs(1, deadline);
    ASSERT_EQ(atReceipt.size(), 1u) << cups->log();
    ASSERT_EQ(atKitchen.size(), 1u) << cups->log();
    EXPECT_EQ(atReceipt[0], drawerPulse) << "the pulse, exactly and alone";
    ASSERT_TRUE(cupstest::isPdf(atKitchen[0]));
    EXPECT_EQ(cupstest::pdfTextLines(atKitchen[0]),
              (std::vector<std::string>{"Order # 1152026100000", "Ticket Numer # 1152026100000",
                                        "Coffee                 2.50", "--------------------       ",
                                        "!default                   ", "--------------------       ",
                                        "Cash                   2.76"}));
    EXPECT_EQ(jobNames(finishedJobs(*cups, "Receipt")), std::vector<std::string>{"OPENCASH"});

    // Sale 2, three minutes later, with "Auto print Receipt" ticked: the
    // receipt, and the drawer stays shut.
    ui::user::click(screen.ctl("Command6"));
    env.wait(3 * 60 * 1000);
    ui::user::click(screen.ctl("Check1"));
    ASSERT_EQ(screen.ctl("Check1").Value(), 1);
    ASSERT_NO_FATAL_FAILURE(sell(screen, "Bagel", "400"));
    deadline = std::chrono::steady_clock::now() + patience;
    atKitchen = kitchenPrinter.waitForJobs(2, deadline);
    atReceipt = receiptPrinter.waitForJobs(2, deadline);
    ASSERT_EQ(atReceipt.size(), 2u) << cups->log();
    ASSERT_EQ(atKitchen.size(), 2u) << cups->log();
    ASSERT_TRUE(cupstest::isPdf(atKitchen[1]));
    EXPECT_EQ(cupstest::pdfTextLines(atKitchen[1]),
              (std::vector<std::string>{"Order # 1152026100300", "Ticket Numer # 1152026100300",
                                        "Bagel                  4.00", "--------------------       ",
                                        "!default                   ", "--------------------       ",
                                        "Cash                   4.42"}));
    ASSERT_TRUE(cupstest::isPdf(atReceipt[1]));
    EXPECT_EQ(cupstest::pdfTextLines(atReceipt[1]),
              (std::vector<std::string>{"Your Business Name",
                                        "123 Main Street,",
                                        " Anytown, ST 12345",
                                        "5555550100",
                                        "1/15/2026/10:03 AM",
                                        "Receipt # 1152026100300",
                                        "Bagel                  4.00",
                                        "--------------------       ",
                                        "!default                   ",
                                        "--------------------       ",
                                        "Cash                   4.42",
                                        "Total:                 4.42",
                                        "Tax:                   0.42",
                                        "Change:                0.00",
                                        "Thank You",
                                        "Ask about catering for your next event",
                                        "Like us online for weekly specials!",
                                        "thank",
                                        "Order # 1152026100300",
                                        " ",
                                        " "}));

    // Never both: once every job has finished, the counter printer has had
    // the one pulse and the one receipt, nothing more.
    EXPECT_EQ(jobNames(finishedJobs(*cups, "Receipt")),
              (std::vector<std::string>{"OPENCASH", "Point of Sale"}));
    EXPECT_EQ(jobNames(finishedJobs(*cups, "Kitchen")),
              (std::vector<std::string>{"Point of Sale", "Point of Sale"}));
    EXPECT_EQ(receiptPrinter.jobs().size(), 2u);
    EXPECT_EQ(kitchenPrinter.jobs().size(), 2u);
    EXPECT_FALSE(fs::exists(env.folder / "printouts")) << "nothing fell back to files";

    // Both sales are in the day journal, in the order they were paid; a
    // keyed price is written as the display showed it.
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"),
              "1/15/2026,1152026100000,Coffee:2.50#--------------------:0#!default:0#--------------------:0#"
              "Cash:2.76,2.76,0.26,0.00,,,,,,,,,,,,,,,,,,,,,\r\n"
              "1/15/2026,1152026100300,Bagel:4.00#--------------------:0#!default:0#--------------------:0#"
              "Cash:4.42,4.42,0.42,0.00,,,,,,,,,,,,,,,,,,,,,\r\n");
}

} // namespace
