// The load of the main order screen: the order screens' common load, with
// the saved rate.
#include "startup/mainform.h"

#include "ui/runtime.h"

POS_FORM(MainForm, mainform)

MainForm::MainForm()
    : OrderScreenForm("mainform", startup::mainformDesign(), {"onedayreportbig", true}, 1, 19) {
    expose("savedtax", savedtax);
    expose("phonenumber", phonenumber);
    bindOrderEntry(order::mainformEntry, &savedtax);
    bindPayment(order::mainformPayment, &phonenumber);
}

void MainForm::Form_Load() {
    startOrderEntry();
    startup::loadOrderScreen(*this, {firstRun_, phonenumber, &savedtax});
}
