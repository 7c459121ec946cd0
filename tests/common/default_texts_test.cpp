/*
 * Pins down the built-in default settings text, the default tax text and an older default settings
 * text: their byte sizes, their line shapes, and the fields that the order screens and the editor
 * read from them. Order screens read through readSettingsForOrderScreen and then unescape fields 0
 * to 500. The editor's reader keeps line breaks inside fields, so the same text gives it different
 * field values.
 */
#include "common/default_texts.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/settings_record.h"

#include <algorithm>
#include <gtest/gtest.h>

using Fields = std::vector<std::string>;

namespace {

// Reads the text as an order screen does: split into fields, then unescape fields 0 through 500 in
// place.
Fields orderScreenFields(const std::string& text) {
    Fields fields = pos::readSettingsForOrderScreen(text);
    pos::unescapeFields(fields, 0, 500);
    return fields;
}

} // namespace

TEST(DefaultSettingsText, IsAWrittenRecordOfTheStatedLength) {
    const std::string& text = pos::defaultSettingsText();
    // 4354 bytes with 500 colons. The ":\r\n" ending means the last field is closed by a colon and
    // followed only by the line end.
    EXPECT_EQ(text.size(), 4354u);
    EXPECT_EQ(std::count(text.begin(), text.end(), ':'), 500);
    EXPECT_EQ(text.substr(text.size() - 3), ":\r\n");

    // One line per menu item, each a name, ":", a price and ":".
    Fields lines = pos::splitReaderLines(text);
    EXPECT_EQ(lines[0], "taxrate:0.104:");
    for (size_t k = 1; k <= 139; ++k)
        EXPECT_EQ(std::count(lines[k].begin(), lines[k].end(), ':'), 2) << lines[k];
    EXPECT_EQ(lines[1], "Specials /More:000:");
    EXPECT_EQ(lines[139], "specials:2.00:");
}

TEST(DefaultSettingsText, OrderScreensReadTheListedValues) {
    Fields f = orderScreenFields(pos::defaultSettingsText());
    // 500 colons give 501 fields, the last being whatever follows the final colon.
    ASSERT_EQ(f.size(), 501u);
    const std::pair<int, const char*> expected[] = {
        {0, "taxrate"},
        {1, "0.104"},
        {2, "Specials /More"},
        {3, "000"},
        {5, "900"},
        {38, "Drink/Small Order"},
        {39, "0.00"},
        {40, "Fries/Side"},
        {41, "1200"},
        {90, "sambusa 3pc"},
        {91, "499"},
        {92, "sideorder"},
        {119, "1388"},
        {120, "small drink"},
        {121, "1.45"},
        {160, "sambusa 3pc"},
        {163, "000"},
        {173, "0"}, // the 6th "drinks"
        {189, "0"}, // the 14th
        {199, "100"},
        {200, "Special Gyro"},
        {226, "Combo Appetizer"},
        {277, "888"},
        {279, "2.00"},
        {284, "Thank You"},
        {287, "thank"},
        {288, ""},
        {292, ""},
        {293, "0"},
        {295, "0"},
        {297, ""},
        {298, "0"},
        {299, "8421376"},
        {315, "8421376"},
        {316, "128"},
        {317, "-2147483633"},
        {389, "-2147483643"},
        {397, "16777215"},
        {434, ""},
        {435, ""},
        {437, "0"},
        {444, "0"},
        {448, "128"},
        {450, "128"},
        {452, ""},
        {499, ""},
        {500, ""},
    };
    for (auto [i, value] : expected)
        EXPECT_EQ(f[size_t(i)], value) << "field " << i;

    // Only the shape of fields 281 to 283 is pinned here, not their text.
    EXPECT_EQ(f[281].back(), ',');
    EXPECT_EQ(f[282].front(), ' ');
    EXPECT_EQ(f[283].size(), 10u);
    EXPECT_EQ(f[283].find_first_not_of("0123456789"), std::string::npos);
    // toColour reads field 389 as the signed value -2147483643.
    EXPECT_EQ(pos::toColour(f[389]), -2147483643);
    EXPECT_DOUBLE_EQ(pos::toNumber(f[1]), 0.104);
}

TEST(DefaultSettingsText, TheEditorKeepsItsLineBreaks) {
    Fields f = pos::readSettingsForEditor(pos::defaultSettingsText());
    ASSERT_EQ(f.size(), 501u);
    // Each name field from 2 to 280 keeps the CR LF that ended the line before it, which the order
    // screen reading does not show.
    for (size_t i = 2; i <= 280; i += 2)
        EXPECT_EQ(f[i].substr(0, 2), "\r\n") << "field " << i;
    EXPECT_EQ(f[3], "000");
    // For the editor a line break falls inside field 389, so the field is not a number there,
    // while the order screen reading gives -2147483643.
    EXPECT_EQ(f[389], "-21474836\r\n43");
    EXPECT_FALSE(pos::isNumber(f[389]));
    EXPECT_EQ(f[500], "\r\n");
}

TEST(DefaultTaxText, HoldsOneHundredFortyNineKeysWithEmptyRates) {
    const std::string& text = pos::defaultTaxText();
    Fields lines = pos::splitLines(text);
    // The text ends with CR LF, so splitLines adds an empty last piece, leaving 149 lines.
    ASSERT_EQ(lines.size(), 150u);
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    EXPECT_EQ(lines.front(), "taxrate::");
    for (size_t i = 1; i <= 142; ++i)
        EXPECT_EQ(lines[i].substr(0, 3), "tax") << i;
    for (size_t i = 143; i < 149; ++i)
        EXPECT_EQ(lines[i], "anythingelse::");

    Fields read = pos::readTaxTable(text);
    // Each "key::" line has two colons, so 298 colons give 299 fields, with each row's rate at
    // index 2k+1.
    ASSERT_EQ(read.size(), 299u);
    for (size_t k = 0; k < 149; ++k)
        EXPECT_EQ(read[2 * k + 1], "") << "row " << k;
}

TEST(OlderDefaultSettingsText, IsTheStatedLinesOfTheStatedLength) {
    const std::string& text = pos::olderDefaultSettingsText();
    // 2815 bytes, and 153 pieces with the empty one after the final CR LF, so 152 lines, the last
    // of them a note.
    EXPECT_EQ(text.size(), 2815u);
    Fields lines = pos::splitLines(text);
    ASSERT_EQ(lines.size(), 153u);
    EXPECT_EQ(lines[152], "");
    EXPECT_EQ(lines[0], "taxrate:0.0835:");
    EXPECT_EQ(lines[151],
              "and after the foodname: you have price 999(means 9.99) do not add period in price and "
              "keep this format same for all");
}

TEST(OlderDefaultSettingsText, EndsAfterTheNotePiecesInFields292To295) {
    Fields f = orderScreenFields(pos::olderDefaultSettingsText());
    // The note lines after the menu contain colons, so they split into fields 292 to 295, and
    // "foodname: you have price" is divided between 294 and 295.
    ASSERT_EQ(f.size(), 296u); // no field 296
    const std::pair<int, const char*> expected[] = {
        {1, "0.0835"},
        {2, "Special Menu"},
        {3, "000"},
        {4, "foodname2"},
        {5, "888"},
        {6, "foodname"},
        {7, "999"},
        {36, "foodname2"},
        {38, "Drinks"},
        {39, "000"},
        {41, "999"},
        {43, "888"},
        {73, "888"},
        {75, "999"},
        {119, "888"},
        {120, "drinks"},
        {278, "specials"},
        {280, "businessname"},
        {282, " city, state, zipcode"},
        {283, "phonenumbere"},
        {291, "8th message"},
        {294, " example gyro specialand after the foodname"},
        {295, " you have price 999(means 9.99) do not add period in price and keep this format same for all"},
    };
    for (auto [i, value] : expected)
        EXPECT_EQ(f[size_t(i)], value) << "field " << i;

    // Suffix test used on the long note fields.
    auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // rfind with position 0 matches only at the start, so comparing the result to 0 is a
    // starts-with test.
    EXPECT_EQ(f[292].rfind("-----------Do not change the above line format", 0), 0u);
    EXPECT_TRUE(endsWith(f[292], "what is needed to be changedexample taxrate"));
    EXPECT_EQ(f[293].rfind(" be changed from 0.0835(it means 8.35 percent)", 0), 0u);
    EXPECT_TRUE(endsWith(f[293],
                         "rate your state levies.foodname can be changed to whatever food you are selling "
                         "limit 12 charcters per name"));
}
