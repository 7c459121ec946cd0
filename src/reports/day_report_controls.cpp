#include "reports/day_report_controls.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "reports/day_report.h"
#include "reports/report_window.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/printer.h"
#include "ui/runtime.h"
#include "ui/steps.h"

namespace reports {

namespace {

constexpr ui::Colour reportOrange = ui::rgb(255, 128, 0);
constexpr ui::Colour pureRed = 255;
constexpr const char* outOfStockFile = "data/outofstock.txt";

struct Reprint {
    const char* button;
    const char* box;
    bool phoneOnSmall; // the small window prints the phone line on these
    ui::Rect small, large;
};

// Receipt 1 (the newest) to 12; each "Print" at the top right of its box.
const Reprint reprints[12] = {
    {"Command6", "Text3", false, {7800, 360, 615, 495}, {8400, 720, 615, 495}},
    {"Command7", "Text4", true, {10800, 360, 615, 495}, {11280, 720, 615, 495}},
    {"Command8", "Text5", true, {7800, 2520, 615, 495}, {14160, 720, 615, 495}},
    {"Command9", "Text6", false, {10800, 2520, 615, 495}, {17040, 720, 615, 495}},
    {"Command10", "Text7", true, {7800, 4560, 615, 495}, {8400, 4080, 615, 495}},
    {"Command11", "Text8", true, {10800, 4560, 615, 495}, {11280, 4080, 615, 495}},
    {"Command14", "Text14", true, {14160, 4080, 615, 495}, {14160, 4080, 615, 495}},
    {"Command16", "Text13", false, {17040, 4080, 615, 495}, {17040, 4080, 615, 495}},
    {"Command18", "Text12", true, {7800, 6720, 615, 495}, {8400, 7320, 615, 495}},
    {"Command15", "Text11", false, {10800, 6720, 615, 495}, {11280, 7320, 615, 495}},
    {"Command17", "Text10", true, {14160, 7440, 615, 495}, {14160, 7440, 615, 495}},
    {"Command13", "Text9", false, {17040, 7440, 615, 495}, {17040, 7440, 615, 495}},
};

ui::Rect pick(bool large, ui::Rect small, ui::Rect big) {
    return large ? big : small;
}

} // namespace

void addDayReportControls(std::vector<ui::ControlDesign>& c, bool large) {
    const bool l = large;
    c.push_back(ui::label("Label4", "One Day Report Detailed",
                          pick(l, {3360, 600, 2655, 375}, {3360, 720, 2655, 375}))
                    .back(reportOrange)
                    .fore(0)
                    .font("Arial", 9.75, true));
    // The hot spots: the strip of the small sales report screen that no
    // other control covers, and the simple report screen's.
    c.push_back(
        ui::label("Label2", "", pick(l, {240, 5895, 1215, 105}, {1335, 5760, 105, 735})).back(reportOrange));
    c.push_back(
        ui::label("Label7", "", pick(l, {3000, 7800, 900, 615}, {3360, 10680, 900, 735})).back(reportOrange));
    c.push_back(ui::label("Label11", "", {240, 11040, 2175, 255}).back(reportOrange));
    const ui::Rect view = pick(l, {3000, 840, 2775, 6855}, {3360, 960, 2775, 9615});
    c.push_back(ui::textbox("Text15", "", view).multi().readOnly().noWrap().tab(1));
    c.push_back(ui::textbox("Text1", "", view).multi().readOnly().noWrap().hidden().tab(2));
    c.push_back(
        ui::button("Command5", "All Report", pick(l, {240, 4800, 1095, 735}, {240, 5760, 1095, 735})).tab(3));
    c.push_back(
        ui::button("Command1", "Print Report", pick(l, {1440, 4800, 1455, 735}, {1440, 5760, 1815, 735}))
            .font("Arial", l ? 12 : 9, true)
            .tab(4));
    c.push_back(ui::button("Command2", "Save", pick(l, {240, 7920, 1095, 495}, {960, 10920, 1095, 495}))
                    .font("MS Sans Serif", 9.75, true)
                    .tab(5));
    c.push_back(ui::button("Command12", "Edit", pick(l, {1320, 7920, 1095, 495}, {2160, 10920, 1095, 495}))
                    .font("MS Sans Serif", 9.75, true)
                    .tab(6));
    if (!l)
        c.push_back(ui::button("Command19", "Close", {2520, 7920, 1335, 495})
                        .font("MS Sans Serif", 9.75, true)
                        .tab(7));
    c.push_back(
        ui::button("Command4", "Print Report", pick(l, {3960, 7800, 1815, 615}, {4320, 10680, 1815, 735}))
            .font("Arial", l ? 12 : 9.75, true)
            .tab(8));
    c.push_back(ui::button("Command3", "Close", {15720, 10800, 1935, 615}).font("Arial", 12, true).tab(9));
    int tab = 10;
    for (const Reprint& r : reprints)
        c.push_back(ui::button(r.button, "Print", l ? r.large : r.small).tab(tab++));
    for (const char* list : {"lstitemname", "lstitemcount", "lstitemcost", "lstusers", "lsttotusermade"})
        c.push_back(ui::listbox(list, {0, 0, 1000, 1000}).hidden().tab(tab++));
}

void DayReportControls::bind(const Handle& handle) {
    using ui::Event;
    handle("Command1", Event::Click, [this] { Command1_Click(); });
    handle("Command4", Event::Click, [this] { Command4_Click(); });
    handle("Command5", Event::Click, [this] { Command5_Click(); });
    handle("Command12", Event::Click, [this] { Command12_Click(); });
    handle("Command3", Event::Click, [this] { Close_Click(); });
    if (!large_) handle("Command19", Event::Click, [this] { Close_Click(); });
    handle("Command2", Event::Click, [this] { Command2_Click(); });
    handle("Label2", Event::DblClick, [this] { Label2_DblClick(); });
    handle("Label7", Event::Click, [this] { Label7_Click(); });
    // The view switches: exactly one summary and one report on show.
    handle("Label1", Event::DblClick, [this] { w_.ctl("Label8").setVisible(true); });
    handle("Label8", Event::DblClick, [this] { w_.ctl("Label8").setVisible(false); });
    handle("Text15", Event::DblClick, [this] {
        w_.ctl("Text15").setVisible(false);
        w_.ctl("Text1").setVisible(true);
    });
    handle("Text1", Event::DblClick, [this] {
        w_.ctl("Text15").setVisible(true);
        w_.ctl("Text1").setVisible(false);
    });
    for (const Reprint& r : reprints)
        handle(r.button, Event::Click, [this, &r] { reprint(r.box, r.phoneOnSmall && !large_); });
}

void DayReportControls::BuildDayReports(const std::string& daytext) {
    DayReport report = buildDayReport(daytext, today(), mainformFrame(), large_);
    // The day close read the journal; a folder in its place left it nothing
    // to read, and is named like any file that cannot be read.
    if (pos::folderExists(journalFile)) report.status.unreadable.push_back(journalFile);
    fillWorkLists(w_, report.tally, true);
    w_.ctl("Text1").setText(report.texts.detailed);
    w_.ctl("Text15").setText(report.texts.compact);
    if (!report.status.text().empty()) w_.ctl("Label3").setCaption(report.status.text());
}

void DayReportControls::print(const std::string& text) {
    std::string failure = printReportText(text);
    if (!failure.empty()) w_.ctl("Label3").setCaption(failure);
}

// The summary without refunds, also while the one with refunds is on show;
// the window stays red from then on.
void DayReportControls::Command1_Click() {
    w_.setBackColor(pureRed);
    print(w_.ctl("Label1").Caption());
}

void DayReportControls::Command4_Click() {
    if (w_.ctl("Text1").Visible()) print(w_.ctl("Text1").Text());
    if (w_.ctl("Text15").Visible()) print(w_.ctl("Text15").Text());
}

// Opens a sales report screen, behind the manager password when the
// settings ask for it: the prompt opens it for the screen named.
void DayReportControls::salesReport(const char* screen, const char* callingScreen) {
    if (pos::shared().askpassword == "1") {
        ui::Form* prompt = ui::rt().formIfBuilt(forms::passwordPrompt);
        if (!prompt) return;
        prompt->Show();
        pos::shared().callingform = callingScreen;
        // The prompt takes its request when the word is written, so a word
        // it already holds is written afresh.
        prompt->ctl("lbltrueorfalse").setCaption("");
        prompt->ctl("lbltrueorfalse").setCaption("allreport");
        return;
    }
    if (ui::Form* report = ui::rt().formIfBuilt(screen)) report->Show();
}

void DayReportControls::Command5_Click() {
    if (large_)
        salesReport(forms::Form2big, forms::mainform);
    else
        salesReport(forms::Form2, forms::main2);
}

// Both windows' hot spot opens the small sales report screen.
void DayReportControls::Label2_DblClick() {
    salesReport(forms::Form2, forms::main2);
}

void DayReportControls::Label7_Click() {
    if (ui::Form* simple = ui::rt().formIfBuilt(forms::Form5)) simple->Show();
}

void DayReportControls::Command12_Click() {
    if (ui::Form* book = ui::rt().formIfBuilt(forms::Form4)) book->Show();
    w_.Unload();
}

void DayReportControls::Close_Click() {
    w_.Unload();
    if (large_)
        if (ui::Form* main = ui::rt().formIfBuilt(forms::mainform)) main->Show();
}

// A save that fails says so and leaves "Saved" unshown.
void DayReportControls::Command2_Click() {
    try {
        pos::writeWhole(outOfStockFile, w_.ctl("Text16").Text() + "\r\n");
    } catch (const pos::RuntimeError& e) {
        ui::MsgBox(std::string("The notes were not saved: ") + e.what());
        return;
    }
    w_.ctl("Label11").setCaption("Saved");
}

// The box gets the business header in front and the re-print mark after
// it, is printed flush left, and the window closes.
void DayReportControls::reprint(const char* box, bool phone) {
    ReportFrame f = mainformFrame();
    ui::Control& b = w_.ctl(box);
    std::string header = f.bussname + "\r\n" + f.bussaddress + "\r\n" + f.citystatezipcode + "\r\n";
    if (phone) header += f.phonenumber + "\r\n";
    b.setText(header + b.Text());
    b.setText(b.Text() + "\r\n******RE-PRINT******");
    print(b.Text());
    w_.Unload();
}

} // namespace reports
