// The day counters file: what it may set, saves cut short by a power cut,
// its size over a long day, what a sale costs the disk, and the counters
// after the program is killed.
#include "common/files.h"
#include "common/shared_state.h"
#include "order_screen/day_counters.h"
#include "support/child_process.h"
#include "support/headless.h"
#include "support/till_actions.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Captions = std::map<std::string, std::string>;

Captions captionsOf(const std::optional<screen::DayCounters>& counters) {
    Captions out;
    if (counters)
        for (const auto& [label, caption] : counters->captions)
            out[label] = caption;
    return out;
}

Captions read(const char* screen) {
    return captionsOf(screen::readDayCounters(screen));
}

screen::DayCounters saved(const std::string& rings, const std::string& ticket) {
    return {"1/15/2026",
            screen::noCloseYet,
            {{"Label33", rings}, {"Label42", "1"}, {"lblticketnumber2", ticket}},
            {}};
}

class DayCountersFile : public ::testing::Test {
  protected:
    fakes::Headless env;
    void SetUp() override { pos::createFolder("data"); }
};

// Only the counters and the ticket number are set, each to a whole number
// from 0 to the bound; any other value starts that counter from 0, and any
// other name, or a screen without its date, sets nothing.
TEST_F(DayCountersFile, SetsOnlyCountersToWholeNumbers) {
    struct Case {
        const char* text;
        Captions mainform;
    };
    const Case cases[] = {
        {"mainform.date=1/15/2026\r\nmainform.Label33=12\r\nmainform.lblticketnumber2=12\r\n",
         {{"Label33", "12"}, {"lblticketnumber2", "12"}}},
        {"mainform.date=1/15/2026\r\nmainform.lbltotamountleft=999.99\r\nmainform.Command78=Soda\r\n"
         "mainform.Text4=5\r\nmainform.Label41=3\r\n",
         {{"Label41", "3"}}},
        {"mainform.date=1/15/2026\r\nmainform.Label33=-1\r\nmainform.Label42=1.5\r\nmainform.Label41=1e3\r\n"
         "mainform.Label52=007\r\nmainform.lblticketnumber2= 4\r\n",
         {{"Label33", "0"}, {"Label42", "0"}, {"Label41", "0"}, {"Label52", "0"}, {"lblticketnumber2", "0"}}},
        {"mainform.date=1/15/2026\r\nmainform.Label33=999999999\r\nmainform.Label42=1000000000\r\n"
         "mainform.Label41=\r\nmainform.Label52=0\r\n",
         {{"Label33", "999999999"}, {"Label42", "0"}, {"Label41", "0"}, {"Label52", "0"}}},
        {"mainform.Label33=12\r\nmain2.date=1/15/2026\r\n", {}},
        {"mainform date=1/15/2026 close=none Label33=5 Caption=9 check=00000000\r\n", {}},
    };
    for (const Case& c : cases) {
        pos::writeWhole(screen::dayCountersFile, c.text);
        EXPECT_EQ(read("mainform"), c.mainform) << c.text;
    }
}

// A save is one appended line: cut short anywhere (or its tail left as
// zeros) by a power cut, it is passed over and the save before it stands;
// the next save after the restart reads again.
TEST_F(DayCountersFile, ASaveCutShortLeavesTheSaveBeforeIt) {
    screen::writeDayCounters("mainform", saved("4", "4"));
    screen::writeDayCounters("main2", saved("7", "7"));
    const std::string before = pos::readAll(screen::dayCountersFile);
    screen::writeDayCounters("mainform", saved("5", "5"));
    const std::string after = pos::readAll(screen::dayCountersFile);
    ASSERT_TRUE(after.starts_with(before));
    const std::string line = after.substr(before.size());
    for (size_t cut = 0; cut < line.size() - 2; ++cut) {
        for (const std::string& tail :
             {line.substr(0, cut), line.substr(0, cut) + std::string(line.size() - cut, '\0')}) {
            pos::writeWhole(screen::dayCountersFile, before + tail);
            EXPECT_EQ(read("mainform"), captionsOf(saved("4", "4"))) << cut;
            EXPECT_EQ(read("main2"), captionsOf(saved("7", "7"))) << cut;
            screen::writeDayCounters("mainform", saved("6", "6"));
            EXPECT_EQ(read("mainform"), captionsOf(saved("6", "6"))) << cut;
        }
    }
}

// A file of the earlier whole-file version reads as before; a long day of
// saves keeps the file small and every screen's last save.
TEST_F(DayCountersFile, EarlierFilesReadAndALongDayStaysSmall) {
    pos::writeWhole(screen::dayCountersFile,
                    "mainform.date=1/15/2026\r\nmainform.Label33=3\r\nmain2big.date=1/15/2026\r\n"
                    "main2big.Label33=9\r\n");
    const std::optional<screen::DayCounters> earlier = screen::readDayCounters("mainform");
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->date, "1/15/2026");
    EXPECT_EQ(earlier->close, "");
    for (int sale = 1; sale <= 3000; ++sale)
        for (const char* name : {"mainform", "main2"})
            screen::writeDayCounters(name, saved(std::to_string(sale), std::to_string(sale)));
    EXPECT_LT(pos::readAll(screen::dayCountersFile).size(), 40u * 1024);
    EXPECT_EQ(read("mainform"), captionsOf(saved("3000", "3000")));
    EXPECT_EQ(read("main2"), captionsOf(saved("3000", "3000")));
    EXPECT_EQ(read("main2big"), (Captions{{"Label33", "9"}}));
}

void sale() {
    till::ringUp("mainform");
    till::click("mainform", "cmdcash");
    till::click("mainform", "Command6");
}

class DayCountersAtTheTill : public ::testing::Test {
  protected:
    fakes::Headless env;
    void SetUp() override {
        // The default settings, whose menu prices the first side order.
        till::show("editsetting");
        till::click("editsetting", "Command1reload");
    }
};

// A sale flushes its record to the disk once and renames nothing: the
// counters it raises are written without a flush of their own.
TEST_F(DayCountersAtTheTill, ASaleFlushesOnlyItsRecord) {
    sale();
    std::map<pos::FileOperation, int> ops;
    pos::setFileOperationHook([&](long, pos::FileOperation op, const std::filesystem::path&) { ++ops[op]; });
    sale();
    pos::setFileOperationHook({});
    EXPECT_EQ(ops[pos::FileOperation::Flush], 1);
    EXPECT_EQ(ops[pos::FileOperation::Rename], 0);
    EXPECT_EQ(read("mainform")["Label33"], "2");
}

// Killed right after the sales, the program starts again with every
// counter exactly as the screen showed it.
TEST_F(DayCountersAtTheTill, CountersComeBackExactlyAfterAKill) {
    const int end = fakes::inChild(env.folder, [] {
        sale();
        sale();
        till::click("mainform", "Command36"); // no sale
        ::_exit(0);
    });
    ASSERT_EQ(end, 0);
    ui::Runtime::reset();
    pos::resetSharedState();
    till::show("mainform");
    ui::Form& main = till::form("mainform");
    EXPECT_EQ(main.ctl("Label33").Caption(), "2");
    EXPECT_EQ(main.ctl("lblticketnumber2").Caption(), "2");
    EXPECT_EQ(main.ctl("Label41").Caption(), "1");
}

// A power cut loses the counters lines the system had not yet written out,
// never a sale record, which is flushed: started again, each screen's ring
// counter and ticket number cover the sales it rang past the counters the
// file kept, and a refund raises none.
TEST_F(DayCountersAtTheTill, CountersLeftBehindTheJournalCatchUpAtTheStart) {
    sale();
    const std::string behind = pos::readAll(screen::dayCountersFile);
    sale();
    for (const char* other : {"main2", "main2big"}) {
        till::ringUp(other);
        till::click(other, "cmdcash");
        till::click(other, "Command6");
    }
    till::refund(0, {"Command19", "Command20", "Command17"});
    till::click("refundfrm", "Command37");
    sale();
    pos::writeWhole(screen::dayCountersFile, behind);

    ui::Runtime::reset();
    pos::resetSharedState();
    std::map<std::string, std::string> shown;
    for (const char* name : {"mainform", "main2", "main2big"}) {
        till::show(name);
        shown[name] = till::form(name).ctl("Label33").Caption();
    }
    EXPECT_EQ(shown,
              (std::map<std::string, std::string>{{"mainform", "3"}, {"main2", "1"}, {"main2big", "1"}}));
    EXPECT_EQ(till::form("mainform").ctl("lblticketnumber2").Caption(), "3");
    EXPECT_EQ(till::form("main2").ctl("lblticketnumber2").Caption(), "1");
    sale();
    EXPECT_EQ(till::form("mainform").ctl("lblticketnumber2").Caption(), "4");
    // Caught up once: the next start reads the same counters.
    ui::Runtime::reset();
    pos::resetSharedState();
    till::show("main2");
    EXPECT_EQ(till::form("main2").ctl("Label33").Caption(), "1");
    till::show("mainform");
    EXPECT_EQ(till::form("mainform").ctl("Label33").Caption(), "4");
}

} // namespace

namespace {

bool isCountersTemporary(const std::string& name) {
    return name.starts_with(".daycounters.txt.");
}

int countersTemporaries() {
    const std::vector<std::string> names = pos::listFolder("data");
    return int(std::count_if(names.begin(), names.end(), isCountersTemporary));
}

} // namespace

// Killed while the counters file is rewritten whole, after its temporary
// file is written or also flushed, the program leaves that file behind and
// the counters file keeps its old text; the next start removes the
// temporary file and reads the counters the old text holds.
TEST_F(DayCountersAtTheTill, TheStartRemovesTheTemporaryFileOfARewriteKilled) {
    // A file past the size at which the next save rewrites it.
    screen::writeDayCounters("main2", saved("7", "7"));
    const std::string line = pos::readAll(screen::dayCountersFile);
    std::string full;
    while (full.size() < 64 * 1024)
        full += line;
    for (const pos::FileOperation stop : {pos::FileOperation::Write, pos::FileOperation::Flush}) {
        const std::string where = pos::fileOperationName(stop);
        pos::writeWhole(screen::dayCountersFile, full);
        ui::Runtime::reset();
        pos::resetSharedState();
        const int end = fakes::inChild(env.folder, [stop] {
            pos::setFileOperationHook([stop](long, pos::FileOperation op, const std::filesystem::path& file) {
                if (op == stop && isCountersTemporary(file.filename().string())) ::_exit(77);
            });
            sale();
        });
        ASSERT_EQ(end, 77) << where << ": the counters file was not rewritten";
        ASSERT_EQ(countersTemporaries(), 1) << where;
        EXPECT_TRUE(pos::readAll(screen::dayCountersFile) == full) << where;

        ui::Runtime::reset();
        pos::resetSharedState();
        till::show("mainform");
        EXPECT_EQ(countersTemporaries(), 0) << where;
        EXPECT_EQ(read("main2"), captionsOf(saved("7", "7"))) << where;
    }
}
