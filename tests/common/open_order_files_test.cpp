/*
 * Tests for where open orders are kept. Slot files are named \data\opentablefileN.txt for N from 0
 * to 137, and any other N throws std::logic_error. A JournalTarget names either the day's journal
 * or a parking slot from 1 to 131, and parses only the exact texts "journal" and "slot N".
 * SharedState's todayfilepath is set through that text and reads back as it.
 */
#include "common/errors.h"
#include "common/open_order_files.h"
#include "common/shared_state.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(OpenOrderFiles, SlotFilesAreNamedByTheirNumber) {
    EXPECT_EQ(pos::openOrderFile(0), "\\data\\opentablefile0.txt");
    EXPECT_EQ(pos::openOrderFile(137), "\\data\\opentablefile137.txt");
    EXPECT_EQ(pos::openOrderFileName(12), "opentablefile12.txt");
    EXPECT_THROW(pos::openOrderFile(138), std::logic_error);
    EXPECT_THROW(pos::openOrderFile(-1), std::logic_error);
}

// The payment's target is the journal or a parking slot, never a path.
TEST(OpenOrderFiles, TheJournalTargetTakesOnlyTheJournalOrAParkingSlot) {
    EXPECT_EQ(pos::JournalTarget::journal().path(), "\\data\\mytodaydata.txt");
    EXPECT_EQ(pos::JournalTarget::slot(131).path(), "\\data\\opentablefile131.txt");
    EXPECT_EQ(pos::JournalTarget::parse("slot 7"), pos::JournalTarget::slot(7));
    EXPECT_EQ(pos::JournalTarget::parse(pos::JournalTarget::slot(7).text()), pos::JournalTarget::slot(7));
    EXPECT_TRUE(pos::JournalTarget::parse("journal").isJournal());
    // Slot 0 and 132 fall outside the parking range, and trailing junk, paths and a capitalised
    // "Journal" are refused.
    for (const char* refused : {"slot 0", "slot 132", "slot ", "slot -1", "slot 7x",
                                "\\data\\opentablefile5.txt", "../tax.txt", "Journal", ""})
        EXPECT_THROW(pos::JournalTarget::parse(refused), pos::RuntimeError) << refused;
}

TEST(OpenOrderFiles, ScenariosSetTheTargetByItsText) {
    // The shared state lives for the whole process, so it is reset on both sides of the test.
    pos::resetSharedState();
    pos::SharedState& g = pos::shared();
    EXPECT_TRUE(g.assign("todayfilepath", pos::Value(std::string("slot 5"))));
    EXPECT_EQ(g.todayfilepath, pos::JournalTarget::slot(5));
    EXPECT_EQ(g.lookup("todayfilepath"), pos::Value(std::string("slot 5")));
    // A path is not a target text, so assign throws rather than returning false.
    EXPECT_THROW(g.assign("todayfilepath", pos::Value(std::string("\\data\\x.txt"))), pos::RuntimeError);
    pos::resetSharedState();
}

} // namespace
