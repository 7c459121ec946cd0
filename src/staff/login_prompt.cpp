/*
 * Runs the manager password prompt: an entry box, Go, Close and the shared digit pad. An opener
 * writes the request word into the hidden lbltrueorfalse label, and the label's Change handler
 * snapshots that word together with callingform. Go accepts only the three order screens. It
 * checks the typed text against the admin password, performs the request for the snapshotted
 * screen, then unloads. Form_Load clears the snapshot, so each opening starts from nothing.
 */
#include "staff/login_prompt.h"

#include "common/password.h"
#include "common/shared_state.h"
#include "sale/order_screen.h"
#include "staff/staff_screens.h"
#include "ui/form_layout.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/steps.h"

using staff::cmd;
using ui::step;

namespace {

constexpr int promptWidth = 8640;
constexpr int promptHeight = 7080;
constexpr ui::Colour goGreen = ui::rgb(170, 230, 170);
constexpr ui::Colour wrongRed = ui::rgb(192, 0, 0);

// The control list is rebuilt on every call. Only the first call's list is moved into the static
// design, and later calls return that same design.
const ui::FormDesign& promptDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::label("Label6", "Password:", {240, 180, 3000, 400}).font("Arial", 12, true));
    c.push_back(
        ui::label("lbltrueorfalse", "", {5400, 60, 2880, 300}).font("Arial", 8).align(ui::AlignRight));
    c.push_back(ui::textbox("Text3", "", {240, 600, 8040, 840}).font("Arial", 24, true).password("*").tab(0));
    c.push_back(ui::label("Label1", "", {240, 1500, 8040, 420}).font("Arial", 12, true).fore(wrongRed));

    // "Go" and "Close" in a column left of the pad.
    c.push_back(cmd("Command3", "Go", {240, 2040, 2160, 2280}, 18).back(goGreen).tab(1));
    c.push_back(cmd("Command1", "Close", {240, 4440, 2160, 2040}).tab(2));

    // Tabs 0 to 2 are taken by the entry box, Go and Close. The pad's eleven controls then take 3
    // to 13.
    int tab = 3;
    staff::addDigitPad(c, {{2640, 2040, 1800, 1020}, 1920, 1110}, tab);

    static const ui::FormDesign d{
        ui::window("Login").size(promptWidth, promptHeight).border(ui::BorderFixedDialog), std::move(c)};
    return d;
}

// A screen that has not been built is skipped without a message.
void showIfBuilt(const char* screen, ui::Form* owner = nullptr) {
    if (ui::Form* f = ui::rt().formIfBuilt(screen)) f->Show(owner);
}

} // namespace

POS_FORM(LoginPrompt, frmLogin)

LoginPrompt::LoginPrompt() : ui::Form("frmLogin", promptDesign()) {
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
    handle("Command4", ui::Event::Click, [this] { Command4_Click(); });
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    // The opener's write to the hidden label lands here. That write is the moment the request and
    // the screen are taken.
    handle("lbltrueorfalse", ui::Event::Change, [this] { takeRequest(); });
    // The same snapshot is also registered under this name, so it can be run without going through
    // the label.
    procedure("takeRequest", [this] { takeRequest(); });
    for (const staff::DigitKey& key : staff::digitKeys)
        handle(key.button, ui::Event::Click, [this, &key] { staff::typeDigit(ctl("Text3"), key.digit); });
}

void LoginPrompt::Form_Load() {
    // Without this reset, a request from an earlier opening would carry over. With no request word
    // written, Go falls back to callingform and performs nothing.
    screen_.reset();
    request_.clear();
    ui::step([&] { settings::formLayout().CenterForm(*this); });
}

void LoginPrompt::takeRequest() {
    request_ = ctl("lbltrueorfalse").Caption();
    screen_ = pos::shared().callingform;
}

void LoginPrompt::Command4_Click() {
    step([&] { ctl("Text3").setText(""); });
}

void LoginPrompt::Command1_Click() {
    Unload();
}

void LoginPrompt::Command3_Click() {
    // Example: a prompt opened from main2 whose request word was written keeps main2, even if a
    // later dialog sets callingform to mainform.
    const std::string screen = screen_ ? *screen_ : pos::shared().callingform;
    const bool known = screen == "mainform" || screen == "main2" || screen == "main2big";
    // Any other screen makes Go do nothing, with no message, and the prompt stays open.
    if (!known) return;
    // On a mismatch the typed text is kept and the prompt stays open for another try.
    if (!pos::passwordMatches(pos::shared().adminpassword, ctl("Text3").Text())) {
        ctl("Label1").setCaption(wrongPasswordMessage);
        return;
    }
    step([&] { perform(screen); });
    // The prompt unloads after the step whatever the step returned.
    Unload();
}

void LoginPrompt::perform(const std::string& screen) {
    // Only mainform counts as main. For allreport, mainform gets Form2big while main2 and main2big
    // get Form2.
    const bool main = screen == "mainform";
    // An empty or unknown request word performs nothing, yet Go still unloads the prompt.
    if (request_ == "void") {
        // Exactly what the screen's own Void does.
        if (OrderScreen* s = orderScreen(screen)) s->voidOrder();
    } else if (request_ == "allreport") {
        showIfBuilt(main ? forms::Form2big : forms::Form2);
    } else if (request_ == "edit") {
        // The editor belongs to the main screen whichever screen asked.
        showIfBuilt(forms::editsetting, ui::rt().formIfBuilt(forms::mainform));
    } else if (request_ == "onereport") {
        showIfBuilt(main ? forms::onedayreportbig : forms::onedayreport);
    } else if (request_ == "refund") {
        showIfBuilt(forms::refundScreen);
    }
}
