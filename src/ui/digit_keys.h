#pragma once
// The digit keys of the on-screen pads. Every window with a pad names its
// digit buttons alike, so the pads share this one table.
#include <array>

namespace ui {

struct DigitKey {
    const char* button;
    const char* digit;
};

inline constexpr std::array<DigitKey, 10> digitKeys{{{"Command46", "1"},
                                                     {"Command45", "2"},
                                                     {"Command23", "3"},
                                                     {"Command24", "4"},
                                                     {"Command17", "5"},
                                                     {"Command18", "6"},
                                                     {"Command19", "7"},
                                                     {"Command20", "8"},
                                                     {"Command57", "9"},
                                                     {"Command21", "0"}}};

} // namespace ui
