// The number conversions every reader of a field goes through: the strict
// conversion, its test, the leading-number reading, colours and whole
// numbers. A text may fail to convert (RuntimeError) but the answers must
// agree with each other.
#include "fuzz_support.h"

#include "common/errors.h"
#include "common/numbers.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool converted = true;
    double value = 0;
    try {
        value = pos::toNumber(text);
    } catch (const pos::RuntimeError&) {
        converted = false;
    }
    if (converted != pos::isNumber(text)) fuzz::fail("isNumber and toNumber disagree", text);

    double leading = 0;
    bool leadingRead = true;
    try {
        leading = pos::leadingNumber(text);
    } catch (const pos::RuntimeError&) {
        leadingRead = false; // too large to hold
    }
    if (!converted) {
        if (leadingRead && !std::isfinite(leading)) fuzz::fail("leadingNumber gave no finite number", text);
        return 0;
    }
    if (!std::isfinite(value)) fuzz::fail("toNumber gave no finite number", text);
    // A number is a number at the start of itself as well.
    if (!leadingRead || leading != value) fuzz::fail("leadingNumber differs from toNumber", text);

    try {
        const int32_t colour = pos::toColour(text);
        if (std::fabs(double(colour) - value) > 0.5)
            fuzz::fail("toColour is not the nearest whole number", text);
        if (pos::toWholeNumber(text) != colour) fuzz::fail("toWholeNumber differs from toColour", text);
    } catch (const pos::RuntimeError&) {
        if (std::fabs(value) < 2147483647.0) fuzz::fail("toColour refused a number that fits", text);
    }
    return 0;
}
