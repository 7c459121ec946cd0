#pragma once
// How each order screen rings up items: the rules by which the three order
// screens differ in their item entry, menu pads and presets. The handlers
// themselves are shared (OrderScreenForm, order_entry*.cpp); each
// screen hands them its own rules.
#include <span>

namespace order {

// What the top-menu labels do besides adding their item.
enum class LabelStyle {
    // The main screen: each label gives its item its tax-table rate (the
    // saved rate is put back by the add), remembers its colour at the press
    // and gets it back at the click; Label14 adds once more on a double-click.
    Main,
    // The compact screen: each label taxes its item at its tax-table rate and
    // puts the screen's rate back itself; Label5 and Label32 end teal, and
    // Label32's press remembers nothing.
    Compact,
    // The retail screen: no rate; a press only paints, a click ends teal.
    Retail,
};

// A small button around the entry boxes.
struct Preset {
    enum Kind {
        Name,      // puts `text` into the name box and sends the cashier to the price box
        Amount,    // puts the amount `text` into the price box and its display
        AddAtRate, // adds the typed item at the rate of tax-table element `taxIndex`
        Runs,      // runs the Click of the button `text`
        SideMore,  // opens the side-order picker
    };
    const char* button;
    Kind kind;
    const char* text = "";
    int taxIndex = 0;
};

constexpr Preset presetName(const char* button, const char* name) {
    return {button, Preset::Name, name};
}
constexpr Preset quickAmount(const char* button, const char* amount) {
    return {button, Preset::Amount, amount};
}
constexpr Preset addAtRate(const char* button, int taxIndex) {
    return {button, Preset::AddAtRate, "", taxIndex};
}
constexpr Preset runs(const char* button, const char* other) {
    return {button, Preset::Runs, other};
}
constexpr Preset sideMore(const char* button) {
    return {button, Preset::SideMore};
}

// A picker dialog that an opener shows, and whether the order screen waits
// (disabled) while it is open.
struct Picker {
    const char* form;
    bool disablesScreen;
};

struct EntryRules {
    // The special, drink and side-order buttons give their item the rate of
    // its own tax-table row (the main screen); elsewhere they add at the
    // screen's rate.
    bool menuButtonRates = false;
    LabelStyle labels = LabelStyle::Main;
    // The "Misc Item" button Command100 stands in for Add while the price box
    // is empty (compact and retail screens); the name presets there also
    // empty the tender box.
    bool miscItemButton = false;
    // "Delete Item" counts the deleted lines on Label52 (compact screen).
    bool countDeletes = false;
    // Label47 shows the order total with 18 per cent on top, a suggestion
    // for the tip, whenever the total changes (compact screen).
    bool tipOnTotal = false;
    std::span<const Preset> presets;
    Picker sideOrders;
    Picker specials;
    Picker drinks;
};

} // namespace order
