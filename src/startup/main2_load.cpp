// The load of the compact order screen: the order screens' common load,
// without a saved rate.
#include "startup/main2.h"

#include "ui/runtime.h"

POS_FORM(Main2, main2)

Main2::Main2() : OrderScreenForm("main2", startup::main2Design(), {"onedayreport", true}, 1, 19) {
    expose("phonenumber", phonenumber);
    bindOrderEntry(order::main2Entry);
    bindPayment(order::main2Payment);
}

void Main2::Form_Load() {
    startOrderEntry();
    startup::loadOrderScreen(*this, {firstRun_, phonenumber, nullptr});
}
