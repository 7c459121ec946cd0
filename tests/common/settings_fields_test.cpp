// The named fields of the settings record: where each group lies and what
// the default text holds in the fields the program acts on.
#include "common/settings_fields.h"

#include <gtest/gtest.h>

#include <set>

namespace F = pos::settings;

// Each pair holds a computed field number and the number the record keeps it at; for example, each
// member group holds 40 names and then 40 prices, so side orders fill 40 to 119, drinks 120 to 199
// and specials 200 to 279, while their colours follow 40 apart from 316.
TEST(SettingsFields, GroupsLieWhereTheRecordKeepsThem) {
    const std::pair<int, int> cases[] = {
        {F::topLabelCaption(1), 2},
        {F::topLabelPrice(19), 39},
        {F::sideOrders.memberName(1), 40},
        {F::sideOrders.memberPrice(40), 119},
        {F::drinks.memberName(1), 120},
        {F::drinks.memberPrice(40), 199},
        {F::specials.memberName(1), 200},
        {F::specials.memberPrice(40), 279},
        {F::footerLine(1), 284},
        {F::footerLine(8), 291},
        {F::topLabelColour(2), 299},
        {F::topLabelColour(18), 315},
        {F::sideOrders.memberColour(1), 316},
        {F::drinks.memberColour(1), 356},
        {F::specials.memberColour(40), 435},
    };
    for (auto [computed, expected] : cases)
        EXPECT_EQ(computed, expected);
}

// Only singleFields is checked here: no two of them may share a name or a number, and the streamed
// name shows which field clashed.
TEST(SettingsFields, NamesAndNumbersAreUnique) {
    std::set<std::string_view> names;
    std::set<int> numbers;
    for (const F::Field& f : F::singleFields) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        EXPECT_TRUE(numbers.insert(f.number).second) << f.name;
    }
}

// Each default is looked up by field in the default settings text, so an empty expected value
// means that text holds nothing in that field.
TEST(SettingsFields, DefaultsComeFromTheDefaultText) {
    const std::pair<F::Field, const char*> cases[] = {
        {F::keyWord, "taxrate"},      {F::defaultRate, "0.104"},       {F::closetime, ""},
        {F::autoprintreceipt, "0"},   {F::askpassword, "0"},           {F::gratuitypercent, ""},
        {F::gratuityover, "0"},       {F::skipordertype, "0"},         {F::dailyreportonly, "0"},
        {F::sideButtonColour, "128"}, {F::firstTopLabelColour, "128"}, {F::autokitchenticket, ""},
    };
    for (auto [field, value] : cases)
        EXPECT_EQ(F::defaultValue(field), value) << field.name;
    // The editor's reading keeps the line break before each name.
    EXPECT_EQ(F::defaultValue(F::drinks.memberName(1)), "\r\nsmall drink");
    // A price carries no line break, unlike the name before it.
    EXPECT_EQ(F::defaultValue(F::drinks.memberPrice(1)), "1.45");
}
