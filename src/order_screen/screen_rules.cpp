#include "order_screen/screen_rules.h"

#include "common/money.h"
#include "common/numbers.h"
#include "printing/receipts.h"

#include <array>
#include <stdexcept>
#include <string>

namespace screen {

namespace {

constexpr std::array mainPrints = {
    PrintButton{"Command109", Closing::TwoBlanks, nullptr, nullptr},
    PrintButton{"Command10", Closing::ToHere, nullptr, nullptr},
    PrintButton{"Command15", Closing::ToGo, nullptr, nullptr},
    // "2 TO GO Receipt" takes "Print Receipt" off the panel.
    PrintButton{"Command14", Closing::ToGo, "Timer3", "Command109"},
};
constexpr std::array compactPrints = {
    PrintButton{"Command15", Closing::None, nullptr, nullptr},
    PrintButton{"Command10", Closing::ToHere, nullptr, nullptr},
    PrintButton{"Command14", Closing::ToGo, "Timer3", nullptr},
};
constexpr std::array retailPrints = {
    PrintButton{"Command15", Closing::None, nullptr, nullptr},
    PrintButton{"Command10", Closing::ToHere, nullptr, nullptr},
    PrintButton{"Command14", Closing::ToGo, "Timer3", nullptr},
    PrintButton{"Command7", Closing::ToHere, "Timer2", nullptr},
};

constexpr std::array toGoCopy = {CopyTimer{"Timer3", Closing::ToGo}};
constexpr std::array bothCopies = {CopyTimer{"Timer3", Closing::ToGo}, CopyTimer{"Timer2", Closing::ToHere}};

constexpr std::array<const char*, 5> mainPanel = {"Command7", "Command14", "Command15", "Command10",
                                                  "Command109"};
constexpr std::array<const char*, 4> otherPanel = {"Command7", "Command14", "Command15", "Command10"};

constexpr std::array<const char*, 4> mainCounters = {"Label33", "Label42", "Label41", "Label52"};
constexpr std::array<const char*, 4> compactCounters = {"Label33", "Label42", "Label52", "Label41"};
constexpr std::array<const char*, 3> retailCounters = {"Label33", "Label42", "Label41"};

const ScreenRules mainRules{.kind = ScreenKind::Main,
                            .headerLimit = 7,
                            .printButtons = mainPrints,
                            .copyTimers = toGoCopy,
                            .panelButtons = mainPanel,
                            .kitchenTicket = true,
                            .compactClock = false,
                            .dayCounters = mainCounters,
                            .mirrorsRingCounter = true};
const ScreenRules compactRules{.kind = ScreenKind::Compact,
                               .headerLimit = 8,
                               .printButtons = compactPrints,
                               .copyTimers = toGoCopy,
                               .panelButtons = otherPanel,
                               .kitchenTicket = true,
                               .compactClock = true,
                               .dayCounters = compactCounters,
                               .mirrorsRingCounter = true};
const ScreenRules retailRules{.kind = ScreenKind::Retail,
                              .headerLimit = 8,
                              .printButtons = retailPrints,
                              .copyTimers = bothCopies,
                              .panelButtons = otherPanel,
                              .kitchenTicket = false,
                              .compactClock = true,
                              .dayCounters = retailCounters,
                              .mirrorsRingCounter = false};

} // namespace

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
    return {};
}

const ScreenRules& screenRules(std::string_view screen) {
    if (screen == "mainform") return mainRules;
    if (screen == "main2") return compactRules;
    if (screen == "main2big") return retailRules;
    throw std::logic_error("no order screen named " + std::string(screen));
}

void raiseCounter(ui::Control& counter) {
    counter.setCaption(pos::plainNumber(pos::leadingNumber(counter.Caption()) + 1));
}

} // namespace screen
