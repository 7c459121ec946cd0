// The load of the main order screen: the order screens' common load, with
// the saved rate.
#include "order_screen/mainform.h"

#include "ui/form_names.h"
#include "ui/runtime.h"

POS_FORM(MainForm, mainform)

MainForm::MainForm() : OrderScreenForm(forms::mainform, screen::mainformDesign(), mainformProfile) {
    expose("savedtax", savedtax);
    expose("phonenumber", phonenumber);
    bindOrderEntry(&savedtax);
    bindPayment(&phonenumber);
}

void MainForm::Form_Load() {
    startOrderEntry();
    screen::loadOrderScreen(*this, {firstRun_, phonenumber, &savedtax});
    finishLoad();
}
