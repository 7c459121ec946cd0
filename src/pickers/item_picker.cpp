// The item pickers' load, picks, "None/ Cancel", "Done" and unload, shared
// by the nine copies; the table at the end says how the copies differ.
#include "pickers/item_picker.h"

#include "common/numbers.h"
#include "common/shared_state.h"
#include "pickers/picker_design.h"
#include "pickers/picker_prices.h"
#include "sale/pricing.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <memory>

namespace pickers {

namespace {

// The specials whose pick leaves the picker open for more.
constexpr int keepsOpen1 = 28;
constexpr int keepsOpen2 = 36;

// The element of the split settings record holding item k's colour.
int colourIndex(PickerMenu menu, int k) {
    switch (menu) {
    case PickerMenu::SideOrders:
        return 315 + k;
    case PickerMenu::Specials:
        return 395 + k;
    case PickerMenu::Drinks:
        break;
    }
    return 355 + k;
}

} // namespace

ItemPicker::ItemPicker(const PickerCopy& copy) : ui::Form(copy.form, pickerDesign(copy)), copy_(copy) {
    expose("savedtax", savedtax);
    expose("pricetext", pricetext);
    for (int k = 1; k <= int(itemButtons.size()); ++k)
        handle(itemButtons[size_t(k - 1)], ui::Event::Click, [this, k] { itemButton_Click(k); });
    handle("Command18", ui::Event::Click, [this] { Command18_Click(); });
    handle("Command19", ui::Event::Click, [this] { Command19_Click(); });
}

OrderScreen* ItemPicker::screen() const {
    return orderScreen(copy_.screen);
}

int ItemPicker::taxIndex(int k) const {
    switch (copy_.menu) {
    case PickerMenu::SideOrders:
        return 37 + 2 * k;
    case PickerMenu::Specials:
        return 197 + 2 * k;
    case PickerMenu::Drinks:
        break;
    }
    return 117 + 2 * k;
}

bool ItemPicker::staysOpen(int k) const {
    return copy_.menu == PickerMenu::Specials && (k == keepsOpen1 || k == keepsOpen2);
}

void ItemPicker::Form_Load() {
    savedtax = 0;
    for (int k = 1; k <= int(itemButtons.size()); ++k)
        loadItem(k);
    centreOverScreen();
}

// Item k's name, colour and price text from its screen's menu. A colour
// element that is missing or no colour leaves the system button face.
void ItemPicker::loadItem(int k) {
    OrderScreen* s = screen();
    if (!s) return;
    const MenuItem item = s->menuItem(copy_.menu, k);
    ui::Control& button = ctl(itemButtons[size_t(k - 1)]);
    button.setCaption(item.name);
    if (copy_.colours != ItemColours::None) {
        const std::vector<std::string>& colours = pos::shared().settingvalues;
        const size_t at = size_t(colourIndex(copy_.menu, k));
        if (at < colours.size()) ui::step([&] { button.setBackColor(pos::toColour(colours[at])); });
    }
    pricetext = copy_.menu == PickerMenu::SideOrders ? sideOrderPriceText(item.stored, item.number)
                                                     : menuPriceText(item.stored);
    ctl(priceLabels[size_t(k - 1)]).setCaption(pricetext);
}

void ItemPicker::centreOverScreen() {
    OrderScreen* s = screen();
    if (!s || !s->loaded()) return;
    setLeft(s->Left() + (s->Width() - Width()) / 2);
    setTop(s->Top() + (s->Height() - Height()) / 2);
}

// A pick: the item's own rate for its one line, the screen's rate back
// afterwards whatever the add did. An item typed on a screen left usable
// meanwhile goes in first, at the rate it was typed under. A price that is
// no amount adds nothing.
void ItemPicker::itemButton_Click(int k) {
    OrderScreen* s = screen();
    const std::string price = ctl(priceLabels[size_t(k - 1)]).Caption();
    if (s && pos::isNumber(price)) {
        if (copy_.menu != PickerMenu::SideOrders) ui::step([&] { s->btnadd_Click(); });
        SetItemTax(taxIndex(k));
        ui::step([&] { AddPickedItem(k); });
        s->setCurrentRate(savedtax);
    }
    if (!staysOpen(k)) Unload();
}

// "0" is no tax, a rate is that rate; an empty element, one that is no
// number or one the tax table does not reach keeps the rate in force.
void ItemPicker::SetItemTax(int index) {
    OrderScreen& s = *screen();
    savedtax = s.rateInForce();
    s.setCurrentRate(order::itemRate(pos::shared().taxvalues, index, s.rateInForce()));
}

bool ItemPicker::AddPickedItem(int k) {
    OrderScreen& s = *screen();
    const std::string name = ctl(itemButtons[size_t(k - 1)]).Caption();
    const std::string price = ctl(priceLabels[size_t(k - 1)]).Caption();
    const bool added = s.addPickedLine(name, price, s.rateInForce());
    if (added) ctl("Label19").setCaption(ctl("Label19").Caption() + "/" + name);
    s.setCurrentRate(savedtax);
    return added;
}

// "None/ Cancel": the side-order picker gives the screen back the name and
// price it had pending; the others only close.
void ItemPicker::Command18_Click() {
    OrderScreen* s = screen();
    if (s && copy_.menu == PickerMenu::SideOrders) {
        s->ctl("txtitemname").setText(ctl("lblwtihchangevalue").Caption());
        s->ctl("txtprice").setText(ctl("lblnewchangedprice").Caption());
        s->ctl("btnadd").setEnabled(true);
        s->setEnabled(true);
    }
    Unload();
}

// "Done": the screen's Add runs (adding an item typed meanwhile on a screen
// left usable) and the cashier goes on to the tender box. A tender box that
// cannot take the focus is passed over.
void ItemPicker::Command19_Click() {
    OrderScreen* s = screen();
    if (!s) return void(Unload());
    const bool sideOrders = copy_.menu == PickerMenu::SideOrders;
    if (sideOrders) Hide();
    s->setEnabled(true);
    s->ctl("btnadd").setEnabled(true);
    s->btnadd_Click();
    if (sideOrders) {
        s->ctl("txtitemname").setText("");
        s->ctl("txtprice").setText("");
    }
    ui::step([&] { s->ctl("Text4").SetFocus(); });
    Unload();
}

// Every way out gives the screen back; a screen already gone stays gone.
void ItemPicker::Form_Unload(int&) {
    OrderScreen* s = screen();
    if (!s || !s->loaded()) return;
    if (copy_.menu == PickerMenu::SideOrders) s->ctl("btnadd").setEnabled(true);
    s->setEnabled(true);
}

namespace {

constexpr PickerCopy copies[] = {
    {forms::Dialog1, forms::mainform, PickerMenu::SideOrders, false, ItemColours::Shown},
    {forms::Dialognew1, forms::main2, PickerMenu::SideOrders, true, ItemColours::NotShown},
    {forms::Dialoghug1, forms::main2big, PickerMenu::SideOrders, false, ItemColours::None},
    {forms::Dialog2, forms::mainform, PickerMenu::Specials, false, ItemColours::Shown},
    {forms::Dialognew2, forms::main2, PickerMenu::Specials, true, ItemColours::NotShown},
    {forms::Dialoghug2, forms::main2big, PickerMenu::Specials, false, ItemColours::None},
    {forms::Dialog3, forms::mainform, PickerMenu::Drinks, false, ItemColours::Shown},
    {forms::Dialognew3, forms::main2, PickerMenu::Drinks, true, ItemColours::NotShown},
    {forms::Dialoghug3, forms::main2big, PickerMenu::Drinks, false, ItemColours::None},
};

template <size_t I> ui::FormRegistration registerCopy() {
    return {copies[I].form, [] { return std::make_unique<ItemPicker>(copies[I]); }};
}

const ui::FormRegistration registrations[] = {registerCopy<0>(), registerCopy<1>(), registerCopy<2>(),
                                              registerCopy<3>(), registerCopy<4>(), registerCopy<5>(),
                                              registerCopy<6>(), registerCopy<7>(), registerCopy<8>()};

} // namespace

} // namespace pickers
