#include "common/strings.h"

#include <gtest/gtest.h>

using pos::split;
using Parts = std::vector<std::string>;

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

TEST(Join, UndoesSplit) {
    for (std::string text : {"a:b:", ":", "abc", "x::y"})
        EXPECT_EQ(pos::join(split(text, ":"), ":"), text);
}

TEST(ReplaceAll, ScansLeftToRightWithoutRescanning) {
    EXPECT_EQ(pos::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(pos::replaceAll("a", "a", "aa"), "aa");
    EXPECT_EQ(pos::replaceAll("x!;!y!;!", "!;!", ":"), "x:y:");
    EXPECT_EQ(pos::replaceAll("abc", "", "z"), "abc");
}

TEST(Trim, RemovesSpacesOnly) {
    EXPECT_EQ(pos::trim("  a b  "), "a b");
    EXPECT_EQ(pos::trim("\ta\t"), "\ta\t");
    EXPECT_EQ(pos::trim("   "), "");
}
