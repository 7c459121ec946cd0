// The load of the main order screen: the order screens' common load, with
// the saved rate and the main screen's buttons.
#include "startup/mainform.h"

#include "ui/runtime.h"

#include <array>

using startup::StartState;

POS_FORM(MainForm, mainform)

namespace {

// An empty order: payment and add buttons wait for an item, the clear and
// print buttons are hidden, Void and Delete Item are ready.
constexpr std::array startState = {
    StartState::disabled("cmdcash"),    StartState::hidden("Command6"),   StartState::enabled("Command98"),
    StartState::hidden("Command97"),    StartState::hidden("Command99"),  StartState::disabled("cmdcredit"),
    StartState::disabled("Command115"), StartState::disabled("btnadd"),   StartState::disabled("btnadd2"),
    StartState::hidden("Command7"),     StartState::hidden("Command14"),  StartState::hidden("Command15"),
    StartState::hidden("Command10"),    StartState::hidden("Command109"), StartState::disabled("cmdnotax"),
    StartState::enabled("Command39")};

} // namespace

MainForm::MainForm()
    : OrderScreenForm("mainform", startup::mainformDesign(), {"onedayreportbig", true}, 1, 19) {
    expose("savedtax", savedtax);
    expose("phonenumber", phonenumber);
    bindOrderEntry(order::mainformEntry, &savedtax);
    bindPayment(order::mainformPayment, &phonenumber);
}

void MainForm::Form_Load() {
    startOrderEntry();
    startup::loadOrderScreen(*this, {firstRun_, phonenumber, &savedtax, startState});
}
