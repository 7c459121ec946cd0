// The screens as the Qt view shows them at the common display sizes: the
// main and retail screens fill the display with every caption readable and
// whole, the compact screen stays one 800 x 600 block, no window is larger
// than the display (a form designed larger is drawn smaller, whole), and
// check boxes and option buttons are big enough for a finger. Each screen is also pictured
// (offscreen) at each size; with POS_SNAPSHOT_DIR set the pictures are kept
// there to be looked at.
#include "common/default_texts.h"
#include "common/files.h"
#include "platform/form_window.h"
#include "platform/qt_app.h"
#include "platform/screen.h"
#include "platform/snapshot.h"
#include "support/headless.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Display {
    int width, height; // pixels
};

const Display displays[] = {{1920, 1080}, {1366, 768}, {1280, 1024}, {1600, 900}};
// Displays smaller than some of the forms.
const Display smallDisplays[] = {{800, 600}, {1024, 768}, {1366, 768}};

std::string sizeName(const Display& d) {
    return std::to_string(d.width) + "x" + std::to_string(d.height);
}

std::string rectText(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) +
           "," + std::to_string(r.y());
}

// A widget on view, with its place in the window.
struct Shown {
    QWidget* widget;
    QRect rect;
};

std::vector<Shown> shownWidgets(QWidget* window) {
    std::vector<Shown> all;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty()) continue;
        all.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    return all;
}

// The caption drawn for a control: a button's or a mark's wrapping label, a
// label's own text.
QLabel* captionOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label;
    if (qobject_cast<QAbstractButton*>(w)) return w->findChild<QLabel*>();
    return nullptr;
}

// Whether the caption shows whole: no word wider than its line, and with
// wrapping no more lines than its height holds.
std::string cutOff(QLabel* caption) {
    const QString text = caption->text();
    if (text.trimmed().isEmpty()) return "";
    const QFontMetrics metrics(caption->font());
    const int width = caption->contentsRect().width();
    if (!caption->wordWrap()) {
        if (metrics.horizontalAdvance(text) > width + 1) return "too wide";
        return "";
    }
    for (const QString& word : text.split(QRegularExpression("[\\s\\x{200B}]+"), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > width + 1)
            return "the word \"" + word.toStdString() + "\" is cut";
    if (caption->heightForWidth(width) > caption->contentsRect().height() + 2) return "too many lines";
    return "";
}

class ScreenFill : public ::testing::Test {
  protected:
    ScreenFill() {
        platformtest::ensureQtApp();
        pos::writeWhole("\\tax.txt", pos::defaultTaxText() + "\r\n");
        pos::writeWhole("\\allsetting.txt", pos::defaultSettingsText() + "\r\n");
    }

    void useDisplay(const Display& d) {
        const double tpp = platform::twipsPerPixel();
        env.screen.width = int(std::lround(d.width * tpp));
        env.screen.height = int(std::lround(d.height * tpp));
    }

    // Opens the form anew at the display's size and checks what it shows.
    void look(const char* name, const Display& d, const std::function<void(ui::Form&)>& prepare = {}) {
        SCOPED_TRACE(std::string(name) + " at " + sizeName(d));
        useDisplay(d);
        ui::Form* form = ui::rt().formIfBuilt(name);
        ASSERT_TRUE(form);
        if (form->loaded()) form->Unload();
        form->Show();
        if (prepare) prepare(*form);
        keepPicture(*form, std::string(name) + "-" + sizeName(d) + ".png");

        platform::FormWindow view(*form, false);
        QWidget* window = view.window();
        window->resize(view.clientSize());
        // A window drawn smaller to fit the display has smaller text and marks.
        const double scale = view.scale();
        const std::vector<Shown> shown = shownWidgets(window);
        QRect used;
        shownNames_.clear();
        for (const Shown& s : shown) {
            used |= s.rect;
            shownNames_.push_back(s.widget->objectName().toStdString());
            EXPECT_TRUE(window->rect().contains(s.rect))
                << s.widget->objectName().toStdString() << " reaches outside the window";
            if (QLabel* caption = captionOf(s.widget)) {
                const std::string cut = cutOff(caption);
                EXPECT_EQ(cut, "") << s.widget->objectName().toStdString();
                EXPECT_GE(QFontInfo(caption->font()).pixelSize(), std::lround(9 * scale))
                    << s.widget->objectName().toStdString() << " is too small to read";
            }
        }
        checkMarks(shown, scale);
        used_ = used;
        window_ = window->size();
        placed_ = view.placement();
        EXPECT_TRUE(QRect(0, 0, d.width, d.height).contains(placed_))
            << "the window, " << rectText(placed_) << ", leaves the display";
        EXPECT_LE(window_.width(), placed_.width()) << "the window's inside is cut at the display's edge";
        EXPECT_LE(window_.height(), placed_.height()) << "the window's inside is cut at the display's edge";
    }

    bool showed(const std::string& name) const {
        return std::find(shownNames_.begin(), shownNames_.end(), name) != shownNames_.end();
    }

    // Check boxes and option buttons: 40 pixels tall at least (times the
    // factor of a window drawn smaller), clear of every other control beside
    // them.
    void checkMarks(const std::vector<Shown>& shown, double scale = 1) {
        for (const Shown& mark : shown) {
            if (!qobject_cast<QCheckBox*>(mark.widget) && !qobject_cast<QRadioButton*>(mark.widget)) continue;
            const std::string name = mark.widget->objectName().toStdString();
            EXPECT_GE(mark.rect.height(), std::lround(40 * scale)) << name;
            for (const Shown& other : shown) {
                if (other.widget == mark.widget ||
                    other.widget->parentWidget() != mark.widget->parentWidget())
                    continue;
                EXPECT_FALSE(mark.rect.intersects(other.rect))
                    << name << " covers " << other.widget->objectName().toStdString();
            }
        }
    }

    void keepPicture(ui::Form& form, const std::string& file) {
        const char* dir = std::getenv("POS_SNAPSHOT_DIR");
        const std::string path = (dir ? std::string(dir) : env.folder.string()) + "/" + file;
        EXPECT_TRUE(platform::snapshotForm(form, path));
    }

    fakes::Headless env;
    QRect used_;
    QSize window_;
    QRect placed_;
    std::vector<std::string> shownNames_;
};

TEST_F(ScreenFill, MainAndRetailScreensUseTheWholeDisplay) {
    for (const char* screen : {"mainform", "main2big"})
        for (const Display& d : displays) {
            look(screen, d);
            EXPECT_EQ(window_, QSize(d.width, d.height)) << screen << " at " << sizeName(d);
            EXPECT_LE(used_.left(), d.width / 100) << screen << " at " << sizeName(d);
            EXPECT_GE(used_.right(), d.width * 98 / 100) << screen << " at " << sizeName(d);
            EXPECT_GE(used_.bottom(), d.height * 96 / 100) << screen << " at " << sizeName(d);
        }
}

// The compact screen keeps its 800 x 600 block on any display. On a wide
// one the specials and drinks frame stands beside it (18740 twips from the
// left, 4200 wide, 12015 high), all of it inside the window; on a display
// 1281 to 1536 pixels wide, where that is wider than the display, the block
// and the frame are drawn smaller, whole, filling the display's width.
TEST_F(ScreenFill, CompactScreenIsOneBlockWithItsSpecialsBesideItWhenWide) {
    look("main2", Display{800, 600});
    EXPECT_LE(used_.right(), 800);
    EXPECT_LE(used_.bottom(), 600);
    EXPECT_GE(used_.right(), 790);
    look("main2", displays[0]);
    EXPECT_TRUE(showed("Frame1"));
    EXPECT_GE(used_.right(), (18740 + 4200) / 15 - 2);
    EXPECT_GE(used_.bottom(), 12015 / 15 - 2);
    for (const Display& d : {Display{1281, 800}, displays[1], Display{1440, 900}, Display{1536, 864}}) {
        look("main2", d);
        EXPECT_TRUE(showed("Frame1")) << sizeName(d);
        EXPECT_GE(used_.right(), d.width * 98 / 100) << sizeName(d);
    }
}

// Every window at each smaller display stands whole on it.
TEST_F(ScreenFill, NoWindowIsLargerThanTheDisplay) {
    for (const Display& d : smallDisplays) {
        useDisplay(d);
        for (const char* name : forms::all) {
            if (!ui::rt().isForm(name)) continue;
            SCOPED_TRACE(std::string(name) + " at " + sizeName(d));
            ui::Form& form = ui::rt().form(name);
            if (form.loaded()) form.Unload(ui::vbAppWindows);
            form.Load();
            platform::FormWindow view(form, false);
            const QRect placed = view.placement();
            EXPECT_TRUE(QRect(0, 0, d.width, d.height).contains(placed))
                << "the window, " << rectText(placed) << ", leaves the display";
            form.Unload(ui::vbAppWindows);
            ui::rt().takeUnhandledErrors();
        }
    }
}

// The time clock, designed 976 x 560 pixels with its frame, is drawn smaller
// on an 800 x 600 display: the ID box, "Clock-in/ Out Cashier", the employee
// list and Close all show whole and readable inside it.
TEST_F(ScreenFill, TimeClockShowsWholeOnTheSmallestDisplay) {
    for (const Display& d : smallDisplays) {
        look("frmempclockin", d);
        for (const char* control : {"Text3", "Command3", "List2", "Command7"})
            EXPECT_TRUE(showed(control)) << control << " at " << sizeName(d);
    }
}

// A list or text box whose lines are wider than it scrolls sideways to show
// the rest of them: the daily report's detailed list with a long item name,
// and the time clock's list of employees with a long name.
TEST_F(ScreenFill, ListsScrollSidewaysToShowLongLines) {
    const std::string longName(60, 'W');
    struct Case {
        const char* form;
        const char* control;
        std::function<void(ui::Control&)> fill;
    };
    const Case cases[] = {
        {"onedayreport", "Text15",
         [&](ui::Control& c) { c.setText("Item\tCount\tAmount\r\n" + longName + "\t2\t1234.50\r\n"); }},
        {"frmempclockin", "List2", [&](ui::Control& c) { c.AddItem(longName + " 1234.50"); }},
    };
    useDisplay(Display{1024, 768});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.form);
        ui::Form& form = ui::rt().form(k.form);
        if (form.loaded()) form.Unload(ui::vbAppWindows);
        form.Show();
        ui::Control& control = form.ctl(k.control);
        ui::rt().dispatch([&] { k.fill(control); });
        platform::FormWindow view(form, false);
        QWidget* window = view.window();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(view.clientSize());
        window->show();
        QApplication::processEvents();
        auto* area = window->findChild<QAbstractScrollArea*>(QString::fromStdString(control.path()));
        ASSERT_NE(area, nullptr);
        EXPECT_NE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QScrollBar* bar = area->horizontalScrollBar();
        EXPECT_GT(bar->maximum(), 0) << "the long line does not scroll";
        EXPECT_TRUE(bar->isVisible());
        // Scrolled to the end, the long line's end is on view.
        bar->setValue(bar->maximum());
        QApplication::processEvents();
        int lineEnd = -1;
        if (auto* edit = qobject_cast<QPlainTextEdit*>(area)) {
            QTextCursor end(edit->document()->findBlockByNumber(1));
            end.movePosition(QTextCursor::EndOfBlock);
            lineEnd = edit->cursorRect(end).left();
        } else if (auto* list = qobject_cast<QListWidget*>(area)) {
            lineEnd = list->visualItemRect(list->item(list->count() - 1)).right();
        }
        EXPECT_GE(lineEnd, 0);
        EXPECT_LE(lineEnd, area->viewport()->width());
        window->hide();
        form.Unload(ui::vbAppWindows);
    }
}

// Every window: whatever check boxes and option buttons it shows.
TEST_F(ScreenFill, MarksOfEveryWindowAreMadeForAFinger) {
    for (const char* name : forms::all) {
        if (!ui::rt().isForm(name)) continue;
        SCOPED_TRACE(name);
        ui::Form& form = ui::rt().form(name);
        form.Load();
        platform::FormWindow view(form, false);
        view.window()->resize(view.clientSize());
        checkMarks(shownWidgets(view.window()));
        form.Unload();
        ui::rt().takeUnhandledErrors();
    }
}

TEST_F(ScreenFill, DialogsWithMarksAreMadeForAFinger) {
    for (const Display& d : {displays[0], displays[1], Display{800, 600}}) {
        // The options page of the settings editor, with its ten check boxes.
        look("editsetting", d, [](ui::Form& f) { ui::user::click(f.ctl("cmdPage", 4)); });
        look("colorbox", d);
    }
}

// The open-orders screen as its opener leaves it: "Cancel / Close" in front
// of the four mode tiles covers none of them, the "Online Order" tile beside
// it included, on the smallest display as on the others.
TEST_F(ScreenFill, OpenOrdersCloseButtonLeavesTheTilesWhole) {
    for (const Display& d : {Display{800, 600}, displays[1]}) {
        SCOPED_TRACE(sizeName(d));
        useDisplay(d);
        ui::Form& form = ui::rt().form("frmaddopenbig");
        if (form.loaded()) form.Unload();
        form.Show();
        keepPicture(form, "frmaddopenbig-" + sizeName(d) + ".png");
        platform::FormWindow view(form, false);
        view.window()->resize(view.clientSize());
        QRect close;
        std::vector<Shown> tiles;
        for (const Shown& s : shownWidgets(view.window())) {
            const QString name = s.widget->objectName();
            if (name == "Command2") close = s.rect;
            for (const char* tile : {"Command8", "Command3", "Command9", "Command10"})
                if (name == tile) tiles.push_back(s);
        }
        ASSERT_FALSE(close.isEmpty());
        ASSERT_EQ(tiles.size(), 4u);
        for (const Shown& tile : tiles)
            EXPECT_FALSE(close.intersects(tile.rect)) << "covers " << tile.widget->objectName().toStdString();
        EXPECT_TRUE(view.window()->rect().contains(close));
    }
}

} // namespace
