#pragma once
// How the three order screens differ in what this folder does for them: the
// print buttons and their copies, the receipt header, the kitchen ticket,
// the clock, the day counters and the screen switching.
#include "ui/control.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace screen {

enum class ScreenKind { Main, Compact, Retail };

// What a receipt prints after its body.
enum class Closing { None, ToHere, ToGo, TwoBlanks };

std::vector<std::string> closingLines(Closing closing);

struct PrintButton {
    const char* button;
    Closing closing;
    // The copy timer the button arms, or nullptr.
    const char* copyTimer;
    // A print button that this one hides from the receipt panel, or nullptr.
    const char* hides;
};

struct CopyTimer {
    const char* timer;
    Closing mark;
};

struct ScreenRules {
    ScreenKind kind;
    // The highest header line number a receipt prints.
    int headerLimit;
    std::span<const PrintButton> printButtons;
    std::span<const CopyTimer> copyTimers;
    // The print buttons the receipt panel shows.
    std::span<const char* const> panelButtons;
    // Command7 prints the kitchen ticket (otherwise it is a receipt button).
    bool kitchenTicket;
    // The clock shows "hh:mm AM/PM" (otherwise "h mm AM/PM", the form of the
    // closing-time choices, which the screen then honours).
    bool compactClock;
    // The counters the day close sets back to "0", in that order.
    std::span<const char* const> dayCounters;
    // lblticketnumber2 follows every change of the ring counter Label33.
    bool mirrorsRingCounter;
};

// One more on a day counter: its caption read as a number (0 when it does
// not start with one), plus 1, written back as text.
void raiseCounter(ui::Control& counter);

} // namespace screen
