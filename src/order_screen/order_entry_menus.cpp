// The menu pads of the three order screens: the special, drink and
// side-order buttons, the top-menu labels, the presets around the entry
// boxes and the picker openers, each screen by its own rules.
#include "common/numbers.h"
#include "common/shared_state.h"
#include "order_screen/menu_pads.h"
#include "order_screen/order_screen_form.h"
#include "sale/pricing.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <string_view>

using ui::Event;

namespace {

constexpr ui::Colour pressedColour = 32768;
constexpr ui::Colour teal = 8421376;
constexpr ui::Colour openerRed = 192;

// Positions of the two openers and of the label with a double-click.
constexpr int specialsOpener = 0;
constexpr int drinksOpener = 18;
constexpr int doubleClickLabel = 2; // Label14

bool isLabel(int j, std::string_view name) {
    return screen::topMenuLabels[size_t(j)] == name;
}

// The tax-table element of an item: specials from 199, drinks from 119, side
// orders from 39, top-menu labels from 1.
int specialTaxIndex(int k) {
    return 197 + 2 * k;
}
int drinkTaxIndex(int k) {
    return 117 + 2 * k;
}
int sideOrderTaxIndex(int k) {
    return 37 + 2 * k;
}
int labelTaxIndex(int j) {
    return 2 * j + 1;
}

} // namespace

void OrderScreenForm::bindMenuPads() {
    for (int k = 1; k <= int(screen::specialButtons.size()); ++k)
        handle(screen::specialButtons[size_t(k - 1)], Event::Click, [this, k] { specialButton_Click(k); });
    for (int k = 1; k <= int(screen::drinkButtons.size()); ++k)
        handle(screen::drinkButtons[size_t(k - 1)], Event::Click, [this, k] { drinkButton_Click(k); });
    for (int k = 1; k <= int(screen::sideOrderButtons.size()); ++k)
        handle(screen::sideOrderButtons[size_t(k - 1)], Event::Click,
               [this, k] { sideOrderButton_Click(k); });

    for (int j = 0; j < int(screen::topMenuLabels.size()); ++j) {
        const char* label = screen::topMenuLabels[size_t(j)];
        handle(label, Event::MouseDown, [this, j] { topLabel_MouseDown(j); });
        handle(label, Event::Click, [this, j] { topLabel_Click(j); });
    }
    if (entry_.labels == order::LabelStyle::Main)
        handle(screen::topMenuLabels[doubleClickLabel], Event::DblClick,
               [this] { topLabel_Click(doubleClickLabel); });

    for (const order::Preset& preset : entry_.presets)
        handle(preset.button, Event::Click, [this, &preset] { preset_Click(preset); });
}

// A special or drink: its name and price go into the entry boxes and are
// added as if typed; whatever the boxes held is replaced.
void OrderScreenForm::specialButton_Click(int k) {
    if (entry_.menuButtonRates) SetItemTax(specialTaxIndex(k));
    ctl("txtitemname").setText(special[size_t(k)]);
    ctl("txtprice").setText(specialprice[size_t(k)]);
    btnadd_Click();
}

void OrderScreenForm::drinkButton_Click(int k) {
    if (entry_.menuButtonRates) SetItemTax(drinkTaxIndex(k));
    ctl("txtitemname").setText(drinkname[size_t(k)]);
    ctl("txtprice").setText(drinkprice[size_t(k)]);
    btnadd_Click();
}

// A side order is added as a line of its own, after an item still typed.
void OrderScreenForm::sideOrderButton_Click(int k) {
    if (entry_.menuButtonRates) SetItemTax(sideOrderTaxIndex(k));
    addOrderLineAt(order::sideOrderAmount(sideorderpricetext[size_t(k)], sideorderprice[size_t(k)]),
                   sideorder[size_t(k)], order::LineKind::Item);
}

// The press paints the label dark green; the main and compact screens
// remember its colour for the click (the compact screen's Label32 does not).
void OrderScreenForm::topLabel_MouseDown(int j) {
    ui::Control& label = ctl(screen::topMenuLabels[size_t(j)]);
    bool remembers = entry_.labels == order::LabelStyle::Main ||
                     (entry_.labels == order::LabelStyle::Compact && !isLabel(j, "Label32"));
    if (remembers) pos::shared().pressedlabelcolor = std::to_string(label.BackColor());
    label.setBackColor(pressedColour);
}

void OrderScreenForm::topLabel_Click(int j) {
    if (j == specialsOpener) return pickerOpener_Click(j, entry_.specials);
    if (j == drinksOpener) return pickerOpener_Click(j, entry_.drinks);
    priceLabel_Click(j);
}

void OrderScreenForm::priceLabel_Click(int j) {
    ui::Control& label = ctl(screen::topMenuLabels[size_t(j)]);
    const size_t k = size_t(j + 1);
    const double kept = currenttax;

    // Main: the add puts the saved rate back. Compact: the label puts back
    // the rate it found. Retail: no rate of its own.
    if (entry_.labels != order::LabelStyle::Retail) SetItemTax(labelTaxIndex(j));
    ctl("txtitemname").setText(label.Caption());
    ctl("txtprice").setText(order::labelPriceText(labelpricetext[k], labelprice[k]));
    btnadd_Click();

    bool endsTeal =
        entry_.labels == order::LabelStyle::Retail ||
        (entry_.labels == order::LabelStyle::Compact && (isLabel(j, "Label5") || isLabel(j, "Label32")));
    if (endsTeal)
        label.setBackColor(teal);
    else
        ui::step([&] { label.setBackColor(pos::toColour(pos::shared().pressedlabelcolor)); });
    if (entry_.labels == order::LabelStyle::Compact) currenttax = kept;
}

// The openers show the screen's picker once it exists; until then a click
// only ends the press.
void OrderScreenForm::pickerOpener_Click(int j, const order::Picker& picker) {
    ui::Control& label = ctl(screen::topMenuLabels[size_t(j)]);
    if (ui::Form* dialog = ui::rt().formIfBuilt(picker.form)) {
        dialog->Show(this);
        if (picker.disablesScreen) setEnabled(false);
        ctl("txtitemname").setText("");
        ctl("txtprice").setText("");
        dialog->ctl("lblcurrentmenselection").setCaption(label.Caption());
    }
    if (entry_.labels == order::LabelStyle::Main)
        ui::step([&] { label.setBackColor(pos::toColour(pos::shared().pressedlabelcolor)); });
    else
        label.setBackColor(openerRed);
}

// "Side/ More": the side-order picker, with the price box emptied first.
void OrderScreenForm::sideMore_Click() {
    ui::Form* picker = ui::rt().formIfBuilt(entry_.sideOrders.form);
    if (!picker) return;
    picker->Show(this);
    if (entry_.sideOrders.disablesScreen) setEnabled(false);
    ctl("txtitemname").setText("");
    ctl("txtprice").setText("");
    const std::string shown = ctl("Text1").Text();
    picker->ctl("Label1").setCaption(shown);
    picker->ctl("lblnewchangedprice").setCaption(shown);
    picker->ctl("lblwtihchangevalue").setCaption("");
    picker->ctl("lblcurrentmenselection").setCaption(ctl("Command11").Caption());
}

void OrderScreenForm::preset_Click(const order::Preset& preset) {
    switch (preset.kind) {
    case order::Preset::Name:
        ctl("txtitemname").setText(preset.text);
        focus("txtprice");
        if (std::string_view(preset.button) == "Command100") ctl("Command100").setVisible(false);
        if (entry_.miscItemButton) ctl("txtamounttend").setText("");
        return;
    case order::Preset::Amount:
        ctl("Text1").setText(preset.text);
        ctl("txtprice").setText(preset.text);
        ctl("btnadd2").setEnabled(true);
        return;
    case order::Preset::AddAtRate: {
        // The rate in force before the press is the rate after it.
        const double kept = currenttax;
        currenttax = order::itemRate(pos::shared().taxvalues, preset.taxIndex, currenttax);
        btnadd_Click();
        if (entry_.miscItemButton) ctl("Command100").setVisible(true);
        focus("txtprice");
        focus("Text1");
        currenttax = kept;
        return;
    }
    case order::Preset::Runs:
        runClick(preset.text);
        return;
    case order::Preset::SideMore:
        sideMore_Click();
        return;
    }
}
