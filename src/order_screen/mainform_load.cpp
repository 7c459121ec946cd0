// The load of the main order screen: the order screens' common load, with
// the saved rate.
#include "order_screen/mainform.h"

#include "ui/form_names.h"
#include "ui/runtime.h"

POS_FORM(MainForm, mainform)

MainForm::MainForm()
    : OrderScreenForm("mainform", screen::mainformDesign(), {forms::onedayreportbig, true}, 1, 19) {
    expose("savedtax", savedtax);
    expose("phonenumber", phonenumber);
    bindOrderEntry(order::mainformEntry, &savedtax);
    bindPayment(order::mainformPayment, &phonenumber);
}

void MainForm::Form_Load() {
    startOrderEntry();
    screen::loadOrderScreen(*this, {firstRun_, phonenumber, &savedtax});
}
