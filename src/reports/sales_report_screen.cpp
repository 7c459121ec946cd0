/*
 * Builds the two sales report screens from one control list laid out in two sizes, and handles
 * their events. Loading fills the day, month and year lists from the closed-day files and selects
 * the last day. A click in a list gathers the picked day, month or year into a fresh tally, builds
 * the five boxes and shows them together with the marked work lists. Month and year picks pass
 * today's date to gatherPeriod. The Print buttons send a box's text to the printer and put any
 * failure in Label6, which each new pick clears first.
 */
#include "reports/sales_report_screen.h"

#include "reports/report_files.h"
#include "reports/report_window.h"
#include "ui/runtime.h"

using namespace reports;

namespace {

constexpr ui::Colour orange = ui::rgb(255, 128, 0);

// Where each control of the two layouts stands.
struct Places {
    int width, height;
    ui::Rect label1, label2, label3, label5, list2, list3, list4;
    ui::Rect text2, text4, text1, text3, text5;
    ui::Rect command5, command3, command4, command1, label6;
    // headingPt sizes only the Daily and Monthly headings; Yearly Sale keeps 12 points in both
    // layouts.
    double headingPt, label5Pt, dayListPt;
};

ui::FormDesign design(const Places& p) {
    // Every heading is bold Arial Narrow on ButtonFace, and every button, Exit included, is bold
    // Arial Narrow 14.25.
    auto heading = [&](const char* name, const char* caption, ui::Rect r, double pt, int tab) {
        return ui::label(name, caption, r).font("Arial Narrow", pt, true).back(ui::ButtonFace).tab(tab);
    };
    auto print = [](const char* name, const char* caption, ui::Rect r, int tab) {
        return ui::button(name, caption, r).font("Arial Narrow", 14.25, true).tab(tab);
    };
    std::vector<ui::ControlDesign> c;
    // Labels lie beneath everything; among the rest a later entry lies over
    // an earlier one.
    c.push_back(heading("Label1", "Daily Sale", p.label1, p.headingPt, 3));
    c.push_back(heading("Label2", "Monthly Sale", p.label2, p.headingPt, 4));
    c.push_back(heading("Label3", "Yearly Sale", p.label3, 12, 6));
    c.push_back(heading("Label5", "Detailed Report for Selected Date", p.label5, p.label5Pt, 12));
    c.push_back(ui::label("Label6", "", p.label6).tab(13));
    c.push_back(ui::listbox("List2", p.list2).font("Arial Narrow", p.dayListPt).tab(1));
    c.push_back(ui::listbox("List3", p.list3).font("Arial Narrow", 15.75).tab(2));
    c.push_back(ui::listbox("List4", p.list4).font("Arial Narrow", 15.75).tab(5));
    c.push_back(ui::textbox("Text1", "", p.text1).multi().tab(8));
    c.push_back(print("Command5", "Print", p.command5, 15));
    c.push_back(print("Command3", "Print", p.command3, 11));
    c.push_back(print("Command4", "Print", p.command4, 7));
    c.push_back(print("Command1", "Exit", p.command1, 0));
    // Text2, Text4 and Text1 share one top-left corner, and Text3 and Text5 share one rectangle.
    // Being added later, Text2 covers Text1 and Text4 covers Text2 once shown. The summary and
    // detailed views therefore switch by visibility alone.
    c.push_back(ui::textbox("Text2", "", p.text2).multi().tab(14));
    c.push_back(ui::textbox("Text4", "", p.text4).multi().hidden().tab(18));
    c.push_back(ui::textbox("Text5", "", p.text5).multi().readOnly().hidden().tab(20));
    c.push_back(ui::textbox("Text3", "", p.text3).multi().readOnly().tab(10));
    // The reports' work lists, never in view.
    for (const char* name : {"lstitemname", "lstitemcount", "lstitemcost", "lstusers", "lsttotusermade"})
        c.push_back(ui::listbox(name, {0, 0, 1000, 1000}).hidden().tab(30));
    // The fixed dialog border keeps the client size that the layout was placed for.
    return ui::FormDesign{
        ui::window("Report").client(p.width, p.height).back(orange).border(ui::BorderFixedDialog),
        std::move(c)};
}

// Built once on first use and shared by every screen that takes the small layout.
const ui::FormDesign& smallDesign() {
    // The status line stands above the summary, where it can be seen.
    static const ui::FormDesign d = design({11250,
                                            7830,
                                            {120, 120, 1215, 495},
                                            {1560, 120, 1095, 495},
                                            {2760, 120, 1575, 495},
                                            {8160, 240, 3015, 375},
                                            {120, 600, 1455, 7230},
                                            {1560, 600, 1215, 7155},
                                            {2760, 600, 1575, 7155},
                                            {4440, 600, 3615, 6735},
                                            {4440, 600, 3615, 6615},
                                            {4440, 600, 3615, 3735},
                                            {8160, 600, 3015, 6735},
                                            {8160, 600, 3015, 6735},
                                            {7080, 7320, 975, 495},
                                            {9240, 7320, 975, 495},
                                            {8280, 8040, 975, 495},
                                            {10320, 7320, 855, 495},
                                            {4440, 120, 3615, 450},
                                            9,
                                            11.25,
                                            12});
    return d;
}

// Same controls as the small layout, spread over a 14280 by 10725 client area with larger list and
// heading fonts.
const ui::FormDesign& largeDesign() {
    static const ui::FormDesign d = design({14280,
                                            10725,
                                            {120, 120, 1695, 495},
                                            {2400, 120, 1935, 495},
                                            {4680, 120, 1575, 495},
                                            {10200, 240, 3975, 375},
                                            {120, 600, 2175, 9405},
                                            {2400, 600, 2175, 9405},
                                            {4680, 600, 1575, 9405},
                                            {6360, 600, 3615, 8895},
                                            {6360, 600, 3615, 8895},
                                            {6360, 600, 3615, 3735},
                                            {10200, 600, 3975, 9495},
                                            {10200, 600, 3975, 9495},
                                            {9000, 9600, 975, 495},
                                            {11760, 10200, 975, 495},
                                            {9000, 4440, 975, 495},
                                            {12840, 10200, 1335, 495},
                                            {120, 10200, 11520, 255},
                                            12,
                                            14.25,
                                            15.75});
    return d;
}

} // namespace

POS_FORM(SalesReportForm2, Form2)
POS_FORM(SalesReportForm2big, Form2big)

SalesReportForm2::SalesReportForm2() : SalesReportScreen("Form2", smallDesign()) {}
SalesReportForm2big::SalesReportForm2big() : SalesReportScreen("Form2big", largeDesign()) {}

SalesReportScreen::SalesReportScreen(std::string name, const ui::FormDesign& design)
    : ui::Form(std::move(name), design) {
    // Each click goes to the handler of the same name; the handlers share the status line and the
    // five boxes.
    handle("List2", ui::Event::Click, [this] { List2_Click(); });
    handle("List3", ui::Event::Click, [this] { List3_Click(); });
    handle("List4", ui::Event::Click, [this] { List4_Click(); });
    handle("Command5", ui::Event::Click, [this] { Command5_Click(); });
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
    handle("Command4", ui::Event::Click, [this] { Command4_Click(); });
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    // A double-click switches views and never touches a text.
    handle("Text1", ui::Event::DblClick, [this] { ctl("Text4").setVisible(true); });
    handle("Text2", ui::Event::DblClick, [this] { ctl("Text4").setVisible(true); });
    // Hiding Text4 brings the Text2 summary beneath it back into view.
    handle("Text4", ui::Event::DblClick, [this] { ctl("Text4").setVisible(false); });
    // Text3 and Text5 swap, so exactly one view of the detailed report shows at a time.
    handle("Text3", ui::Event::DblClick, [this] {
        ctl("Text3").setVisible(false);
        ctl("Text5").setVisible(true);
    });
    handle("Text5", ui::Event::DblClick, [this] {
        ctl("Text5").setVisible(false);
        ctl("Text3").setVisible(true);
    });
}

// Fills the three lists from the closed days and shows the last day's report.
void SalesReportScreen::Form_Load() {
    centre(*this);
    // A read error already written to Label6 is kept. The "No closed day" text appears only when
    // reading left no message.
    if (fillClosedDayLists(*this).empty()) {
        if (ctl("Label6").Caption().empty()) ctl("Label6").setCaption("No closed day is listed");
        return;
    }
    // With five days listed, index 4 is picked. The last day's report follows from this selection.
    ctl("List2").setListIndex(ctl("List2").ListCount() - 1);
}

void SalesReportScreen::startReport() {
    // Runs before the selection check, so even a pick that does nothing clears an earlier status
    // or print failure.
    ctl("Label6").setCaption("");
}

void SalesReportScreen::show(const FiveBoxes& boxes, const SalesTally& tally, const std::string& status) {
    // Marked rows are used here: a cashier's cost reads "Rings" and the separator rows are empty.
    fillWorkLists(*this, tally, true);
    ctl("Text3").setText(boxes.text3);
    ctl("Text5").setText(boxes.text5);
    ctl("Text1").setText(boxes.text1);
    ctl("Text2").setText(boxes.text2);
    ctl("Text4").setText(boxes.text4);
    ctl("Label6").setCaption(status);
}

void SalesReportScreen::List2_Click() {
    startReport();
    // With no row selected, the boxes keep the report already on show.
    if (ctl("List2").ListIndex() < 0) return;
    const std::string day = ctl("List2").Text();
    RunStatus status;
    SalesTally tally;
    // A day text that does not read as a date leaves the tally empty, so the report shows zero
    // sums.
    if (std::optional<pos::DateTime> d = readClosedDay(day)) gatherDay(*d, tally, status);
    show(dailySalesTexts(day, tally, mainformFrame()), tally, status.text());
}

void SalesReportScreen::List3_Click() {
    startReport();
    if (ctl("List3").ListIndex() < 0) return;
    const std::string month = ctl("List3").Text();
    RunStatus status;
    SalesTally tally;
    gatherPeriod(Period::Month, month, today(), tally, status);
    show(monthlySalesTexts(month, tally, mainformFrame()), tally, status.text());
}

void SalesReportScreen::List4_Click() {
    startReport();
    if (ctl("List4").ListIndex() < 0) return;
    const std::string year = ctl("List4").Text();
    RunStatus status;
    SalesTally tally;
    gatherPeriod(Period::Year, year, today(), tally, status);
    show(yearlySalesTexts(year, tally, mainformFrame()), tally, status.text());
}

void SalesReportScreen::print(const char* box) {
    // An empty result means success; only a failure replaces the status, so a success keeps the
    // report's message.
    std::string failure = printReportText(ctl(box).Text());
    if (!failure.empty()) ctl("Label6").setCaption(failure);
}

void SalesReportScreen::Command5_Click() {
    // Prints whichever summary view is on top: Text4 while it is shown, otherwise Text2.
    print(ctl("Text4").Visible() ? "Text4" : "Text2");
}

void SalesReportScreen::Command3_Click() {
    print("Text3");
}

void SalesReportScreen::Command4_Click() {
    print("Text1");
}

void SalesReportScreen::Command1_Click() {
    Unload();
}
