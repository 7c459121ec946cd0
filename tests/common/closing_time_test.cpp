#include "common/closing_time.h"

#include <gtest/gtest.h>

namespace {

pos::DateTime at(int day, int hour, int minute) {
    return pos::DateTime{2015, 11, day, hour, minute, 0, 0};
}

} // namespace

TEST(ClosingTime, TheHourOfTheSettingsList) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2 00 AM", 120},   {"12 00 AM", 0},  {"12 00 PM", 720}, {"10 00 PM", 1320},
        {"11 30 PM", 1410}, {"02 00 AM", {}}, {"2 00 am", {}},   {"2:00 AM", {}},
        {"13 00 PM", {}},   {"2 60 AM", {}},  {"manual", {}},    {"7", {}},
        {"", {}},           {"2 00 AMX", {}}, {"-1 00 AM", {}},  {"2 0x AM", {}},
    };
    for (const auto& [text, minute] : cases)
        EXPECT_EQ(pos::closingMinute(text), minute) << text;
}

// Due once today's closing time has passed and no close was made since; the
// last close (or the program's start) at or after it means done.
TEST(ClosingTime, PassedSinceTheLastClose) {
    struct Case {
        const char* closetime;
        pos::DateTime now;
        std::optional<pos::DateTime> lastClose;
        bool due;
    };
    const Case cases[] = {
        {"10 00 PM", at(14, 15, 0), {}, false},
        {"10 00 PM", at(14, 22, 0), {}, true},
        {"10 00 PM", at(14, 22, 30), at(14, 9, 0), true},
        {"10 00 PM", at(14, 22, 30), at(14, 22, 0), false},
        {"10 00 PM", at(15, 9, 0), at(14, 22, 0), false},
        {"2 00 AM", at(15, 15, 0), at(15, 2, 0), false},
        {"2 00 AM", at(15, 15, 0), at(15, 9, 0), false}, // started after the closing time
        {"2 00 AM", at(15, 1, 0), at(14, 2, 0), false},
        {"2 00 AM", at(15, 2, 0), at(14, 2, 0), true},
        {"manual", at(14, 23, 0), {}, false},
        {"abc", at(14, 23, 0), {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pos::closingTimePassed(c.closetime, c.now, c.lastClose), c.due)
            << c.closetime << " " << c.now.hour << ":" << c.now.minute;
}
