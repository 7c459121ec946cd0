// How each order screen rings up items: its presets, pickers and the few
// rules in which it differs from the others.
#include "order_screen/order_entry.h"
#include "ui/form_names.h"

#include <array>

namespace order {

namespace {

// The tax-table elements of the "Add2" and "Add3" rates.
constexpr int add2Rate = 279;
constexpr int add3Rate = 281;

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

} // namespace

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

const EntryRules main2Entry{
    .menuButtonRates = false,
    .labels = LabelStyle::Compact,
    .miscItemButton = true,
    .countDeletes = true,
    .presets = main2Presets,
    .sideOrders = {forms::Dialognew1, true},
    .specials = {forms::Dialognew2, true},
    .drinks = {forms::Dialognew3, true},
};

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

} // namespace order
