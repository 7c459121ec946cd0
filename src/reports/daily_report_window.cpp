#include "reports/daily_report_window.h"

#include "common/closing_time.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/shared_state.h"
#include "day_close/day_close.h"
#include "sale/order_screen.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

namespace reports {

namespace {

constexpr const char* outOfStockFile = "data/outofstock.txt";

// A public text of the main order screen, or empty.
std::string mainText(ui::Form* main, const char* name) {
    if (!main) return {};
    const std::optional<pos::Value> v = main->variable(name);
    const std::string* text = v ? std::get_if<std::string>(&*v) : nullptr;
    return text ? *text : std::string();
}

// A counter of the main order screen. While it is not loaded its counters
// stand at their start value.
std::string mainCounter(ui::Form* main, const char* label) {
    if (!main || !main->loaded()) return "0";
    return main->ctl(label).Caption();
}

} // namespace

DailyReportWindow::DailyReportWindow(std::string name, const ui::FormDesign& design, DailyReportRules rules)
    : ui::Form(std::move(name), design), rules_(rules), controls_(*this, !rules.smallWindow) {
    controls_.bind([this](const std::string& control, ui::Event e, std::function<void()> fn) {
        handle(control, e, std::move(fn));
    });
    procedure("dodailyreport_t", [this] { dodailyreport_t(); });
    procedure("completeCutShortClose", [this] { completeCutShortClose(); });
    expose("daytext", daytext_);
    expose("dayclosefailed", dayclosefailed_);
}

// At the start: a close cut short is completed, or its failure told as a
// close's is, once; the next close tries it again first.
void DailyReportWindow::completeCutShortClose() {
    const std::optional<day_close::CloseResult> close = day_close::completeCutShortClose();
    if (!close) return;
    if (close->status == day_close::CloseResult::Closed) {
        pos::recordDayClose(ui::rt().clock().now());
        return;
    }
    tellOnce(close->alert);
}

// A failed close is told once in a message box, not again at each retry
// of the clock while the failure stays the same.
void DailyReportWindow::tellOnce(const std::string& alert) {
    if (alert == shownAlert_) return;
    // Kept before the box shows: a tick while it is open finds it told.
    shownAlert_ = alert;
    if (!alert.empty()) ui::MsgBox(alert);
}

void DailyReportWindow::Form_Load() {
    daytext_.clear();
    ctl("Label3").setCaption("");
    reported([&] { ctl("Label1").setCaption(""); });
    reported([&] { dodailyreport_t(); });
    reported([&] { controls_.BuildDayReports(daytext_); });
}

void DailyReportWindow::report(const std::string& failure) {
    ctl("Label3").setCaption(failure);
}

// A failing step shows its error in the status line, and the procedure goes
// on with the next.
template <class F> void DailyReportWindow::reported(F&& statement) {
    try {
        statement();
    } catch (const pos::RuntimeError& e) {
        report(e.what());
    }
}

// A missing notes file is created holding one empty line; the box then
// keeps what it shows, unsaved typing included.
void DailyReportWindow::LoadOutOfStock() {
    if (pos::fileExists(outOfStockFile))
        ctl("Text16").setText(pos::readAll(outOfStockFile));
    else
        pos::appendLine(outOfStockFile, "");
}

// Only a loaded main screen has a clock to switch.
void DailyReportWindow::setMainClock(bool on) {
    ui::Form* main = ui::rt().formIfBuilt(forms::mainform);
    if (main && main->loaded()) main->ctl("Timer4").setEnabled(on);
}

// A clock tick while a message box of this procedure is open runs no second
// close inside the first: it finds the close still outstanding and the
// clock tries again later.
void DailyReportWindow::dodailyreport_t() {
    if (running_) return;
    // Called while the window is not loaded, the call loads it first: the
    // load runs this procedure and builds the report views, and the call
    // then goes on and meets the journal as the load left it.
    if (!loaded()) Load();
    running_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};

    const day_close::RunResult run = closeAndSummarise();
    // Told once, after every file and control is written.
    if (run.close) tellOnce(run.close->alert);
}

// The status line shows the last failure of the call; a close without one
// clears it (as the window's load does).
day_close::RunResult DailyReportWindow::closeAndSummarise() {
    std::string failure;
    try {
        LoadOutOfStock();
    } catch (const pos::RuntimeError& e) {
        failure = e.what();
    }
    ctl("Label1").setCaption("");
    ctl("Label8").setCaption("");

    const pos::DateTime now = ui::rt().clock().now();
    day_close::RunOptions options;
    options.today = pos::shortDate(now);
    options.honourClosingTime = rules_.smallWindow;
    options.closetime = pos::shared().closetime;
    options.closingTimePassed = pos::dayCloseDue(options.closetime, now);
    options.emptyOpenOrders = rules_.smallWindow;
    options.setClock = [this](bool on) { setMainClock(on); };
    const day_close::RunResult run = day_close::runDailyClose(options);

    if (!run.failures.empty()) failure = run.failures.back();
    const bool closed = run.close && run.close->status == day_close::CloseResult::Closed;
    dayclosefailed_ = run.close && !closed;
    // A closing time that has come ends the business day even when the
    // journal held no record to archive: kept all the same, it is not made
    // again later that day, over the sales rung since.
    const bool dayEnded =
        closed || (options.honourClosingTime && options.closingTimePassed && !dayclosefailed_);
    if (dayEnded) {
        // Kept for the next start: a close due by the closing time is made
        // once, whether or not the program ran through it.
        try {
            pos::recordDayClose(now);
        } catch (const pos::RuntimeError& e) {
            failure = e.what();
        }
    }
    if (!failure.empty() || closed) report(failure);
    if (!run.journalFound) {
        if (dayEnded) startNewBusinessDay();
        return run;
    }
    showDay(run, now);
    // The summary above shows the counters of the day just closed.
    if (dayEnded) startNewBusinessDay();
    return run;
}

// The day a call read, in the summaries and the receipt boxes of its
// records; the counters are the main screen's at that moment.
void DailyReportWindow::showDay(const day_close::RunResult& run, const pos::DateTime& now) {
    daytext_ = run.daytext;

    for (size_t k = 0; k < run.copies.size(); ++k)
        if (run.copies[k]) ctl(receiptBoxes[k]).setText(*run.copies[k]);

    ui::Form* main = ui::rt().formIfBuilt(forms::mainform);
    day_close::SummaryInputs in;
    in.header = {mainText(main, "bussname"), mainText(main, "bussaddress"),
                 mainText(main, "citystatezipcode"),
                 rules_.smallWindow ? mainText(main, "phonenumber") : std::string()};
    in.date = pos::shortDate(now);
    in.time = pos::receiptTime(now);
    in.noSales = mainCounter(main, "Label41");
    in.voids = mainCounter(main, "Label42");
    in.rings = mainCounter(main, "Label33");
    const char* footer[] = {"thankyoumsg",  "thankyoumsg2", "thankyoumsg3", "thankyoumsg4",
                            "thankyoumsg5", "thankyoumsg6", "thankyoumsg7", "thankyoumsg8"};
    for (size_t k = 0; k < in.footer.size(); ++k)
        in.footer[k] = mainText(main, footer[k]);
    const day_close::SummaryTexts texts = day_close::summaryTexts(run.sums, in);
    ctl("Label1").setCaption(texts.plain);
    ctl("Label8").setCaption(texts.withRefunds);
}

// Loaded earlier (hidden, by a close of the clock or of the start, or
// hidden again since) and shown now, the window shows the day as it stands
// at this moment, never as that earlier load or call read it: one read of
// the journal, which closes nothing, gives the summaries, the receipt boxes
// and the report views. A close still failing keeps its status line. A
// window that this very showing loads shows what its load's close read.
void DailyReportWindow::Form_ShowHidden() {
    if (!dayclosefailed_) ctl("Label3").setCaption("");
    ctl("Label1").setCaption("");
    ctl("Label8").setCaption("");
    for (const char* box : receiptBoxes)
        ctl(box).setText("");
    day_close::RunOptions options;
    const pos::DateTime now = ui::rt().clock().now();
    options.today = pos::shortDate(now);
    options.readOnly = true;
    const day_close::RunResult run = day_close::runDailyClose(options);
    if (!run.failures.empty()) report(run.failures.back());
    // No journal yet: no summary, as at a load.
    daytext_.clear();
    if (run.journalFound) reported([&] { showDay(run, now); });
    reported([&] { controls_.BuildDayReports(daytext_); });
}

// Whichever window or clock made the close, every order screen open starts
// the new day, not only at the next start of the program.
void DailyReportWindow::startNewBusinessDay() {
    for (const char* name : {forms::mainform, forms::main2, forms::main2big})
        if (OrderScreen* screen = orderScreen(name); screen && screen->loaded())
            ui::step([&] { screen->startNewBusinessDay(); });
}

} // namespace reports
