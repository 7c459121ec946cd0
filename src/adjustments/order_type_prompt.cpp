/*
 * Lays out a borderless, centred prompt with three type buttons and hands the chosen type back to
 * an order screen. Each button passes its type word to chooseType. chooseType looks up the screen
 * named by callingform, writes the type to that screen's lblordertype, and presses its cash or
 * credit button when Label1 holds that tender word. The prompt unloads in every case.
 */
#include "adjustments/order_type_prompt.h"

#include "common/shared_state.h"
#include "ui/form_layout.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/steps.h"

namespace {

constexpr int promptWidth = 7440;
constexpr int promptHeight = 3000;
constexpr ui::Colour promptBack = ui::rgb(255, 255, 192);

const ui::FormDesign& promptDesign() {
    // Only the three buttons take tab stops, 0 to 2, from left to right.
    static const ui::FormDesign d{
        ui::window("").size(promptWidth, promptHeight).border(ui::BorderNone).noControlBox().back(promptBack),
        {
            ui::label("Label1", "", {240, 120, 6960, 420}).font("Arial", 14, true).back(promptBack),
            ui::button("Command1", "Carry-out", {240, 600, 2200, 1320}).font("Arial", 18, true).tab(0),
            ui::button("Command2", "Dine-in", {2620, 600, 2200, 1320}).font("Arial", 18, true).tab(1),
            ui::button("Command3", "Delivery", {5000, 600, 2200, 1320}).font("Arial", 18, true).tab(2),
            ui::label(
                "Label2",
                "Not restaurant? no problem you go to edit menu and check don't show carry-out, dine-in && "
                "delivery box ",
                {240, 2100, 6960, 720})
                .font("Arial", 10)
                .back(promptBack),
        }};
    return d;
}

} // namespace

POS_FORM(OrderTypePrompt, frmcarryorout)

OrderTypePrompt::OrderTypePrompt() : ui::Form(forms::orderTypePrompt, promptDesign()) {
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
}

// In the middle of the screen, over the order screen's totals.
void OrderTypePrompt::Form_Load() {
    ui::step([&] { settings::formLayout().CenterForm(*this); });
}

void OrderTypePrompt::Command1_Click() {
    chooseType("Carry-out");
}

void OrderTypePrompt::Command2_Click() {
    chooseType("Dine-in");
}

void OrderTypePrompt::Command3_Click() {
    chooseType("Delivery");
}

// The screen is the one `callingform` names now: a dialog opened since may
// have named another, and then the prompt only closes. The tender word is
// read anew for each button, as the payment may run long.
void OrderTypePrompt::chooseType(const std::string& type) {
    const std::string calling = pos::shared().callingform;
    // Maps the opener's name to a form name: "formmain" goes to forms::mainform, "main2" goes to
    // forms::main2, and anything else maps to none.
    const char* screenName = calling == "formmain" ? forms::mainform
                             : calling == "main2"  ? forms::main2
                                                   : nullptr;
    // When no form comes back, the type is written nowhere and the prompt only unloads.
    if (ui::Form* screen = screenName ? ui::rt().formIfBuilt(screenName) : nullptr) {
        ui::step([&] { screen->ctl("lblordertype").setCaption(type); });
        // Label1 is compared against each word separately. With "Cash" only cmdcash is set; with
        // any other text neither button is pressed, though the type is still written.
        if (ctl("Label1").Caption() == "Cash") ui::step([&] { screen->ctl("cmdcash").setValue(1); });
        if (ctl("Label1").Caption() == "Credit") ui::step([&] { screen->ctl("cmdcredit").setValue(1); });
    }
    Unload();
}
