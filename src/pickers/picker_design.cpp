// The control tables of the nine item pickers. The three menus share one
// arrangement, forty items with a price label under each: thirty large
// buttons in the main grid and ten small ones under "Less used Items" at the
// left, "Done" and "None/ Cancel" above them. The wide layout (main and
// retail screens) and the compact one (800 x 600) place them differently, and
// each menu has its own colour, headings and offsets.
#include "pickers/picker_design.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace pickers {

namespace {

constexpr ui::Colour white = ui::rgb(255, 255, 255);
constexpr ui::Colour silver = ui::rgb(192, 192, 192);
constexpr ui::Colour darkGreen = ui::rgb(0, 128, 0);
constexpr ui::Colour darkOrange = ui::rgb(192, 64, 0);
constexpr ui::Colour teal = ui::rgb(0, 128, 128);
constexpr ui::Colour lightGreen = ui::rgb(192, 255, 192);

constexpr int mainItems = 30;
// A button's Style: 1 shows its own colour, 0 keeps the system face.
constexpr int graphicalStyle = 1;
constexpr int itemCount = 40;

ui::Colour background(PickerMenu menu) {
    switch (menu) {
    case PickerMenu::SideOrders:
        return darkGreen;
    case PickerMenu::Specials:
        return darkOrange;
    case PickerMenu::Drinks:
        return teal;
    }
    return darkGreen;
}

// Where one item's button and price label stand.
struct Place {
    ui::Rect button, label;
};

// The wide layout: a grid of 5 columns by 6 rows, buttons 2775 by 1275 with
// the label 1200 below the button's top; items 1 and 3 have theirs a little
// to the right. The small buttons stand two abreast.
struct WideGrid {
    std::array<int, 5> columns;
    std::array<int, 6> rows;
    std::array<int, 2> smallColumns;
    std::array<int, 5> smallRows;
};

WideGrid wideGrid(PickerMenu menu) {
    switch (menu) {
    case PickerMenu::SideOrders:
        return {{2520, 5400, 8280, 11160, 14040},
                {960, 2640, 4320, 6000, 7680, 9360},
                {120, 1320},
                {4680, 5880, 7080, 8280, 9600}};
    case PickerMenu::Specials:
        return {{2640, 5520, 8400, 11280, 14160},
                {1080, 2760, 4440, 6120, 7800, 9480},
                {240, 1440},
                {4800, 6000, 7200, 8400, 9720}};
    case PickerMenu::Drinks:
        break;
    }
    return {{2520, 5400, 8280, 11160, 14040},
            {1200, 2880, 4560, 6240, 8040, 9720},
            {120, 1320},
            {4920, 6120, 7320, 8520, 9840}};
}

Place widePlace(const WideGrid& g, int k) {
    if (k <= mainItems) {
        const int i = k - 1;
        const int left = g.columns[size_t(i % 5)], top = g.rows[size_t(i / 5)];
        const int shift = (k == 1 || k == 3) ? 120 : 0;
        return {{left, top, 2775, 1275}, {left + shift, top + 1200, 2415, 615}};
    }
    const int i = k - mainItems - 1;
    const int left = g.smallColumns[size_t(i % 2)], top = g.smallRows[size_t(i / 2)];
    return {{left, top, 1095, 855}, {left, top + 840, 975, 255}};
}

// The compact layout: 6 columns by 5 rows of narrower buttons (1035 high in
// the first two rows, 915 below), the labels 960 or 840 under the button's
// top; the small buttons shrink towards the bottom.
constexpr std::array<int, mainItems> compactLefts = {
    2520, 3960, 5520,  6960, 8520, 10080, 2520, 3960, 5520,  6960, 8520, 10080, 2520, 3960, 5400,
    6960, 8520, 10080, 2520, 3960, 5400,  6960, 8520, 10080, 2520, 3960, 5520,  6960, 8520, 10080};
constexpr std::array<int, mainItems> compactWidths = {
    1425, 1550, 1430, 1550, 1550, 1550, 1430, 1550, 1425, 1550, 1550, 1575, 1430, 1430, 1550,
    1550, 1550, 1575, 1430, 1430, 1550, 1550, 1550, 1575, 1430, 1550, 1430, 1550, 1550, 1575};
constexpr std::array<int, 5> compactSmallHeights = {735, 735, 855, 615, 615};
constexpr std::array<int, 5> compactSmallLabelOffsets = {720, 720, 840, 600, 600};

struct CompactGrid {
    std::array<int, 5> rows;
    std::array<int, 5> smallRows;
};

CompactGrid compactGrid(PickerMenu menu) {
    switch (menu) {
    case PickerMenu::SideOrders:
        return {{720, 2160, 3600, 4920, 6360}, {2880, 3840, 4800, 5880, 6720}};
    case PickerMenu::Specials:
        return {{1080, 2520, 3960, 5280, 6720}, {3240, 4200, 5160, 6240, 7080}};
    case PickerMenu::Drinks:
        break;
    }
    return {{840, 2280, 3720, 5040, 6480}, {3120, 4080, 5040, 6120, 6960}};
}

Place compactPlace(const CompactGrid& g, int k) {
    if (k <= mainItems) {
        const int i = k - 1;
        const int row = i / 6;
        const int left = compactLefts[size_t(i)], top = g.rows[size_t(row)];
        const int width = compactWidths[size_t(i)];
        const int labelLeft = k == 20 ? left - 120 : left;
        return {{left, top, width, row < 2 ? 1035 : 915},
                {labelLeft, top + (row < 2 ? 960 : 840), width, 615}};
    }
    const int i = k - mainItems - 1;
    const size_t row = size_t(i / 2);
    const int left = i % 2 == 0 ? 120 : 1320, top = g.smallRows[row];
    return {{left, top, 1095, compactSmallHeights[row]},
            {left, top + compactSmallLabelOffsets[row], 975, 255}};
}

// The order the keyboard visits the buttons in: item 1's button, then the
// others by the number in their names, "None/ Cancel" and "Done" right
// after Command16. The compact side-order picker starts on item 40, the
// compact drinks dialog on "None/ Cancel".
std::vector<std::string> tabOrder(const PickerCopy& copy) {
    std::vector<std::string> order;
    auto add = [&](int n) { order.push_back("Command" + std::to_string(n)); };
    if (copy.compact && copy.menu == PickerMenu::Drinks) {
        for (int n : {18, 19})
            add(n);
        for (int n = 33; n <= 42; ++n)
            add(n);
        add(21);
        for (int n = 32; n >= 1; --n)
            if (n != 21 && n != 19 && n != 18 && n != 6) add(n);
        add(6);
        return order;
    }
    const bool fromLast = copy.compact && copy.menu == PickerMenu::SideOrders;
    if (fromLast) add(42);
    add(6);
    for (int n = 1; n <= 42; ++n) {
        if (n == 6 || n == 18 || n == 19 || (n == 42 && fromLast)) continue;
        add(n);
        if (n == 16) {
            add(18);
            add(19);
        }
    }
    return order;
}

int tabOf(const std::vector<std::string>& order, const std::string& name) {
    auto at = std::find(order.begin(), order.end(), name);
    return int(at - order.begin());
}

// A heading or trail on the dialog's own colour.
ui::ControlDesign heading(const char* name, const char* caption, ui::Rect r, const char* face, double pt,
                          ui::Colour back) {
    return ui::label(name, caption, r).font(face, pt, true).fore(white).back(back);
}

// The band above the grid: the picker's heading, the caption of the screen
// control that opened it, and the trail of picks. The headings stand side by
// side and fit their band, so that neither covers the other; the compact
// layout takes smaller type to fit 800 pixels. The side-order picker's trail
// and price copy lie under its heading: a pick closes that picker, and the
// copy of the emptied price display is empty.
void addHeadings(std::vector<ui::ControlDesign>& c, const PickerCopy& copy) {
    const ui::Colour bg = background(copy.menu);
    const bool wide = !copy.compact;
    switch (copy.menu) {
    case PickerMenu::SideOrders:
        c.push_back(heading("Label1", "price",
                            wide ? ui::Rect{360, 480, 2415, 615} : ui::Rect{360, 0, 2415, 615}, "Arial Black",
                            20.25, bg));
        c.push_back(heading("Label19", "", wide ? ui::Rect{0, 480, 11295, 735} : ui::Rect{0, 0, 11295, 735},
                            "Arial Black", 20.25, bg));
        c.push_back(heading("Label6", "Pick Sub Choice/Side",
                            wide ? ui::Rect{120, 0, 8055, 735} : ui::Rect{120, 0, 6255, 720}, "Arial",
                            wide ? 27.75 : 20.25, bg));
        c.push_back(heading("lblcurrentmenselection", "",
                            wide ? ui::Rect{8280, 0, 8505, 960} : ui::Rect{6480, 0, 5175, 720}, "Arial Black",
                            wide ? 36 : 24, bg));
        c.push_back(ui::label("lblnewchangedprice", "price", {0, 0, 1215, 255}).hidden());
        c.push_back(ui::label("lblwtihchangevalue", "with newchangedvalue", {0, 0, 1215, 255}).hidden());
        return;
    case PickerMenu::Specials:
        c.push_back(heading("lblcurrentmenselection", "waitingvaluefrom form1",
                            wide ? ui::Rect{120, 0, 9480, 1080} : ui::Rect{120, 0, 7200, 1080}, "Arial Black",
                            wide ? 36 : 27, bg));
        c.push_back(heading("Label19", "",
                            wide ? ui::Rect{9720, 120, 7185, 960} : ui::Rect{7440, 120, 4185, 960},
                            "Arial Black", wide ? 20.25 : 12, bg));
        return;
    case PickerMenu::Drinks:
        c.push_back(heading("lblcurrentmenselection", "waitingvaluefrom form1",
                            wide ? ui::Rect{120, 0, 9000, 1200} : ui::Rect{120, 0, 7200, 840}, "Arial Black",
                            wide ? 36 : 27, bg));
        c.push_back(heading("Label19", "",
                            wide ? ui::Rect{9240, 120, 7530, 1080} : ui::Rect{7440, 0, 4170, 840},
                            "Arial Black", wide ? 26.25 : 12, bg));
        return;
    }
}

// "Done" above "None/ Cancel" at the top of the left column, and "Less used
// Items" over the small buttons. On the wide layout "Done" is the taller.
void addFixedButtons(std::vector<ui::ControlDesign>& c, const PickerCopy& copy) {
    const ui::Colour bg = background(copy.menu);
    const bool wide = !copy.compact;
    ui::Rect cancel, done, lessUsed;
    switch (copy.menu) {
    case PickerMenu::SideOrders:
        done = wide ? ui::Rect{120, 960, 2055, 1755} : ui::Rect{120, 720, 2055, 915};
        cancel = wide ? ui::Rect{120, 2715, 2055, 1320} : ui::Rect{120, 1680, 2055, 915};
        lessUsed = wide ? ui::Rect{120, 4440, 2295, 255} : ui::Rect{120, 2640, 2295, 255};
        break;
    case PickerMenu::Specials:
        done = wide ? ui::Rect{240, 1080, 2055, 1755} : ui::Rect{120, 1080, 2055, 915};
        cancel = wide ? ui::Rect{240, 2835, 2055, 1320} : ui::Rect{120, 2040, 2055, 915};
        lessUsed = wide ? ui::Rect{240, 4560, 2295, 255} : ui::Rect{120, 3000, 2295, 255};
        break;
    case PickerMenu::Drinks:
        done = wide ? ui::Rect{120, 1200, 2055, 1755} : ui::Rect{120, 840, 2055, 915};
        cancel = wide ? ui::Rect{120, 2955, 2055, 1320} : ui::Rect{120, 1800, 2055, 915};
        lessUsed = wide ? ui::Rect{120, 4680, 2295, 255} : ui::Rect{120, 2760, 2295, 255};
        break;
    }
    const double pt = wide ? 20.25 : 9.75;
    ui::ControlDesign none = ui::button("Command18", "None/ Cancel", cancel).font("Arial", pt, true);
    if (copy.colours == ItemColours::Shown && copy.menu == PickerMenu::Drinks)
        none.back(ui::ButtonFace).withStyle(graphicalStyle);
    c.push_back(none);
    c.push_back(ui::button("Command19", "Done", done)
                    .font("Arial", pt, true)
                    .back(lightGreen)
                    .withStyle(graphicalStyle));

    // On dark green on the side-order pickers and the compact screen's, on
    // the dialog's colour elsewhere.
    const bool green = copy.menu == PickerMenu::SideOrders || copy.compact;
    ui::ControlDesign less = ui::label("Label45", "Less used Items", lessUsed).back(green ? darkGreen : bg);
    if (copy.compact && copy.menu == PickerMenu::SideOrders) less.font("MS Sans Serif", 9.75, true);
    c.push_back(less);
}

void addItems(std::vector<ui::ControlDesign>& c, const PickerCopy& copy) {
    const ui::Colour bg = background(copy.menu);
    const WideGrid wide = wideGrid(copy.menu);
    const CompactGrid compact = compactGrid(copy.menu);
    std::vector<ui::ControlDesign> prices, buttons;
    for (int k = 1; k <= itemCount; ++k) {
        const Place at = copy.compact ? compactPlace(compact, k) : widePlace(wide, k);
        ui::ControlDesign button = ui::button(itemButtons[size_t(k - 1)], "", at.button);
        ui::ControlDesign price = ui::label(priceLabels[size_t(k - 1)], "", at.label).fore(silver);
        if (k <= mainItems) {
            button.font("Arial", copy.compact ? 9.75 : 14.25, true);
            price.font("Arial Narrow", copy.compact ? 11.25 : 20.25).back(bg);
        } else {
            price.back(darkGreen);
        }
        if (copy.colours == ItemColours::Shown) button.back(ui::ButtonFace).withStyle(graphicalStyle);
        prices.push_back(price);
        buttons.push_back(button);
    }
    // The buttons' lower edges lie over the tops of the price labels.
    c.insert(c.end(), prices.begin(), prices.end());
    c.insert(c.end(), buttons.begin(), buttons.end());
}

ui::FormDesign buildDesign(const PickerCopy& copy) {
    std::vector<ui::ControlDesign> c;
    addHeadings(c, copy);
    addFixedButtons(c, copy);
    addItems(c, copy);

    const std::vector<std::string> order = tabOrder(copy);
    for (ui::ControlDesign& d : c)
        d.tab(d.kind == ui::Kind::Button ? tabOf(order, d.name) : int(order.size()) + int(&d - c.data()));

    ui::Rect client;
    switch (copy.menu) {
    case PickerMenu::SideOrders:
        client = copy.compact ? ui::Rect{0, 0, 11715, 8130} : ui::Rect{0, 0, 16905, 11130};
        break;
    case PickerMenu::Specials:
        client = copy.compact ? ui::Rect{0, 0, 11745, 7995} : ui::Rect{0, 0, 17025, 11190};
        break;
    case PickerMenu::Drinks:
        client = copy.compact ? ui::Rect{0, 0, 11730, 7815} : ui::Rect{0, 0, 16890, 11475};
        break;
    }
    // The price labels of the last row reach a little past the bottom edge:
    // they end at it, so nothing on view is cut off.
    for (ui::ControlDesign& d : c)
        if (d.rect.top < client.height && d.rect.top + d.rect.height > client.height)
            d.rect.height = client.height - d.rect.top;
    return {ui::window("")
                .client(client.width, client.height)
                .back(background(copy.menu))
                .border(ui::BorderFixedDialog),
            std::move(c)};
}

} // namespace

const ui::FormDesign& pickerDesign(const PickerCopy& copy) {
    static std::map<std::string, ui::FormDesign> designs;
    auto found = designs.find(copy.form);
    if (found == designs.end()) found = designs.emplace(copy.form, buildDesign(copy)).first;
    return found->second;
}

} // namespace pickers
