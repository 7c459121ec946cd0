#include "adjustments/refund_screen.h"

#include "common/data_paths.h"
#include "common/files.h"
#include "common/money.h"
#include "common/strings.h"
#include "printing/refund_slip.h"
#include "sale/order_screen.h"
#include "ui/form_layout.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <array>
#include <vector>

namespace {

constexpr int screenWidth = 10785;
constexpr int screenHeight = 7980;
constexpr ui::Colour entryYellow = ui::rgb(255, 255, 192);
constexpr ui::Colour noteGrey = ui::rgb(224, 224, 224);
constexpr ui::Colour black = 0;

// The reason buttons: button, caption and place.
struct ReasonButton {
    const char* button;
    const char* caption;
    ui::Rect rect;
};
constexpr std::array<ReasonButton, 11> reasonButtons{{
    {"Command15", "Misc.. Refund", {7080, 600, 1335, 375}},
    {"Command14", "Gift Certificate", {4680, 1080, 1215, 735}},
    {"Command13", "Coupan", {6000, 1080, 975, 735}},
    {"Command12", "Wrong order", {7080, 1080, 1335, 735}},
    {"Command11", "Wrongly Rang", {7560, 2760, 975, 735}},
    {"Command10", "Defect", {6000, 600, 975, 375}},
    {"Command9", "Return", {7560, 1920, 975, 735}},
    {"Command8", "Exchanged Difference", {6120, 1920, 1335, 735}},
    {"Command7", "Wrong order", {4680, 1920, 1335, 735}},
    {"Command6", "Disliked", {3600, 1920, 975, 735}},
    {"Command5", "Overcharge", {2280, 1920, 1215, 735}},
}};

// The digit keys: button, digit, place and font.
struct DigitKey {
    const char* button;
    const char* digit;
    ui::Rect rect;
    const char* font;
};
constexpr std::array<DigitKey, 10> digitKeys{{
    {"Command17", "5", {240, 5280, 1335, 855}, "Arial Narrow"},
    {"Command18", "6", {1680, 5280, 1455, 855}, "Arial"},
    {"Command19", "7", {3240, 5280, 1335, 855}, "Arial"},
    {"Command20", "8", {4680, 5280, 1455, 855}, "Arial"},
    {"Command57", "9", {6240, 5280, 1335, 855}, "Arial Narrow"},
    {"Command46", "1", {240, 6240, 1335, 840}, "Arial"},
    {"Command45", "2", {1680, 6240, 1455, 855}, "Arial"},
    {"Command23", "3", {3240, 6240, 1335, 855}, "Arial"},
    {"Command24", "4", {4680, 6240, 1455, 855}, "Arial"},
    {"Command21", "0", {6240, 6240, 1335, 855}, "Arial Narrow"},
}};

// The slip and its buttons, shown once a refund is booked.
constexpr std::array<const char*, 4> slipView{"Text2", "Command16", "Command25", "Command26"};

const ui::FormDesign& screenDesign() {
    static const ui::FormDesign d = [] {
        std::vector<ui::ControlDesign> c;
        int tab = 0;
        auto button = [&](const char* name, const char* caption, ui::Rect r, const char* font, double size) {
            c.push_back(ui::button(name, caption, r).font(font, size, true).tab(tab++));
            return &c.back();
        };
        // The text boxes take the focus only when touched: the keypad waits
        // for the amount to be touched first.
        constexpr int boxTabs = 100;
        auto entryBox = [&](const char* name, const char* text, ui::Rect r, int order) {
            c.push_back(ui::textbox(name, text, r)
                            .font("Arial", 48, true)
                            .back(entryYellow)
                            .fore(black)
                            .tab(boxTabs + order));
        };

        // The labels lie under every other control.
        c.push_back(
            ui::label("Label6", "Refund Amount", {120, 0, 7335, 735}).font("Arial", 27.75, true).fore(black));
        c.push_back(
            ui::label("Label3",
                      "If this refund is for gift certificate or coupan please keep a copy of the gift "
                      "certificate or the coupan under the drawer.",
                      {4680, 120, 4935, 495})
                .back(noteGrey));
        c.push_back(ui::label("Label2", "Pick a Reason", {4680, 840, 1455, 255}));
        // Narrowed to the window: the designed 4095 ran far past its right edge.
        c.push_back(ui::label("Label4", "Pick a date:", {9600, 240, 1095, 255}));
        c.push_back(
            ui::label("Label1", "Reason", {120, 2160, 5655, 735}).font("Arial", 27.75, true).fore(black));
        // The amount as typed lies under the amount as shown.
        entryBox("txtprice", "", {120, 600, 4335, 1095}, 0);
        entryBox("Text1", "", {120, 600, 4335, 1095}, 1);
        c.push_back(
            ui::listbox("List1", {8520, 480, 2175, 6615}).font("Arial", 12, true).rows({"Today"}).tab(tab++));
        for (const ReasonButton& r : reasonButtons)
            button(r.button, r.caption, r.rect, "Arial Narrow", 9.75);
        entryBox("txtreason", "Gift Certificate", {120, 2760, 7455, 1095}, 2);
        button("Command37", "Refund Cash", {120, 3960, 2775, 1095}, "Arial Narrow", 14.25)->graphical = true;
        button("Command2", "Refund Card", {3000, 3960, 2775, 1095}, "Arial Narrow", 14.25)->graphical = true;
        button("Command1", "Close", {5880, 3960, 1815, 1095}, "Arial", 14.25);
        for (const DigitKey& k : digitKeys)
            button(k.button, k.digit, k.rect, k.font, 36);
        // The slip covers everything above the bottom row.
        c.push_back(
            ui::textbox("Text2", "", {0, 120, 10695, 6975}).multi().readOnly().hidden().tab(boxTabs + 3));
        // The bottom row.
        button("Command16", "Print", {240, 7200, 1815, 735}, "Arial", 9.75)->hidden();
        button("Command25", "Refund More", {2160, 7200, 1815, 735}, "Arial", 9.75)->hidden();
        button("Command26", "Close", {4080, 7200, 1455, 735}, "Arial", 9.75)->hidden();
        button("Command22", "00", {5640, 7200, 855, 735}, "Arial Narrow", 21.75);
        button("Command4", "Clear", {7800, 7200, 1575, 705}, "Arial Narrow", 20.25);
        button("Command27", "Close", {9720, 7200, 975, 615}, "Arial", 9.75);
        return ui::FormDesign{ui::window("").client(screenWidth, screenHeight).border(ui::BorderFixedDialog),
                              std::move(c)};
    }();
    return d;
}

// The main screen: its rate and header texts go on every refund, whichever
// screen opened this one.
OrderScreen* mainScreen() {
    return orderScreen(forms::mainform);
}

} // namespace

POS_FORM(RefundScreen, refundfrm)

RefundScreen::RefundScreen() : ui::Form(forms::refundScreen, screenDesign()) {
    for (const ReasonButton& r : reasonButtons)
        handle(r.button, ui::Event::Click, [this, &r] { reason_Click(r.caption); });
    for (const DigitKey& k : digitKeys)
        handle(k.button, ui::Event::Click, [this, &k] { digit_Click(k.digit); });
    handle("Command22", ui::Event::Click, [this] { Command22_Click(); });
    handle("Command4", ui::Event::Click, [this] { Command4_Click(); });
    handle("txtprice", ui::Event::Change, [this] { txtprice_Change(); });
    handle("txtprice", ui::Event::GotFocus, [this] { txtprice_GotFocus(); });
    handle("Text1", ui::Event::Change, [this] { Text1_Change(); });
    handle("Text1", ui::Event::GotFocus, [this] { Text1_GotFocus(); });
    handle("Command37", ui::Event::Click, [this] { Command37_Click(); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
    handle("Command25", ui::Event::Click, [this] { Command25_Click(); });
    handle("Command16", ui::Event::Click, [this] { Command16_Click(); });
    for (const char* close : {"Command1", "Command26", "Command27"})
        handle(close, ui::Event::Click, [this] { Unload(); });
}

void RefundScreen::Form_Load() {
    amountActive_ = false;
    showSlipView(false);
    ctl("List1").setListIndex(0);
    fillDayList();
    ui::step([&] { settings::formLayout().CenterForm(*this); });
}

// "Today", then the closed days in file order. A missing list is started
// empty; without a data folder there are no closed days to list.
void RefundScreen::fillDayList() {
    ui::step([] {
        if (!pos::fileExists(pos::closedDaysFile)) pos::writeWhole(pos::closedDaysFile, "");
    });
    ui::Control& days = ctl("List1");
    for (const std::string& day : adjustments::closedDays(pos::readAllOrEmpty(pos::closedDaysFile)))
        days.AddItem(day);
}

void RefundScreen::reason_Click(const std::string& reason) {
    ctl("txtreason").setText(reason);
}

void RefundScreen::digit_Click(const std::string& digits) {
    if (!amountActive_) return;
    ui::Control& amount = ctl("txtprice");
    amount.setText(amount.Text() + digits);
    ui::step([&] { amount.SetFocus(); });
    amount.setSelStart(int(amount.Text().size()));
}

void RefundScreen::Command22_Click() {
    if (amountActive_ && !ctl("txtprice").Text().empty()) digit_Click("00");
}

void RefundScreen::Command4_Click() {
    if (amountActive_) ctl("txtprice").setText("");
    ctl("Text1").setText("");
}

// The digits as typed are shown as money: "5" is 0.05, "500" is 5.00, and a
// point typed on a keyboard keeps its place. A leading zero never stays.
void RefundScreen::txtprice_Change() {
    ui::Control& typed = ctl("txtprice");
    if (typed.Text().empty() || typed.Text() == "0") {
        if (!typed.Text().empty()) typed.setText("");
        ctl("Text1").setText("");
        return;
    }
    ctl("Text1").setText(pos::centsRuleText(typed.Text()));
}

void RefundScreen::txtprice_GotFocus() {
    amountActive_ = true;
}

void RefundScreen::Text1_Change() {
    ui::Control& shown = ctl("Text1");
    if (shown.Text().find("..") != std::string::npos) shown.setText(pos::replaceAll(shown.Text(), "..", "."));
}

// Touching the amount display makes the keypad type into the amount.
void RefundScreen::Text1_GotFocus() {
    ui::step([&] { ctl("txtprice").SetFocus(); });
}

void RefundScreen::Command37_Click() {
    bookRefund(false);
}

void RefundScreen::Command2_Click() {
    bookRefund(true);
}

// The amount on screen now is booked once: it is emptied once recorded, so
// "Refund More" and another press ask for a new amount. Nothing is printed
// for a refund that is not on the disk.
void RefundScreen::bookRefund(bool card) {
    adjustments::Refund refund;
    refund.amount = pos::trim(ctl("Text1").Text());
    refund.reason = ctl("txtreason").Text();
    refund.card = card;
    refund.day = selectedDay();
    if (!adjustments::isRefundAmount(refund.amount)) {
        ui::MsgBox(noAmountMessage, ui::vbOKOnly);
        return;
    }
    const std::string target = adjustments::refundFile(refund.day);
    if (!refund.day.isToday() && !pos::fileExists(target)) {
        ui::MsgBox(noDayFileMessage, ui::vbOKOnly);
        return;
    }
    adjustments::SlipHeader header;
    if (OrderScreen* main = mainScreen()) {
        refund.rate = main->rateInForce();
        const OrderScreen::HeaderLines h = main->headerLines();
        header = {h.bussname, h.bussaddress, h.citystatezipcode};
    }
    const pos::DateTime now = ui::rt().clock().now();
    try {
        pos::appendLine(target, adjustments::refundRecordLine(refund, now));
    } catch (const pos::RuntimeError& e) {
        ui::MsgBox(std::string("Refund not recorded: ") + e.what(), ui::vbOKOnly);
        return;
    }
    const std::string slip = adjustments::refundSlip(refund, header, now);
    ctl("Text2").setText(slip);
    ctl("txtprice").setText("");
    ctl("Text1").setText("");
    showSlipView(true);
    printing::printRefundSlip(slip);
}

adjustments::RefundDay RefundScreen::selectedDay() {
    ui::Control& days = ctl("List1");
    adjustments::RefundDay day;
    if (days.ListIndex() > 0) day.listed = days.List(days.ListIndex());
    return day;
}

void RefundScreen::showSlipView(bool on) {
    for (const char* name : slipView)
        ctl(name).setVisible(on);
}

// "Refund More": back to the entry; reason and day stay.
void RefundScreen::Command25_Click() {
    showSlipView(false);
}

void RefundScreen::Command16_Click() {
    printing::printRefundSlip(ctl("Text2").Text());
}
