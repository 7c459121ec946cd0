// The Qt view: forms become windows, runtime changes reach the widgets, and
// what the user does reaches the runtime through its events.
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/form_window.h"
#include "platform/message_boxes.h"
#include "platform/qt_app.h"
#include "platform/qt_view.h"
#include "platform/screen.h"
#include "platform/snapshot.h"
#include "support/headless.h"
#include "support/patience.h"
#include "ui/runtime.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using ui::Event;

// The probe design gives sizes and positions in twips, which the tests turn into pixels with px;
// chkOn sits inside fraBox, and tmrTick's 30 is the interval the timer test's elapsed-time check
// relies on.
const ui::FormDesign probeDesign{
    ui::window("Probe").size(9000, 6000),
    {
        ui::button("cmdGo", "Go", {1500, 750, 1800, 900}).tab(1),
        ui::label("lblInfo", "Ready", {1500, 1800, 3000, 300}),
        ui::textbox("txtIn", "", {1500, 2250, 3000, 330}).tab(0),
        ui::listbox("lstRows", {5000, 750, 3000, 1500}).rows({"one", "two", "three"}),
        ui::frame("fraBox", "Box", {5000, 3000, 3000, 1500}),
        ui::checkbox("chkOn", "On", {150, 300, 1500, 300}).in("fraBox"),
        ui::timer("tmrTick", 30),
    }};

// Records what each handler saw in public counters, a key list and a log, so the tests can check
// which runtime events reached the form and in what order.
class ProbeForm : public ui::Form {
  public:
    ProbeForm() : ui::Form("probeform", probeDesign) {
        // The click is counted before the optional unload, so the unload test can see that the
        // click ran even though the form is gone when the handler returns.
        handle("cmdGo", Event::Click, [this] {
            ++clicks;
            if (unloadOnClick) Unload();
        });
        handle("lblInfo", Event::Click, [this] { log += "click;"; });
        handle("lblInfo", Event::DblClick, [this] { log += "dbl;"; });
        // Every key code is recorded before the check, and setting keyAscii to 0 cancels the key:
        // the typing test expects 'x' in keys but not in the text.
        handle("txtIn", Event::KeyPress, [this](ui::EventArgs& a) {
            keys.push_back(a.keyAscii);
            if (a.keyAscii == 'x') a.keyAscii = 0;
        });
        handle("txtIn", Event::Change, [this] { ++changes; });
        // ListIndex is read when Click runs, so the log shows the row the runtime had picked;
        // "row1;" in the change test shows that setting ListIndex by code runs Click once.
        handle("lstRows", Event::Click,
               [this] { log += "row" + std::to_string(ctl("lstRows").ListIndex()) + ";"; });
        handle("tmrTick", Event::Timer, [this] { ++ticks; });
    }

    // The tests read these counters directly and sometimes reset them, as changes is zeroed before
    // the setText check.
    int clicks = 0, changes = 0, ticks = 0;
    // QueryUnload copies this into its cancel argument: any nonzero value keeps the form loaded
    // when its close box is pressed.
    int cancelClose = 0;
    bool unloadOnClick = false;
    std::vector<int> keys;
    std::string log;

  protected:
    // The second argument is ignored, so the refusal holds whatever reason the unload carries.
    void Form_QueryUnload(int& cancel, int) override { cancel = cancelClose; }
};

// The tests reach this form only through probeform(), just as they reach the other two forms
// through pickerform() and displayform().
POS_FORM(ProbeForm, probeform)

const ui::FormDesign pickerDesign{ui::window("Pick").size(4500, 3000),
                                  {ui::button("cmdDone", "Done", {300, 300, 1500, 600})}};

// Shown modal over the probe form; Done hides it.
class PickerForm : public ui::Form {
  public:
    PickerForm() : ui::Form("pickerform", pickerDesign) {
        // Hide rather than Unload: the modal test expects ShowModal to return once the picker is
        // hidden, and it expects the picker's window to still exist, invisible.
        handle("cmdDone", Event::Click, [this] { Hide(); });
    }
};

POS_FORM(PickerForm, pickerform)

// A display box that hands the focus on to the entry box behind it.
const ui::FormDesign displayDesign{ui::window("Display").size(6000, 3000),
                                   {
                                       ui::textbox("txtEntry", "", {300, 300, 2000, 400}).tab(1),
                                       ui::textbox("txtShown", "12.50", {300, 1000, 2000, 400}).tab(0),
                                   }};

class DisplayForm : public ui::Form {
  public:
    DisplayForm() : ui::Form("displayform", displayDesign) {
        // GotFocus on txtShown passes the focus straight on to txtEntry; the focus test checks
        // that no tab selection is left behind in txtShown.
        handle("txtShown", Event::GotFocus, [this] { ctl("txtEntry").SetFocus(); });
    }
};

POS_FORM(DisplayForm, displayform)

int px(int twips) {
    // Divides by the platform's twips per pixel and rounds to the nearest pixel, halves away from
    // zero, so expected geometries follow the same conversion the view applies to designed
    // rectangles.
    return int(std::lround(twips / platform::twipsPerPixel()));
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at) {
    // Builds a left-button event with local and global positions; a release reports no button
    // still held, while a press or double click reports the left button held.
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the runtime handlers have run by the time this returns
    // and assertions can follow at once.
    QApplication::sendEvent(w, &e);
}

// A press and a release at the same point are sent straight to the widget, bypassing the window
// system.
void clickOn(QWidget* w, QPoint at) {
    sendMouse(w, QEvent::MouseButtonPress, at);
    sendMouse(w, QEvent::MouseButtonRelease, at);
}

// Both events carry the text; the typing test expects Backspace and Return, sent with "\b" and
// "\r", to reach KeyPress as 8 and 13.
void typeKey(QWidget* w, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// For each test, the fixture installs a real QtView as the runtime's view, shows the probe form on
// demand and maps controls to their widgets.
class QtViewTest : public ::testing::Test {
  protected:
    // Quitting on the last unload is turned off so that unloading a form does not end the Qt
    // application shared by all tests; only the program-end test turns it back on.
    QtViewTest() {
        platformtest::ensureQtApp();
        view = std::make_unique<platform::QtView>();
        view->setQuitWhenLastUnloaded(false);
        ui::rt().ports().view = view.get();
    }
    // The view is detached from the runtime before it is destroyed, so no later runtime call
    // reaches a deleted view.
    ~QtViewTest() override {
        ui::rt().ports().view = nullptr;
        view.reset();
    }

    // Shows the form inside a runtime dispatch, then processes pending Qt events so the window
    // exists and is visible before the test looks at it.
    ProbeForm& shown() {
        ProbeForm& f = probeform();
        ui::rt().dispatch([&] { f.Show(); });
        QCoreApplication::processEvents();
        return f;
    }
    // Returns nullptr for controls that have no widget, such as the timer.
    QWidget* widget(const char* name) { return view->widgetOf(probeform().ctl(name)); }

    fakes::Headless env;
    std::unique_ptr<platform::QtView> view;
};

TEST_F(QtViewTest, EachControlIsItsWidgetAtItsPixelPlace) {
    ProbeForm& f = shown();
    QWidget* window = view->windowOf(f);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Probe");

    auto* button = qobject_cast<QPushButton*>(widget("cmdGo"));
    ASSERT_TRUE(button);
    // QRect takes left, top, width and height, each the design rectangle's twips converted by px;
    // the button is a direct child of the window.
    EXPECT_EQ(button->geometry(), QRect(px(1500), px(750), px(1800), px(900)));
    EXPECT_EQ(button->parentWidget(), window);
    EXPECT_TRUE(qobject_cast<QLabel*>(widget("lblInfo")));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(widget("txtIn")));
    auto* list = qobject_cast<QListWidget*>(widget("lstRows"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "three");
    EXPECT_EQ(widget("tmrTick"), nullptr);

    // A control in a frame is placed inside the frame's widget.
    auto* frame = qobject_cast<QGroupBox*>(widget("fraBox"));
    auto* check = qobject_cast<QCheckBox*>(widget("chkOn"));
    ASSERT_TRUE(frame && check);
    EXPECT_EQ(check->parentWidget(), frame);
    // 20 pixels tall as designed, it grows to a finger's 40 about its middle.
    EXPECT_EQ(check->geometry(), QRect(px(150), px(300) - 10, px(1500), 40));
}

TEST_F(QtViewTest, RuntimeChangesReachTheWidgets) {
    ProbeForm& f = shown();
    ui::rt().dispatch([&] {
        // "&&" in a caption stands for one literal "&", and the shown caption is checked on a
        // QLabel child of the button rather than on the button's own text.
        f.ctl("cmdGo").setCaption("Pay && go");
        f.ctl("lblInfo").setCaption("Total 12.50");
        f.ctl("lblInfo").Move(0, 0, 1500, 600);
        f.ctl("lstRows").AddItem("four");
        f.ctl("lstRows").setListIndex(1);
        f.ctl("chkOn").setValue(1);
        f.ctl("cmdGo").setEnabled(false);
        f.setCaption("Order 7");
    });
    // All the changes ran in one dispatch, and the widgets are read without processing events, so
    // the view must have applied them by the time dispatch returns.
    auto* button = qobject_cast<QPushButton*>(widget("cmdGo"));
    auto* caption = button->findChild<QLabel*>();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Pay & go");
    EXPECT_FALSE(button->isEnabled());
    auto* label = qobject_cast<QLabel*>(widget("lblInfo"));
    EXPECT_EQ(label->text(), "Total 12.50");
    EXPECT_EQ(label->geometry(), QRect(0, 0, px(1500), px(600)));
    auto* list = qobject_cast<QListWidget*>(widget("lstRows"));
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(f.log, "row1;") << "the row shown is no second click";
    EXPECT_TRUE(qobject_cast<QCheckBox*>(widget("chkOn"))->isChecked());
    EXPECT_EQ(view->windowOf(f)->windowTitle(), "Order 7");

    // Text set by code is shown and runs Change once: nothing comes back as
    // a user edit.
    f.changes = 0;
    ui::rt().dispatch([&] { f.ctl("txtIn").setText("hello"); });
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget("txtIn"))->text(), "hello");
    // One Change, from the runtime's setText; the widget taking the new text does not add a second
    // one.
    EXPECT_EQ(f.changes, 1);

    ui::rt().dispatch([&] { f.ctl("lblInfo").setVisible(false); });
    EXPECT_FALSE(label->isVisible());
    // Hide keeps the window, so windowOf still returns it, but makes it invisible; Unload instead
    // drops the mapping.
    ui::rt().dispatch([&] { f.Hide(); });
    EXPECT_FALSE(view->windowOf(f)->isVisible());
}

TEST_F(QtViewTest, ClicksRunTheHandlersThroughTheRuntime) {
    ProbeForm& f = shown();
    QWidget* button = widget("cmdGo");
    // A real press and release runs Click through the runtime and also makes cmdGo the form's
    // ActiveControl.
    clickOn(button, button->rect().center());
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.ActiveControl(), &f.ctl("cmdGo"));

    // A label: the second click of a double click only adds the double click.
    QWidget* label = widget("lblInfo");
    QPoint at = label->rect().center();
    clickOn(label, at);
    // The events follow Qt's order for a double click: press, release, double click, release.
    sendMouse(label, QEvent::MouseButtonDblClick, at);
    sendMouse(label, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(f.log, "click;dbl;");

    // A row of the list is picked by the runtime.
    auto* list = qobject_cast<QListWidget*>(widget("lstRows"));
    // Mouse input to a QListWidget goes to its viewport, here at the centre of the third row,
    // index 2.
    clickOn(list->viewport(), list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(f.ctl("lstRows").ListIndex(), 2);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(f.log, "click;dbl;row2;");

    // A check box takes a click anywhere on it, also past its caption.
    QWidget* check = widget("chkOn");
    // The point is two pixels in from the right edge and halfway down.
    clickOn(check, QPoint(check->width() - 2, check->height() / 2));
    EXPECT_EQ(f.ctl("chkOn").Value(), 1);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(check)->isChecked());

    // A disabled form takes no input; its state stays.
    ui::rt().dispatch([&] { f.setEnabled(false); });
    clickOn(button, button->rect().center());
    EXPECT_EQ(f.clicks, 1);
    // The Qt button still reports enabled, so the click is refused without disabling the widgets
    // themselves.
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(QtViewTest, ButtonThatUnloadsItsFormOutlivesItsClick) {
    ProbeForm& f = shown();
    f.unloadOnClick = true;
    // A QPointer turns null when its widget is deleted, which lets the test see the button
    // destroyed later without touching freed memory.
    QPointer<QWidget> button = widget("cmdGo");
    clickOn(button, button->rect().center());
    EXPECT_EQ(f.clicks, 1);
    EXPECT_FALSE(f.loaded());
    // The window mapping is gone at once, although the widget is still alive inside its own click.
    EXPECT_EQ(view->windowOf(f), nullptr);
    // The window goes once the click has returned; a new load gets a new one.
    QCoreApplication::processEvents();
    EXPECT_TRUE(button.isNull());
    ProbeForm& again = shown();
    EXPECT_TRUE(view->windowOf(again)->isVisible());
}

TEST_F(QtViewTest, TypedKeysGoThroughKeyPress) {
    ProbeForm& f = shown();
    auto* edit = qobject_cast<QLineEdit*>(widget("txtIn"));
    typeKey(edit, Qt::Key_A, "a");
    typeKey(edit, Qt::Key_X, "x"); // swallowed by the handler
    typeKey(edit, Qt::Key_B, "b");
    EXPECT_EQ(f.ctl("txtIn").Text(), "ab");
    EXPECT_EQ(edit->text(), "ab");
    // The caret sits at 2 after "ab", so the widget mirrors the runtime text with the caret at its
    // end.
    EXPECT_EQ(edit->cursorPosition(), 2);

    // The caret the user moves is where the next key lands.
    edit->setCursorPosition(1);
    typeKey(edit, Qt::Key_C, "c");
    EXPECT_EQ(f.ctl("txtIn").Text(), "acb");
    // Backspace removes the 'c' before the caret at 2, and Return adds nothing to the single-line
    // box; both still reach KeyPress.
    typeKey(edit, Qt::Key_Backspace, "\b");
    typeKey(edit, Qt::Key_Return, "\r");
    EXPECT_EQ(f.ctl("txtIn").Text(), "ab");
    EXPECT_EQ(f.keys, (std::vector<int>{'a', 'x', 'b', 'c', 8, 13}));

    // Latin-1 text passes byte for byte.
    typeKey(edit, Qt::Key_unknown, QString(QChar(0xE9)));
    EXPECT_EQ(f.ctl("txtIn").Text(), "a\xE9"
                                     "b");
}

// MaxLength counts letters while the widget holds the runtime's bytes: a box
// of five shows "Cr\xC3\xA8me" (six bytes) whole and refuses a sixth letter,
// leaving no part of one behind.
TEST_F(QtViewTest, AMaxLengthBoxShowsUtf8LettersWhole) {
    ProbeForm& f = shown();
    auto* edit = qobject_cast<QLineEdit*>(widget("txtIn"));
    ui::rt().dispatch([&] {
        f.ctl("txtIn").setMaxLength(5);
        f.ctl("txtIn").setText("Cr\xC3\xA8me");
    });
    // Reading the widget back gives the same six bytes, so the two-byte sequence was shown as one
    // letter.
    EXPECT_EQ(platform::toRuntime(edit->text()), "Cr\xC3\xA8me");
    edit->setCursorPosition(int(edit->text().size()));
    // Five letters already fill MaxLength 5 although the runtime holds six bytes, so 's' is
    // refused and neither side changes.
    typeKey(edit, Qt::Key_S, "s");
    EXPECT_EQ(f.ctl("txtIn").Text(), "Cr\xC3\xA8me");
    EXPECT_EQ(platform::toRuntime(edit->text()), "Cr\xC3\xA8me");
}

TEST_F(QtViewTest, BoxThatHandsTheFocusOnIsLeftUnfocused) {
    DisplayForm& f = displayform();
    ui::rt().dispatch([&] { f.Show(); });
    QWidget* window = view->windowOf(f);
    window->activateWindow();
    // The activation arrives through the event loop.
    ASSERT_TRUE(fakes::waitUntil(
        [&] {
            // Each poll processes pending events so the activation can arrive; after
            // fakes::patience the wait gives up and the assertion fails.
            QCoreApplication::processEvents();
            return window->isActiveWindow();
        },
        fakes::patience, std::chrono::milliseconds(1)));
    auto* shown = qobject_cast<QLineEdit*>(view->widgetOf(f.ctl("txtShown")));
    QWidget* entry = view->widgetOf(f.ctl("txtEntry"));

    // Tabbing into a line edit selects its text; the box the focus only
    // passes through keeps none selected.
    shown->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(f.ActiveControl(), &f.ctl("txtEntry"));
    EXPECT_FALSE(shown->hasSelectedText());
    ui::rt().dispatch([&] { f.Unload(); });
}

TEST_F(QtViewTest, CloseBoxAsksTheForm) {
    ProbeForm& f = shown();
    QWidget* window = view->windowOf(f);
    f.cancelClose = 1;
    // close() goes through QueryUnload: with cancel 1 the form stays loaded and visible; with 0 it
    // unloads and windowOf returns null.
    window->close();
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(window->isVisible());
    f.cancelClose = 0;
    window->close();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(view->windowOf(f), nullptr);
}

TEST_F(QtViewTest, ProgramEndsWithItsLastForm) {
    ProbeForm& f = shown();
    ui::rt().dispatch([&] { pickerform().Show(); });
    // Quitting is switched on only after both forms are up, so the program can end only when both
    // are closed.
    view->setQuitWhenLastUnloaded(true);
    std::vector<bool> loadedAfter;
    // The closes run from inside exec so a quit can end that loop; the picker is recorded as still
    // loaded after the first close, showing the program went on.
    QTimer::singleShot(0, [&] {
        view->windowOf(f)->close();
        loadedAfter.push_back(pickerform().loaded());
        view->windowOf(pickerform())->close();
    });
    // A watchdog owned by the test: it cannot fire into a later test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // If the view never quits, the watchdog exits with 1 after fakes::patience, so an exec result
    // of 0 means the view ended the loop itself.
    watchdog.start(fakes::patience);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(loadedAfter, std::vector<bool>{true}) << "one form of two closed: the program went on";
    EXPECT_FALSE(pickerform().loaded());
}

TEST_F(QtViewTest, ModalFormHoldsTheEventUntilItIsHidden) {
    // A Qt-based modal loop replaces env's for this test and env's is put back at the end.
    platform::QtModalLoop modal(*view);
    ui::rt().ports().modal = &modal;
    ProbeForm& f = shown();
    std::string during;
    // The single-shot runs in the nested loop of ShowModal while the dispatch has not returned; an
    // empty log shows "after;" is not yet written.
    QTimer::singleShot(0, [&] {
        // The modal form is up, above its owner, and the click is still running.
        QWidget* picker = view->windowOf(pickerform());
        during = picker && picker->isVisible() && picker->parentWidget() == view->windowOf(f) &&
                         picker->isModal() && f.log.empty()
                     ? "modal"
                     : "not modal";
        QWidget* done = view->widgetOf(pickerform().ctl("cmdDone"));
        clickOn(done, done->rect().center());
    });
    ui::rt().dispatch([&] {
        // ShowModal blocks here until Done hides the picker; only then is "after;" appended.
        pickerform().ShowModal(&f);
        f.log += "after;";
    });
    EXPECT_EQ(during, "modal");
    EXPECT_EQ(f.log, "after;");
    EXPECT_FALSE(view->windowOf(pickerform())->isVisible());
    ui::rt().ports().modal = &env.modal;
}

TEST_F(QtViewTest, TimersFireFromTheQtLoopOnTheRealClock) {
    // The timers are scheduled on the clock in force when the form loads.
    platform::SystemClock clock;
    ui::rt().ports().clock = &clock;
    // The pump drives the form's timers from the Qt loop on the system clock; it is declared after
    // the clock, so it is destroyed first.
    platform::TimerPump pump(clock);
    ProbeForm& f = shown();
    f.ctl("tmrTick").setEnabled(false);
    f.ctl("tmrTick").setEnabled(true);
    QEventLoop loop;
    QTimer poll;
    // Polls every 5 ms and quits after three ticks; the single-shot below quits after
    // fakes::patience if they never come.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (f.ticks >= 3) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(fakes::patience, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    loop.exec();
    EXPECT_GE(f.ticks, 3);
    EXPECT_GE(elapsed.elapsed(), 60); // three 30 ms intervals, less the first poll
    ui::rt().dispatch([&] { f.Unload(); });
    ui::rt().ports().clock = &env.clock;
}

TEST_F(QtViewTest, SnapshotDrawsTheFormWithoutShowingIt) {
    std::string png = (env.folder / "probe.png").string();
    // A form that is not loaded cannot be drawn, so the snapshot returns false.
    EXPECT_FALSE(platform::snapshotForm(probeform(), png)) << "not loaded yet";
    ProbeForm& f = probeform();
    // Load without Show: the form gets a window that stays hidden, as checked at the end.
    ui::rt().dispatch([&] { f.Load(); });
    ASSERT_TRUE(platform::snapshotForm(f, png));
    QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    // The inside of the window: the outer size less the frame.
    EXPECT_EQ(image.width(), px(9000) - 8);
    EXPECT_EQ(image.height(), px(6000) - 27);
    EXPECT_FALSE(view->windowOf(f)->isVisible());
}

TEST(Colours, SystemColoursComeFromThePalette) {
    platformtest::ensureQtApp();
    QPalette pal;
    // Each palette role gets a distinct grey, so each case shows which role a system colour reads.
    pal.setColor(QPalette::Button, QColor(1, 1, 1));
    pal.setColor(QPalette::Base, QColor(2, 2, 2));
    pal.setColor(QPalette::Text, QColor(3, 3, 3));
    pal.setColor(QPalette::ButtonText, QColor(4, 4, 4));
    pal.setColor(QPalette::Highlight, QColor(5, 5, 5));
    pal.setColor(QPalette::HighlightedText, QColor(6, 6, 6));
    pal.setColor(QPalette::Window, QColor(7, 7, 7));
    struct Case {
        ui::Colour colour;
        QColor expected;
    } cases[] = {
        {ui::rgb(255, 0, 0), QColor(255, 0, 0)}, {0x00FF8000, QColor(0, 0x80, 0xFF)}, // 0x00BBGGRR
        {8421376, QColor(0, 128, 128)},          {0, QColor(0, 0, 0)},
        {ui::ButtonFace, QColor(1, 1, 1)},       {ui::WindowBack, QColor(2, 2, 2)},
        {ui::WindowText, QColor(3, 3, 3)},       {ui::ButtonText, QColor(4, 4, 4)},
        {ui::Highlight, QColor(5, 5, 5)},        {-2147483634, QColor(6, 6, 6)}, // highlight text
        {-2147483645, QColor(7, 7, 7)}, // something else of the system
    };
    // Plain colours are 0x00BBGGRR: 8421376 is 0x808000, which gives red 0, green 0x80, blue 0x80,
    // i.e. (0, 128, 128); the named and negative values take their colour from the palette set
    // above.
    for (const Case& c : cases)
        EXPECT_EQ(platform::toQColor(c.colour, pal), c.expected) << c.colour;
}

TEST(MessageBoxes, AnswerIsTheButtonsNumber) {
    platformtest::ensureQtApp();
    struct Case {
        int style;
        QMessageBox::StandardButton press; // NoButton: the default button
        int answer;
    } cases[] = {
        {ui::vbOKOnly, QMessageBox::NoButton, ui::vbOK},
        {int(ui::vbYesNo) + ui::vbQuestion, QMessageBox::No, ui::vbNo},
        {ui::vbYesNoCancel, QMessageBox::Cancel, ui::vbCancel},
        {ui::vbAbortRetryIgnore + 256, QMessageBox::NoButton, ui::vbRetry},
        {int(ui::vbRetryCancel) + ui::vbCritical, QMessageBox::Retry, ui::vbRetry},
    };
    // Each show blocks in a real modal QMessageBox, so a queued single-shot finds the active modal
    // box, notes its title and presses a button to end it.
    platform::QtMessageBoxes boxes;
    for (const Case& c : cases) {
        QString title;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            title = box->windowTitle();
            (c.press == QMessageBox::NoButton ? box->defaultButton() : box->button(c.press))->click();
        });
        // The answer is the runtime's number for the pressed button; with 256 added to
        // vbAbortRetryIgnore, pressing the default button answers vbRetry.
        EXPECT_EQ(boxes.show("Sure?\r\nReally", c.style, ""), c.answer) << c.style;
        // The title is the same for every style, with an empty title argument passed.
        EXPECT_EQ(title, "Point of Sale");
    }
}

// Every box, Exit's Yes/No among them, has buttons a finger can press.
TEST(MessageBoxes, ButtonsAreMadeForAFinger) {
    platformtest::ensureQtApp();
    platform::QtMessageBoxes boxes;
    for (int style : {int(ui::vbOKOnly), int(ui::vbYesNo) + ui::vbQuestion, int(ui::vbYesNoCancel),
                      int(ui::vbAbortRetryIgnore), int(ui::vbRetryCancel), int(ui::vbOKCancel)}) {
        std::vector<QSize> sizes;
        // Records every button's size, then presses the first button so that show returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons())
                sizes.push_back(b->size());
            box->buttons().front()->click();
        });
        boxes.show("Do you want to exit?", style, "");
        ASSERT_FALSE(sizes.empty()) << style;
        for (const QSize& s : sizes) {
            // Each button must be at least 40 pixels each way, matching the height the check box
            // is grown to.
            EXPECT_GE(s.height(), 40) << style;
            EXPECT_GE(s.width(), 40) << style;
        }
    }
}

} // namespace
