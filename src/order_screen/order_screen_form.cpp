#include "order_screen/order_screen_form.h"

OrderScreenForm::OrderScreenForm(std::string name, const ui::FormDesign& design, const ScreenProfile& profile)
    : OrderScreen(std::move(name), design), profile_(profile) {
    expose("currenttax", currenttax);
    expose("businessdate", businessdate);
    expose("taxholder", taxholder);
    expose("stufftowritetofile", stufftowritetofile);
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
    expose("thankyoumsg", thankyoumsg[1]);
    exposeArray("thankyoumsg", thankyoumsg, 2, 8);

    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    handle("Command8", ui::Event::Click, [this] { Command8_Click(); });
    handle("Command94", ui::Event::Click, [this] { Command94_Click(); });
    handle("Command98", ui::Event::Click, [this] { Command98_Click(); });
    handle("Command101", ui::Event::Click, [this] { Command101_Click(); });
    bindScreenControl();
}
