// The control table of the settings editor, designed at 11685 x 8460 twips;
// the layout scaler stretches it, fonts included, to the screen.
//
//   y 60:    the two instruction lines (yellow rates, green prices) and, at
//            the right, the default tax and the Add2 and Add3 rates
//   y 820:   the page buttons: Front Menu, Side Orders, Drinks, Specials,
//            Receipt & Options
//   y 1320:  the page on show, one frame each:
//            menu pages: a heading row, then up to 40 items in three
//            columns of up to fourteen rows, each a name box, a green price
//            box and a yellow rate box, in field order across the rows
//            receipt and options: the header and footer lines on the left,
//            the closing time, password, gratuity, locations, the check
//            boxes and the kitchen printer on the right
//   y 7800:  the colour hint and the buttons Load default, Save and Close
//   y 8460:  below the window: the boxes that have no place of their own
//            (colour numbers, option fields, unused fields, the built-in
//            texts), never shown
#include "settings/editsetting.h"

#include "common/default_texts.h"

#include <iterator>
#include <string>
#include <vector>

namespace settings {

namespace {

using ui::ControlDesign;
using ui::Rect;

constexpr ui::Colour white = 16777215;
constexpr ui::Colour teal = 8421376;
constexpr ui::Colour red = 255;
constexpr ui::Colour rateYellow = ui::rgb(255, 250, 165);
constexpr ui::Colour priceGreen = ui::rgb(190, 235, 190);
constexpr ui::Colour hintOrange = ui::rgb(255, 205, 130);
constexpr ui::Colour saveGreen = ui::rgb(170, 230, 170);

constexpr const char* font = "Arial";
constexpr double textPt = 9;

constexpr Rect pageArea{120, 1320, 11445, 6420};
constexpr Rect hiddenSlot{120, 8460, 600, 300};

// Grid of a menu page, inside its frame: three columns of up to fourteen
// items.
constexpr int gridColumns = 3;
constexpr int gridLeft = 150;
constexpr int gridTop = 1000;
constexpr int columnPitch = 3760;
constexpr int rowPitch = 380;
constexpr int boxHeight = 330;
constexpr int nameWidth = 2300;
constexpr int priceOffset = 2360;
constexpr int priceWidth = 560;
constexpr int rateOffset = 2980;
constexpr int rateWidth = 640;

class Builder {
  public:
    std::vector<ControlDesign> controls;

    ControlDesign& add(ControlDesign d) {
        d.tab(tab_++);
        controls.push_back(std::move(d));
        return controls.back();
    }
    ControlDesign& label(const std::string& name, const std::string& caption, Rect r) {
        return add(ui::label(name, caption, r).font(font, textPt));
    }
    ControlDesign& box(int index, const std::string& text, Rect r, const char* frame) {
        ControlDesign d = ui::textbox("Text5", text, r).at(index).font(font, textPt);
        if (frame) d.in(frame);
        return add(std::move(d));
    }
    ControlDesign& rate(int row, const std::string& text, Rect r, const char* frame) {
        ControlDesign d = ui::textbox("Text7", text, r).at(row).font(font, textPt).back(rateYellow);
        if (frame) d.in(frame);
        return add(std::move(d));
    }

  private:
    int tab_ = 0;
};

// The text a rate box holds before anything is read.
std::string initialRate(int row) {
    bool zero = row == 0 || row == 101 || row == 109 || row == 117 || row == 125 || row == 133 ||
                (row >= 141 && row <= 145) || row == 147;
    return zero ? "0" : "";
}

// The background a name box has before a colour is read: the top menu teal,
// the side orders and drinks the window background, the specials the button
// face.
ui::Colour initialNameColour(int item) {
    if (item <= 18) return teal;
    if (item <= 98) return ui::WindowBack;
    return ui::ButtonFace;
}

void addHeader(Builder& b) {
    b.label("lblRateHint", " *Yelow = Tax(for 8.35% you enter 0.0835) Leave blank to use default tax box",
            {120, 60, 7380, 300})
        .back(rateYellow)
        .size(8.25);
    b.label(
         "lblPriceHint",
         "*Green = Price(Dont add dot for even price (example enter 100 for 1.00) - Dont leave price empty "
         "use 0 instead",
         {120, 370, 7380, 420})
        .back(priceGreen)
        .size(8.25);
    b.label("lblDefaultTax", "Default Tax", {7680, 60, 1200, 260}).bold();
    b.box(1, "", {7680, 330, 1200, boxHeight}, nullptr).back(rateYellow);
    b.label("lblAdd2Tax", "Add2Tax", {9000, 60, 1200, 260}).bold();
    b.rate(139, initialRate(139), {9000, 330, 1200, boxHeight}, nullptr);
    b.label("lblAdd3Tax", "Add3Tax", {10320, 60, 1200, 260}).bold();
    b.rate(140, initialRate(140), {10320, 330, 1200, boxHeight}, nullptr);

    const int width = (11445 - 4 * 60) / 5;
    for (int p = 0; p < PageCount; ++p)
        b.add(ui::button("cmdPage", pages[p].caption, {120 + p * (width + 60), 820, width, 440})
                  .at(p)
                  .font(font, 10, true)
                  .back(ui::ButtonFace));
}

// The heading row of a menu page: the box that names its button on the order
// screens, red with white text.
void addHeading(Builder& b, const char* frame, const char* caption, ControlDesign box) {
    b.label(std::string(frame) + "Heading", caption, {gridLeft, 340, 1800, 300}).in(frame).bold();
    b.add(std::move(box).in(frame).font(font, textPt, true).back(red).fore(white));
}

void addMenuPage(Builder& b, const PageDesign& page) {
    b.add(ui::frame(page.frame, page.caption, pageArea).font(font, 10, true).hidden());
    const Rect headingBox{gridLeft + 1860, 300, 2600, boxHeight};
    if (page.firstItem == pos::settings::sideOrders.firstItem)
        addHeading(b, page.frame, "Side/More", ui::textbox("Text6", "", headingBox));
    else if (page.firstItem == pos::settings::drinks.firstItem)
        addHeading(b, page.frame, "Drinks heading",
                   ui::textbox("Text5", "btn1", headingBox).at(pos::settings::topLabelCaption(19)));
    else if (page.firstItem == pos::settings::specials.firstItem)
        addHeading(b, page.frame, "Specials heading",
                   ui::textbox("Text5", "btn1", headingBox).at(pos::settings::topLabelCaption(1)));
    else
        b.label("lblFrontHint",
                "The first and last buttons of the front menu are named by the headings of the Specials and "
                "Drinks pages.",
                {gridLeft, 330, 11000, 300})
            .in(page.frame);

    for (int column = 0; column < gridColumns; ++column) {
        const int x = gridLeft + column * columnPitch;
        const std::string n = std::to_string(column);
        b.label(std::string(page.frame) + "Name" + n, "Name", {x, gridTop - 260, nameWidth, 240})
            .in(page.frame)
            .bold();
        b.label(std::string(page.frame) + "Price" + n, "Price",
                {x + priceOffset, gridTop - 260, priceWidth, 240})
            .in(page.frame)
            .bold();
        b.label(std::string(page.frame) + "Tax" + n, "Tax", {x + rateOffset, gridTop - 260, rateWidth, 240})
            .in(page.frame)
            .bold();
    }

    for (int k = page.firstItem; k <= page.lastItem; ++k) {
        const int slot = k - page.firstItem;
        const int x = gridLeft + (slot % gridColumns) * columnPitch;
        const int y = gridTop + (slot / gridColumns) * rowPitch;
        const Rect name{x, y, nameWidth, boxHeight};
        if (k == 0 || k == 18) {
            b.label(k == 0 ? "lblSpecialsButton" : "lblDrinksButton",
                    k == 0 ? "(Specials heading)" : "(Drinks heading)", {x, y + 30, nameWidth, 300})
                .in(page.frame)
                .fore(red);
        } else {
            ControlDesign& box =
                b.box(pos::settings::itemName(k), "btn1", name, page.frame).back(initialNameColour(k));
            if (k <= 18) box.fore(white);
        }
        b.box(pos::settings::itemPrice(k), "0.00", {x + priceOffset, y, priceWidth, boxHeight}, page.frame)
            .back(priceGreen);
        b.rate(k, initialRate(k), {x + rateOffset, y, rateWidth, boxHeight}, page.frame);
    }
}

void addReceiptAndOptions(Builder& b) {
    const char* frame = "fraOptions";
    b.add(ui::frame(frame, "Receipt && Options", pageArea).font(font, 10, true).hidden());

    // Receipt texts: the header lines, then the eight footer lines. The boxes
    // start alternately "btn1" and "0.00".
    const char* header[] = {"Business Name", "Business Address", "Zip, City, State", "Phone Number"};
    for (int i = 0; i < 12; ++i) {
        const int field = 280 + i;
        const int y = 330 + i * 440 + (i >= 4 ? 180 : 0);
        b.label("lblReceipt", i < 4 ? header[i] : "Botton message", {gridLeft, y + 30, 1700, 300})
            .at(i)
            .in(frame);
        b.box(field, i % 2 == 0 ? "btn1" : "0.00", {gridLeft + 1750, y, 3100, boxHeight}, frame);
    }

    // Options.
    const int x = 5200;
    const int boxX = 7400;
    b.label("lblCloseAt", "Close Daily Sale at", {x, 370, 2100, 300}).in(frame);
    b.add(ui::combobox("comboboxtime", "", {boxX, 330, 1800, boxHeight})
              .withStyle(2)
              .in(frame)
              .font(font, textPt));
    b.label("lblPassword", "Admin password", {x, 810, 2100, 300}).in(frame);
    b.box(294, "", {boxX, 770, 1800, boxHeight}, frame).password("*");
    b.label("lblGratuity", "Gratuity%", {x, 1250, 2100, 300}).in(frame);
    b.box(297, "0", {boxX, 1210, 800, boxHeight}, frame);
    b.label("lblGratuityOver", "When over>", {8400, 1250, 1200, 300}).in(frame);
    b.box(298, "", {9650, 1210, 800, boxHeight}, frame);
    b.label("lblLogo", "POS Screen logo image location", {x, 1620, 6100, 240}).in(frame);
    b.box(296, "", {x, 1860, 6100, boxHeight}, frame);
    b.label("lblAdditionalPos", "Use this device as additional POS ", {x, 2250, 6100, 240}).in(frame);
    b.label("lblDataLocation", "Location of data file\\Main POS", {x, 2490, 6100, 240}).in(frame);
    b.box(440, "", {x, 2730, 6100, boxHeight}, frame);

    struct Check {
        const char* name;
        const char* caption;
    };
    // Two columns of finger-sized boxes; the kitchen printer below them.
    const Check checks[] = {
        {"Check5", "Auto print receipt"},
        {"Check6", "Ask for password for report,edit && voids"},
        {"Check9", "Allow daily report view but not all reports"},
        {"Check2", "Don't show carry-out,dine-in,delivery screen on ring"},
        {"Check8", "Auto print receipt when adding to open order, online, callin screen"},
        {"Check10", "Print logo on receipt"},
        {"Check3", "Dont allow No Sale button - ask paswrd"},
        {"Check1", "Ask for login ID after 30sec of inactivity"},
        {"Check4", "Print to kichen"},
        {"Check11", "Auto print to kichen"},
    };
    constexpr int checkTop = 3100;
    constexpr int checkPitch = 600;
    constexpr int columnWidth = 2950;
    int row = 0;
    for (size_t i = 0; i < std::size(checks); ++i) {
        row = int(i / 2);
        const int left = i % 2 == 0 ? x : x + columnWidth + 100;
        b.add(ui::checkbox(checks[i].name, checks[i].caption,
                           {left, checkTop + row * checkPitch, columnWidth, checkPitch - 30})
                  .in(frame)
                  .font(font, 8.25));
    }
    const int printerTop = checkTop + (row + 1) * checkPitch;
    b.label("lblKitchenPrinter", "Kitchen printer", {x, printerTop + 10, 1500, 270}).in(frame).size(8.25);
    b.box(439, "", {x + 1550, printerTop, 4550, 290}, frame).readOnly().size(8.25);
}

void addFooter(Builder& b) {
    b.label("lblColourHint", " Double click on item name to change the color of the bottons",
            {120, 7860, 5600, 420})
        .back(hintOrange)
        .bold();
    b.add(ui::button("Command2", "Load default", {6240, 7800, 1700, 540}).font(font, 11, true));
    b.add(ui::button("Command1reload", "Save", {8040, 7800, 1700, 540}).font(font, 11, true).back(saveGreen));
    b.add(ui::button("Command3", "Close", {9840, 7800, 1725, 540}).font(font, 11, true));
}

// The boxes without a place of their own: the key word, the fields that a
// check box, the list or a picker shows, the colour numbers (their colours
// show as the name boxes' backgrounds), the unused fields and box 500; the
// rate boxes of rows 141 to 147; the built-in default texts.
void addHidden(Builder& b) {
    for (int i = 0; i <= 500; ++i) {
        bool placed = (i >= 1 && i <= 291) || i == 294 || (i >= 296 && i <= 298) || i == 439 || i == 440;
        if (placed) continue;
        b.box(i, "", hiddenSlot, nullptr).hidden();
    }
    for (int k = 141; k <= 147; ++k)
        b.rate(k, initialRate(k), hiddenSlot, nullptr).hidden();
    b.add(ui::textbox("Text1", pos::defaultSettingsText(), hiddenSlot).multi().hidden());
    b.add(ui::textbox("Text3", pos::defaultTaxText(), hiddenSlot).multi().hidden());
}

ui::FormDesign build() {
    Builder b;
    addHeader(b);
    for (int p = FrontMenuPage; p <= SpecialsPage; ++p)
        addMenuPage(b, pages[p]);
    addReceiptAndOptions(b);
    addFooter(b);
    addHidden(b);
    return {ui::window("Edit setting prices and product names").client(11685, 8460), std::move(b.controls)};
}

} // namespace

const ui::FormDesign& editsettingDesign() {
    static const ui::FormDesign design = build();
    return design;
}

const std::vector<std::string>& closingTimes() {
    static const std::vector<std::string> times = {
        "2 00 AM", "1 00 AM", "2 00 AM",  "3 00 AM",  "4 00 AM", "5 00 AM",  "6 00 AM",  "7 00 AM",
        "8 00 AM", "9 00 AM", "10 00 AM", "11 00 AM", "1 00 PM", "2 00 PM",  "3 00 PM",  "4 00 PM",
        "5 00 PM", "6 00 PM", "7 00 PM",  "8 00 PM",  "9 00 PM", "10 00 PM", "11 00 PM", "12 00 PM"};
    return times;
}

int colourBoxOf(int field) {
    namespace F = pos::settings;
    // Top-menu labels 2 to 18, then the side orders, drinks and specials:
    // each colour shows behind its item's name box.
    if (field >= F::topLabelColour(2) && field <= F::topLabelColour(18))
        return F::topLabelCaption(field - F::topLabelColour(2) + 2);
    if (field >= F::sideOrders.firstColour && field <= F::lastButtonColour)
        return F::itemName(F::sideOrders.firstItem + field - F::sideOrders.firstColour);
    if (field == F::sideButtonColour.number) return sideOrderHeading;
    if (field == F::lastTopLabelColour.number) return F::topLabelCaption(19);
    if (field == F::firstTopLabelColour.number) return F::topLabelCaption(1);
    return -1;
}

int pageOfItem(int k) {
    for (int p = 0; p < PageCount; ++p)
        if (k >= pages[p].firstItem && k <= pages[p].lastItem) return p;
    return -1;
}

} // namespace settings
