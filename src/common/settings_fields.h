#pragma once
// The fields of the settings record by name. Every reader and writer of the
// record (the order screens' loads, the settings editor, the tests) names a
// field here instead of repeating its number; the default of a field is its
// value in the default settings text.
#include <array>
#include <string>
#include <string_view>

namespace pos::settings {

// A single field of the record.
struct Field {
    std::string_view name;
    int number;
};

inline constexpr Field keyWord{"keyword", 0};
inline constexpr Field defaultRate{"defaultrate", 1};
inline constexpr Field bussname{"bussname", 280};
inline constexpr Field bussaddress{"bussaddress", 281};
inline constexpr Field citystatezipcode{"citystatezipcode", 282};
inline constexpr Field phonenumber{"phonenumber", 283};
inline constexpr Field closetime{"closetime", 292};
inline constexpr Field autoprintreceipt{"autoprintreceipt", 293};
inline constexpr Field adminpassword{"adminpassword", 294};
inline constexpr Field askpassword{"askpassword", 295};
inline constexpr Field logoimagepath{"logoimagepath", 296};
inline constexpr Field gratuitypercent{"gratuitypercent", 297};
inline constexpr Field gratuityover{"gratuityover", 298};
inline constexpr Field inactivitylogin{"inactivitylogin", 436};
inline constexpr Field skipordertype{"skipordertype", 437};
inline constexpr Field printtokitchen{"printtokitchen", 438};
inline constexpr Field kitchenprinter{"kitchenprinter", 439};
inline constexpr Field mainPosDataFile{"mainposdatafile", 440};
inline constexpr Field autoPrintOpenOrders{"autoprintopenorders", 443};
inline constexpr Field dailyreportonly{"dailyreportonly", 444};
inline constexpr Field printLogo{"printlogo", 445};
inline constexpr Field noSaleNeedsPassword{"nosaleneedspassword", 447};
inline constexpr Field sideButtonColour{"sidebuttoncolour", 448};
inline constexpr Field lastTopLabelColour{"lasttoplabelcolour", 449};
inline constexpr Field firstTopLabelColour{"firsttoplabelcolour", 450};
inline constexpr Field sideButtonCaption{"sidebuttoncaption", 451};
inline constexpr Field autokitchenticket{"autokitchenticket", 452};

// Every single field above, for the tests and for lookups by name.
inline constexpr std::array singleFields{
    keyWord,           defaultRate,         bussname,         citystatezipcode,    bussaddress,
    phonenumber,       closetime,           autoprintreceipt, adminpassword,       askpassword,
    logoimagepath,     gratuitypercent,     gratuityover,     inactivitylogin,     skipordertype,
    printtokitchen,    kitchenprinter,      mainPosDataFile,  autoPrintOpenOrders, dailyreportonly,
    printLogo,         noSaleNeedsPassword, sideButtonColour, lastTopLabelColour,  firstTopLabelColour,
    sideButtonCaption, autokitchenticket};

// The menu: 139 items, item k (0 to 138) named in field 2k + 2 and priced in
// 2k + 3, its rate in tax row k. Items 0 to 18 are the top-menu labels 1 to
// 19, then 40 side orders, 40 drinks and 40 specials.
inline constexpr int menuItemCount = 139;
constexpr int itemName(int k) {
    return 2 * k + 2;
}
constexpr int itemPrice(int k) {
    return 2 * k + 3;
}

// The groups of the menu, by item number, and their numbers within a group
// (top-menu label j from 1, side order, drink and special n from 1).
struct MenuGroup {
    std::string_view name;
    int firstItem;
    int lastItem;
    // The field of the colour of its first member, or 0 when the group's
    // colours are kept elsewhere.
    int firstColour;

    // The fields of member n (from 1): its name, its price and, for a group
    // whose colours are kept with it, its colour.
    constexpr int memberName(int n) const { return itemName(firstItem + n - 1); }
    constexpr int memberPrice(int n) const { return itemPrice(firstItem + n - 1); }
    constexpr int memberColour(int n) const { return firstColour + n - 1; }
};
inline constexpr MenuGroup topMenu{"top menu", 0, 18, 0};
inline constexpr MenuGroup sideOrders{"side orders", 19, 58, 316};
inline constexpr MenuGroup drinks{"drinks", 59, 98, 356};
inline constexpr MenuGroup specials{"specials", 99, 138, 396};
inline constexpr std::array menuGroups{topMenu, sideOrders, drinks, specials};

constexpr int topLabelCaption(int j) {
    return itemName(topMenu.firstItem + j - 1);
}
constexpr int topLabelPrice(int j) {
    return itemPrice(topMenu.firstItem + j - 1);
}
// Top-menu labels 2 to 18 take their colours from fields 299 to 315.
constexpr int topLabelColour(int j) {
    return 297 + j;
}
// Receipt footer lines 1 to 8.
constexpr int footerLine(int i) {
    return phonenumber.number + i;
}
// The colours of the menu buttons: top-menu labels 2 to 18, then the side
// orders, drinks and specials.
inline constexpr int firstButtonColour = 299;
inline constexpr int lastButtonColour = 435;

// The value of a field in the default settings text.
std::string defaultValue(int number);
inline std::string defaultValue(Field f) {
    return defaultValue(f.number);
}

} // namespace pos::settings
