#pragma once
// The state every screen shares: the calling-screen name of the shared
// dialogs, the journal path, the split settings record and tax table, and the
// option values that the order screens' loads take from the settings record.
// One object, so that a test can start from a clean slate.
#include "common/datetime.h"
#include "common/open_order_files.h"
#include "common/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pos {

struct SharedState {
    std::string callingform;
    // Where the payment appends a completed sale ("todayfilepath").
    JournalTarget todayfilepath = JournalTarget::journal();
    int addedtotable = 0;
    // The ticket number of the order last taken to the open orders; sale
    // records carry it. Empty until then, and never cleared.
    std::string ticketnumber;
    // While an order is parked on an empty slot: what the parking puts on
    // the slot, for the sale record written to the slot's file to carry
    // (pos::parkingField); empty otherwise.
    std::string parkingfield;
    std::vector<std::string> settingvalues;
    std::vector<std::string> taxvalues;

    // Option values, as texts, from the settings record.
    std::string closetime;
    std::string adminpassword;
    std::string askpassword;
    std::string gratuitypercent;
    std::string gratuityover;
    std::string skipordertype;
    std::string printtokitchen;
    std::string kitchenprinter;
    std::string dailyreportonly;
    std::string autokitchenticket;

    // The last close of the day, as common/closing_time.h reads and records
    // it: a close by the closing time is due only once the closing time has
    // passed since then. lastDayCloseRead tells whether its file was read.
    std::optional<DateTime> lastDayClose;
    bool lastDayCloseRead = false;
    // Whether the first order-screen load since the start did the start's
    // work (order_screen/program_start.h).
    bool programStarted = false;
    // Whether an order screen's load since the start looked for a close the
    // program missed while it was stopped (OrderScreenForm::finishLoad).
    bool missedCloseLooked = false;
    // Whether that close was due and failed, and no close has succeeded
    // since: the screens open at the stop still count the day it ends.
    bool missedClosePending = false;
    // The order screens open when the program last stopped, those open now
    // (order_screen/open_screens.h), whether this run noted any yet, and
    // whether the program is exiting.
    std::vector<std::string> screensOpenAtStop;
    std::vector<std::string> screensOpen;
    bool screensOpenNoted = false;
    bool exitingProgram = false;
    // Whether an order screen told, since the start, that the settings'
    // default tax is no rate (order_screen/order_screen_settings.h).
    bool defaultRateTold = false;

    // The colour of the top-menu label pressed last, as decimal text; its
    // click paints it back.
    std::string pressedlabelcolor;

    // Copies that nothing acts on; kept so that a later screen can.
    std::string autoprintreceipt;
    std::string logoimagepath;
    std::string inactivitylogin;
    std::vector<std::string> buttoncolors;
    std::vector<std::string> settingcopies;

    // By name, for the scenario runner's `print global NAME`.
    std::optional<Value> lookup(std::string_view name) const;
    // Sets the global of that name, as `set global NAME ...` does; false when
    // there is none. A text takes one text, a list one or more, a number a
    // whole number; any other value throws RuntimeError.
    bool assign(std::string_view name, const Value& v);
};

SharedState& shared();
// Also forgets the parked orders, which are read again from their files at
// their next use.
void resetSharedState();

} // namespace pos
