// Printing on a station without a printer: documents and raw jobs are kept
// as files in the printouts folder.
#include "platform/cups_spooler.h"
#include "platform/qt_app.h"
#include "platform/qt_printer.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The station's printer with no printer installed, whatever this machine has.
class NoPrinters : public platform::QtPrinter {
  public:
    using QtPrinter::QtPrinter;
    std::vector<std::string> installed() override { return {}; }
    std::string defaultPrinter() override { return ""; }
};

class NoQueues : public platform::CupsSpooler {
  public:
    using CupsSpooler::CupsSpooler;

  protected:
    bool printersInstalled() override { return false; }
};

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Printouts : public ::testing::Test {
  protected:
    Printouts() { platformtest::ensureQtApp(); }
    fs::path printouts() const { return env.folder / "printouts"; }

    fakes::Headless env; // the clock stands at 1/15/2026 10:00:00.000
};

TEST_F(Printouts, DocumentBecomesAPdfWithoutAPrinter) {
    NoPrinters printer(env.clock);
    EXPECT_EQ(printer.DeviceName(), "");
    // Metrics come from real fonts at the page's resolution.
    EXPECT_GT(printer.TextWidth("WWWW"), 3 * printer.TextWidth("W"));
    EXPECT_GT(printer.TextHeight(), 100);
    EXPECT_GT(printer.ScaleWidth(), 1440 * 7); // a full page, wider than 7 inches
    EXPECT_GT(printer.ScaleHeight(), printer.ScaleWidth());

    printer.Print("Table 4");
    printer.Print("Caf\xE9 au lait   2.50");
    printer.NewPage();
    printer.Print("Total 2.50");
    printer.EndDoc();
    // The same millisecond again: a new file, the first one stays.
    printer.Print("Copy");
    printer.EndDoc();

    fs::path first = printouts() / "20260115-100000-000-Document.pdf";
    fs::path second = printouts() / "20260115-100000-000-Document-2.pdf";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(second));
    std::string pdf = contents(first);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos) << "two pages";
}

TEST_F(Printouts, RawJobBecomesABinFileInsideThePrintoutsFolder) {
    NoQueues spooler(env.clock);
    std::vector<uint8_t> pulse{27, 112, 0, 25, 250};
    // A title is no path: whatever it holds, the file stays in the folder.
    ASSERT_TRUE(spooler.sendRaw("Receipt", "../drawer/open", pulse));
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(printouts()))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "20260115-100000-000-_._drawer_open.bin");
    EXPECT_EQ(contents(files[0]), std::string(pulse.begin(), pulse.end()));
    EXPECT_FALSE(fs::exists(env.folder / "drawer"));
}

} // namespace
