#pragma once
// Amounts of the sale records as the reports and the day summary add them
// up, held exactly in millionths. A year of sales
// is a sum of some hundred thousand prices: in doubles it picks up noise that
// the shortest number text then shows ("70500.0000002", "4.44E-16"); held
// exactly it prints what the records add up to, and zero prints as zero.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace order {

// The largest figure a report sum may reach, four trillion. Any two sums
// combined on a report line (the gross is the total less the tax) then stay
// exact; a record whose addition would carry a sum beyond it cannot be held
// and is left out like any record that cannot be read.
inline constexpr int64_t largestSum = 4000000000000000000LL;

struct Amount {
    int64_t micros = 0;

    // Exact for any two amounts held: a single amount read and every sum
    // stay within largestSum.
    friend Amount operator+(Amount a, Amount b) { return {a.micros + b.micros}; }
    friend Amount operator-(Amount a, Amount b) { return {a.micros - b.micros}; }
    friend auto operator<=>(Amount, Amount) = default;
    bool negative() const { return micros < 0; }

    // Whether a sum worked out in a wider number is held.
    static bool held(__int128 sum) { return sum <= largestSum && sum >= -largestSum; }
};

// The strict reading: the whole text is a decimal number, blanks around it
// allowed ("12.84", "-7.02", " 5 ", ".5"). Nothing for any other text, the
// empty one included, or for an amount beyond a trillion. Decimals past the
// sixth are rounded half away from zero.
std::optional<Amount> readAmount(std::string_view text);

// The leading number of a text: blanks skipped, then an optional sign,
// digits and one "." up to the first other character; 0 when the text does
// not begin with a number ("12abc" is 12, "Rings" and "" are 0). Nothing for
// a number beyond a trillion.
std::optional<Amount> leadingAmount(std::string_view text);

// Rounded to cents, half away from zero.
Amount roundedToCents(Amount a);

// "0.00" form: two decimals, rounded half away from zero, "-" in front of a
// negative amount; an amount that rounds to zero is "0.00".
std::string moneyForm(Amount a);

// Plain number form: no trailing zeros, no point for a whole number, at
// most 15 significant digits ("12.5", "10", "-3.25", "0").
std::string plainForm(Amount a);

// A stored list text in the "0.00" form when it reads as a number, and
// unchanged when it does not ("Rings" stays "Rings").
std::string moneyFormOfText(std::string_view text);

} // namespace order
