/*
 * Builds the discount dialog's layout once and wires its keys. Letter keys append to the reason in
 * Combo1, while digit keys, the point key and the three presets write the amount in Text1. "Add"
 * hands both to an order screen. Nothing is kept between presses except the control texts. The
 * reason is made record-safe only at "Add", and the screen's answer decides whether the dialog
 * stays open or unloads.
 */
#include "adjustments/discount_dialog.h"

#include "adjustments/reasons.h"
#include "common/shared_state.h"
#include "sale/order_screen.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <array>
#include <vector>

namespace {

constexpr int dialogWidth = 11775;
constexpr int dialogHeight = 8205;
constexpr ui::Colour addOrange = ui::rgb(255, 192, 128);

constexpr const char* belowZeroMessage = "The discount is more than the amount due";

// These go into Combo1's list on load, in this order. "Coupon" is also the combo's designed text,
// so a fresh dialog starts with that reason.
const std::array<const char*, 5> reasons{"Coupon", "Gift Certificate", "Order Correction", "Appreciation",
                                         "Groupon"};

// The letter keys, a keyboard of three rows: caption, left edge and width.
struct LetterKey {
    const char* caption;
    int left, top, width;
};
constexpr int rowTop[] = {1320, 2520, 3720};
// Twenty-six keys in keyboard order. The index here becomes the control-array index of "Command1",
// which letterKey_Click uses to find the caption. Every key shares the height below, and the top
// comes from the row.
constexpr std::array<LetterKey, 26> letterKeys{{
    {"Q", 120, rowTop[0], 975},    {"W", 1200, rowTop[0], 1095}, {"E", 2400, rowTop[0], 1095},
    {"R", 3600, rowTop[0], 1095},  {"T", 4800, rowTop[0], 975},  {"Y", 5880, rowTop[0], 1095},
    {"U", 7080, rowTop[0], 1095},  {"I", 8280, rowTop[0], 975},  {"O", 9360, rowTop[0], 1095},
    {"p", 10560, rowTop[0], 1095}, {"A", 240, rowTop[1], 975},   {"S", 1320, rowTop[1], 1095},
    {"D", 2520, rowTop[1], 1095},  {"F", 3720, rowTop[1], 1095}, {"G", 4920, rowTop[1], 1095},
    {"H", 6120, rowTop[1], 1095},  {"J", 7320, rowTop[1], 1095}, {"K", 8520, rowTop[1], 1215},
    {"L", 9840, rowTop[1], 1095},  {"Z", 720, rowTop[2], 1095},  {"X", 1920, rowTop[2], 1095},
    {"C", 3120, rowTop[2], 1095},  {"V", 4320, rowTop[2], 1095}, {"B", 5520, rowTop[2], 1095},
    {"N", 6720, rowTop[2], 1095},  {"M", 7920, rowTop[2], 1095},
}};
constexpr int letterHeight = 1095;

// The digit keys and the point: button, caption, place and font.
struct AmountKey {
    const char* button;
    const char* caption;
    ui::Rect rect;
    const char* font;
    double size;
};
// Each key has its own button name, so the constructor registers one handler per entry; the
// caption is the text appended to the amount.
const std::array<AmountKey, 11> amountKeys{{
    {"Command19", "7", {360, 5040, 1335, 1455}, "Arial", 21.75},
    {"Command20", "8", {1800, 5040, 1455, 1455}, "Arial", 21.75},
    {"Command57", "9", {3360, 5040, 1335, 1455}, "Arial Narrow", 21.75},
    {"Command24", "4", {4800, 5040, 1335, 1455}, "Arial", 21.75},
    {"Command17", "5", {6240, 5040, 1455, 1455}, "Arial Narrow", 21.75},
    {"Command18", "6", {7800, 5040, 1335, 1455}, "Arial", 21.75},
    {"Command46", "1", {360, 6600, 1335, 1575}, "Arial", 21.75},
    {"Command45", "2", {1800, 6600, 1455, 1575}, "Arial", 21.75},
    {"Command23", "3", {3360, 6600, 1335, 1575}, "Arial", 21.75},
    {"Command4", ".", {4920, 6720, 1455, 1395}, "Arial Black", 36},
    {"Command21", "0", {6480, 6720, 1335, 1455}, "Arial Narrow", 21.75},
}};

// The amount presets: button and amount.
struct Preset {
    const char* button;
    const char* amount;
    ui::Rect rect;
};
constexpr std::array<Preset, 3> presets{{
    {"Command7", "5.00", {8400, 240, 975, 975}},
    {"Command8", "10.00", {9480, 240, 1095, 975}},
    {"Command9", "15.00", {10680, 240, 1095, 975}},
}};

const ui::FormDesign& dialogDesign() {
    // Built once, on the first call, by the static initializer and shared by every dialog. Tab
    // order follows push order: Text1 0, Combo1 1, Clear 2, presets 3 to 5, letters 6 to 31,
    // amount keys 32 to 42, Add 43, Cancel 44, Command6 45.
    static const ui::FormDesign d = [] {
        std::vector<ui::ControlDesign> c;
        int tab = 0;
        c.push_back(ui::label("Label1", "Amount", {120, 0, 1815, 735}).font("Arial", 21.75, true));
        c.push_back(ui::textbox("Text1", "", {120, 480, 1935, 615})
                        .font("Arial Narrow", 15.75)
                        .maxLen(12)
                        .tab(tab++));
        c.push_back(ui::label("Label3", "Reason", {2160, 0, 1815, 735}).font("Arial", 21.75, true));
        c.push_back(
            ui::combobox("Combo1", "Coupon", {2160, 480, 4695, 630}).font("Arial", 21.75, true).tab(tab++));
        c.push_back(
            ui::button("Command3", "Clear", {6960, 240, 1335, 915}).font("Arial", 15.75, true).tab(tab++));
        for (const Preset& p : presets)
            c.push_back(ui::button(p.button, p.amount, p.rect).font("Arial Narrow", 12, true).tab(tab++));
        for (size_t i = 0; i < letterKeys.size(); ++i) {
            const LetterKey& k = letterKeys[i];
            // All letter keys share the name "Command1"; .at(i) gives each one its index in that
            // array.
            c.push_back(ui::button("Command1", k.caption, {k.left, k.top, k.width, letterHeight})
                            .at(int(i))
                            .font("Arial", 15.75, true)
                            .tab(tab++));
        }
        for (const AmountKey& k : amountKeys)
            c.push_back(ui::button(k.button, k.caption, k.rect).font(k.font, k.size, true).tab(tab++));
        c.push_back(ui::button("Command2", "Add", {9240, 4320, 2295, 2175})
                        .font("Arial", 15.75, true)
                        .back(addOrange)
                        .tab(tab++));
        c.push_back(
            ui::button("Command5", "Cancel", {9240, 6960, 2295, 1155}).font("Arial", 15.75, true).tab(tab++));
        // What "Add" hands to the screen: the price and the line name.
        c.push_back(ui::label("Label2", "", {0, 0, 1215, 255}).hidden());
        c.push_back(ui::button("Command6", "", {0, 0, 1215, 255}).hidden().tab(tab++));
        return ui::FormDesign{
            ui::window("Form1").client(dialogWidth, dialogHeight).border(ui::BorderFixedDialog), std::move(c)};
    }();
    return d;
}

} // namespace

POS_FORM(DiscountDialog, discoutnfrm)

DiscountDialog::DiscountDialog() : ui::Form(forms::discountDialog, dialogDesign()) {
    handle("Command1", ui::Event::Click, [this](ui::EventArgs& e) { letterKey_Click(e.index); });
    // The lambdas keep references to entries of the namespace-scope arrays, which live for the
    // whole program, so the captured k and p stay valid after the loop ends.
    for (const AmountKey& k : amountKeys)
        handle(k.button, ui::Event::Click, [this, &k] { amountKey_Click(k.caption); });
    for (const Preset& p : presets)
        handle(p.button, ui::Event::Click, [this, &p] { preset_Click(p.amount); });
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
    handle("Command5", ui::Event::Click, [this] { Command5_Click(); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
}

// Adds the five reasons to Combo1's list; the combo's text stays the designed "Coupon" until it is
// changed.
void DiscountDialog::Form_Load() {
    ui::Control& list = ctl("Combo1");
    for (const char* reason : reasons)
        list.AddItem(reason);
}

// A letter goes to the end of the reason, after the preset one too.
void DiscountDialog::letterKey_Click(int index) {
    ui::Control& reason = ctl("Combo1");
    // With the reason "Coupon", pressing G then O gives "CouponGO"; the reason is never cleared
    // first.
    reason.setText(reason.Text() + ctl("Command1", index).Caption());
}

// Digits and the point only append; nothing is checked until "Add".
void DiscountDialog::amountKey_Click(const std::string& key) {
    ui::Control& amount = ctl("Text1");
    // Pressing 1, the point, then 5 builds "1.5". A second point would be appended too, and it is
    // left for addDiscountLine to judge.
    amount.setText(amount.Text() + key);
    focusAmount();
}

void DiscountDialog::preset_Click(const std::string& amount) {
    ctl("Text1").setText(amount);
    focusAmount();
}

void DiscountDialog::focusAmount() {
    ui::Control& amount = ctl("Text1");
    ui::step([&] { amount.SetFocus(); });
    amount.setSelStart(int(amount.Text().size()));
}

void DiscountDialog::Command3_Click() {
    // Clears both the amount and the reason, including the preset "Coupon", so pressing "Add"
    // afterwards only closes the dialog.
    ctl("Text1").setText("");
    ctl("Combo1").setText("");
}

void DiscountDialog::Command5_Click() {
    Unload();
}

// The line goes to the screen named now; without an amount or a reason, or
// for any other screen, the dialog just closes. An amount that is no amount
// of money, or a discount larger than what is due, keeps the dialog open.
void DiscountDialog::Command2_Click() {
    const std::string amount = ctl("Text1").Text();
    // recordSafe runs before the empty check, so a reason of just "," becomes " " and still counts
    // as given. "Coupon, 10" reaches the screen as "Coupon  10".
    const std::string reason = adjustments::recordSafe(ctl("Combo1").Text());
    const std::string calling = pos::shared().callingform;
    // orderScreen is asked only for the two screen names. It may still give none, and then nothing
    // is added.
    OrderScreen* screen =
        calling == forms::mainform || calling == forms::main2 ? orderScreen(calling) : nullptr;
    if (screen && !amount.empty() && !reason.empty()) {
        // These are set before the screen decides, so the hidden label and button keep "-amount"
        // and the reason even when the amount is refused. For the amount "5" the label reads "-5".
        ctl("Label2").setCaption("-" + amount);
        ctl("Command6").setCaption(reason);
        switch (screen->addDiscountLine(amount, reason)) {
        case OrderScreen::Discount::NotAnAmount:
            // A refused amount shows no message, and the dialog stays open for correction.
            return;
        case OrderScreen::Discount::BelowZero:
            ui::MsgBox(belowZeroMessage, ui::vbOKOnly);
            return;
        case OrderScreen::Discount::Added:
            screen->Show();
            break;
        }
    }
    Unload();
}
