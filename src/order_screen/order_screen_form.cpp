/*
 * Sets up the form shared by the order screens. The constructor exposes its variables and menu
 * arrays by name, binds the opener buttons, then leaves the remaining bindings to
 * bindScreenControl. menuItem and addPickedLine serve the item pickers.
 */
#include "order_screen/order_screen_form.h"

OrderScreenForm::OrderScreenForm(std::string name, const ui::FormDesign& design, const ScreenProfile& profile)
    : OrderScreen(std::move(name), design), profile_(profile) {
    expose("currenttax", currenttax);
    expose("businessdate", businessdate);
    expose("taxholder", taxholder);
    expose("stufftowritetofile", stufftowritetofile);
    // Top-menu prices are exposed only over the profile's range; the other tables always cover 1
    // to 40.
    exposeArray("labelprice", labelprice, profile.firstLabelPrice, profile.lastLabelPrice);
    exposeArray("sideorder", sideorder, 1, 40);
    exposeArray("sideorderprice", sideorderprice, 1, 40);
    exposeArray("drinkname", drinkname, 1, 40);
    exposeArray("drinkprice", drinkprice, 1, 40);
    exposeArray("special", special, 1, 40);
    exposeArray("specialprice", specialprice, 1, 40);
    expose("bussname", bussname);
    expose("bussaddress", bussaddress);
    expose("citystatezipcode", citystatezipcode);
    // The first footer line is exposed alone under the array's own name, then elements 2 to 8 as
    // an array.
    expose("thankyoumsg", thankyoumsg[1]);
    exposeArray("thankyoumsg", thankyoumsg, 2, 8);

    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    handle("Command8", ui::Event::Click, [this] { Command8_Click(); });
    handle("Command94", ui::Event::Click, [this] { Command94_Click(); });
    handle("Command98", ui::Event::Click, [this] { Command98_Click(); });
    handle("Command101", ui::Event::Click, [this] { Command101_Click(); });
    bindScreenControl();
}

MenuItem OrderScreenForm::menuItem(PickerMenu menu, int k) const {
    // Anything outside 1 to 40 gives an empty item, so index 0 and overruns never reach the
    // arrays.
    if (k < 1 || k > 40) return {};
    const size_t i = size_t(k);
    switch (menu) {
    case PickerMenu::SideOrders:
        // Side orders pass the written price text as well as its number.
        return {sideorder[i], sideorderpricetext[i], sideorderprice[i]};
    case PickerMenu::Specials:
        return {special[i], specialprice[i]};
    case PickerMenu::Drinks:
        return {drinkname[i], drinkprice[i]};
    }
    return {};
}

bool OrderScreenForm::addPickedLine(const std::string& name, const std::string& price, double rate) {
    return lines.addPickedLine(name, price, rate);
}
