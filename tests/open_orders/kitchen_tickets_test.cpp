#include "common/files.h"
#include "open_orders/kitchen_tickets.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using Ticket = std::vector<std::string>;

namespace {

// field 2 with n pieces "p1#p2#...".
std::string record(const std::string& number, int pieces) {
    std::string items;
    for (int p = 1; p <= pieces; ++p)
        items += (p > 1 ? "#" : "") + std::string("p") + std::to_string(p);
    return "11/14/2015," + number + "," + items + ",1.00,0,0.00";
}

TEST(KitchenTickets, ShowTheOrderNumberAndAllButTheLastFivePieces) {
    struct Case {
        std::string line;
        Ticket shown;
    } cases[] = {
        {record("1", 5), {"1", "p1", "p2", "p3", "p4", "p5"}},
        {record("2", 6), {"2", "p1"}},
        {record("3", 8), {"3", "p1", "p2", "p3"}},
        // A refund: reason and tender.
        {"11/14/2015,4,Spilled:-2.00#Cash:-2.00,-2.00,0,0.00", {"4", "Spilled:-2.00", "Cash:-2.00"}},
        {"11/14/2015,5", {"5"}},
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
