// The rows of lists and combo boxes on the Qt view: the widgets follow the
// runtime change by change, so a form that fills a list of n rows makes the
// view insert n rows, not n * n / 2; a list out of view takes its rows once,
// when it comes into view; and whatever the changes, the widget shows exactly
// the control's rows and selection. Counted, not timed.
#include "platform/qt_app.h"
#include "platform/qt_view.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Event;

const ui::FormDesign rowsDesign{ui::window("Rows").size(9000, 6000),
                                {
                                    ui::button("cmdFill", "Fill", {300, 300, 1500, 600}),
                                    ui::listbox("lstShown", {2000, 300, 3000, 2500}),
                                    ui::listbox("lstHidden", {5200, 300, 3000, 2500}).hidden(),
                                    ui::listbox("lstSorted", {2000, 3000, 3000, 2000}).sort(),
                                    ui::combobox("cboEdit", "", {300, 1200, 1500, 330}),
                                    ui::combobox("cboPick", "", {300, 1800, 1500, 330}).withStyle(2),
                                }};

// Fills `target` with `count` rows when its button is clicked, and on load
// when `loadRows` is set, as the report screens fill their lists.
class RowsForm : public ui::Form {
  public:
    RowsForm() : ui::Form("rowsform", rowsDesign) {
        handle("cmdFill", Event::Click, [this] { fill(target, count); });
    }

    std::string target = "lstShown";
    int count = 0;
    int loadRows = 0;

    void fill(const std::string& list, int n) {
        ui::Control& c = ctl(list);
        c.Clear();
        for (int i = 0; i < n; ++i)
            c.AddItem("row " + std::to_string(i));
    }

  protected:
    void Form_Load() override {
        if (loadRows) fill("lstShown", loadRows);
    }
};

POS_FORM(RowsForm, rowsform)

// Counts the rows a widget's model takes in, and its resets.
class RowsInserted {
  public:
    explicit RowsInserted(QAbstractItemModel* model) {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context_,
                         [this](const QModelIndex&, int first, int last) { rows += last - first + 1; });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context_, [this] { ++resets; });
    }
    long rows = 0;
    long resets = 0;

  private:
    QObject context_;
};

std::vector<std::string> shownRows(QWidget* w) {
    std::vector<std::string> rows;
    if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i)
            rows.push_back(list->item(i)->text().toStdString());
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i)
            rows.push_back(combo->itemText(i).toStdString());
    return rows;
}

// The selected row: a list's current row is also its one selected row.
int shownIndex(QWidget* w) {
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const auto selected = list->selectedItems();
        if (list->currentRow() < 0) return selected.empty() ? -1 : -2;
        return selected.size() == 1 && selected[0] == list->currentItem() ? list->currentRow() : -2;
    }
    return qobject_cast<QComboBox*>(w)->currentIndex();
}

QAbstractItemModel* modelOf(QWidget* w) {
    if (auto* list = qobject_cast<QListWidget*>(w)) return list->model();
    return qobject_cast<QComboBox*>(w)->model();
}

class ViewRows : public ::testing::Test {
  protected:
    ViewRows() {
        platformtest::ensureQtApp();
        view = std::make_unique<platform::QtView>();
        view->setQuitWhenLastUnloaded(false);
        ui::rt().ports().view = view.get();
    }
    ~ViewRows() override {
        if (rowsform().loaded()) ui::rt().dispatch([] { rowsform().Unload(); });
        QCoreApplication::processEvents();
        ui::rt().ports().view = nullptr;
        view.reset();
    }

    RowsForm& shown() {
        RowsForm& f = rowsform();
        ui::rt().dispatch([&] { f.Show(); });
        QCoreApplication::processEvents();
        return f;
    }
    QWidget* widget(const char* name) { return view->widgetOf(rowsform().ctl(name)); }

    // The rows the view inserts into `list` while the form's button fills
    // it with n rows.
    long insertedWhileFilling(const char* list, int n) {
        RowsForm& f = rowsform();
        RowsInserted count(modelOf(widget(list)));
        f.target = list;
        f.count = n;
        ui::user::click(f.ctl("cmdFill"));
        EXPECT_EQ(f.ctl(list).ListCount(), n);
        return count.rows;
    }

    // What a widget in view shows; one out of view may show anything.
    void expectShowsExactly(const char* name) {
        SCOPED_TRACE(name);
        ui::Control& c = rowsform().ctl(name);
        QCoreApplication::processEvents();
        if (!widget(name)->isVisible()) return;
        EXPECT_EQ(shownRows(widget(name)), c.items());
        EXPECT_EQ(shownIndex(widget(name)), c.ListIndex());
    }

    fakes::Headless env;
    std::unique_ptr<platform::QtView> view;
};

// Linear: each row added is one row inserted; twice the rows, twice the work.
TEST_F(ViewRows, FillingAListOrComboBoxInsertsEachRowOnce) {
    shown();
    for (const char* list : {"lstShown", "lstSorted", "cboEdit", "cboPick"}) {
        SCOPED_TRACE(list);
        const long half = insertedWhileFilling(list, 500);
        const long full = insertedWhileFilling(list, 1000);
        EXPECT_EQ(half, 500);
        EXPECT_EQ(full, 1000);
        EXPECT_LE(full, 2 * half + 10);
        expectShowsExactly(list);
    }
}

TEST_F(ViewRows, AListOutOfViewTakesItsRowsOnceWhenShown) {
    RowsForm& f = shown();
    EXPECT_EQ(widget("lstHidden"), nullptr) << "a list never shown has no widget";
    f.target = "lstHidden";
    f.count = 1000;
    ui::user::click(f.ctl("cmdFill"));
    ui::rt().dispatch([&] { f.ctl("lstHidden").setListIndex(999); });
    EXPECT_EQ(widget("lstHidden"), nullptr) << "a hidden list costs nothing";
    ui::rt().dispatch([&] { f.ctl("lstHidden").setVisible(true); });
    ASSERT_NE(widget("lstHidden"), nullptr);
    EXPECT_EQ(modelOf(widget("lstHidden"))->rowCount(), 1000) << "shown, it takes its rows whole";
    expectShowsExactly("lstHidden");

    // Hidden again, its widget waits, and takes the rows whole once more.
    RowsInserted count(modelOf(widget("lstHidden")));
    ui::rt().dispatch([&] { f.ctl("lstHidden").setVisible(false); });
    ui::user::click(f.ctl("cmdFill"));
    EXPECT_EQ(count.rows, 0);
    ui::rt().dispatch([&] { f.ctl("lstHidden").setVisible(true); });
    EXPECT_EQ(count.rows, 1000) << "shown, it takes its rows whole, once";
    expectShowsExactly("lstHidden");
}

// The open-orders screen keeps four hidden lists for each of its 138 slots
// and its slot buttons in four frames, one of them shown. Its first open
// builds no list widget and only the buttons on view; a mode builds the
// buttons of its frame, and picking a slot the two lists it shows.
TEST_F(ViewRows, HiddenControlsGetTheirWidgetsWhenFirstShown) {
    ui::Form& screen = ui::rt().form("frmaddopenbig");
    ui::rt().dispatch([&] { screen.Show(); });
    QCoreApplication::processEvents();
    QWidget* window = view->windowOf(screen);
    ASSERT_NE(window, nullptr);
    auto count = [&](const char* kind) {
        long n = 0;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->inherits(kind) && !w->objectName().isEmpty()) ++n;
        return n;
    };
    auto shownIn = [&](const char* frame) {
        QWidget* holder = view->widgetOf(screen.ctl(frame));
        return holder ? holder->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size() : -1;
    };
    EXPECT_EQ(count("QListWidget"), 0);
    EXPECT_EQ(shownIn("Frame1"), 32); // slot 0 is hidden
    EXPECT_EQ(view->widgetOf(screen.ctl("Frame2")), nullptr);

    ui::user::click(screen.ctl("Command9")); // the call-in slots
    EXPECT_EQ(shownIn("Frame2"), 33);
    ui::user::click(screen.ctl("Command1", 40));
    EXPECT_EQ(count("QListWidget"), 2);
    for (const char* list : {"List1", "List3"}) {
        QWidget* w = view->widgetOf(screen.ctl(list, 40));
        ASSERT_NE(w, nullptr) << list;
        EXPECT_TRUE(w->isVisible()) << list;
    }
    if (ui::Form* keyboard = ui::rt().formIfBuilt("frmkeyboard"))
        ui::rt().dispatch([&] { keyboard->Unload(ui::vbAppWindows); });

    // The screen only hides when asked to close; ending the program unloads it.
    ui::rt().dispatch([&] { screen.Unload(ui::vbAppWindows); });
}

TEST_F(ViewRows, RowsFilledOnLoadAreLaidInOnceWhenTheWindowShows) {
    rowsform().loadRows = 1000;
    ui::rt().dispatch([] { rowsform().Load(); });
    RowsInserted count(modelOf(widget("lstShown")));
    ui::rt().dispatch([] { rowsform().ctl("lstShown").AddItem("one more"); });
    EXPECT_EQ(count.rows, 0) << "the window is not shown yet";
    shown();
    EXPECT_EQ(count.rows, 1001);
    expectShowsExactly("lstShown");
    // Hidden again, the window's lists wait for the next showing.
    ui::rt().dispatch([] { rowsform().Hide(); });
    ui::rt().dispatch([] { rowsform().fill("lstShown", 10); });
    EXPECT_EQ(count.rows, 1001);
    shown();
    EXPECT_EQ(count.rows, 1011);
    expectShowsExactly("lstShown");
}

// Every kind of change, in view and out of it: the widget ends showing the
// control's rows and selection exactly.
TEST_F(ViewRows, WidgetsShowExactlyTheControlsRows) {
    RowsForm& f = shown();
    for (const char* name : {"lstShown", "lstSorted", "cboEdit", "cboPick"}) {
        SCOPED_TRACE(name);
        ui::Control& c = f.ctl(name);
        auto step = [&](const std::function<void()>& change) {
            ui::rt().dispatch(change);
            expectShowsExactly(name);
        };
        step([&] {
            for (const char* row : {"pear", "Apple", "fig", "banana", "cherry"})
                c.AddItem(row);
        });
        step([&] { c.AddItem("date", 1); });
        step([&] { c.setListIndex(2); });
        step([&] { c.AddItem("aaa", 0); }); // above the selected row
        step([&] { c.RemoveItem(0); });
        step([&] { c.RemoveItem(c.ListIndex()); });
        step([&] { c.setList(1, "kiwi"); });
        step([&] { c.setListIndex(c.ListCount() - 1); });
        step([&] {
            c.RemoveItem(0);
            c.AddItem("grape");
            c.setList(0, "lime");
        });
        // Out of view: the changes wait, and show whole when it is back.
        step([&] { c.setVisible(false); });
        step([&] {
            c.AddItem("melon", 0);
            c.RemoveItem(2);
            c.setListIndex(1);
        });
        step([&] { c.setVisible(true); });
        step([&] { c.Clear(); });
        step([&] { c.AddItem("only"); });
    }
}

} // namespace
