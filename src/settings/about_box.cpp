/*
 * Builds the About window from one shared design and gives it a single action: its Close button
 * unloads it. The constructor binds that button, and the load step centres the window on the
 * screen.
 */
#include "settings/about_box.h"

#include "ui/form_layout.h"
#include "ui/runtime.h"
#include "ui/steps.h"

POS_FORM(AboutBox, Form3)

namespace {

constexpr ui::Colour teal = 8421376;
constexpr ui::Colour white = 16777215;

// Built on the first call and kept for the rest of the run, so every AboutBox is made from the
// same design object; C++ runs that first construction once even if two threads reach it together.
const ui::FormDesign& aboutDesign() {
    // The title label sits inside Picture1 and has the same teal back colour, so the band reads as
    // one block with white text on it.
    static const ui::FormDesign d{
        ui::window("About").size(9600, 7800).border(ui::BorderFixedDialog),
        {
            ui::picture("Picture1", {240, 240, 9000, 1500}).back(teal),
            ui::label("lblTitle", "Point of Sale", {0, 360, 9000, 720})
                .in("Picture1")
                .back(teal)
                .fore(white)
                .font("Arial", 22, true)
                .align(ui::AlignCenter),
            ui::label("Label1", "Keep control of your sales and your reports.", {240, 1920, 9000, 420})
                .font("Arial", 12, true)
                .align(ui::AlignCenter),
            ui::label(
                "Label2",
                "Receipts print on any receipt printer that is set as the system's default printer. "
                "Change the menu, the prices, the taxes and the receipt texts with the Edit menu button. "
                "On a smaller screen, the buttons that do not fit are reached through the extra windows "
                "that the red buttons in the top corners of the order screen open.",
                {240, 2460, 9000, 1380})
                .font("Arial", 10),
            ui::label(
                "Label6",
                "The program creates its data folder beside itself and keeps its files there: the day's "
                "sales journal, the closed days, the expenses and the vendors. The settings and the tax "
                "table lie beside the program. Back these files up regularly, or keep them in a "
                "synchronised folder.",
                {240, 3960, 9000, 1380})
                .font("Arial", 10),
            ui::label(
                "Label3",
                "For more options or changes to the program, ask the person who looks after this system "
                "for you.",
                {240, 5460, 9000, 780})
                .font("Arial", 10),
            ui::button("Command1", "Close", {7200, 6420, 2040, 600}).font("Arial", 11, true),
        }};
    return d;
}

} // namespace

// The form is made under the name "Form3", the name of the header's accessor, and Command1 is the
// only control given a handler.
AboutBox::AboutBox() : ui::Form("Form3", aboutDesign()) {
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
}

// It opens in the middle of the screen, over the order screen it was opened from.
void AboutBox::Form_Load() {
    ui::step([&] { settings::formLayout().CenterForm(*this); });
}

// Unload only closes the window: the box holds no state to keep.
void AboutBox::Command1_Click() {
    Unload();
}
