// The price a picker shows, and charges, for a stored menu price.
#include "pickers/picker_prices.h"

#include <gtest/gtest.h>

namespace {

TEST(PickerPrices, SpecialsAndDrinksAreReadAsNumbersFirst) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"000", "0"},
        {"2", "2"},
        {"10", "0.10"},
        {"999", "9.99"},
        {"1200", "12.00"},
        {"7.25", "7.25"},
        {"2.00", "2.00"},
        {"10.00", "10.00"},
        {"2.5", "2.50"},
        {"1.234", "1.23"},
        {"", ""},
        {"abc", ""},
        {"-5", ""},
        {"12abc", ""},
        // Beyond what the till takes as an amount: nothing, as for no number.
        {"999999999", "9999999.99"},
        {"9999999.99", "9999999.99"},
        {"1000000000", ""},
        {"10000000.00", ""},
        {"123456789012", ""},
        {"99999999999999999999", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickers::menuPriceText(c.stored), c.shown) << c.stored;
}

TEST(PickerPrices, SideOrdersUseTheScreensNumberUnlessWrittenWithAPoint) {
    struct Case {
        const char* stored;
        double number;
        const char* shown;
    };
    const Case cases[] = {
        {"1200", 1200, "12.00"},
        {"", 0, "0"},
        {"2", 2, "2"},
        {"10", 10, "0.10"},
        {"2.00", 2, "2.00"},
        {"1.234", 1.234, "1.23"},
        {"-5", -5, ""},
        {"abc", 0, ""},
        // The number an earlier load read, before the price was changed.
        {"9,99", 999, ""},
        {"999999999", 999999999, "9999999.99"},
        {"1000000000", 1000000000, ""},
        {"10000000.00", 10000000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickers::sideOrderPriceText(c.stored, c.number), c.shown) << c.stored;
}

} // namespace
