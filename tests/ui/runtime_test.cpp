// The form runtime: the behaviour every form relies on, driven headless.
#include "common/errors.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/steps.h"
#include "ui/user.h"

#include <gtest/gtest.h>

namespace {

using ui::Event;

// Text1 takes at most five characters and comes first in tab order. Option1, Option2 and Command2
// sit inside Frame1, so the frame's Enabled governs them. Timer1 fires every 1000 ms, and Timer2
// every 250 ms once code enables it. List1 keeps its rows sorted.
const ui::FormDesign testDesign{ui::window("Test").size(6000, 4000),
                                {
                                    ui::textbox("Text1", "", {120, 120, 2000, 300}).maxLen(5).tab(0),
                                    ui::textbox("Text2", "x", {120, 600, 2000, 300}).tab(1),
                                    ui::button("Command1", "Go", {120, 1000, 1200, 500}).tab(2),
                                    ui::label("Label1", "start", {120, 1600, 2000, 300}),
                                    ui::listbox("List1", {2400, 120, 2000, 1500}).sort(),
                                    ui::checkbox("Check1", "Tick", {2400, 1800, 1500, 300}),
                                    ui::frame("Frame1", "Options", {2400, 2200, 3000, 1500}),
                                    ui::option("Option1", "One", {120, 240, 1200, 300}).in("Frame1"),
                                    ui::option("Option2", "Two", {120, 600, 1200, 300}).in("Frame1"),
                                    ui::button("Command2", "Inside", {1500, 240, 1200, 500}).in("Frame1"),
                                    ui::timer("Timer1", 1000),
                                    ui::timer("Timer2", 250, false),
                                }};

// A form of the test alone: it records what happened to it.
class TestForm : public ui::Form {
  public:
    // Each handler appends a short token to log, so a test can check both which events ran and
    // their order by comparing one string.
    TestForm() : ui::Form("testform", testDesign) {
        expose("counter", counter);
        handle("Text1", Event::Change, [this] { log += "change(" + ctl("Text1").Text() + ");"; });
        // Setting keyAscii to 0 swallows the key, and changing it replaces the character that gets
        // inserted. "key;" is logged for every press, even a swallowed one.
        handle("Text1", Event::KeyPress, [this](ui::EventArgs& a) {
            if (a.keyAscii == 'x') a.keyAscii = 0;
            if (a.keyAscii == 'a') a.keyAscii = 'A';
            log += "key;";
        });
        handle("Text1", Event::LostFocus, [this] { log += "lost1;"; });
        handle("Text2", Event::GotFocus, [this] { log += "got2;"; });
        handle("Command1", Event::GotFocus, [this] { log += "gotC;"; });
        handle("Command1", Event::Click, [this] { onCommand1(); });
        handle("Command2", Event::Click, [this] { log += "inside;"; });
        handle("Label1", Event::Change, [this] {
            // Re-entrant: a change handler that assigns again.
            log += "label(" + ctl("Label1").Caption() + ");";
            // The nested assignment raises Change again inside this handler. The inner run sees
            // "settled", which is not "again", so the recursion stops after one level.
            if (ctl("Label1").Caption() == "again") ctl("Label1").setCaption("settled");
        });
        handle("List1", Event::Click,
               [this] { log += "list" + std::to_string(ctl("List1").ListIndex()) + ";"; });
        handle("Check1", Event::Click, [this] { log += "check;"; });
        handle("Option2", Event::Click, [this] { log += "opt2;"; });
        // Timer1 ticks are stored as fake-clock times, so the timer test can check exactly when
        // each one fired.
        handle("Timer1", Event::Timer, [this] { ticks.push_back(rt().clock().tickMs()); });
        handle("Timer2", Event::Timer, [this] { log += "t2;"; });
    }
    static ui::Runtime& rt() { return ui::Runtime::get(); }

    // Exposed to the runtime as a form variable, so it can be read by name through variable().
    // Unlike controls, it survives Unload.
    int counter = 0;
    int loads = 0;
    // Copied into QueryUnload's cancel argument, so any nonzero value refuses the unload.
    int cancelQuery = 0;
    std::string log;
    std::vector<int64_t> ticks;
    // Hooks a test replaces to run its own code from inside the Click and ShowHidden events.
    std::function<void()> onCommand1 = [] {};
    std::function<void()> onShowHidden = [] {};
    std::string shows; // what each Show told the form

  protected:
    // Bumping counter on every load lets a test tell a reload from a kept value: 41 before Unload
    // becomes 42 once a control is touched again.
    void Form_Load() override {
        ++loads;
        ++counter;
    }
    void Form_Activate() override { shows += "activate;"; }
    // Records Visible at the moment the event runs. The tests expect "hidden", so this event comes
    // before the form is seen.
    void Form_ShowHidden() override {
        shows += "showhidden(" + std::string(Visible() ? "visible" : "hidden") + ");";
        onShowHidden();
    }
    // The tests expect "query0" from Unload(ui::vbFormControlMenu) and "query1" from a plain
    // Unload().
    void Form_QueryUnload(int& cancel, int mode) override {
        log += "query" + std::to_string(mode) + ";";
        cancel = cancelQuery;
    }
};
// Registers the form so that testform(), which the fixture uses, returns it.
POS_FORM(TestForm, testform)

const ui::FormDesign ownedDesign{ui::window("Owned"), {ui::label("Label1", "", {0, 0, 100, 100})}};
class OwnedForm : public ui::Form {
  public:
    OwnedForm() : ui::Form("ownedform", ownedDesign) {}
};
POS_FORM(OwnedForm, ownedform)

class Runtime : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the headless environment exists before testform()
    // is reached.
    fakes::Headless env;
    TestForm& f = testform();
};

// Forms() lists only loaded forms: the one load caused by reading the caption adds exactly one
// entry.
TEST_F(Runtime, TouchingAControlLoadsTheFormHiddenOnce) {
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.ctl("Label1").Caption(), "start");
    EXPECT_TRUE(f.loaded());
    EXPECT_FALSE(f.Visible());
    f.ctl("Label1");
    f.Enabled();
    EXPECT_EQ(f.loads, 1);
    ASSERT_EQ(ui::rt().Forms().size(), 1u);
    EXPECT_EQ(ui::rt().Forms()[0], &f);
}

// A form loaded and hidden before a Show is told so, before it is seen; a
// Show that loads the form, or meets it on view, does not tell it.
TEST_F(Runtime, AShowTellsAFormLoadedHiddenBeforeIt) {
    // This Show loads the form itself, so no ShowHidden is raised, only Activate. A second Show on
    // a visible form activates it again.
    f.Show();
    EXPECT_EQ(f.shows, "activate;");
    f.Show();
    EXPECT_EQ(f.shows, "activate;activate;");
    f.shows.clear();
    f.Hide();
    // Making a hidden, loaded form visible through the property counts as a Show.
    f.setVisible(true);
    EXPECT_EQ(f.shows, "showhidden(hidden);activate;");
    f.Unload();
    f.Load();
    f.shows.clear();
    f.Show();
    EXPECT_EQ(f.shows, "showhidden(hidden);activate;");
    EXPECT_EQ(f.loads, 2);

    // Unloaded there, the form stays unshown.
    f.Hide();
    // When the ShowHidden handler unloads the form, the Show stops there: no Activate runs and the
    // form stays unloaded.
    f.onShowHidden = [&] { f.Unload(); };
    f.shows.clear();
    f.Show();
    EXPECT_EQ(f.shows, "showhidden(hidden);");
    EXPECT_FALSE(f.loaded());
}

TEST_F(Runtime, UnloadKeepsVariablesAndReloadRestoresTheDesign) {
    f.ctl("Label1").setCaption("changed");
    f.counter = 41;
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.loaded());
    EXPECT_TRUE(ui::rt().Forms().empty());
    EXPECT_EQ(f.counter, 41);
    // Reading the control reloads the form and restores its design caption; the load handler then
    // moves counter from 41 to 42.
    EXPECT_EQ(f.ctl("Label1").Caption(), "start");
    EXPECT_EQ(f.counter, 42); // the load ran again
    // The variable was exposed as "counter", so lookup by name ignores case, and the value comes
    // back as a double.
    EXPECT_EQ(f.variable("Counter"), pos::Value(42.0));
}

// Assigning the same text twice raises Change only once. Change runs within the assignment itself,
// before setText returns.
TEST_F(Runtime, ChangeRunsInsideTheAssignmentOnlyWhenTheValueChanges) {
    f.ctl("Text1").setText("ab");
    f.ctl("Text1").setText("ab");
    EXPECT_EQ(f.log, "change(ab);");
    f.log.clear();
    // The log shows the outer handler's entry before the inner one, because each handler logs
    // before it assigns.
    f.ctl("Label1").setCaption("again");
    EXPECT_EQ(f.log, "label(again);label(settled);");
    EXPECT_EQ(f.ctl("Label1").Caption(), "settled");
}

// An assignment past MaxLength keeps the first five characters. User input is ignored on an
// unreachable control (see the click test), so the form is shown before typing.
TEST_F(Runtime, MaxLengthKeepsTheFirstCharactersTypedOrAssigned) {
    f.ctl("Text1").setText("abcdefgh");
    EXPECT_EQ(f.ctl("Text1").Text(), "abcde");
    f.Show();
    f.ctl("Text1").setText("");
    ui::user::type(f.ctl("Text1"), "123456");
    // The sixth typed key is refused, not the first one dropped.
    EXPECT_EQ(f.ctl("Text1").Text(), "12345");
}

// MaxLength counts characters as the receipts do: a UTF-8 letter is one, and
// neither a cut nor a refused key leaves part of one behind.
TEST_F(Runtime, MaxLengthCountsCharactersAndCutsBetweenThem) {
    // what labels the case, typed is fed in both by typing and by assignment, and kept is the
    // expected result under Text1's five-character limit.
    struct Case {
        const char* what;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"UTF-8 letters, whole", "Cr\xC3\xA8me", "Cr\xC3\xA8me"},
        {"a sixth UTF-8 letter refused", "\xC3\xA9t\xC3\xA9s\xC3\xA9\xC3\xA9", "\xC3\xA9t\xC3\xA9s\xC3\xA9"},
        {"four-byte letters",
         "\xF0\x9F\x8D\x95\xF0\x9F\x8D\x95"
         "12\xE2\x82\xACz",
         "\xF0\x9F\x8D\x95\xF0\x9F\x8D\x95"
         "12\xE2\x82\xAC"},
        {"8-bit text a byte a letter", "Cr\xE8me!", "Cr\xE8me"},
    };
    f.Show();
    for (const Case& c : cases) {
        ui::Control& box = f.ctl("Text1");
        box.setText("");
        ui::user::type(box, c.typed);
        EXPECT_EQ(box.Text(), c.kept) << "typed: " << c.what;
        box.setText(c.typed);
        EXPECT_EQ(box.Text(), c.kept) << "assigned: " << c.what;
    }
    // Backspace takes the letter before the caret whole.
    f.ctl("Text1").setText("ab\xC3\xA8");
    f.ctl("Text1").setSelStart(4);
    // Backspace removes the multi-byte letter before the caret as a whole, leaving "ab".
    ui::user::key(f.ctl("Text1"), 8);
    EXPECT_EQ(f.ctl("Text1").Text(), "ab");
}

TEST_F(Runtime, KeyPressMayChangeOrSwallowTheKeyBeforeItIsInserted) {
    f.Show();
    auto& t = f.ctl("Text1");
    f.log.clear();
    // 'a' becomes 'A' and raises Change. 'x' is swallowed, so its KeyPress is logged but no Change
    // follows. 'b' then gives "Ab".
    ui::user::type(t, "axb");
    EXPECT_EQ(t.Text(), "Ab");
    EXPECT_EQ(f.log, "key;change(A);key;key;change(Ab);");
    // Typing inserts at the caret and moves it past the new character: caret 1 plus "c" gives
    // "Acb" with the caret at 2. Backspace then removes the 'c' before it.
    t.setSelStart(1);
    ui::user::type(t, "c");
    EXPECT_EQ(t.Text(), "Acb");
    EXPECT_EQ(t.SelStart(), 2);
    ui::user::key(t, 8);
    EXPECT_EQ(t.Text(), "Ab");
    ui::user::key(t, 13); // Enter inserts nothing in a one-line box
    EXPECT_EQ(t.Text(), "Ab");
}

TEST_F(Runtime, FocusMovesFailOnHiddenOrDisabledControlsAndForms) {
    f.Load();
    // The form is loaded but hidden, so a focus move raises a run-time error rather than being
    // ignored.
    EXPECT_THROW(f.ctl("Text2").SetFocus(), pos::RuntimeError); // form hidden
    f.Show();
    f.ctl("Text1").SetFocus();
    f.log.clear();
    f.ctl("Text2").SetFocus();
    // Moving focus runs the old control's LostFocus before the new control's GotFocus.
    EXPECT_EQ(f.log, "lost1;got2;");
    f.ctl("Text1").setVisible(false);
    EXPECT_THROW(f.ctl("Text1").SetFocus(), pos::RuntimeError);
    f.ctl("Command1").setEnabled(false);
    EXPECT_THROW(f.ctl("Command1").SetFocus(), pos::RuntimeError);
    f.setEnabled(false);
    EXPECT_THROW(f.ctl("Text2").SetFocus(), pos::RuntimeError);
    // ui::step catches the run-time error and returns false instead of letting it propagate.
    EXPECT_FALSE(ui::step([&] { f.ctl("Text2").SetFocus(); }));
}

TEST_F(Runtime, AUserClickMovesTheFocusFirstAndIsIgnoredWhenUnreachable) {
    f.Show();
    f.ctl("Text2").SetFocus();
    int clicks = 0;
    f.onCommand1 = [&] {
        ++clicks;
        f.log += "click;";
    };
    f.log.clear();
    // A user click first moves focus to the button, raising GotFocus, and only then raises Click.
    ui::user::click(f.ctl("Command1"));
    EXPECT_EQ(f.log, "gotC;click;");
    EXPECT_EQ(f.ActiveControl(), &f.ctl("Command1"));
    f.ctl("Command1").setVisible(false);
    ui::user::click(f.ctl("Command1"));
    EXPECT_EQ(clicks, 1);
    // Pressed by code, it runs even hidden and disabled.
    f.ctl("Command1").setEnabled(false);
    // Setting Value by code raises Click even on a hidden, disabled button, because code is not
    // bound by what a user can reach.
    f.ctl("Command1").setValue(1);
    EXPECT_EQ(clicks, 2);
    // A disabled frame blocks its children; a disabled form blocks all.
    f.log.clear();
    // Both clicks below are ignored, one through the disabled frame and one through the disabled
    // form, so log stays empty until both are enabled again.
    f.ctl("Frame1").setEnabled(false);
    ui::user::click(f.ctl("Command2"));
    f.ctl("Frame1").setEnabled(true);
    f.setEnabled(false);
    ui::user::click(f.ctl("Command2"));
    EXPECT_EQ(f.log, "");
    f.setEnabled(true);
    ui::user::click(f.ctl("Command2"));
    EXPECT_EQ(f.log, "inside;");
}

TEST_F(Runtime, ListsKeepTheirSelectionInStepWithTheRows) {
    auto& l = f.ctl("List1");
    for (const char* s : {"pear", "Apple", "fig"})
        l.AddItem(s);
    // Sorted rows go in at their sorted position, whatever order AddItem was called in.
    EXPECT_EQ(l.items(), (std::vector<std::string>{"Apple", "fig", "pear"}));
    l.setListIndex(2);
    EXPECT_EQ(f.log, "list2;");
    l.setListIndex(2); // unchanged: no Click
    EXPECT_EQ(f.log, "list2;");
    // "banana" lands before "pear", so the selection moves from 2 to 3 and still names "pear".
    l.AddItem("banana");
    EXPECT_EQ(l.ListIndex(), 3);
    EXPECT_EQ(l.Text(), "pear");
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 2);
    // Removing the selected row clears the selection to -1.
    l.RemoveItem(2);
    EXPECT_EQ(l.ListIndex(), -1);
    // Row numbers past the end raise a run-time error, both for removal and for selection.
    EXPECT_THROW(l.RemoveItem(5), pos::RuntimeError);
    EXPECT_THROW(l.setListIndex(7), pos::RuntimeError);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.ListIndex(), -1);
}

const ui::FormDesign comboDesign{
    ui::window("Combo"), {ui::combobox("Combo1", "Coupon", {0, 0, 2000, 300}).rows({"Coupon", "Groupon"})}};
class ComboForm : public ui::Form {
  public:
    ComboForm() : ui::Form("comboform", comboDesign) {
        handle("Combo1", Event::Click,
               [this] { log += "click" + std::to_string(ctl("Combo1").ListIndex()) + ";"; });
    }
    std::string log;
};
POS_FORM(ComboForm, comboform)

// An editable combo box: a text that is no row leaves no row selected, so
// picking the row that was selected before puts it in the text again.
TEST_F(Runtime, AnEditableComboHasNoRowSelectedWhileItsTextIsNoRow) {
    ComboForm& form = comboform();
    ui::Control& c = form.ctl("Combo1");
    // The form is shown through the runtime's dispatch.
    ui::rt().dispatch([&] { form.Show(); });
    ui::user::select(c, 0);
    EXPECT_EQ(c.ListIndex(), 0);
    c.setText("");
    // Text that matches no row leaves no row selected.
    EXPECT_EQ(c.ListIndex(), -1);
    ui::user::select(c, 0);
    EXPECT_EQ(c.Text(), "Coupon");
    EXPECT_EQ(c.ListIndex(), 0);
    // Typed past the row, then the row itself again.
    c.setSelStart(6);
    ui::user::type(c, "s");
    EXPECT_EQ(c.Text(), "Coupons");
    EXPECT_EQ(c.ListIndex(), -1);
    ui::user::select(c, 0);
    EXPECT_EQ(c.Text(), "Coupon");
    // A text that is a row has that row selected, without a click.
    c.setText("Groupon");
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(form.log, "click0;click0;click0;");
}

// As with Change, Click runs only when the value actually changes, so the second setValue(1) logs
// nothing.
TEST_F(Runtime, CheckAndOptionValuesSetByCodeRaiseClick) {
    f.ctl("Check1").setValue(1);
    f.ctl("Check1").setValue(1);
    EXPECT_EQ(f.log, "check;");
    f.ctl("Option1").setValue(1);
    // Setting Option2 clears Option1 in the same frame. Option1 has no handler, so only opt2 is
    // logged.
    f.ctl("Option2").setValue(1);
    EXPECT_EQ(f.ctl("Option1").Value(), 0);
    EXPECT_EQ(f.log, "check;opt2;");
}

// Timer1 is enabled by its design. Timer2 is enabled here, so after 1000 ms Timer1 has fired once,
// at the current clock time, and Timer2 four times at 250 ms intervals.
TEST_F(Runtime, TimersFireInTimeOrderOnTheFakeClock) {
    f.Load();
    f.ctl("Timer2").setEnabled(true);
    env.wait(1000);
    EXPECT_EQ(f.ticks, (std::vector<int64_t>{env.clock.tickMs()}));
    EXPECT_EQ(f.log, "t2;t2;t2;t2;");
    // Disabling and enabling again starts the interval over.
    env.wait(600);
    f.ctl("Timer1").setEnabled(false);
    // After re-enabling, Timer1 needs a full 1000 ms: 999 ms gives no tick and one more
    // millisecond gives the second tick.
    f.ctl("Timer1").setEnabled(true);
    env.wait(999);
    EXPECT_EQ(f.ticks.size(), 1u);
    env.wait(1);
    EXPECT_EQ(f.ticks.size(), 2u);
    // Timers of an unloaded form stop.
    f.Unload();
    env.wait(5000);
    EXPECT_EQ(f.ticks.size(), 2u);
}

// The handler unloads its own form partway through. The control it holds can still be read until
// the event returns, and the form is gone from Forms() afterwards.
TEST_F(Runtime, AHandlerMayUnloadItsOwnFormAndRunToItsEnd) {
    f.Show();
    std::string seen;
    f.onCommand1 = [&] {
        ui::Control& button = f.ctl("Command1");
        f.Unload();
        seen = button.Caption(); // still there until the event is over
        EXPECT_FALSE(f.loaded());
    };
    ui::user::click(f.ctl("Command1"));
    EXPECT_EQ(seen, "Go");
    EXPECT_TRUE(ui::rt().Forms().empty());
}

// Show(&f) gives ownedform f as its owner. The refused unload logs query0 and leaves both forms
// loaded. The plain Unload logs query1 and takes the owned form down with f.
TEST_F(Runtime, OwnedWindowsGoWithTheirOwnerAndQueryUnloadCanRefuse) {
    f.Show();
    ownedform().Show(&f);
    EXPECT_EQ(ownedform().owner(), &f);
    f.cancelQuery = 1;
    EXPECT_FALSE(f.Unload(ui::vbFormControlMenu));
    EXPECT_TRUE(ownedform().loaded());
    f.cancelQuery = 0;
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(ownedform().loaded());
    EXPECT_EQ(f.log, "query0;query1;");
}

TEST_F(Runtime, StepSkipsRunTimeErrorsButNotFaultsOfTheProgram) {
    int reached = 0;
    // A run-time error makes step return false, and the next step still runs.
    EXPECT_FALSE(ui::step([&] { pos::typeMismatch(); }));
    ui::step([&] { ++reached; });
    EXPECT_EQ(reached, 1);
    // Naming a missing control is a logic_error, which step does not catch.
    EXPECT_THROW(ui::step([&] { f.ctl("NoSuchControl"); }), std::logic_error);
}

TEST_F(Runtime, PropertiesByNameForTheScenarioRunner) {
    auto& t = f.ctl("Text2");
    // Property names ignore case when set and when read.
    t.set("text", pos::Value(std::string("hello")));
    EXPECT_EQ(t.get("Text"), pos::Value(std::string("hello")));
    // The text "False" is converted to the Boolean that Visible holds.
    t.set("Visible", pos::Value(std::string("False")));
    EXPECT_EQ(t.get("VISIBLE"), pos::Value(false));
    EXPECT_EQ(f.ctl("Check1").defaultProperty(), "Value");
    EXPECT_THROW(t.get("NoSuchProperty"), std::logic_error);
    f.set("Caption", pos::Value(std::string("Renamed")));
    EXPECT_EQ(f.get("caption"), pos::Value(std::string("Renamed")));
    // A number put into a text is plain decimal text, however large or small.
    for (auto [number, text] : {std::pair{1e15, "1000000000000000"}, std::pair{0.00001, "0.00001"}}) {
        t.set("Text", pos::Value(number));
        EXPECT_EQ(t.get("Text"), pos::Value(std::string(text)));
    }
}

} // namespace
