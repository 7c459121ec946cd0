// The drawer pulse: one raw job on the current printer, and a job the
// spooler refuses told to the cashier, who would otherwise stand at a shut
// drawer not knowing why.
#include "printing/cash_drawer.h"

#include "support/headless.h"
#include "support/till_actions.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RefusingSpooler : public ui::Spooler {
  public:
    bool sendRaw(const std::string&, const std::string&, const std::vector<uint8_t>&) override {
        ++calls;
        return false;
    }
    int calls = 0;
};

class CashDrawer : public ::testing::Test {
  protected:
    ~CashDrawer() override {
        ui::rt().ports().spooler = &env.spooler;
        ui::rt().ports().printer = &env.printer;
    }

    fakes::Headless env;
    RefusingSpooler refusing;
};

TEST_F(CashDrawer, ARefusedPulseIsToldAndATakenOneIsNot) {
    struct Case {
        std::vector<std::string> printers;
        bool refused;
        std::string told; // "" for no box
    } cases[] = {
        {{"Receipt", "Kitchen"},
         true,
         "The cash drawer could not be opened: the printer Receipt did not take its job."},
        // No printer: the pulse would have been kept as a file.
        {{}, true, "The cash drawer job could not be kept in the printouts folder."},
        {{"Receipt"}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        fakes::RecordingPrinter printer;
        printer.setInstalled(c.printers);
        ui::rt().ports().printer = &printer;
        ui::rt().ports().spooler = c.refused ? static_cast<ui::Spooler*>(&refusing) : &env.spooler;

        EXPECT_EQ(printing::openCashDrawer(), !c.refused);
        std::vector<fakes::RecordingMessageBoxes::Box> boxes = env.messages.take();
        if (c.told.empty()) {
            EXPECT_TRUE(boxes.empty());
            std::vector<fakes::RecordingSpooler::Job> jobs = env.spooler.take();
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_EQ(jobs[0].device, "Receipt");
            EXPECT_EQ(jobs[0].title, "OPENCASH");
            EXPECT_EQ(jobs[0].bytes, (std::vector<uint8_t>{27, 112, 0, 25, 30}));
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.told);
            EXPECT_EQ(boxes[0].style, ui::vbExclamation);
        }
    }
    EXPECT_EQ(refusing.calls, 2);
}

// "No sale" on the main screen with the receipt printer refusing the pulse:
// the opening is still counted, and the cashier is told.
TEST_F(CashDrawer, NoSaleTellsTheCashierWhenThePrinterRefusesThePulse) {
    till::show("mainform");
    env.messages.take();
    ui::rt().ports().spooler = &refusing;
    const std::string before = till::form("mainform").ctl("Label41").Caption();
    till::click("mainform", "Command36");
    EXPECT_EQ(refusing.calls, 1);
    EXPECT_NE(till::form("mainform").ctl("Label41").Caption(), before);
    std::vector<fakes::RecordingMessageBoxes::Box> boxes = env.messages.take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, printing::drawerNotOpenedMessage("Receipt"));
}

} // namespace
