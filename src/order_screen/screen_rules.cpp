/*
 * Maps each Closing choice to the lines a receipt prints after its body, and steps a day counter's
 * caption up by one.
 */
#include "order_screen/screen_rules.h"

#include "common/money.h"
#include "common/numbers.h"
#include "printing/receipts.h"

#include <array>
#include <string>

namespace screen {

std::vector<std::string> closingLines(Closing closing) {
    switch (closing) {
    case Closing::ToHere:
        return {printing::toHereMark};
    case Closing::ToGo:
        return {printing::toGoMark};
    case Closing::TwoBlanks:
        return {" ", " "};
    case Closing::None:
        break;
    }
    // None, and any value outside the enum, gets no closing lines.
    return {};
}

void raiseCounter(ui::Control& counter) {
    counter.setCaption(pos::plainNumber(pos::leadingNumber(counter.Caption()) + 1));
}

} // namespace screen
