/*
 * Shows thirty colour swatches and paints an editor's box with the one clicked, remembering the
 * box's earlier colour for Cancel. openFor stores the editor's name and box number in public
 * fields before loading, and target() looks the box up from them afresh at every use. Form_Load
 * writes each swatch's colour number into its caption, and a click reads the number back from
 * there. Done only unloads; Cancel first repaints the box from the remembered number.
 */
#include "settings/colorbox.h"
#include "settings/editsetting.h"
#include "ui/form_layout.h"

#include "common/numbers.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <string>
#include <vector>

POS_FORM(ColorBox, colorbox)

namespace settings {

namespace {

struct Swatch {
    ui::Colour colour;
    int row;    // 1 to 8, from the top
    int column; // 1 to 4, from the left
};

// Listed in Option1 index order, not grid order: entry i becomes control Option1(i) and tab stop
// i. Row 8 holds swatches only in columns 2 and 3, which leaves columns 1 and 4 for the two
// buttons.
constexpr Swatch swatches[30] = {
    {-2147483635, 1, 1}, {8421631, 2, 1},  {8438015, 3, 1},     {255, 4, 1},      {33023, 6, 4},
    {8454016, 6, 2},     {12640511, 6, 1}, {12648384, 5, 2},    {128, 5, 1},      {49344, 3, 2},
    {32896, 4, 2},       {65535, 2, 2},    {8454143, 1, 2},     {16711935, 6, 3}, {16744703, 5, 3},
    {16761024, 3, 3},    {16744576, 4, 3}, {49152, 2, 3},       {65280, 1, 3},    {12583104, 7, 1},
    {-2147483635, 5, 4}, {14737632, 3, 4}, {-2147483633, 4, 4}, {8421504, 2, 4},  {16777215, 1, 4},
    {8421376, 7, 2},     {16776960, 7, 3}, {12632064, 7, 4},    {192, 8, 2},      {8388736, 8, 3}};

constexpr int columnLeft[4] = {240, 2640, 5040, 7440};
constexpr int swatchWidth = 2295;
// Finger-sized: 40 pixels tall.
constexpr int swatchHeight = 600;
constexpr int rowPitch = 660;

// Example: row 3, column 2 gives left 2640, top 240 + 2 × 660 = 1560, width 2295 and height 600;
// rows leave 60 between them and columns 105.
ui::Rect place(int row, int column) {
    return {columnLeft[column - 1], 240 + (row - 1) * rowPitch, swatchWidth, swatchHeight};
}

const ui::FormDesign& swatchDesign() {
    static const ui::FormDesign d = [] {
        std::vector<ui::ControlDesign> c;
        for (int i = 0; i < 30; ++i) {
            const Swatch& s = swatches[i];
            c.push_back(ui::option("Option1", "", place(s.row, s.column))
                            .at(i)
                            .back(s.colour)
                            .font("Arial", 9, true)
                            .tab(i));
        }
        // Tab stops 30 and 31 put the buttons after all thirty swatches.
        c.push_back(ui::button("Command1", "Done", place(8, 1)).font("Arial", 10, true).tab(30));
        c.push_back(ui::button("Command2", "Cancel", place(8, 4)).font("Arial", 10, true).tab(31));
        return ui::FormDesign{ui::window("Pick Color").size(10100, 6120).border(ui::BorderFixedDialog),
                              std::move(c)};
    }();
    return d;
}

} // namespace

const std::array<ui::Colour, 30>& swatchColours() {
    static const std::array<ui::Colour, 30> colours = [] {
        std::array<ui::Colour, 30> a{};
        for (int i = 0; i < 30; ++i)
            a[size_t(i)] = swatches[i].colour;
        return a;
    }();
    return colours;
}

} // namespace settings

// The three fields are exposed under their own names; the swatch handler gets the clicked
// control's index from the event.
ColorBox::ColorBox() : ui::Form("colorbox", settings::swatchDesign()) {
    expose("getform", getform);
    expose("indexfromedit", indexfromedit);
    expose("getoldcolor", getoldcolor);
    handle("Option1", ui::Event::Click, [this](ui::EventArgs& e) { swatchClicked(e.index); });
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
}

// Each swatch shows its colour number, in a text colour that reads on it.
void ColorBox::Form_Load() {
    for (int i = 0; i < 30; ++i) {
        ui::Control& swatch = ctl("Option1", i);
        swatch.setCaption(std::to_string(swatch.BackColor()));
        settings::paintBox(swatch, swatch.BackColor());
        // Set after paintBox, so a ui::Highlight swatch gets white text whatever paintBox chose.
        if (swatch.BackColor() == ui::Highlight) swatch.setForeColor(16777215);
    }
    if (ui::Control* box = target()) getoldcolor = std::to_string(box->BackColor());
    // In the middle of the screen, over the editor.
    ui::step([&] { settings::formLayout().CenterForm(*this); });
}

// The fields are set before Load so that a first load's Form_Load already reads the right box.
void ColorBox::openFor(ui::Form& editor, int box) {
    getform = editor.name();
    indexfromedit = box;
    Load();
    // Opened anew or retargeted, "Cancel" gives this box its own colour back.
    if (ui::Control* b = target()) getoldcolor = std::to_string(b->BackColor());
    Show(&editor);
}

// Returns nullptr when getform names no form, when that form is not loaded, or when it lacks the
// box, so callers skip the paint.
ui::Control* ColorBox::target() {
    if (!ui::rt().isForm(getform)) return nullptr;
    ui::Form& editor = ui::rt().form(getform);
    if (!editor.loaded()) return nullptr;
    if (indexfromedit == settings::sideOrderHeading)
        return editor.hasControl("Text6") ? &editor.ctl("Text6") : nullptr;
    return editor.hasControl("Text5", indexfromedit) ? &editor.ctl("Text5", indexfromedit) : nullptr;
}

// The box takes the swatch's colour at once; for the three heading boxes the
// colour number also goes into its field's box.
void ColorBox::swatchClicked(int swatch) {
    const std::string number = ctl("Option1", swatch).Caption();
    ui::Control* box = target();
    if (!box) return;
    ui::step([&] { settings::paintBox(*box, pos::toColour(number)); });
    // Only box sideOrderHeading, box 38 and box 2 have a field to copy into; any other box gives
    // -1 and writes nothing.
    int field = indexfromedit == settings::sideOrderHeading ? 448
                : indexfromedit == 38                       ? 449
                : indexfromedit == 2                        ? 450
                                                            : -1;
    if (field > 0) box->form().ctl("Text5", field).setText(number);
}

void ColorBox::Command1_Click() {
    Unload();
}

void ColorBox::Command2_Click() {
    // With no target left, Cancel just closes; the old colour is parsed back from its decimal
    // text.
    if (ui::Control* box = target()) ui::step([&] { settings::paintBox(*box, pos::toColour(getoldcolor)); });
    Unload();
}
