// Printing through the real platform layer, not the fakes: the Qt printer
// and the raw spooler against a private CUPS server (see cups_server.h)
// whose raw queues print to listeners of this test, as network receipt
// printers on port 9100 do. Skipped where cupsd is not installed; CI
// installs it.
#include "platform/cups_fixture.h"
#include "platform/cups_pdf_text.h"
#include "platform/qt_app.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cups/ipp.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using cupstest::PrivateCupsd;

const std::vector<uint8_t> drawerPulse{27, 112, 0, 25, 30};
using cupstest::finishedJobs;
using cupstest::jobNames;
using cupstest::patience;

std::string bytes(const std::vector<uint8_t>& v) {
    return {v.begin(), v.end()};
}

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A port on 127.0.0.1 where nothing listens: a printer switched off.
int deadPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// With no printer to take them, a document becomes a PDF file and the
// drawer pulse a .bin file in the printouts folder, through the real
// printer and spooler and whatever the CUPS server (or its absence) says.
void expectPrintoutFiles(fakes::Headless& env) {
    platform::QtPrinter printer(env.clock);
    platform::CupsSpooler spooler(env.clock);
    EXPECT_TRUE(printer.installed().empty());
    EXPECT_EQ(printer.DeviceName(), "");
    printer.font = {"Consolas", 8, false};
    printer.Print("Order # 7");
    printer.Print("Total   4.75");
    printer.EndDoc();
    EXPECT_TRUE(spooler.sendRaw(printer.DeviceName(), "OPENCASH", drawerPulse));

    fs::path folder = env.folder / "printouts";
    std::string pdf = contents(folder / "20260115-100000-000-Document.pdf");
    ASSERT_TRUE(cupstest::isPdf(pdf));
    EXPECT_EQ(cupstest::pdfTextLines(pdf), (std::vector<std::string>{"Order # 7", "Total   4.75"}));
    EXPECT_EQ(contents(folder / "20260115-100000-000-OPENCASH.bin"), bytes(drawerPulse));
}

using CupsPrinting = cupstest::CupsFixture;

TEST_F(CupsPrinting, SaleDocumentsAndDrawerPulseReachTheirPrinters) {
    ui::Printer& p = ui::rt().printer();
    // The installed printers are asked afresh each time: queues added after
    // the program started are found.
    EXPECT_TRUE(p.installed().empty());
    cups->addRawQueue("Receipt", receiptPrinter.deviceUri());
    cups->addRawQueue("Kitchen", kitchenPrinter.deviceUri());
    cups->setDefault("Receipt");
    std::vector<std::string> installed = p.installed();
    EXPECT_EQ(std::set<std::string>(installed.begin(), installed.end()),
              (std::set<std::string>{"Kitchen", "Receipt"}));
    EXPECT_EQ(p.DeviceName(), "Receipt");

    const std::vector<std::string> receipt{"Counter Cafe", "Order # 1042", "1 Coffee            2.50",
                                           "2 Bagel             5.00", "Total               7.50"};
    p.font = {"Consolas", 8, false};
    for (const auto& line : receipt)
        p.Print(line);
    p.EndDoc();
    // A page of a single space, as main2big prints one, is a document too.
    p.Print(" ");
    p.EndDoc();

    const std::vector<std::string> ticket{"KITCHEN", "Order # 1042", "1 Coffee", "2 Bagel"};
    ASSERT_TRUE(p.select("Kitchen"));
    p.font = {"Arial", 12, true};
    for (const auto& line : ticket)
        p.Print(line);
    p.EndDoc();

    ASSERT_TRUE(p.select("Receipt"));
    EXPECT_TRUE(ui::rt().spooler().sendRaw(p.DeviceName(), "OPENCASH", drawerPulse));

    auto deadline = std::chrono::steady_clock::now() + patience;
    std::vector<std::string> atReceipt = receiptPrinter.waitForJobs(3, deadline);
    std::vector<std::string> atKitchen = kitchenPrinter.waitForJobs(1, deadline);
    ASSERT_EQ(atReceipt.size(), 3u) << cups->log();
    ASSERT_EQ(atKitchen.size(), 1u) << cups->log();
    ASSERT_TRUE(cupstest::isPdf(atReceipt[0]));
    EXPECT_EQ(cupstest::pdfTextLines(atReceipt[0]), receipt);
    ASSERT_TRUE(cupstest::isPdf(atReceipt[1]));
    EXPECT_EQ(cupstest::pdfTextLines(atReceipt[1]), std::vector<std::string>{" "});
    EXPECT_EQ(atReceipt[2], bytes(drawerPulse)) << "the pulse, exactly and alone";
    ASSERT_TRUE(cupstest::isPdf(atKitchen[0]));
    EXPECT_EQ(cupstest::pdfTextLines(atKitchen[0]), ticket);

    // The server's record: the raw job is titled OPENCASH, on Receipt only.
    std::vector<PrivateCupsd::Job> receiptJobs = finishedJobs(*cups, "Receipt");
    EXPECT_EQ(jobNames(receiptJobs),
              (std::vector<std::string>{"Point of Sale", "Point of Sale", "OPENCASH"}));
    for (const auto& j : receiptJobs)
        EXPECT_EQ(j.state, IPP_JSTATE_COMPLETED) << j.name;
    EXPECT_EQ(jobNames(finishedJobs(*cups, "Kitchen")), std::vector<std::string>{"Point of Sale"});
    EXPECT_FALSE(fs::exists(env.folder / "printouts")) << "nothing fell back to files";
}

TEST_F(CupsPrinting, PrinterOffOrRefusingJobsHoldsNothingUp) {
    // The receipt printer is switched off; the kitchen queue refuses jobs.
    cups->addRawQueue("Receipt", "socket://127.0.0.1:" + std::to_string(deadPort()));
    cups->addRawQueue("Kitchen", kitchenPrinter.deviceUri());
    cups->rejectJobs("Kitchen");
    cups->setDefault("Receipt");
    ui::Printer& p = ui::rt().printer();
    ASSERT_EQ(p.DeviceName(), "Receipt");

    auto start = std::chrono::steady_clock::now();
    p.Print("Order # 1043");
    p.EndDoc();
    // CUPS keeps what the switched-off printer cannot take yet.
    EXPECT_TRUE(ui::rt().spooler().sendRaw("Receipt", "OPENCASH", drawerPulse));
    ASSERT_TRUE(p.select("Kitchen"));
    p.Print("KITCHEN");
    p.EndDoc();
    // A refused job is not reported as sent.
    EXPECT_FALSE(ui::rt().spooler().sendRaw("Kitchen", "OPENCASH", drawerPulse));
    // Printing takes well under a second, even sanitized on a busy machine;
    // the bound only has to tell that from a program that waits for the
    // printer, until it comes on or a connection to it gives up.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "printing waits for no printer";

    std::vector<PrivateCupsd::Job> waiting = cups->jobs("Receipt");
    EXPECT_EQ(jobNames(waiting), (std::vector<std::string>{"Point of Sale", "OPENCASH"}));
    for (const auto& j : waiting)
        EXPECT_LT(j.state, IPP_JSTATE_CANCELED) << j.name << " still waits for the printer";
    EXPECT_TRUE(cups->jobs("Kitchen").empty());
    EXPECT_TRUE(kitchenPrinter.jobs().empty());
    EXPECT_FALSE(fs::exists(env.folder / "printouts"));
}

TEST_F(CupsPrinting, WithoutQueuesPrintoutsBecomeFiles) {
    expectPrintoutFiles(env);
}

// The embedded default: no CUPS server on the station at all.
TEST(CupsAbsent, PrintoutsBecomeFiles) {
    platformtest::ensureQtApp();
    fakes::Headless env;
    cupstest::ServerForThisProcess client(env.folder / "no-server" / "cups.sock", env.folder / "client");
    expectPrintoutFiles(env);
}

} // namespace
