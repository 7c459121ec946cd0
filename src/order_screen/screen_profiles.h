#pragma once
// Everything in which one order screen differs from the others, held in one
// profile per screen: the screen's class passes its profile to the shared
// code, which never asks a screen's name what its rules are.
#include "order_screen/order_entry.h"
#include "order_screen/screen_rules.h"
#include "sale/payment.h"

// How a screen's openers differ from the others'.
struct OpenerRules {
    // The daily report window that "Report" opens.
    const char* dailyReport;
    // Whether "Report" and "Void" ask for the manager password when the
    // settings say so ("Edit menu" always does then).
    bool passwordForReportAndVoid;
};

struct ScreenProfile {
    OpenerRules openers;
    // Item entry, menu pads and presets.
    const order::EntryRules& entry;
    // Cash, Credit and the sale record.
    const order::PaymentRules& payment;
    // Printing, counters, the clock and screen switching.
    const screen::ScreenRules& control;
    // The top-menu prices the screen keeps (labelprice from..to).
    int firstLabelPrice;
    int lastLabelPrice;
};

extern const ScreenProfile mainformProfile;
extern const ScreenProfile main2Profile;
extern const ScreenProfile main2bigProfile;
