/*
 * Runs the employee time clock. On load it fills hidden parallel lists with ids and names, the
 * default cashier first, and also loads the logged-in list and the cashier on duty from
 * cashierFile. An id typed and sent with Go, Enter or 'p' clocks that employee in. When the id
 * belongs to the cashier on duty, it clocks them out to the default cashier instead. Each action
 * rewrites cashierFile, appends log lines, reports failed writes, shows the notice and marks the
 * name on the order screens. The order screens that opened the clock are re-enabled when it
 * unloads.
 */
#include "staff/time_clock.h"

#include "staff/employee_list.h"
#include "staff/notice_box.h"
#include "staff/staff_files.h"
#include "staff/staff_screens.h"
#include "ui/form_layout.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "common/staff_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <algorithm>

using staff::cmd;
using ui::step;

namespace {

constexpr int clockWidth = 14640;
constexpr int clockHeight = 8400;
constexpr ui::Colour clockYellow = ui::rgb(255, 230, 90);
constexpr ui::Colour white = 16777215;

const ui::FormDesign& clockDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::label("Label1", "Employee ID:", {240, 180, 4200, 400}).font("Arial", 12, true));
    c.push_back(ui::textbox("Text3", "", {240, 600, 7920, 840}).font("Arial", 24, true).tab(0));
    c.push_back(
        cmd("Command3", "Clock-in/ Out Cashier", {240, 1680, 3480, 3480}, 16).back(clockYellow).tab(1));
    c.push_back(cmd("Command1", "Add Cashier", {240, 5400, 3480, 1080}).tab(2));

    int tab = 3;
    // The first key sits right of Go. Clear spans two columns: 1320 plus 1440 gives 2760 wide.
    staff::addDigitPad(c, {{3960, 1680, 1320, 1080}, 1440, 1200}, tab);

    c.push_back(ui::label("Label2", "Current Cashier", {8640, 180, 5640, 400}).font("Arial", 12, true));
    c.push_back(ui::label("lblcurcashier", "default", {8640, 600, 5640, 840})
                    .font("Arial", 18, true)
                    .back(white)
                    .bordered());
    c.push_back(ui::label("Label3", "List of Employees", {8640, 1680, 5640, 400}).font("Arial", 12, true));
    c.push_back(ui::listbox("List2", {8640, 2100, 5640, 3900}).font("Arial", 14, true).tab(tab++));
    c.push_back(cmd("Command7", "Close", {11280, 6240, 3000, 1080}).tab(tab++));

    // State read when the screen opens, never shown: the ids (the clock-in
    // codes) beside the names, the id of the cashier on duty and the
    // logged-in list with its time stamps.
    c.push_back(ui::listbox("List1", {240, 6720, 1200, 300}).hidden());
    // This design caption stays only when cashierFile has no record with two fields.
    c.push_back(ui::label("lblcurcashier_id", "0000", {1560, 6720, 1200, 300}).hidden());
    c.push_back(ui::listbox("List3", {2880, 6720, 1200, 300}).hidden());
    c.push_back(ui::listbox("List4", {4200, 6720, 1200, 300}).hidden());

    static const ui::FormDesign d{
        ui::window("Employee Clock in and Out").size(clockWidth, clockHeight).border(ui::BorderFixedDialog),
        std::move(c)};
    return d;
}

} // namespace

POS_FORM(TimeClock, frmempclockin)

TimeClock::TimeClock() : ui::Form("frmempclockin", clockDesign()) {
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    handle("Command4", ui::Event::Click, [this] { Command4_Click(); });
    handle("Command7", ui::Event::Click, [this] { Command7_Click(); });
    handle("Text3", ui::Event::KeyPress, [this](ui::EventArgs& e) { Text3_KeyPress(e); });
    for (const staff::DigitKey& key : staff::digitKeys)
        handle(key.button, ui::Event::Click, [this, &key] { staff::typeDigit(ctl("Text3"), key.digit); });
}

void TimeClock::Form_Load() {
    // The screen to give back is the one that opened the time clock; a later
    // dialog that writes `callingform` does not replace it.
    callingScreens_ = {pos::shared().callingform};
    // Failures from an earlier opening are dropped.
    failed_.clear();

    // The default cashier is always entry 0, so its id is found even without an employee file.
    step([&] { ctl("List1").AddItem(std::string(pos::defaultCashierId)); });
    step([&] { ctl("List2").AddItem(std::string(pos::defaultCashierName)); });
    // The empty line this appends is skipped by readStaffRecords, so it adds no logged-in entry.
    step([&] { pos::appendLine(staff::loggedInFile, ""); });
    // A line without "#" gives no second field; it is passed over so that
    // each pair of lists stays in step.
    for (const auto& r : staff::readStaffRecords(staff::loggedInFile)) {
        if (r.size() < 2) continue;
        ctl("List3").AddItem(r[0]);
        ctl("List4").AddItem(r[1]);
    }
    for (const auto& r : staff::readStaffRecords(staff::employeeFile)) {
        if (r.size() < 2) continue;
        ctl("List1").AddItem(r[0]);
        ctl("List2").AddItem(r[1]);
    }
    // With several usable records, the last one in the file sets the cashier on duty.
    for (const auto& r : staff::readStaffRecords(staff::cashierFile)) {
        if (r.size() < 2) continue;
        ctl("lblcurcashier").setCaption(r[1]);
        ctl("lblcurcashier_id").setCaption(r[0]);
    }
    // Only an empty name from the file gets here. With no usable record, the design's "default"
    // and "0000" stay.
    if (ctl("lblcurcashier").Caption().empty()) {
        ctl("lblcurcashier").setCaption(std::string(pos::defaultCashierName));
        ctl("lblcurcashier_id").setCaption(std::string(pos::defaultCashierId));
    }

    ui::step([&] { settings::formLayout().CenterForm(*this); });
}

void TimeClock::Form_Activate() {
    // Shown again while open: by another order screen's log-in, which has
    // just named itself in `callingform` and disables itself next.
    const std::string& caller = pos::shared().callingform;
    // Each screen is kept once, however often it reopens the clock.
    if (std::find(callingScreens_.begin(), callingScreens_.end(), caller) == callingScreens_.end())
        callingScreens_.push_back(caller);
}

void TimeClock::Form_Unload(int&) {
    enableCallingScreen();
}

void TimeClock::Command4_Click() {
    ctl("Text3").setText("");
}

void TimeClock::Command1_Click() {
    // The employee list opens owned by this screen.
    frmaddemplo().Show(this);
}

void TimeClock::Command7_Click() {
    enableCallingScreen();
    Unload();
}

void TimeClock::Text3_KeyPress(ui::EventArgs& e) {
    // 13 is the Enter key's code.
    if (e.keyAscii == 13 || e.keyAscii == 'p') Command3_Click();
}

void TimeClock::enableCallingScreen() {
    for (const std::string& caller : callingScreens_) {
        // Only callers naming one of these three screens are re-enabled and shown, and only if
        // built.
        for (const char* screen : {"main2big", "main2", "mainform"}) {
            if (caller != screen) continue;
            if (ui::Form* f = ui::rt().formIfBuilt(screen)) {
                step([&] { f->setEnabled(true); });
                step([&] { f->Show(); });
            }
        }
    }
}

void TimeClock::Command3_Click() {
    // The notice of the last action is up and closes this screen within the
    // second: a second action now would work from the cashier read at the
    // opening, which is no longer on duty.
    if (alertbigbox().loaded()) return;
    const std::string typed = ctl("Text3").Text();
    // An unknown id raises the notice, whose timer then closes this screen as well.
    if (typed.empty()) return;
    const auto& ids = ctl("List1").items();
    auto at = std::find(ids.begin(), ids.end(), typed);
    if (at == ids.end()) {
        alertbigbox().showNotice("Does not Exist");
        return;
    }
    // The name sits at the same index in List2 as the id in List1.
    const std::string name = ctl("List2").List(int(at - ids.begin()));
    // Example: with the default cashier on duty, typing the default id clocks out to the default
    // again. Any other known id clocks in.
    if (typed == ctl("lblcurcashier_id").Caption())
        clockOut(typed, name);
    else
        clockIn(typed, name);
}

void TimeClock::clockIn(const std::string& id, const std::string& name) {
    // Both captions come from the opening read and are never updated afterwards.
    const std::string onDuty = ctl("lblcurcashier").Caption();
    const std::string onDutyId = ctl("lblcurcashier_id").Caption();
    failed_.clear();
    // If cashierFile cannot be written, nothing is logged and no notice appears. The screen stays
    // as it was.
    if (!writeCashier(id, name)) return;
    appendLog(id, name, "loggin");
    // A real cashier going off duty is added to the logged-in list once by name, and gets a logout
    // line. The default cashier only gets the logout line.
    if (onDuty != pos::defaultCashierName) {
        ui::Control& logged = ctl("List3");
        const auto& names = logged.items();
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            const std::string stamp = staff::timeStamp();
            logged.AddItem(name);
            ctl("List4").AddItem(stamp);
            // The line is "name#stamp", matching what Form_Load reads back into List3 and List4.
            append(staff::loggedInFile, name + "#" + stamp);
        }
        appendLog(onDutyId, onDuty, "loggout");
    } else {
        appendLog(onDutyId, std::string(pos::defaultCashierName), "loggout");
    }
    // Write failures are reported after every write is attempted and before the notice.
    tellFailures();
    alertbigbox().showNotice("Clocked Out " + onDuty, "Clocked in " + name);
    showCashierOnOrderScreens(name);
}

void TimeClock::clockOut(const std::string& id, const std::string& name) {
    const std::string onDuty = ctl("lblcurcashier").Caption();
    const std::string defaultId(pos::defaultCashierId);
    const std::string defaultName(pos::defaultCashierName);
    failed_.clear();
    if (!writeCashier(defaultId, defaultName)) return;
    appendLog(defaultId, defaultName, "loggin");
    // The line goes to the log of the cashier on duty, who is this employee.
    const std::string stamp = staff::timeStamp();
    // When the on-duty name gives no log file, the line is skipped without being counted as a
    // failure.
    if (auto log = pos::cashierLogFile(onDuty)) append(*log, id + "#" + name + "#loggout#" + stamp);
    tellFailures();
    alertbigbox().showNotice("Clocked Out " + onDuty, "Clocked in " + defaultName);
    showCashierOnOrderScreens(defaultName);
}

bool TimeClock::writeCashier(const std::string& id, const std::string& name) {
    try {
        // The whole file is replaced by one CR LF record, so it only ever holds the cashier on
        // duty.
        pos::writeWhole(staff::cashierFile, id + "#" + name + "#" + staff::timeStamp() + "\r\n");
        return true;
    } catch (const pos::RuntimeError&) {
        ui::MsgBox(staff::notWrittenMessage(staff::cashierFile) + " The cashier on duty has not changed.",
                   ui::vbExclamation);
        return false;
    }
}

void TimeClock::appendLog(const std::string& id, const std::string& name, const char* event) {
    if (auto log = pos::cashierLogFile(name))
        append(*log, id + "#" + name + "#" + event + "#" + staff::timeStamp());
}

void TimeClock::append(std::string_view file, const std::string& line) {
    // A failed append is recorded for tellFailures, and the remaining writes still go ahead.
    if (!step([&] { pos::appendLine(file, line); })) failed_.emplace_back(file);
}

void TimeClock::tellFailures() {
    for (const std::string& file : failed_)
        ui::MsgBox(staff::notWrittenMessage(file), ui::vbExclamation);
    // Cleared so the next action does not repeat these messages.
    failed_.clear();
}

void TimeClock::showCashierOnOrderScreens(const std::string& name) {
    // main2big is not updated here. Each name shown is prefixed with "!".
    for (const char* screen : {"main2", "mainform"})
        if (ui::Form* f = ui::rt().formIfBuilt(screen))
            step([&] { f->ctl("lblcurcashier").setCaption("!" + name); });
}
