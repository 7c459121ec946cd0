// The order screens' receipts, kitchen ticket, clear buttons, counters,
// clock, screen switching and exit, each screen by its own rules
// (printing/screen_rules.h).
#include "common/closing_time.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/open_order_files.h"
#include "common/shared_state.h"
#include "order_screen/day_close.h"
#include "order_screen/open_screens.h"
#include "order_screen/order_screen_form.h"
#include "order_screen/program_exit.h"
#include "order_screen/screen_rules.h"
#include "printing/receipts.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

using screen::ScreenKind;
using screen::ScreenRules;
using ui::Event;

namespace {

constexpr const char* countersNotSavedMessage = "The day counters could not be saved: ";

constexpr const char* kitchenOffMessage =
    "To print to kichen please go to edit menu and check print to kichen box and select kichen printer set "
    "and save";

// --- Receipts ---------------------------------------------------------------

// The receipt beside its print buttons; "Delete Item" waits for the next
// order.
void showReceiptPanel(OrderScreenForm& screen, const ScreenRules& rules, const char* hidden) {
    for (const char* box : {"txtreceipt", "Text5", "txtreporttop"})
        screen.ctl(box).setVisible(true);
    for (const char* button : rules.panelButtons)
        screen.ctl(button).setVisible(true);
    if (hidden) screen.ctl(hidden).setVisible(false);
    screen.ctl("Command39").setEnabled(false);
}

// The receipt as it stands on the screen now; a copy ends with the day's
// order number, the ring counter.
printing::Receipt receiptOnScreen(OrderScreenForm& screen, const ScreenRules& rules, screen::Closing closing,
                                  bool copy) {
    return {screen.ctl("txtreporttop").Text(), rules.headerLimit, screen.ctl("txtreceipt").Text(),
            screen::closingLines(closing), copy ? "Order number " + screen.ctl("Label33").Caption() : ""};
}

// A print button: the panel, the receipt at once, and for a two-copy button
// its timer armed (arming an armed timer adds no second copy).
void printButton_Click(OrderScreenForm& screen, const ScreenRules& rules, const screen::PrintButton& button) {
    showReceiptPanel(screen, rules, button.hides);
    printing::printReceipt(receiptOnScreen(screen, rules, button.closing, false));
    if (button.copyTimer) screen.ctl(button.copyTimer).setEnabled(true);
}

// The second copy, two seconds after its button, as the screen stands then.
void copyTimer_Timer(OrderScreenForm& screen, const ScreenRules& rules, const screen::CopyTimer& timer) {
    printing::printReceipt(receiptOnScreen(screen, rules, timer.mark, true));
    screen.ctl(timer.timer).setEnabled(false);
}

// "Print to Kitchen".
void kitchenTicket_Click(OrderScreenForm& screen, const ScreenRules& rules) {
    showReceiptPanel(screen, rules, nullptr);
    const pos::SharedState& settings = pos::shared();
    if (settings.printtokitchen == "0" || settings.printtokitchen.empty()) {
        ui::MsgBox(kitchenOffMessage);
        return;
    }
    printing::printKitchenTicket(screen.ctl("lblordernumber").Caption(), screen.ctl("txtreceipt").Text(),
                                 settings.kitchenprinter);
}

// --- Clock and day close -----------------------------------------------------

// Every 6 seconds: the clock, and the day close when it is due. The counters
// go back to "0" with a close that is made (the daily report window starts
// every open order screen's new business day), not at every tick of the
// closing minute; the business date moves on only once the close has
// succeeded, and a failed close is tried again at the next tick.
void clock_Timer(OrderScreenForm& screen, const ScreenRules& rules, bool& closePending) {
    const pos::DateTime now = ui::rt().clock().now();
    ui::Control& clock = screen.ctl("Label43");
    ui::step([&] { clock.setCaption(rules.compactClock ? pos::receiptTime(now) : pos::clockTime(now)); });
    if (!closePending) {
        const std::string& closetime = pos::shared().closetime;
        const screen::ClockReading reading{clock.Caption(), pos::shortDate(now), screen.businessdate,
                                           pos::dayCloseDue(closetime, now)};
        if (!screen::closeIsDue(!rules.compactClock, closetime, reading)) return;
    }
    closePending = !screen::closeTheDay();
    if (!closePending) pos::shared().missedClosePending = false;
    if (closePending) {
        // The close may have stopped the clock before failing.
        ui::step([&] { screen.ctl("Timer4").setEnabled(true); });
        return;
    }
    // A business date the close left behind (a close by the date that found
    // nothing to archive) moves on here, its counters with it.
    if (screen.businessdate != pos::shortDate(ui::rt().clock().now())) screen.startNewBusinessDay();
}

// --- Screen switching -----------------------------------------------------------

void show(const char* form, ui::Form* owner = nullptr) {
    if (ui::Form* f = ui::rt().formIfBuilt(form)) f->Show(owner);
}

// "Discounts": the discount dialog, owned by the screen, told which screen
// it adds to.
void discounts_Click(OrderScreenForm& screen) {
    ui::Form* dialog = ui::rt().formIfBuilt(forms::discountDialog);
    if (!dialog) return;
    dialog->Show(&screen);
    pos::shared().callingform = screen.name();
}

// "+Open/ Call-in / Online Order": the open-orders screen, owned by this
// screen, which stays as it is. The main screen hands over its ticket number;
// the screen is told which order screen it parks from and recalls to, and
// opens on its four mode tiles over the cover "Select A Table To Edit".
void openOrders_Click(OrderScreenForm& screen, bool handsOverTicket) {
    ui::Form* orders = ui::rt().formIfBuilt(forms::openOrders);
    if (!orders) return;
    orders->Show(&screen);
    if (handsOverTicket) pos::shared().ticketnumber = screen.ctl("lblticketnumber2").Caption();
    orders->setVariable("getform", pos::Value(screen.name()));
    for (const char* mode : {"Command8", "Command3", "Command9", "Command10"})
        orders->ctl(mode).setVisible(true);
    for (const char* front : {"Frame3", "Command9", "Command8"})
        orders->ctl(front).ZOrder(0);
    orders->ctl("Frame3").setVisible(true);
    for (const char* front : {"Command10", "Command3", "Command2"})
        orders->ctl(front).ZOrder(0);
}

// "Expense/Venders" of the compact screen: the small expense book, which
// holds the screen until it closes.
void compactExpenses_Click(OrderScreenForm& screen) {
    ui::Form* book = ui::rt().formIfBuilt(forms::Form4);
    if (!book) return;
    book->Show(&screen);
    screen.setEnabled(false);
}

} // namespace

void OrderScreenForm::finishLoad() {
    const std::string& closetime = pos::shared().closetime;
    const pos::DateTime now = ui::rt().clock().now();
    // The first load since the start stands for every screen the till was
    // running when it stopped; a later one (a screen opened, the screens
    // reloaded by a settings save) only for a closing time of its own that
    // has passed, the program's clock having made every other close.
    bool& looked = pos::shared().missedCloseLooked;
    const bool atStart = !looked;
    looked = true;
    const screen::MissedClose atTheStart =
        atStart ? screen::closeMissedWhileStopped(name(), closetime, now) : screen::MissedClose{};
    const bool missed = atStart ? atTheStart.due
                                : screen::dayEndOf(!profile_.control.compactClock, closetime) ==
                                          screen::DayEnd::ClosingTime &&
                                      pos::dayCloseDue(closetime, now);
    // The counters of the day that close ends come back whatever their
    // date: the close sets them to "0", or fails and leaves them counting
    // the day the journal still holds, as on a till left running. So do
    // those of a screen open at the stop while that close is still failing.
    bool& pending = pos::shared().missedClosePending;
    restoreCounters(missed || (pending && screen::wasOpenAtTheStop(name())));
    screen::noteScreenOpen(name(), true);
    if (!missed) return;
    // A close that fails is told and tried again at every tick, as the
    // clock tries its own.
    dayClosePending_ = !screen::closeTheDay();
    pending = dayClosePending_;
    if (dayClosePending_) return;
    // The screen's clock would have started its new day after that close,
    // also where it found nothing to archive.
    if (atTheStart.byOwnChangeOfDate)
        startNewBusinessDay();
    else
        businessdate = pos::shortDate(ui::rt().clock().now());
}

void OrderScreenForm::bindScreenControl() {
    const ScreenRules& rules = profile_.control;

    for (const screen::PrintButton& button : rules.printButtons)
        handle(button.button, Event::Click,
               [this, &rules, &button] { printButton_Click(*this, rules, button); });
    for (const screen::CopyTimer& timer : rules.copyTimers)
        handle(timer.timer, Event::Timer, [this, &rules, &timer] { copyTimer_Timer(*this, rules, timer); });
    if (rules.kitchenTicket)
        handle("Command7", Event::Click, [this, &rules] { kitchenTicket_Click(*this, rules); });

    handle("Command3", Event::Click, [this] { Command3_Click(); });
    for (const char* pressHere : {"Command6", "Command97", "Command99"})
        handle(pressHere, Event::Click, [this] { ctl("Command3").setValue(1); });
    // "Reset Counter" (hidden on every screen).
    handle("Command13", Event::Click, [this] { ctl("Label33").setCaption("0"); });
    for (const char* counter : rules.dayCounters)
        handle(counter, Event::Change, [this, counter] { counter_Change(counter); });
    if (hasControl("lblticketnumber2"))
        handle("lblticketnumber2", Event::Change, [this] { counter_Change("lblticketnumber2"); });

    handle("Timer4", Event::Timer, [this, &rules] { clock_Timer(*this, rules, dayClosePending_); });

    handle("Command37", Event::Click, [this] { Command37_Click(); });
    switch (rules.kind) {
    case ScreenKind::Main:
        handle("Command93", Event::Click, [] { show(forms::Form4big); });
        handle("Command116", Event::Click, [] { show(forms::kitchenDisplay); });
        handle("Command103", Event::Click, [this] { openOrders_Click(*this, true); });
        handle("Command117", Event::Click, [this] { discounts_Click(*this); });
        handle("Command100", Event::Click, [] { show(forms::main2); });
        handle("Command102", Event::Click, [] { show(forms::main2big); });
        handle("Command27", Event::Click, [] { screen::exitProgram(); });
        break;
    case ScreenKind::Compact:
        handle("Command93", Event::Click, [this] { compactExpenses_Click(*this); });
        handle("Command77", Event::Click, [this] { openOrders_Click(*this, false); });
        handle("Command117", Event::Click, [this] { discounts_Click(*this); });
        // The compact screen stays loaded behind the main one.
        handle("Command27", Event::Click, [] { show(forms::mainform); });
        break;
    case ScreenKind::Retail:
        handle("Command93", Event::Click, [] { show(forms::Form4); });
        handle("Command27", Event::Click, [this] { Unload(); });
        break;
    }
}

namespace {

// The journal's size as a counters save notes it; no journal yet holds no
// sale: 0 bytes.
std::uintmax_t journalSize() {
    return pos::fileStamp(pos::journalFile).size;
}

} // namespace

// Whichever order screen closes takes these windows with it, as it would its
// own windows: the settings editor, which closes the order screens in the
// middle of its save, then stays to finish the save and closes itself.
void OrderScreenForm::Form_Unload(int& /*cancel*/) {
    keptCounters_ = counters();
    keptCounters_->journal = journalSize();
    screen::noteScreenOpen(name(), false);
    screen::closeForms({forms::Dialog1, forms::Dialog2, forms::Form2, forms::aboutBox, forms::Form4,
                        forms::refundScreen, forms::editsetting, forms::onedayreport},
                       ui::vbFormOwner);
}

// --- Day counters ------------------------------------------------------------

namespace {

// Whether counters saved earlier still belong to the open business day:
// saved since the last close (a close since ended their day, whichever
// screen made it), and by a screen that closes by the closing time (or
// "manual") kept until the next close, which may come after midnight or
// days later; by one that closes at the change of date, and with no close
// known, kept for their date; or, asked so, whatever their date.
bool ofTheOpenDay(const screen::DayCounters& kept, bool honoursClosingTime, bool whateverTheirDate) {
    if (!kept.close.empty() && kept.close != screen::lastCloseStamp()) return false;
    const bool byClose = whateverTheirDate || screen::dayEndOf(honoursClosingTime, pos::shared().closetime) !=
                                                  screen::DayEnd::ChangeOfDate;
    if (byClose && !kept.close.empty()) return true;
    return kept.date == pos::shortDate(ui::rt().clock().now());
}

} // namespace

screen::DayCounters OrderScreenForm::counters() {
    screen::DayCounters now{pos::shortDate(ui::rt().clock().now()), screen::lastCloseStamp(), {}, {}};
    const ScreenRules& rules = profile_.control;
    std::vector<const char*> labels(rules.dayCounters.begin(), rules.dayCounters.end());
    if (hasControl("lblticketnumber2")) labels.push_back("lblticketnumber2");
    for (const char* label : labels)
        now.captions.emplace_back(label, ctl(label).Caption());
    return now;
}

void OrderScreenForm::counter_Change(const char* label) {
    if (profile_.control.mirrorsRingCounter && std::string_view(label) == "Label33")
        ctl("lblticketnumber2").setCaption(ctl("Label33").Caption());
    saveCounters();
}

void OrderScreenForm::saveCounters() {
    if (countersQuiet_) return;
    screen::DayCounters now = counters();
    // Counters the last save holds already are not saved again; only a save
    // that writes looks up the journal's size, once a sale at the most.
    if (savedCounters_) now.journal = savedCounters_->journal;
    if (savedCounters_ == now) return;
    now.journal = journalSize();
    try {
        screen::writeDayCounters(name(), now);
    } catch (const pos::RuntimeError& e) {
        if (!toldCountersUnsaved_) ui::MsgBox(std::string(countersNotSavedMessage) + e.what());
        toldCountersUnsaved_ = true;
        return;
    }
    savedCounters_ = std::move(now);
    toldCountersUnsaved_ = false;
}

void OrderScreenForm::resetDayCounters() {
    countersQuiet_ = true;
    for (const char* counter : profile_.control.dayCounters)
        ui::step([&] { ctl(counter).setCaption("0"); });
    countersQuiet_ = false;
    saveCounters();
}

void OrderScreenForm::startNewBusinessDay() {
    resetDayCounters();
    businessdate = pos::shortDate(ui::rt().clock().now());
}

void OrderScreenForm::restoreCounters(bool whateverTheirDate) {
    std::optional<screen::DayCounters> kept = std::move(keptCounters_);
    keptCounters_.reset();
    if (!kept) kept = screen::readDayCounters(name());
    const bool ofTheDay = kept && ofTheOpenDay(*kept, !profile_.control.compactClock, whateverTheirDate);
    if (ofTheDay) {
        countersQuiet_ = true;
        for (const auto& counter : kept->captions)
            if (hasControl(counter.first)) ui::step([&] { ctl(counter.first).setCaption(counter.second); });
        countersQuiet_ = false;
    } else if (kept) {
        // Counters of a day that has ended since: at "0", as the close that
        // ended it left them on a screen that was running.
        resetDayCounters();
        return;
    }
    // The screen's day starts with a save that knows the journal's size, so
    // that a stop after its first sale's record finds the counters behind
    // the journal (screen::catchUpDayCounters).
    if (!ofTheDay || !kept->journal) saveCounters();
}
