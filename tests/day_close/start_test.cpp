// The start of the program with a long journal: the first order-screen load
// looks for a close cut short by its record alone, and reads the journal at
// most once and no day file, whatever they hold.
#include "common/files.h"
#include "support/headless.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace fs = std::filesystem;

TEST(DayCloseStart, TheJournalIsReadAtMostOnceAndNoDayFile) {
    fakes::Headless env; // today is 1/15/2026
    pos::createFolder("data");
    pos::writeWhole("tax.txt", "tax:0.08:\r\n");
    pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
    // A close at the closing time earlier today, and sales since, the first
    // of them the same as the last one archived.
    const std::string sale = "1/15/2026,1152026120000,Soda:1.50#Cash:1.62,1.62,0.12,0.00";
    pos::writeWhole("data/data_dates.txt", "01-15-2026\r\n");
    pos::writeWhole("data/01-15-2026.txt", "\r\n" + sale + "\r\n\r\n");
    std::string journal = "\r\n" + sale + "\r\n";
    for (int k = 0; k < 4000; ++k)
        journal +=
            "1/15/2026," + std::to_string(1152026130000 + k) + ",Tea:1.00#Cash:1.08,1.08,0.08,0.00\r\n";
    pos::writeWhole("data/mytodaydata.txt", journal);

    std::map<std::string, int> reads;
    pos::setFileReadHook([&](const fs::path& file) { ++reads[file.filename().string()]; });
    ui::rt().dispatch([] { ui::rt().form("mainform").Show(); });
    pos::setFileReadHook({});

    EXPECT_TRUE(ui::rt().form("mainform").loaded());
    EXPECT_LE(reads["mytodaydata.txt"], 1);
    EXPECT_EQ(reads["01-15-2026.txt"], 0);
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), journal);
}
