#include "staff/employee_list.h"

#include "staff/notice_box.h"
#include "staff/staff_files.h"
#include "staff/staff_screens.h"
#include "staff/time_clock.h"
#include "ui/form_layout.h"

#include "common/files.h"
#include "common/staff_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

using ui::step;

namespace {

constexpr int listWidth = 11040;
constexpr int listHeight = 6480;
constexpr ui::Colour lightYellow = ui::rgb(255, 255, 192);

ui::ControlDesign caption(const char* name, const char* text, ui::Rect r) {
    return ui::label(name, text, r).font("Arial", 12, true);
}

const ui::FormDesign& employeeListDesign() {
    static const ui::FormDesign d{
        ui::window("Add Employee").size(listWidth, listHeight).border(ui::BorderFixedDialog),
        {
            caption("Label1", "Employee ID: Number Only", {240, 180, 3960, 400}),
            ui::textbox("Text3", "", {240, 600, 3960, 720}).font("Arial", 18, true).maxLen(5).tab(0),
            ui::label("Label4",
                      "Employee id is used like a password and only the employee and the Admin should know "
                      "and it is used to log-in and out the employee",
                      {4440, 180, 6360, 1140})
                .font("Arial", 10),
            caption("Label2", "Name:", {240, 1500, 3960, 400}),
            ui::textbox("Text1", "", {240, 1920, 5400, 720}).font("Arial", 18, true).maxLen(12).tab(1),
            caption("Label3", "About Employee:", {240, 2820, 3960, 400}),
            ui::textbox("Text2", "", {240, 3240, 10560, 720}).font("Arial", 14).back(lightYellow).tab(2),
            ui::button("Command6", "Add Employee", {240, 4320, 4200, 1200}).font("Arial", 14, true).tab(3),
            ui::button("Command1", "Close", {7200, 4320, 3600, 1200}).font("Arial", 14, true).tab(4),
            // The ids and names of the file, parallel, never shown.
            ui::listbox("List1", {240, 5760, 1200, 300}).hidden(),
            ui::listbox("List2", {1560, 5760, 1200, 300}).hidden(),
        }};
    return d;
}

} // namespace

POS_FORM(EmployeeList, frmaddemplo)

EmployeeList::EmployeeList() : ui::Form("frmaddemplo", employeeListDesign()) {
    handle("Command6", ui::Event::Click, [this] { Command6_Click(); });
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
}

void EmployeeList::Form_Load() {
    // A line without "#" blocks its whole text as an id; an empty name
    // beside it keeps the two lists in step and blocks no name, since an
    // empty name is never added.
    for (const auto& r : staff::readStaffRecords(staff::employeeFile)) {
        step([&] {
            ctl("List1").AddItem(r[0]);
            ctl("List2").AddItem(r.size() > 1 ? r[1] : std::string());
        });
    }
    ui::step([&] { settings::formLayout().CenterForm(*this); });
}

void EmployeeList::Command6_Click() {
    const std::string id = ctl("Text3").Text();
    const std::string name = ctl("Text1").Text();
    const std::string about = ctl("Text2").Text();
    if (id.empty() || name.empty()) return;

    // The id and the name become fields of a "#"-joined record, and the name
    // the name of a file in the data folder.
    if (!pos::isStaffField(id)) {
        ui::MsgBox(badIdMessage);
        return;
    }
    const std::optional<std::string> log = pos::employeeLogFile(name);
    if (!log) {
        ui::MsgBox(badNameMessage);
        return;
    }
    ui::Control& ids = ctl("List1");
    ui::Control& names = ctl("List2");
    for (int i = 0; i < ids.ListCount(); ++i) {
        if (names.List(i) == name) {
            ui::MsgBox(nameTakenMessage);
            return;
        }
        if (ids.List(i) == id) {
            ui::MsgBox(idTakenMessage);
            return;
        }
    }

    // The record first: when it cannot be written nothing is added, and the
    // window stays open with the typed values.
    if (!step([&] { pos::appendLine(staff::employeeFile, id + "#" + name + "#" + about); })) {
        ui::MsgBox(staff::notWrittenMessage(staff::employeeFile), ui::vbExclamation);
        return;
    }
    ids.AddItem(id);
    names.AddItem(name);
    // The employee stands in the list even when the log cannot be started;
    // the time clock's first line for the employee creates it.
    if (!step([&] { pos::appendLine(*log, ""); }))
        ui::MsgBox(staff::notWrittenMessage(*log), ui::vbExclamation);

    ctl("Text3").setText("");
    ctl("Text1").setText("");
    ctl("Text2").setText("");
    frmempclockin().Show();
    alertbigbox().showNotice();
    Unload();
}

void EmployeeList::Command1_Click() {
    Unload();
    frmempclockin().Show();
}
