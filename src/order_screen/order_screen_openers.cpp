// The buttons of the order screens that open the shared screens. Each opens
// its screen only once that screen exists; until then it does nothing.
// When the settings ask for the manager password, "Edit menu", "Report",
// "Void" and "Refund" go through the password prompt on every order screen: the prompt is
// shown, told which screen asks (`callingform`) and given the request word,
// in that order.
#include "common/shared_state.h"
#include "order_screen/order_screen_form.h"
#include "ui/form_names.h"
#include "ui/runtime.h"

namespace {

bool passwordAsked() {
    return pos::shared().askpassword == "1";
}

} // namespace

// The prompt holds one request: an open prompt comes forward and takes this
// screen and request in place of the last ones, even when the word is the
// same.
void OrderScreenForm::askManagerPassword(const char* request) {
    openPasswordPrompt(name(), request);
}

// "Report": the daily report, behind the password unless the settings allow
// the daily report without it.
void OrderScreenForm::Command1_Click() {
    if (rules_.passwordForReportAndVoid && pos::shared().dailyreportonly != "1" && passwordAsked()) {
        askManagerPassword("onereport");
        return;
    }
    if (ui::Form* report = ui::rt().formIfBuilt(rules_.dailyReport)) report->Show();
}

// "Edit menu": the settings editor, owned by this screen.
void OrderScreenForm::Command8_Click() {
    if (passwordAsked()) {
        askManagerPassword("edit");
        return;
    }
    if (ui::Form* editor = ui::rt().formIfBuilt(forms::editsetting)) editor->Show(this);
}

// "About": the about box, on its own.
void OrderScreenForm::Command94_Click() {
    if (ui::Form* about = ui::rt().formIfBuilt(forms::aboutBox)) about->Show();
}

// "Void".
void OrderScreenForm::Command98_Click() {
    if (rules_.passwordForReportAndVoid && passwordAsked()) {
        askManagerPassword("void");
        return;
    }
    voidOrder();
}

// "Refund": the refund screen on its own, behind the password when the
// settings ask for it.
void OrderScreenForm::Command37_Click() {
    if (passwordAsked()) {
        askManagerPassword("refund");
        return;
    }
    if (ui::Form* refunds = ui::rt().formIfBuilt(forms::refundScreen)) refunds->Show();
}

// "Log-in Cashier": the time clock, owned by this screen, which stays
// disabled until the time clock gives it back.
void OrderScreenForm::Command101_Click() {
    ui::Form* timeClock = ui::rt().formIfBuilt(forms::timeClock);
    if (!timeClock) return;
    pos::shared().callingform = name();
    timeClock->Show(this);
    setEnabled(false);
}
