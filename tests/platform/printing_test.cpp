// Printing on a station without a printer: documents and raw jobs are kept
// as files in the printouts folder, documents on a receipt roll.
#include "common/default_texts.h"
#include "common/files.h"
#include "common/strings.h"
#include "platform/cups_spooler.h"
#include "platform/qt_app.h"
#include "platform/qt_printer.h"
#include "printing/cash_drawer.h"
#include "printing/receipts.h"
#include "support/headless.h"
#include "support/till_actions.h"
#include "ui/runtime.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdlib.h>
#include <string>
#include <vector>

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

    // The first page of a PDF as a grey picture at 200 dots an inch (a null
    // image when there is no such file).
    QImage rendered(const fs::path& pdf) {
        const fs::path png = env.folder / pdf.stem();
        const std::string command =
            "pdftoppm -r 200 -gray -singlefile -png \"" + pdf.string() + "\" \"" + png.string() + "\"";
        EXPECT_EQ(std::system(command.c_str()), 0) << "pdftoppm (poppler-utils) must be installed";
        return QImage(QString::fromStdString(png.string() + ".png"));
    }

    // The text of a PDF as laid out on the page, one line of text a line.
    std::vector<std::string> laidOutText(const fs::path& pdf) {
        const fs::path txt = env.folder / (pdf.stem().string() + ".txt");
        const std::string command = "pdftotext -layout \"" + pdf.string() + "\" \"" + txt.string() + "\"";
        EXPECT_EQ(std::system(command.c_str()), 0) << "pdftotext (poppler-utils) must be installed";
        std::vector<std::string> lines;
        std::ifstream in(txt);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fakes::Headless env; // the clock stands at 1/15/2026 10:00:00.000
};

TEST_F(Printouts, DocumentBecomesAPdfWithoutAPrinter) {
    NoPrinters printer(env.clock);
    EXPECT_EQ(printer.DeviceName(), "");
    // Metrics come from real fonts at the page's resolution.
    EXPECT_GT(printer.TextWidth("WWWW"), 3 * printer.TextWidth("W"));
    EXPECT_GT(printer.TextHeight(), 100);
    // A receipt roll: 72 mm printable across, long enough for any receipt.
    EXPECT_NEAR(printer.ScaleWidth(), 72 / 25.4 * 1440, 30);
    EXPECT_GT(printer.ScaleHeight(), 20 * printer.ScaleWidth());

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

// A folder outside the program folder, removed again at the end.
struct OutsideFolder {
    OutsideFolder() {
        std::string name = (fs::temp_directory_path() / "pos-outside-XXXXXX").string();
        path = ::mkdtemp(name.data());
    }
    ~OutsideFolder() { fs::remove_all(path); }
    bool empty() const { return fs::is_empty(path); }
    fs::path path;
};

// The printouts folder linked out of the program folder, as a folder of the
// program's own is: a receipt and the drawer pulse kept there would land
// anywhere. Neither is written, and the user is told of each.
TEST_F(Printouts, APrintoutsLinkOutOfTheProgramFolderIsRefusedAndTold) {
    OutsideFolder outside;
    fs::create_directory_symlink(outside.path, printouts());
    NoPrinters printer(env.clock);
    NoQueues spooler(env.clock);
    ui::rt().ports().printer = &printer;
    ui::rt().ports().spooler = &spooler;
    printer.Print("Order # 7");
    printer.EndDoc();
    EXPECT_FALSE(printing::openCashDrawer());
    ui::rt().ports().printer = &env.printer;
    ui::rt().ports().spooler = &env.spooler;

    EXPECT_TRUE(outside.empty());
    std::vector<std::string> told;
    for (const auto& box : env.messages.take())
        told.push_back(box.text);
    EXPECT_EQ(told, (std::vector<std::string>{std::string(platform::QtPrinter::notKeptMessage) +
                                                  "Path/File access error",
                                              printing::drawerNotOpenedMessage("")}));
}

// A link to nowhere in the printouts folder under the name the next
// print-out would take: the print-out takes the next name, never the link.
TEST_F(Printouts, ALinkInThePrintoutsFolderIsNeverWrittenThrough) {
    OutsideFolder outside;
    fs::create_directory(printouts());
    fs::create_symlink(outside.path / "receipt.pdf", printouts() / "20260115-100000-000-Document.pdf");
    NoPrinters printer(env.clock);
    printer.Print("Order # 7");
    printer.EndDoc();

    EXPECT_TRUE(outside.empty());
    EXPECT_TRUE(fs::is_regular_file(printouts() / "20260115-100000-000-Document-2.pdf"));
    EXPECT_TRUE(env.messages.shown().empty());
}

// A band of rows with ink: one printed line, and its leftmost and rightmost
// inked columns.
struct InkBand {
    int top, bottom, left, right;
};

std::vector<InkBand> inkBands(const QImage& image) {
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0) left = x;
                right = x;
            }
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back({y, y, left, right});
        InkBand& b = bands.back();
        b.bottom = y;
        b.left = std::min(b.left, left);
        b.right = std::max(b.right, right);
        inBand = true;
    }
    return bands;
}

// A receipt as the main screen prints it, rendered from its PDF to a
// picture: on a roll 80 mm wide and no longer than its lines, the header
// centred over the roll, and the amounts of the 27-column lines ending at
// one right edge, as they do on screen.
TEST_F(Printouts, ReceiptRollLinesUpTheAmountsUnderACentredHeader) {
    NoPrinters printer(env.clock);
    ui::rt().ports().printer = &printer;
    printing::printReceipt({"Gyro House\r\n12 Main Street\r\nReceipt # 1152026095800\r\n",
                            7,
                            "\r\nLamb Burger                8.95\r\nPhilly Gyro                9.25\r\n"
                            "Falafel Gyro               7.25\r\nWWWW                       1.15\r\n"
                            "iiii                      11.15\r\nTotal:                    37.75",
                            {},
                            ""});
    ui::rt().ports().printer = &env.printer;

    const QImage image = rendered(printouts() / "20260115-100000-000-Document.pdf");
    ASSERT_FALSE(image.isNull());

    const double dotsPerMm = 200 / 25.4;
    EXPECT_NEAR(image.width(), 80 * dotsPerMm, 2) << "80 mm wide";
    EXPECT_LT(image.height(), 60 * dotsPerMm) << "as long as its ten lines, not a page";

    const std::vector<InkBand> lines = inkBands(image);
    ASSERT_EQ(lines.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        const double middle = (lines[size_t(i)].left + lines[size_t(i)].right) / 2.0;
        EXPECT_NEAR(middle, image.width() / 2.0, 3) << "header line " << i << " centred over the roll";
    }
    for (size_t i = 3; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i].right, lines[3].right, 1) << "line " << i << " ends where the first amount ends";
    EXPECT_GE(lines[3].left, 4 * dotsPerMm - 2) << "the lines start at the 4 mm margin";
    EXPECT_LE(lines[3].right, 76 * dotsPerMm) << "and end inside the printable 72 mm";
}

// The first print after the start is a kitchen ticket: it comes out in the
// fixed-pitch face, as every later one does, so the amounts of its
// 27-column lines end at one right edge however wide their letters.
TEST_F(Printouts, FirstKitchenTicketLinesUpItsAmounts) {
    NoPrinters printer(env.clock);
    ui::rt().ports().printer = &printer;
    printing::printKitchenTicket("5",
                                 "\r\nWWWWWWWW                1.15\r\niiiiiiii               11.15\r\n"
                                 "Lamb Burger             8.95\r\nTotal:                 21.25",
                                 "Kitchen");
    ui::rt().ports().printer = &env.printer;

    const QImage image = rendered(printouts() / "20260115-100000-000-Document.pdf");
    ASSERT_FALSE(image.isNull());
    const std::vector<InkBand> lines = inkBands(image);
    ASSERT_EQ(lines.size(), 5u) << "two number lines and three item lines";
    EXPECT_NEAR(lines[3].right, lines[2].right, 1) << "iiii under WWWW";
    EXPECT_NEAR(lines[4].right, lines[2].right, 1);
}

// A day at the till in the journal, with names accented in the code page and
// in UTF-8, and the daily report window's summary and detailed report
// printed: each amount stands in one column of the roll.
TEST_F(Printouts, DailyReportsPrintTheirAmountsInOneColumn) {
    pos::writeWhole("\\tax.txt", pos::defaultTaxText() + "\r\n");
    pos::writeWhole("\\allsetting.txt", pos::defaultSettingsText() + "\r\n");
    fs::create_directories(env.folder / "data");
    pos::writeWhole(
        "\\data\\mytodaydata.txt",
        "\r\n1/15/"
        "2026,1152026090000,Gyro:6.50#Fries:2.50#!Ann:0#Cash:9.72,9.72,0.72,0.28,,,,,,,,,,,,,,,,,,,,,"
        "\r\n1/15/2026,1152026091000,Caf\xE9 cr\xE8me:3.50#Caf\xC3\xA9 au "
        "lait:2.75#!Bob:0#Credit:6.75,6.75,0.50,"
        "0.00,,,,,,,,,,,,,,,,,,,,,"
        "\r\n1/15/"
        "2026,1152026092000,Burger:9.00#Online-pay:0#!Bob:0#Credit:9.72,9.72,0.72,0.00,,,,,,,,,,,,,,,,,,,,,"
        "\r\n1/15/2026,1152026093000,Wrong order:-6.50#Cash:-7.02,-7.02,-0.52,0.00\r\n");
    NoPrinters printer(env.clock);
    ui::rt().ports().printer = &printer;
    till::show("mainform");
    till::click("mainform", "Command1");
    till::click("onedayreportbig", "Command1"); // the summary
    ui::user::dblClick(till::form("onedayreportbig").ctl("Text15"));
    till::click("onedayreportbig", "Command4"); // the detailed report
    ui::rt().ports().printer = &env.printer;

    for (const char* file : {"20260115-100000-000-Document.pdf", "20260115-100000-000-Document-2.pdf"}) {
        SCOPED_TRACE(file);
        const std::vector<std::string> text = laidOutText(printouts() / file);
        // Every line with a caption or name and an amount, "!Ann 1[Rings]"
        // and "Gross Sale: 9" among them: where the amount starts.
        const std::regex row(R"(^(\S.*?)\s{2,}(-?[0-9.]+|\[|[0-9]+\[).*$)");
        std::vector<size_t> columns;
        std::string shown;
        for (const std::string& line : text) {
            std::smatch m;
            if (!std::regex_match(line, m, row)) continue;
            columns.push_back(pos::characterCount(line.substr(0, size_t(m.position(2)))));
            shown += line + "\n";
        }
        ASSERT_GE(columns.size(), 8u) << shown;
        for (size_t column : columns)
            EXPECT_EQ(column, columns.front()) << shown;
    }
}

TEST(PrintedColumns, TabsGoToOneStopForEveryLineOfADocument) {
    using Lines = std::vector<QString>;
    struct Case {
        Lines lines, printed;
    } cases[] = {
        // Captions of 11 to 18 characters: every amount at 24.
        {{"Cash Sale: \t7.70", "Gross Online-pay: \t9.00", "Thank you!"},
         {"Cash Sale:              7.70", "Gross Online-pay:       9.00", "Thank you!"}},
        // A receipt's partial tender on its own: stops of eight.
        {{"Cash\t\t\t5"}, {"Cash                    5"}},
        // A second TAB lines up after the first.
        {{"a\tb\tc", "abcdefghi\tb\tc"}, {"a               b       c", "abcdefghi       b       c"}},
        // A name past column 24 goes on at its own stop and moves no one.
        {{"Chicken Shawarma Platter XL\t1[9.00]", "Gyro\t2[13.00]"},
         {"Chicken Shawarma Platter XL     1[9.00]", "Gyro    2[13.00]"}},
        {{"\t5", ""}, {"        5", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::withTabsExpanded(c.lines), c.printed) << c.lines.front().toStdString();
    // Each accented letter is one character, held in the code page or in UTF-8.
    EXPECT_EQ(platform::printedText("Caf\xE9"), QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(platform::printedText("Caf\xC3\xA9"), QStringLiteral("Caf\u00E9"));
}

} // namespace
