#include "common/default_texts.h"

#include "common/settings_record.h"

#include <array>
#include <utility>
#include <vector>

namespace pos {

namespace {

using Item = std::pair<const char*, const char*>; // name, price

// The 139 menu items of fields 2 to 279, in field order: top menu, side
// orders, drinks, specials.
std::vector<Item> defaultMenu() {
    std::vector<Item> items = {
        {"Specials /More", "000"},
        {"Chicken gyro", "900"},
        {"Philly Gyro", "9.25"},
        {"Traditional Gyro", "6.55"},
        {"Lamb Souvlaki SW", "725"},
        {"Bifteki Gyro", "6.55"},
        {"Lamb Burger", "7.25"},
        {"Vegiterian Gyro", "9.25"},
        {"Falafel Gyro", "5.25"},
        {"Pastisio Dinner", "7.95"},
        {"Souvlaki Chick Dinr", "8.25"},
        {"Souvlaki Lamb Dinr", "5.25"},
        {"Moussaka Dinner", "7.95"},
        {"Tradition Hummus", "3.45"},
        {"Chicken Salad", "7.45"},
        {"Gyro Salad", "7.45"},
        {"Combo Appetizer", "7.25"},
        {"Chic Souvlaki SW", "725"},
        {"Drink/Small Order", "0.00"},
        // side orders
        {"Fries/Side", "1200"},
        {"Feta Pasta/Side", "1300"},
        {"Rice/Side", "1100"},
        {"No Onion", "0.00"},
        {"No Tomato", "0.00"},
        {"No Pita", "0.00"},
        {"No Olive", "0.00"},
        {"No Green Pep", "0.00"},
        {"Cheese in pita", "000"},
        {"Vegi on Side", "000"},
        {"Crispy Fries", "000"},
        {"Extra pita", "1.25"},
        {"Add Feta Cheese", "0.75"},
        {"Extra meat", "2.25"},
        {"Extra onion", "0.30"},
        {"Extra tomato", "0.30"},
        {"Add Cheese", "0.40"},
        {"Add Olive", "000"},
        {"Small Fries", "1.75"},
        {"Large Fries", "3.95"},
        {"Falafel 6pc", "2.99"},
        {"Falafel 12pc", "5.25"},
        {"Sambusa 1pc", "2.00"},
        {"Sambusa 3pc", "400"},
        {"sambusa 1pc", "1.50"},
        {"sambusa 3pc", "499"},
    };
    for (const char* price : {"888", "999", "888", "999", "5.99", "0.99", "888", "999", "888", "888", "999",
                              "999", "888", "1388"})
        items.emplace_back("sideorder", price);

    const std::vector<Item> drinks = {
        {"small drink", "1.45"},  {"large drink", "2.15"},         {"smoothie drink", "3.29"},
        {"dolmades 1pc", "1.35"}, {"dolmades 3pc", "3.75"},        {"tiropita 1pc", "1.95"},
        {"tiropita 3pc", "5.25"}, {"spanakopita 1pc", "1.95"},     {"spanakopita 3pc", "525"},
        {"baklava 1pc", "1.85"},  {"baklava 3pc", "5.25"},         {"nut roll 1pc", "1.85"},
        {"nut roll 1pc", "5.25"}, {"galakotobouriko 1pc", "1.85"}, {"galakotobouriko 3pc", "5.25"},
        {"falafel 6pc", "2.99"},  {"falafel 12pc", "5.25"},        {"small fries", "1.75"},
        {"large fries", "3.95"},  {"sambusa 1pc", "1.50"},         {"sambusa 3pc", "4.00"},
    };
    items.insert(items.end(), drinks.begin(), drinks.end());
    for (int n = 1; n <= 19; ++n)
        items.emplace_back("drinks", n == 6 || n == 14 ? "0" : n == 19 ? "100" : "000");

    const std::vector<Item> specials = {
        {"Special Gyro", "7.25"},
        {"Special Chicken", "7.25"},
        {"SP philly/fries", "7.25"},
        {"SP philly/salad", "8.25"},
        {"SP chicken philly/fries", "7.25"},
        {"SP chicken philly/salad", "8.25"},
        {"Just Gyro only", "5.55"},
        {"Just Chicken Gyro", "5.55"},
        {"Combo pastitsio", "8.75"},
        {"Combo souvlaki lamb", "8.75"},
        {"Combo Gyro", "8.75"},
        {"Combo souvlaki chicken", "8.75"},
        {"Combo moussaka", "8.75"},
        {"Combo Appetizer", "7.25"},
    };
    items.insert(items.end(), specials.begin(), specials.end());
    for (int n = 1; n <= 26; ++n)
        items.emplace_back("specials", n == 26 ? "2.00" : "888");
    return items;
}

std::string buildDefaultSettings() {
    std::vector<std::string> v(settingsFieldCount);
    v[0] = "taxrate";
    v[1] = "0.104";
    std::vector<Item> menu = defaultMenu();
    for (size_t k = 0; k < menu.size(); ++k) {
        // Each menu line starts with the line break in front of its name.
        v[2 * k + 2] = std::string("\r\n") + menu[k].first;
        v[2 * k + 3] = menu[k].second;
    }

    // Receipt texts. The sample business, its address, city line, phone and
    // the two promotional lines are made up; their lengths are chosen so that
    // the whole text comes to 4,354 characters (they hold 125 characters
    // besides the ten-digit phone). Of footer fields 288 to 291 the first two
    // are the empty lines, 290 is the line break and 291 is empty as well.
    v[280] = "\r\nYour Business Name";
    v[281] = "123 Main Street,";
    v[282] = " Anytown, ST 12345";
    v[283] = "5555550100";
    v[284] = "Thank You";
    v[285] = "Ask about catering for your next event";
    v[286] = "Like us online for weekly specials!";
    v[287] = "thank";
    v[290] = "\r\n";

    // Options: 292 closing time, 294 password, 296 logo and 297 gratuity are
    // empty; the flags 293, 295, 437, 438, 443 to 445 and 447 are off, 298
    // (gratuity threshold) is 0; 436, 439 to 442, 446 and 451 to 499 empty.
    // (A char, not "0": GCC 12 takes the literal's copy for an overlapping one,
    // a false -Wrestrict in the optimised build.)
    for (int i : {293, 295, 298, 437, 438, 443, 444, 445, 447})
        v[size_t(i)] = '0';
    // Colours: top-menu labels teal, side order 1 dark red, the other
    // side orders, drinks and specials the button face, special 2 white and
    // specials 39 and 40 without a colour; the three heading buttons dark red.
    for (int i = 299; i <= 315; ++i)
        v[size_t(i)] = "8421376";
    v[316] = "128";
    for (int i = 317; i <= 433; ++i)
        v[size_t(i)] = "-2147483633";
    v[389] = "-21474836\r\n43"; // the window background, broken over two lines
    v[397] = "16777215";
    for (int i : {448, 449, 450})
        v[size_t(i)] = "128";

    std::string text;
    for (const std::string& value : v)
        text += value + ":";
    return text + "\r\n";
}

std::string buildDefaultTax() {
    std::vector<std::string> keys = {"taxrate"};
    for (int round = 0; round < 13; ++round)
        for (int n = 1; n <= 10; ++n)
            keys.push_back("tax" + std::to_string(n));
    // The last keys stand out of order; readers ignore every key.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 2, 1})
        keys.push_back("tax" + std::to_string(n));
    for (int i = 0; i < 6; ++i)
        keys.push_back("anythingelse");
    std::string text;
    for (const std::string& key : keys)
        text += key + "::\r\n";
    return text;
}

std::string buildOlderDefaultSettings() {
    std::vector<std::string> lines = {"taxrate:0.0835:", "Special Menu:000:"};
    for (int i = 0; i < 17; ++i)
        lines.push_back(i % 2 == 0 ? "foodname2:888:" : "foodname:999:");
    lines.push_back("Drinks:000:");
    const std::array<int, 18> nines = {1, 3, 5, 7, 9, 11, 13, 15, 18, 20, 22, 24, 28, 30, 32, 34, 37, 38};
    for (int n = 1; n <= 40; ++n) {
        bool nine = false;
        for (int m : nines)
            nine = nine || m == n;
        lines.push_back(nine ? "sideorder:999:" : "sideorder:888:");
    }
    for (int i = 0; i < 40; ++i)
        lines.push_back("drinks:888:");
    for (int i = 0; i < 40; ++i)
        lines.push_back("specials:888:");
    lines.push_back(
        "businessname:address: city, state, zipcode:phonenumbere:message on bottom:second message:"
        "thiered message:forth message:5th message:6th message:7th message:8th message:");
    lines.push_back("-----------");
    for (int i = 0; i < 5; ++i)
        lines.push_back("");
    // The note's three colons split it into fields 292 to 295. The verb that
    // ends its third line is "levies", the word that brings the text to its
    // 2,815 characters.
    lines.push_back("Do not change the above line format - example do not add new line or delete a line or "
                    "add space or remove space");
    lines.push_back(
        "or you program will not work. please keep the above format as is and only change what is "
        "needed to be changed");
    lines.push_back(
        "example taxrate: be changed from 0.0835(it means 8.35 percent) to what ever rate your state "
        "levies.");
    lines.push_back("foodname can be changed to whatever food you are selling limit 12 charcters per name: "
                    "example gyro special");
    lines.push_back(
        "and after the foodname: you have price 999(means 9.99) do not add period in price and keep "
        "this format same for all");
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace

const std::string& defaultSettingsText() {
    static const std::string text = buildDefaultSettings();
    return text;
}

const std::string& defaultTaxText() {
    static const std::string text = buildDefaultTax();
    return text;
}

const std::string& olderDefaultSettingsText() {
    static const std::string text = buildOlderDefaultSettings();
    return text;
}

} // namespace pos
