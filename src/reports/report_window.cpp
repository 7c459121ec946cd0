/*
 * Gathers the helpers that the report windows share. It reads the main order screen's business and
 * footer texts into a ReportFrame, reads the clock, sends a report box to the printer step by
 * step, and refills list controls. fillClosedDayLists feeds a screen's lists from the closed-day
 * files. fillWorkLists feeds them from a tally that must already be complete when it is called.
 */
#include "reports/report_window.h"

#include "common/errors.h"
#include "reports/report_files.h"
#include "ui/form.h"
#include "ui/form_names.h"
#include "ui/printer.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <algorithm>

namespace reports {

namespace {

// A missing variable, or one holding anything other than a string, reads as empty text.
std::string variableText(ui::Form& form, const std::string& name) {
    std::optional<pos::Value> v = form.variable(name);
    if (!v) return {};
    if (const std::string* s = std::get_if<std::string>(&*v)) return *s;
    return {};
}

} // namespace

ReportFrame mainformFrame() {
    ReportFrame f;
    ui::Form* main = ui::rt().formIfBuilt(forms::mainform);
    if (!main) return f;
    f.bussname = variableText(*main, "bussname");
    f.bussaddress = variableText(*main, "bussaddress");
    f.citystatezipcode = variableText(*main, "citystatezipcode");
    f.phonenumber = variableText(*main, "phonenumber");
    // Index 0 stays unused. The first footer text goes under 1 so that index k matches the
    // variable "thankyoumsg" followed by k, for k from 2 to 8.
    f.thankyoumsg[1] = variableText(*main, "thankyoumsg");
    for (int k = 2; k <= 8; ++k)
        f.thankyoumsg[k] = variableText(*main, "thankyoumsg" + std::to_string(k));
    return f;
}

pos::DateTime today() {
    return ui::rt().clock().now();
}

std::string printReportText(const std::string& text) {
    ui::Printer& printer = ui::rt().printer();
    bool reached = false;
    // reached turns true only when the current device name is among the installed printers. If
    // this step fails, it stays false.
    ui::step([&] {
        std::vector<std::string> installed = printer.installed();
        reached = std::find(installed.begin(), installed.end(), printer.DeviceName()) != installed.end();
    });
    ui::step([&] { printer.font.size = 8; });
    ui::step([&] { printer.font.name = "Consolas"; });
    ui::step([&] { printer.Print(text); });
    // A failed EndDoc counts as not reached even when the device was listed.
    if (!ui::step([&] { printer.EndDoc(); })) reached = false;
    return reached ? std::string() : std::string("The report did not reach a printer");
}

void fillList(ui::Control& list, const std::vector<std::string>& rows) {
    list.Clear();
    for (const std::string& row : rows)
        list.AddItem(row);
}

std::vector<std::string> fillClosedDayLists(ui::Form& screen) {
    RunStatus status;
    ClosedDayLists lists = closedDayLists(status);
    fillList(screen.ctl("List2"), lists.days);
    fillList(screen.ctl("List3"), lists.months);
    fillList(screen.ctl("List4"), lists.years);
    screen.ctl("Label6").setCaption(status.text());
    // The days are moved out after List2 has been filled. The load uses their emptiness to tell
    // whether any closed day exists.
    return std::move(lists.days);
}

void fillWorkLists(ui::Form& form, const SalesTally& tally, bool marked) {
    std::vector<std::string> names, counts, costs, users, totals;
    if (marked) {
        for (ItemRow& r : markedItemRows(tally)) {
            names.push_back(std::move(r.name));
            counts.push_back(std::move(r.count));
            costs.push_back(std::move(r.cost));
        }
    } else {
        for (const ItemTotals& it : tally.items()) {
            names.push_back(it.name);
            counts.push_back(std::to_string(it.count));
            costs.push_back(it.costText());
        }
    }
    for (const CashierTotals& c : tally.cashiers()) {
        users.push_back(c.name);
        totals.push_back(c.totalText());
    }
    // Only the lists the window has are filled, so a window lacking some of the five names still
    // gets the rest.
    auto fill = [&](const char* name, const std::vector<std::string>& rows) {
        if (form.hasControl(name)) fillList(form.ctl(name), rows);
    };
    fill("lstitemname", names);
    fill("lstitemcount", counts);
    fill("lstitemcost", costs);
    fill("lstusers", users);
    fill("lsttotusermade", totals);
}

void centre(ui::Form& form) {
    ui::Screen& screen = ui::rt().screen();
    form.Move((screen.widthTwips() - form.Width()) / 2, (screen.heightTwips() - form.Height()) / 2,
              form.Width(), form.Height());
}

} // namespace reports
