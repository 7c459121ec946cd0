/*
 * Tests the text helpers the settings and record code build on: split and join, non-overlapping
 * replacement, trimming of spaces, and counting or cutting text by characters. A text that reads
 * whole as UTF-8 is counted by sequences, and any other text is counted by bytes.
 */
#include "common/strings.h"

#include <gtest/gtest.h>

using pos::split;
using Parts = std::vector<std::string>;

// Splitting n separators gives n+1 pieces, empty ones included, except that empty text gives no
// pieces at all.
TEST(Split, KeepsEmptyPiecesAndGivesNoneForEmptyText) {
    struct Case {
        std::string text, sep;
        Parts parts;
    };
    const Case cases[] = {
        {"a:b:", ":", {"a", "b", ""}},
        {":", ":", {"", ""}},
        {"abc", ":", {"abc"}},
        {"", ":", {}},
        {"a\r\nb\r\n", "\r\n", {"a", "b", ""}},
        {"a\nb", "\r\n", {"a\nb"}},
        {"a!;!b", "!;!", {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.text, c.sep), c.parts) << '"' << c.text << '"';
}

// Because empty pieces are kept, joining with the same separator rebuilds each text exactly,
// "x::y" included.
TEST(Join, UndoesSplit) {
    for (std::string text : {"a:b:", ":", "abc", "x::y"})
        EXPECT_EQ(pos::join(split(text, ":"), ":"), text);
}

TEST(ReplaceAll, ScansLeftToRightWithoutRescanning) {
    // The match at 0 is replaced and the scan resumes at 2, so the overlapping match at 1 is never
    // seen.
    EXPECT_EQ(pos::replaceAll("aaa", "aa", "b"), "ba");
    // The inserted "aa" is not scanned again, so the replacement cannot loop.
    EXPECT_EQ(pos::replaceAll("a", "a", "aa"), "aa");
    EXPECT_EQ(pos::replaceAll("x!;!y!;!", "!;!", ":"), "x:y:");
    // An empty pattern matches nothing and leaves the text unchanged.
    EXPECT_EQ(pos::replaceAll("abc", "", "z"), "abc");
}

TEST(Trim, RemovesSpacesOnly) {
    EXPECT_EQ(pos::trim("  a b  "), "a b");
    // Tabs are not trimmed.
    EXPECT_EQ(pos::trim("\ta\t"), "\ta\t");
    EXPECT_EQ(pos::trim("   "), "");
}

// Each case gives the expected count and whether the whole text reads as UTF-8. If a single byte
// breaks UTF-8, every byte counts as one character, so the mixed case gives 7. Sequences that are
// cut short, overlong or surrogates also make the text 8-bit.
TEST(CharacterCount, CountsWhatShowsNotTheBytes) {
    struct Case {
        const char* text;
        size_t characters;
        bool utf8;
    } cases[] = {
        {"Cafe creme", 10, false},
        {"Caf\xE9 cr\xE8me", 10, false},        // the code page: one byte each
        {"Caf\xC3\xA9 cr\xC3\xA8me", 10, true}, // UTF-8: one sequence each
        {"\xE2\x82\xAC 5", 3, true},            // a three-byte sequence
        {"\xF0\x9F\x8D\x95", 1, true},          // a four-byte one
        {"Caf\xC3\xA9 \xE9", 7, false},         // one stray byte: all of it 8-bit
        {"\xC3", 1, false},                     // cut short
        {"\xC0\xAF", 2, false},                 // overlong
        {"\xED\xA0\x80", 3, false},             // a surrogate
        {"", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pos::characterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(pos::readsAsUtf8(c.text), c.utf8) << c.text;
    }
}

// A cut to n characters keeps whole UTF-8 letters and counts 8-bit text
// by its bytes, as characterCount does.
TEST(FirstCharacters, CutsBetweenCharactersNeverInsideOne) {
    struct Case {
        const char* text;
        size_t n;
        const char* kept;
    } cases[] = {
        {"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e gla\xC3\xA7"
         "age",
         20,
         "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e gla\xC3\xA7"
         "age"},
        {"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e gla\xC3\xA7"
         "ages!",
         20,
         "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e gla\xC3\xA7"
         "age"},
        {"Cr\xC3\xA8me", 3, "Cr\xC3\xA8"},
        {"\xE2\x82\xAC\xF0\x9F\x8D\x95x", 2, "\xE2\x82\xAC\xF0\x9F\x8D\x95"},
        {"Cr\xE8me br\xFBl\xE9"
         "e",
         4, "Cr\xE8m"},
        {"\xC3\xA9 \xE9", 1, "\xC3"}, // not UTF-8 as a whole: bytes
        {"abc", 0, ""},
        {"abc", 5, "abc"},
    };
    // A cut at n keeps n whole UTF-8 sequences when the whole text reads as UTF-8, and n bytes
    // otherwise. In the mixed case, n = 1 keeps only the first byte, and n beyond the length keeps
    // the whole text.
    for (const Case& c : cases)
        EXPECT_EQ(pos::firstCharacters(c.text, c.n), c.kept) << c.text << " " << c.n;
}
