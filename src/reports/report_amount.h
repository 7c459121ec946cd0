#pragma once
// Amounts of the sales reports, held exactly in millionths. A year of sales
// is a sum of some hundred thousand prices: in doubles it picks up noise that
// the shortest number text then shows ("70500.0000002", "4.44E-16"); held
// exactly it prints what the records add up to, and zero prints as zero.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reports {

// The largest sum held, nine trillion: a file of absurd amounts (ten
// records near a trillion each) stops there instead of running past the
// end of the number and wrapping round to a figure of the other sign.
inline constexpr int64_t largestSum = 9000000000000000000LL;

struct Amount {
    int64_t micros = 0;

    friend Amount operator+(Amount a, Amount b) { return held(__int128(a.micros) + b.micros); }
    friend Amount operator-(Amount a, Amount b) { return held(__int128(a.micros) - b.micros); }
    Amount& operator+=(Amount b) { return *this = *this + b; }
    friend auto operator<=>(Amount, Amount) = default;
    bool negative() const { return micros < 0; }

  private:
    // Worked out in a wider number, so that no sum wraps before it is held.
    static Amount held(__int128 s) {
        return {s > largestSum ? largestSum : s < -largestSum ? -largestSum : int64_t(s)};
    }
};

// The strict reading: the whole text is a decimal number, blanks around it
// allowed ("12.84", "-7.02", " 5 ", ".5"). Nothing for any other text, the
// empty one included, or for an amount beyond a trillion. Decimals past the
// sixth are rounded half away from zero.
std::optional<Amount> readAmount(std::string_view text);

// The leading number of a text: blanks skipped, then an optional sign,
// digits and one "." up to the first other character; 0 when the text does
// not begin with a number ("12abc" is 12, "Rings" and "" are 0).
Amount leadingAmount(std::string_view text);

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

} // namespace reports
