/*
 * Tests how the settings record, the tax table and their escapes are written and read back. A
 * record is written as 500 values, each followed by ':', on one line. The order screens read it
 * with line breaks removed, and unescapeFields then undoes the escapes, while the editor's reading
 * keeps the breaks. The tax table is written one rate to a line and read back with each rate at an
 * odd index.
 */
#include "common/files.h"
#include "common/settings_record.h"

#include <algorithm>
#include <gtest/gtest.h>

using Fields = std::vector<std::string>;

namespace {

// The values a record of the given fields holds, read as the order screens
// of the main and compact layouts read it (escapes undone).
Fields orderScreenValues(const std::string& fileText) {
    // Reading and unescaping split into two calls, so the range 0 to 500 here covers every element
    // of a full 501-element read.
    Fields fields = pos::readSettingsForOrderScreen(fileText);
    pos::unescapeFields(fields, 0, 500);
    return fields;
}

} // namespace

// Each pair is typed text and its written form: ':' becomes "!;!", ',' becomes "!.!" and '#'
// becomes "!*!", while a '!' standing alone is written unchanged.
TEST(SettingsEscapes, WriteAndReadInTheirOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"A:B,C", "A!;!B!.!C"},
        {"#1, 2:00", "!*!1!.! 2!;!00"},
        {"a!b!", "a!b!"},
        {"\r\nline", "\r\nline"},
    };
    for (auto [value, written] : cases) {
        EXPECT_EQ(pos::escapeValue(value), written);
        EXPECT_EQ(pos::unescapeValue(written), value);
    }
    // The sequences themselves cannot be stored: typed text reads back changed.
    EXPECT_EQ(pos::unescapeValue(pos::escapeValue("x!*!y")), "x#y");
    // Read from the left, a sequence wins over one that starts inside it.
    EXPECT_EQ(pos::unescapeValue("!.!;!"), ",;!");
}

// Texts mixing the escaped characters with '!' must come back exactly as typed, both from the
// escape functions alone and from a whole record read as the order screens read it.
TEST(SettingsEscapes, OverlappingEscapesReadBackAsTyped) {
    for (const char* typed : {"a,*,b", ",*,", "#;#", ":.:", ",;,", "#.#*#", "::##,,", ";!*.", "!:", ":!",
                              "!,!#!", "Hi! Come again, friend", "a*!b", "!!;"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(pos::unescapeValue(pos::escapeValue(typed)), typed);
        // Field 280 sits among the other 499 empty values, so any stray colon would shift it and
        // the comparison would fail.
        Fields values(500);
        values[280] = typed;
        EXPECT_EQ(orderScreenValues(pos::writeSettingsRecord(values))[280], typed);
    }
}

TEST(SettingsRecord, WrittenAsFiveHundredValuesAndOneLineBreak) {
    Fields values(500);
    values[1] = "0.0825";
    values[280] = "Joe's Grill, Inc.";
    values[281] = "Call: 555#0100";
    std::string text = pos::writeSettingsRecord(values);
    // One ':' after each of the 500 values, including empty ones, gives exactly 500 colons.
    EXPECT_EQ(std::count(text.begin(), text.end(), ':'), 500);
    EXPECT_EQ(text.substr(text.size() - 3), ":\r\n");
    EXPECT_NE(text.find(":Joe's Grill!.! Inc.:Call!;! 555!*!0100:"), std::string::npos);
    EXPECT_EQ(pos::splitReaderLines(text).size(), 1u);

    // The piece after the final ':' is a 501st element, and it stays empty whether or not one more
    // line break follows.
    for (const Fields& read : {orderScreenValues(text), orderScreenValues(text + "\r\n")}) {
        ASSERT_EQ(read.size(), 501u);
        EXPECT_EQ(read[1], "0.0825");
        EXPECT_EQ(read[280], "Joe's Grill, Inc.");
        EXPECT_EQ(read[281], "Call: 555#0100");
        EXPECT_EQ(read[500], "");
    }
    Fields editor = pos::readSettingsForEditor(text);
    ASSERT_EQ(editor.size(), 501u);
    // The editor keeps the record's closing line break in that last element.
    EXPECT_EQ(editor[500], "\r\n");
}

TEST(SettingsRecord, MissingValuesAreWrittenEmptyAndExtraOnesDropped) {
    // Two values plus 498 empty ones: after "taxrate:0.1:" come 498 more colons, then the line
    // break.
    EXPECT_EQ(pos::writeSettingsRecord({"taxrate", "0.1"}), "taxrate:0.1:" + std::string(498, ':') + "\r\n");
    Fields many(600, "v");
    // The 100 values beyond 500 are dropped when written, so the read is still 501 elements.
    EXPECT_EQ(pos::readSettingsForOrderScreen(pos::writeSettingsRecord(many)).size(), 501u);
}

TEST(SettingsRecord, LineBreaksInValuesVanishForOrderScreensAndStayForTheEditor) {
    Fields values(500);
    values[2] = "\r\nSpecials";
    values[284] = "Thank\r\n\r\nYou";
    std::string text = pos::writeSettingsRecord(values);

    Fields order = orderScreenValues(text);
    EXPECT_EQ(order[2], "Specials");
    EXPECT_EQ(order[284], "ThankYou");

    Fields editor = pos::readSettingsForEditor(text);
    EXPECT_EQ(editor[2], "\r\nSpecials");
    // The editor's reading drops the empty line between the two breaks and keeps only one "\r\n".
    EXPECT_EQ(editor[284], "Thank\r\nYou"); // the empty line between the breaks is skipped
}

TEST(SettingsRecord, ShortRecordsLeaveLaterFieldsMissing) {
    std::string upTo99;
    for (int i = 0; i < 100; ++i)
        upTo99 += "v:";
    // A record cut after 100 values reads as 101 elements, so any field beyond that index is
    // absent rather than empty.
    Fields read = pos::readSettingsForOrderScreen(upTo99 + "\r\n");
    ASSERT_EQ(read.size(), 101u);
    EXPECT_EQ(read[100], "");

    std::string upTo279;
    for (int i = 0; i < 280; ++i)
        upTo279 += "v:";
    EXPECT_EQ(pos::readSettingsForOrderScreen(upTo279 + "\r\n").size(), 281u);
    Fields editor = pos::readSettingsForEditor(upTo279 + "\r\n");
    ASSERT_EQ(editor.size(), 281u);
    EXPECT_EQ(editor[280], "\r\n");

    // Empty text, or text of line breaks only, yields no fields at all.
    EXPECT_EQ(pos::readSettingsForOrderScreen(""), Fields{});
    EXPECT_EQ(pos::readSettingsForEditor("\r\n\r\n"), Fields{});
}

TEST(UnescapeFields, TouchesOnlyTheRangeThatExists) {
    Fields fields = {"a!;!b", "c!.!d", "e!*!f"};
    // The range runs to 500, but only the elements that exist, 1 and 2, are changed; element 0
    // stays escaped because it lies outside the range.
    pos::unescapeFields(fields, 1, 500);
    EXPECT_EQ(fields, (Fields{"a!;!b", "c,d", "e#f"}));
}

// Each of the 147 rates is written as a line "tax:<rate>:", and the text after the final line
// break gives a 148th, empty line. The read returns 2 × 147 + 1 = 295 elements, with rate k at
// index 2k+1.
TEST(TaxTable, WrittenAsRowsAndReadBackByOddElements) {
    Fields rates(147);
    rates[0] = "0";
    rates[19] = "0.0835"; // side order 1
    rates[139] = "0.07";  // Add2
    std::string text = pos::writeTaxTable(rates);
    Fields lines = pos::splitReaderLines(text);
    ASSERT_EQ(lines.size(), 148u);
    EXPECT_EQ(lines[0], "tax:0:");
    EXPECT_EQ(lines[1], "tax::");
    EXPECT_EQ(lines[147], "");

    Fields read = pos::readTaxTable(text);
    ASSERT_EQ(read.size(), 295u);
    EXPECT_EQ(read[1], "0");
    EXPECT_EQ(read[3], "");
    EXPECT_EQ(read[2 * 19 + 1], "0.0835");
    EXPECT_EQ(read[2 * 139 + 1], "0.07");
    EXPECT_EQ(read[2 * 146 + 1], "");
    // An empty list is written just like 147 empty rates.
    EXPECT_EQ(pos::writeTaxTable({}), pos::writeTaxTable(Fields(147)));
}

TEST(TaxTable, SameRateOnEveryRowFillsEveryOddElement) {
    std::string text;
    for (int k = 0; k < 147; ++k)
        text += "tax:0.08:\r\n";
    Fields read = pos::readTaxTable(text);
    for (size_t i = 1; i <= 293; i += 2)
        EXPECT_EQ(read[i], "0.08") << i;
}

// An empty rate is accepted, as are digits with at most one dot, even a leading one. A percent
// sign, colon, comma, letters or a lone dot are all refused.
TEST(TaxTable, ValidRates) {
    for (const char* rate : {"", "0", "0.0835", "0.104", "1", ".07"})
        EXPECT_TRUE(pos::isValidRate(rate)) << rate;
    for (const char* rate : {"8%", "0:1", "abc", "0,07", "."})
        EXPECT_FALSE(pos::isValidRate(rate)) << rate;
}
