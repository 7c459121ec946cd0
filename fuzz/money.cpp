// Money texts: amounts typed as cents, and any double written back as money
// or as a plain number. Every text a writer makes must read back as the
// amount it stands for.
#include "fuzz_support.h"

#include "common/errors.h"
#include "common/money.h"
#include "common/numbers.h"

#include <cmath>
#include <cstring>

namespace {

void checkWritten(double value) {
    if (!std::isfinite(value)) {
        for (auto writer : {pos::moneyText, pos::plainNumber}) {
            try {
                writer(value);
                fuzz::fail("no error for a value that is not finite");
            } catch (const pos::RuntimeError&) {
            }
        }
        return;
    }
    const std::string money = pos::moneyText(value);
    const double back = pos::toNumber(money);
    if (std::fabs(back - value) > 0.005 + std::fabs(value) * 1e-15)
        fuzz::fail("moneyText is not within half a cent", money);
    if (pos::roundCents(value) != back) fuzz::fail("roundCents differs from moneyText", money);
    if (pos::moneyText(back) != money) fuzz::fail("moneyText of its own reading differs", money);

    const std::string plain = pos::plainNumber(value);
    if (plain.find_first_of("eE") != std::string::npos) fuzz::fail("plainNumber wrote an exponent", plain);
    const double read = pos::toNumber(plain);
    if (std::fabs(read - value) > std::fabs(value) * 1e-14)
        fuzz::fail("plainNumber does not read back", plain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const std::string text = pos::centsRuleText(typed);
    try {
        const double amount = pos::centsRule(typed);
        if (text != pos::centsRuleText(text) && pos::toNumber(text) != amount)
            fuzz::fail("centsRule differs from its text", typed);
        checkWritten(amount);
    } catch (const pos::RuntimeError&) {
        if (pos::isNumber(text)) fuzz::fail("centsRule refused a number", typed);
    }
    // The same bytes as a double, whatever it is.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkWritten(raw);
    }
    return 0;
}
