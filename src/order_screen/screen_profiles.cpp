// The one place that says how the three order screens differ: how each
// rings up items (its presets, pickers and entry rules), takes payment,
// prints and counts, and which shared screens it opens.
#include "order_screen/screen_profiles.h"

#include "ui/form_names.h"

#include <array>

namespace order {

namespace {

// The tax-table elements of the "Add2" and "Add3" rates.
constexpr int add2Rate = 279;
constexpr int add3Rate = 281;

// The main screen's presets. Command108 and Command9 both carry "Misc Item...", Command77 runs
// Command9 and Command96 runs Command11. The quick amounts are given as text such as "10.00", and
// the two addAtRate entries use the Add2 and Add3 elements named above.
constexpr std::array mainformPresets = {
    presetName("Command104", "Service"),
    presetName("Command107", "Tips"),
    presetName("Command108", "Misc Item..."),
    presetName("Command9", "Misc Item..."),
    runs("Command77", "Command9"),
    presetName("Command114", "Special"),
    quickAmount("Command110", "10.00"),
    quickAmount("Command111", "15.00"),
    quickAmount("Command112", "20.00"),
    quickAmount("Command113", "50.00"),
    addAtRate("Command106", add2Rate),
    addAtRate("Command105", add3Rate),
    sideMore("Command11"),
    runs("Command96", "Command11"),
};

// The compact screen's "Clear" is Command104; Command12 is its hidden twin.
constexpr std::array main2Presets = {
    presetName("Command100", "Misc Item..."),
    presetName("Command102", "Services"),
    presetName("Command103", "Tips"),
    presetName("Command9", "Misc Item..."),
    addAtRate("Command106", add2Rate),
    addAtRate("Command105", add3Rate),
    sideMore("Command11"),
    runs("Command96", "Command11"),
    runs("Command104", "Command12"),
};

// The retail screen's "Misc Item" (Command77) runs "Service".
constexpr std::array main2bigPresets = {
    presetName("Command100", "Misc Item..."),
    presetName("Command9", "Services"),
    runs("Command77", "Command9"),
    sideMore("Command11"),
    runs("Command96", "Command11"),
};

// The main screen's entry rules. The designated initializers must keep the member order of
// EntryRules, or the code does not compile. tipOnTotal is left out, so it takes the EntryRules
// default. Its pickers are the Dialog1 to Dialog3 copies, with the drinks dialog marked false.
const EntryRules mainformEntry{
    .menuButtonRates = true,
    .labels = LabelStyle::Main,
    .miscItemButton = false,
    .countDeletes = false,
    .presets = mainformPresets,
    .sideOrders = {forms::Dialog1, true},
    .specials = {forms::Dialog2, true},
    .drinks = {forms::Dialog3, false},
};

// The compact screen counts deletes and shows a Misc Item button. It is the only one of the three
// to set tipOnTotal, and its pickers are the Dialognew copies, all three marked true.
const EntryRules main2Entry{
    .menuButtonRates = false,
    .labels = LabelStyle::Compact,
    .miscItemButton = true,
    .countDeletes = true,
    .tipOnTotal = true,
    .presets = main2Presets,
    .sideOrders = {forms::Dialognew1, true},
    .specials = {forms::Dialognew2, true},
    .drinks = {forms::Dialognew3, true},
};

// The retail screen's pickers are the Dialoghug copies, and only the side-order one is marked
// true. It has the fewest presets, five.
const EntryRules main2bigEntry{
    .menuButtonRates = false,
    .labels = LabelStyle::Retail,
    .miscItemButton = true,
    .countDeletes = false,
    .presets = main2bigPresets,
    .sideOrders = {forms::Dialoghug1, true},
    .specials = {forms::Dialoghug2, false},
    .drinks = {forms::Dialoghug3, false},
};

} // namespace

} // namespace order

namespace order {

// Fields left out of these initializers take the PaymentRules defaults. Only main2 sets a record
// length, and only main2big sets fullPress and ownJournal.
const PaymentRules mainformPayment{.callingName = "formmain", .slashBeforeDate = false};
const PaymentRules main2Payment{.callingName = "main2", .record = RecordLength::SixFields};
const PaymentRules main2bigPayment{.fullPress = false, .ownJournal = true};

} // namespace order

namespace screen {

namespace {

// Command109 closes with TwoBlanks, which closingLines turns into two single-space lines.
// Command14 arms Timer3, the to-go timer listed in toGoCopy, and hides Command109.
constexpr std::array mainPrints = {
    PrintButton{"Command109", Closing::TwoBlanks, nullptr, nullptr},
    PrintButton{"Command10", Closing::ToHere, nullptr, nullptr},
    PrintButton{"Command15", Closing::ToGo, nullptr, nullptr},
    // "2 TO GO Receipt" takes "Print Receipt" off the panel.
    PrintButton{"Command14", Closing::ToGo, "Timer3", "Command109"},
};
constexpr std::array compactPrints = {
    PrintButton{"Command15", Closing::None, nullptr, nullptr},
    PrintButton{"Command10", Closing::ToHere, nullptr, nullptr},
    PrintButton{"Command14", Closing::ToGo, "Timer3", nullptr},
};
// Only the retail screen lists Command7 as a print button; its rules turn kitchenTicket off.
// Command7 arms Timer2, the ToHere copy timer in bothCopies.
constexpr std::array retailPrints = {
    PrintButton{"Command15", Closing::None, nullptr, nullptr},
    PrintButton{"Command10", Closing::ToHere, nullptr, nullptr},
    PrintButton{"Command14", Closing::ToGo, "Timer3", nullptr},
    PrintButton{"Command7", Closing::ToHere, "Timer2", nullptr},
};

// Each copy timer here matches the copyTimer of a print button in the same screen's list and
// carries that button's closing mark.
constexpr std::array toGoCopy = {CopyTimer{"Timer3", Closing::ToGo}};
constexpr std::array bothCopies = {CopyTimer{"Timer3", Closing::ToGo}, CopyTimer{"Timer2", Closing::ToHere}};

// The main panel adds Command109 as a fifth button, and the other two screens share a four-button
// panel. A declared size larger than the names listed would pad the array with nullptr entries.
constexpr std::array<const char*, 5> mainPanel = {"Command7", "Command14", "Command15", "Command10",
                                                  "Command109"};
constexpr std::array<const char*, 4> otherPanel = {"Command7", "Command14", "Command15", "Command10"};

// The day close sets these back in array order. The compact screen puts Label52 before Label41,
// and the retail screen has no Label52.
constexpr std::array<const char*, 4> mainCounters = {"Label33", "Label42", "Label41", "Label52"};
constexpr std::array<const char*, 4> compactCounters = {"Label33", "Label42", "Label52", "Label41"};
constexpr std::array<const char*, 3> retailCounters = {"Label33", "Label42", "Label41"};

const ScreenRules mainRules{.kind = ScreenKind::Main,
                            .headerLimit = 7,
                            .printButtons = mainPrints,
                            .copyTimers = toGoCopy,
                            .panelButtons = mainPanel,
                            .kitchenTicket = true,
                            .compactClock = false,
                            .dayCounters = mainCounters,
                            .mirrorsRingCounter = true};
const ScreenRules compactRules{.kind = ScreenKind::Compact,
                               .headerLimit = 8,
                               .printButtons = compactPrints,
                               .copyTimers = toGoCopy,
                               .panelButtons = otherPanel,
                               .kitchenTicket = true,
                               .compactClock = true,
                               .dayCounters = compactCounters,
                               .mirrorsRingCounter = true};
// The retail screen prints no kitchen ticket and does not mirror Label33 into lblticketnumber2.
const ScreenRules retailRules{.kind = ScreenKind::Retail,
                              .headerLimit = 8,
                              .printButtons = retailPrints,
                              .copyTimers = bothCopies,
                              .panelButtons = otherPanel,
                              .kitchenTicket = false,
                              .compactClock = true,
                              .dayCounters = retailCounters,
                              .mirrorsRingCounter = false};

} // namespace

} // namespace screen

// The profiles are defined after the rules they bind in this same file, so those rules are
// initialized first. The main screen's Report opens onedayreportbig; the other two screens open
// onedayreport.
const ScreenProfile mainformProfile{
    .openers = {forms::onedayreportbig, true},
    .entry = order::mainformEntry,
    .payment = order::mainformPayment,
    .control = screen::mainRules,
    .firstLabelPrice = 1,
    .lastLabelPrice = 19,
};

const ScreenProfile main2Profile{
    .openers = {forms::onedayreport, true},
    .entry = order::main2Entry,
    .payment = order::main2Payment,
    .control = screen::compactRules,
    .firstLabelPrice = 1,
    .lastLabelPrice = 19,
};

// The retail screen keeps top-menu prices 2 to 18 rather than 1 to 19.
const ScreenProfile main2bigProfile{
    .openers = {forms::onedayreport, true},
    .entry = order::main2bigEntry,
    .payment = order::main2bigPayment,
    .control = screen::retailRules,
    .firstLabelPrice = 2,
    .lastLabelPrice = 18,
};
