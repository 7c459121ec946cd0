/*
 * Checks the password helpers: a stored hash is recognised as one, never contains the typed text,
 * comes out different on each call, and matches only its own password, while an older plain value
 * still matches itself exactly.
 */
#include "common/password.h"

#include <gtest/gtest.h>

TEST(Password, AHashMatchesOnlyItsPasswordAndNeverHoldsItInTheClear) {
    std::string stored = pos::hashPassword("1234");
    EXPECT_TRUE(pos::isPasswordHash(stored));
    EXPECT_EQ(stored.find("1234"), std::string::npos);
    EXPECT_NE(stored, pos::hashPassword("1234")); // salted
    EXPECT_TRUE(pos::passwordMatches(stored, "1234"));
    EXPECT_FALSE(pos::passwordMatches(stored, "12345"));
    EXPECT_FALSE(pos::passwordMatches(stored, ""));
}

TEST(Password, AnOlderPlainPasswordStillOpens) {
    EXPECT_FALSE(pos::isPasswordHash("secret"));
    EXPECT_TRUE(pos::passwordMatches("secret", "secret"));
    EXPECT_FALSE(pos::passwordMatches("secret", "secre"));
    EXPECT_FALSE(pos::passwordMatches("secret", "secret2"));
}
