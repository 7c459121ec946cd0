/*
 * Shows a fixed-layout report window with lists of closed days, months and years; picking one
 * gathers a sales tally for it and fills three text boxes with the report texts, each printable by
 * its own button. The design is built once and shared. The constructor binds every click, and
 * Form_Load centres the window and fills the lists. Each list click blanks the status label,
 * gathers, and hands the texts and tally to show. Label6 is the one status line: list clicks blank
 * it, show writes the gather status, and a failed print overwrites it.
 */
#include "reports/simple_report_screen.h"

#include "reports/report_files.h"
#include "reports/report_window.h"
#include "ui/runtime.h"

using namespace reports;

namespace {

// Used both as the window background and behind Label10, so that label blends into the window
// instead of taking the button-face colour the headings use.
constexpr ui::Colour orange = ui::rgb(255, 128, 0);

// The design lives in a function-local static, so it is built on the first call and every later
// form shares that one object; the two lambdas only give the headings and the four buttons their
// common font, weight and tab position.
const ui::FormDesign& simpleDesign() {
    auto heading = [](const char* name, const char* caption, ui::Rect r, double pt) {
        return ui::label(name, caption, r).font("Arial Narrow", pt, true).back(ui::ButtonFace);
    };
    auto print = [](const char* name, const char* caption, ui::Rect r, int tab) {
        return ui::button(name, caption, r).font("Arial Narrow", 14.25, true).tab(tab);
    };
    // Text1 and Text2 stay editable while Text3 is read-only, so a print sends whatever the user
    // has since typed into the first two boxes.
    static const ui::FormDesign d{
        ui::window("Report").client(14280, 10725).back(orange).border(ui::BorderFixedDialog),
        {
            heading("Label1", "Daily Sale", {120, 120, 1695, 495}, 12),
            heading("Label2", "Monthly Sale", {2400, 120, 1935, 495}, 12),
            heading("Label3", "Yearly Sale", {4680, 120, 1575, 495}, 12),
            ui::label("Label10", "Double click the report to view Refunds", {6360, 240, 3615, 375})
                .back(orange),
            heading("Label5", "Detailed Report for Selected Date", {10200, 240, 3975, 375}, 14.25),
            ui::label("Label6", "", {120, 10200, 11520, 255}),
            ui::listbox("List2", {120, 600, 2175, 9405}).font("Arial Narrow", 15.75).tab(1),
            ui::listbox("List3", {2400, 600, 2175, 9405}).font("Arial Narrow", 15.75).tab(2),
            ui::listbox("List4", {4680, 600, 1575, 9405}).font("Arial Narrow", 15.75).tab(3),
            ui::textbox("Text1", "", {6360, 600, 3615, 3735}).multi().tab(5),
            print("Command4", "Print", {9000, 4440, 975, 495}, 4),
            ui::textbox("Text2", "", {6360, 5040, 3615, 4455}).multi().tab(8),
            print("Command5", "Print", {9000, 9600, 975, 495}, 9),
            ui::textbox("Text3", "", {10200, 600, 3975, 9495}).multi().readOnly().tab(6),
            print("Command3", "Print", {11760, 10200, 975, 495}, 7),
            print("Command1", "Exit", {12840, 10200, 1335, 495}, 0),
            ui::listbox("lstitemname", {8520, 6120, 1095, 2985}).hidden().tab(20),
            ui::listbox("lstitemcount", {9960, 6120, 975, 2985}).hidden().tab(21),
        }};
    return d;
}

} // namespace

POS_FORM(SimpleReportScreen, Form5)

SimpleReportScreen::SimpleReportScreen() : ui::Form("Form5", simpleDesign()) {
    handle("List2", ui::Event::Click, [this] { List2_Click(); });
    handle("List3", ui::Event::Click, [this] { List3_Click(); });
    handle("List4", ui::Event::Click, [this] { List4_Click(); });
    // Each Print button prints its own box: Command4 prints Text1, Command5 prints Text2 and
    // Command3 prints Text3.
    handle("Command4", ui::Event::Click, [this] { print("Text1"); });
    handle("Command5", ui::Event::Click, [this] { print("Text2"); });
    handle("Command3", ui::Event::Click, [this] { print("Text3"); });
    handle("Command1", ui::Event::Click, [this] { Unload(); });
}

// Fills the three lists; nothing is selected, so no report runs yet.
void SimpleReportScreen::Form_Load() {
    centre(*this);
    fillClosedDayLists(*this);
}

// All three boxes and the status are written on every call, so a new report replaces the previous
// one entirely, empty texts included.
void SimpleReportScreen::show(const ThreeBoxes& boxes, const SalesTally& tally, const std::string& status) {
    fillWorkLists(*this, tally, false);
    ctl("Text1").setText(boxes.text1);
    ctl("Text2").setText(boxes.text2);
    ctl("Text3").setText(boxes.text3);
    ctl("Label6").setCaption(status);
}

void SimpleReportScreen::List2_Click() {
    // Blanked before the selection check, so a click with nothing selected still clears an old
    // status or print failure while leaving the boxes as they were.
    ctl("Label6").setCaption("");
    if (ctl("List2").ListIndex() < 0) return;
    const std::string day = ctl("List2").Text();
    RunStatus status;
    // Cashier and online figures are switched off for this reduced report; months and years use
    // the same options.
    SalesTally tally({.cashiers = false, .online = false});
    // When the text does not read as a closed day, no gathering happens, and the empty tally is
    // still shown with the status of the untouched RunStatus.
    if (std::optional<pos::DateTime> d = readClosedDay(day)) gatherDay(*d, tally, status);
    show(simpleDailyTexts(day, tally, mainformFrame()), tally, status.text());
}

void SimpleReportScreen::List3_Click() {
    ctl("Label6").setCaption("");
    if (ctl("List3").ListIndex() < 0) return;
    const std::string month = ctl("List3").Text();
    RunStatus status;
    SalesTally tally({.cashiers = false, .online = false});
    gatherPeriod(Period::Month, month, today(), tally, status);
    // The heading ends in CR LF, so the report text that follows starts on its own line in the
    // multi-line boxes.
    show(simplePeriodTexts("Monthly Report: \t" + month + "\r\n", tally, mainformFrame()), tally,
         status.text());
}

void SimpleReportScreen::List4_Click() {
    ctl("Label6").setCaption("");
    if (ctl("List4").ListIndex() < 0) return;
    const std::string year = ctl("List4").Text();
    RunStatus status;
    SalesTally tally({.cashiers = false, .online = false});
    gatherPeriod(Period::Year, year, today(), tally, status);
    show(simplePeriodTexts("Yearly Report: \t" + year + "\r\n", tally, mainformFrame()), tally,
         status.text());
}

void SimpleReportScreen::print(const char* box) {
    // An empty string from printReportText means the print went through; only a failure reaches
    // Label6, so a success leaves the current status in place.
    std::string failure = printReportText(ctl(box).Text());
    if (!failure.empty()) ctl("Label6").setCaption(failure);
}
