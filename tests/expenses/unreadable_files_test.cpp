// Files the screen could not read are never written over; the user is told.
#include "common/files.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

namespace {

// Fixture: the notes file has text, but every read of it fails before the book screen opens, so
// the screen loads without its notes; TearDown lifts the failure for later tests.
class UnreadableNotes : public ::testing::Test {
  protected:
    fakes::Headless env;
    const char* notes = "data/outofstock.txt";

    void SetUp() override {
        pos::createFolder("data");
        pos::writeWhole("data/venders.txt", "Bread#\r\n");
        pos::writeWhole(notes, "Milk\r\nEggs\r\n");
        pos::failReads(notes, true);
        book().Show();
    }
    void TearDown() override { pos::failReads(notes, false); }

    static ui::Form& book() { return ui::rt().form("Form4"); }
    void click(const char* control) { ui::user::click(book().ctl(control)); }
};

TEST_F(UnreadableNotes, SaveAndAddAreRefusedUntilTheNotesRead) {
    EXPECT_EQ(book().ctl("Text2").Text(), "");
    // An empty notes box and a non-empty label caption show that the load told of the unreadable
    // notes.
    EXPECT_NE(book().ctl("Label4").Caption(), "");

    book().ctl("Text2").setText("Flour");
    click("Command2");
    ui::user::select(book().ctl("List1"), 0);
    click("Command11");
    // Two messages: the notes save and the vendor add are each refused.
    EXPECT_EQ(env.messages.take().size(), 2u);
    EXPECT_EQ(book().ctl("Text2").Text(), "Flour");
    EXPECT_NE(book().ctl("Label4").Caption(), "Saved");
    pos::failReads(notes, false);
    // The refused saves left the file's old text untouched.
    EXPECT_EQ(pos::readAll(notes), "Milk\r\nEggs\r\n");

    // Opened again, the notes read and can be saved.
    click("Command16");
    // Reads succeed now, so this load fills the box with the notes.
    book().Show();
    EXPECT_EQ(book().ctl("Text2").Text(), "Milk\r\nEggs\r\n");
    ui::user::select(book().ctl("List1"), 0);
    click("Command11");
    // The first vendor, Bread, goes above the notes as read back.
    EXPECT_EQ(pos::readAll(notes), "Bread\r\nMilk\r\nEggs\r\n\r\n");
    EXPECT_EQ(book().ctl("Label4").Caption(), "Saved");
}

// Only the expense file fails, and only during Show: one message, and an empty list.
TEST(UnreadableBook, TheLoadTellsAndAnExpenseIsStillAppended) {
    fakes::Headless env;
    pos::createFolder("data");
    pos::writeWhole("data/venders.txt", "Dairy#\r\n");
    pos::writeWhole("data/expense.txt", "1/5/2016#1#Dairy#1.00\r\n");
    pos::failReads("data/expense.txt", true);
    ui::Form& book = ui::rt().form("Form4");
    book.Show();
    pos::failReads("data/expense.txt", false);
    ASSERT_EQ(env.messages.take().size(), 1u);
    EXPECT_EQ(book.ctl("List5").ListCount(), 0);

    ui::user::select(book.ctl("List1"), 0);
    ui::user::click(book.ctl("Command17"));
    // Command17 is the "5" key, read as cents, so the amount is 0.05.
    ui::user::click(book.ctl("Command6"));
    EXPECT_EQ(pos::readAll("data/expense.txt"),
              "1/5/2016#1#Dairy#1.00\r\n1/15/2026#1152026100000#Dairy#0.05\r\n");
    // Both the old and the new record are listed after the append.
    EXPECT_EQ(book.ctl("List5").ListCount(), 2);
}

} // namespace
