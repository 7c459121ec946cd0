#include "common/files.h"
#include "open_orders/kitchen_tickets.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using Ticket = std::vector<std::string>;

namespace {

// field 2 with n items "p1#p2#..." and the tender.
std::string record(const std::string& number, int pieces) {
    std::string items;
    for (int p = 1; p <= pieces; ++p)
        items += std::string("p") + std::to_string(p) + "#";
    return "11/14/2015," + number + "," + items + "Cash:1.00,1.00,0,0.00";
}

std::string sale(const std::string& number, const std::string& items) {
    return "11/14/2015," + number + "," + items + ",1.00,0,0.00,,,,,,,,,,,,,,,,,,,,,";
}

const std::string sep = "--------------------:0#";

TEST(KitchenTickets, ShowEveryItemAndNoneOfTheLinesAPaymentAdds) {
    struct Case {
        std::string line;
        Ticket shown;
    } cases[] = {
        // Separator, cashier, separator and order type.
        {sale("1", "Burger:9#Fries:2.5#" + sep + "!Ann:0#" + sep + "Dine-in:0#Cash:12.42"),
         {"1", "Burger:9", "Fries:2.5"}},
        // The prompt not in use: no order-type line.
        {sale("2", "Soda:1.5#" + sep + "!Ann:0#" + sep + "Cash:1.62"), {"2", "Soda:1.5"}},
        // A gratuity beside the cashier, and the order type.
        {sale("3", "Salad:25#" + sep + "!Ann:0#18% Gratuity:4.86#" + sep + "Carry-out:0#Cash:32.25"),
         {"3", "Salad:25"}},
        // A sale with no payment lines at all (as an under-threshold one
        // with a gratuity set was written).
        {sale("4", "Wrap:8.99#Wrap:8.99#Soda:1.5#Fries:2.5#Pie:9#Cash:33.29"),
         {"4", "Wrap:8.99", "Wrap:8.99", "Soda:1.5", "Fries:2.5", "Pie:9"}},
        // A split payment: the lines come at each press, the partial tender
        // runs into the next part, and an item added between the presses
        // stays.
        {sale("5", "A:5#" + sep + "!Ann:0#" + sep + "Dine-in:0#Cash:3~B:2#" + sep + "!Ann:0#" + sep +
                       "Dine-in:0#Cash:4.32"),
         {"5", "A:5", "B:2"}},
        {sale("6", "Salad:25#Cash:3~" + sep + "!Ann:0#18% Gratuity:4.86#" + sep + "Cash:29.25"),
         {"6", "Salad:25"}},
        // Paid online.
        {sale("7", "Pie:9#Online-pay:0#" + sep + "!Ann:0#" + sep + "Delivery:0#Credit:9.72"), {"7", "Pie:9"}},
        // An order parked onto a table, then more lines for it.
        {sale("8", "Pie:9#" + sep + "!default:0#" + sep + "openorder:0#Cash:9.72"), {"8", "Pie:9"}},
        {"0/0/0000,9,Burger:9.00#Fries:2.50#Cash:0,0,0,0.00,12,,,,,,,,,,,,,,,,,,,,",
         {"9", "Burger:9.00", "Fries:2.50"}},
        // A free item is food where no payment line comes before it.
        {sale("10", "Water:0#Pie:9#Cash:9.72"), {"10", "Water:0", "Pie:9"}},
        // A refund: its reason, not its tender.
        {"11/14/2015,11,Spilled:-2.00#Cash:-2.00,-2.00,0,0.00", {"11", "Spilled:-2.00"}},
        {"11/14/2015,12", {"12"}},
        {"stray", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kitchen::tickets({c.line}, {}), std::vector<Ticket>{c.shown}) << c.line;
}

TEST(KitchenTickets, ADoneTicketKeepsItsPlaceAndTheListsStopAtFortyFive) {
    std::vector<std::string> lines;
    for (int k = 0; k < 50; ++k)
        lines.push_back(record(std::to_string(100 + k), 1));
    const auto shown = kitchen::tickets(lines, {"101"});
    ASSERT_EQ(shown.size(), 45u);
    EXPECT_EQ(shown[0], (Ticket{"100", "p1"}));
    EXPECT_TRUE(shown[1].empty());
    EXPECT_EQ(shown[2], (Ticket{"102", "p1"}));
    EXPECT_EQ(shown[44], (Ticket{"144", "p1"}));
}

class KitchenFolder : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pos-kitchen-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        source.setFolder(folder.string() + "/");
    }
    void TearDown() override { fs::remove_all(folder); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    fs::path folder;
    kitchen::TicketSource source;
};

TEST_F(KitchenFolder, ParkedOrdersComeFirstHighestSlotFirstAndEachFileNewestFirst) {
    write("mytodaydata.txt", "j1\r\n\r\nj2\r\n");
    write("opentablefile3.txt", "\r\na1\r\na2\r\n");
    write("opentablefile120.txt", "b1\r\n");
    EXPECT_TRUE(source.poll());
    EXPECT_TRUE(source.folderFound());
    EXPECT_EQ(source.lines(), (std::vector<std::string>{"b1", "a2", "a1", "j2", "j1"}));
}

TEST_F(KitchenFolder, ALineStillBeingWrittenWaitsForItsLineEnd) {
    write("mytodaydata.txt", "j1\r\nj2 half");
    source.poll();
    EXPECT_EQ(source.lines(), std::vector<std::string>{"j1"});
    write("mytodaydata.txt", "j1\r\nj2 half done\r\n");
    EXPECT_TRUE(source.poll());
    EXPECT_EQ(source.lines(), (std::vector<std::string>{"j2 half done", "j1"}));
}

// A file whose size and time did not change is not read again: the same
// size and time with other bytes still shows the old lines.
TEST_F(KitchenFolder, AnUnchangedFileIsNotReadAgain) {
    write("mytodaydata.txt", "j1\r\n");
    source.poll();
    const auto time = fs::last_write_time(folder / "mytodaydata.txt");
    write("mytodaydata.txt", "j9\r\n");
    fs::last_write_time(folder / "mytodaydata.txt", time);
    EXPECT_FALSE(source.poll());
    EXPECT_EQ(source.lines(), std::vector<std::string>{"j1"});

    fs::last_write_time(folder / "mytodaydata.txt", time + std::chrono::seconds(1));
    EXPECT_TRUE(source.poll());
    EXPECT_EQ(source.lines(), std::vector<std::string>{"j9"});
}

TEST_F(KitchenFolder, AMissingFolderIsReportedAndShowsNothing) {
    write("mytodaydata.txt", "j1\r\n");
    source.poll();
    source.setFolder((folder / "gone").string() + "/");
    EXPECT_TRUE(source.poll());
    EXPECT_FALSE(source.folderFound());
    EXPECT_TRUE(source.lines().empty());
}

TEST(KitchenFolderFile, TheFolderTextIsAPrefixAndARelativeOneLiesInTheProgramFolder) {
    EXPECT_EQ(kitchen::folderFile("/mnt/main/data/", "mytodaydata.txt"),
              fs::path("/mnt/main/data/mytodaydata.txt"));
    EXPECT_EQ(kitchen::folderFile("/mnt/main\\data\\", "opentablefile5.txt"),
              fs::path("/mnt/main/data/opentablefile5.txt"));
    // A folder typed without its closing separator still holds the file.
    EXPECT_EQ(kitchen::folderFile("/mnt/main/data", "mytodaydata.txt"),
              fs::path("/mnt/main/data/mytodaydata.txt"));
    pos::setProgramFolder("/opt/pos");
    EXPECT_EQ(kitchen::folderFile("", "mytodaydata.txt"), fs::path("/opt/pos/mytodaydata.txt"));
    EXPECT_EQ(kitchen::folderFile("data\\", "mytodaydata.txt"), fs::path("/opt/pos/data/mytodaydata.txt"));
}

// Whatever the folder text, the display reads only inside the folder it
// names: records planted in the folders around it never show.
TEST_F(KitchenFolder, AHostileFolderTextReadsNothingOutsideTheFolderItNames) {
    const fs::path named = folder / "shared" / "data";
    fs::create_directories(named);
    fs::create_directories(folder / "pos" / "data");
    pos::setProgramFolder(folder / "pos");
    for (const fs::path& around : {folder, folder / "shared", folder / "pos", folder / "pos" / "data"})
        for (const char* name : {"mytodaydata.txt", "opentablefile0.txt"})
            std::ofstream(around / name, std::ios::binary) << "11/14/2015,planted,x\r\n";
    std::ofstream(named / "mytodaydata.txt", std::ios::binary) << "11/14/2015,real,x\r\n";

    const std::string base = named.string();
    struct Case {
        std::string text;
        bool reads; // the named folder's records show
    } cases[] = {
        {base + "/", true},
        {base, true},
        {base + "\\", true},
        {base + "//", true},
        {base + "/../", false},
        {base + "/../../pos/data/", false},
        {base + "/./", false},
        {base + "/..", false},
        {"..", false},
        {"../shared/data/", false},
        {"data/../../", false},
        {"..\\..\\shared\\data\\", false},
        {base + "/\r", false},
        {base + std::string("/\0/", 3), false},
        {base + "/" + std::string(5000, 'a') + "/", false},
        {base + "/mytodaydata.txt", false},
        {"\\\\server\\share\\", false},
    };
    for (const Case& c : cases) {
        kitchen::TicketSource reader;
        reader.setFolder(c.text);
        reader.poll();
        for (const std::string& line : reader.lines())
            EXPECT_EQ(line.find("planted"), std::string::npos) << testing::PrintToString(c.text);
        EXPECT_EQ(reader.lines() == std::vector<std::string>{"11/14/2015,real,x"}, c.reads)
            << testing::PrintToString(c.text);
        EXPECT_EQ(reader.folderFound(), c.reads) << testing::PrintToString(c.text);
    }
}

} // namespace
