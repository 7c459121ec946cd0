// The load of the compact order screen: the order screens' common load,
// without a saved rate and with the compact screen's buttons.
#include "startup/main2.h"

#include "ui/runtime.h"

#include <array>

using startup::StartState;

POS_FORM(Main2, main2)

namespace {

// As on the main screen, without its "Print Receipt" button: the compact
// screen's own is Command15.
constexpr std::array startState = {
    StartState::disabled("cmdcash"),    StartState::hidden("Command6"),   StartState::enabled("Command98"),
    StartState::hidden("Command97"),    StartState::hidden("Command99"),  StartState::disabled("cmdcredit"),
    StartState::disabled("Command115"), StartState::disabled("btnadd"),   StartState::disabled("btnadd2"),
    StartState::hidden("Command7"),     StartState::hidden("Command14"),  StartState::hidden("Command15"),
    StartState::hidden("Command10"),    StartState::disabled("cmdnotax"), StartState::enabled("Command39")};

} // namespace

Main2::Main2() : OrderScreenForm("main2", startup::main2Design(), {"onedayreport", true}, 1, 19) {
    expose("phonenumber", phonenumber);
    bindOrderEntry(order::main2Entry);
    bindPayment(order::main2Payment);
}

void Main2::Form_Load() {
    startOrderEntry();
    startup::loadOrderScreen(*this, {firstRun_, phonenumber, nullptr, startState});
}
