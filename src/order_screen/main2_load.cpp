// The load of the compact order screen: the order screens' common load,
// without a saved rate.
#include "order_screen/main2.h"

#include "ui/form_names.h"
#include "ui/runtime.h"

POS_FORM(Main2, main2)

Main2::Main2() : OrderScreenForm(forms::main2, screen::main2Design(), main2Profile) {
    expose("phonenumber", phonenumber);
    bindOrderEntry();
    bindPayment();
}

void Main2::Form_Load() {
    startOrderEntry();
    screen::loadOrderScreen(*this, {firstRun_, phonenumber, nullptr, true});
    finishLoad();
}
