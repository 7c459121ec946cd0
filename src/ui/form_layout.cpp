/*
 * Keeps one layout table per form name, holding each control's rectangle and font size and the
 * size they were saved at. The rescale methods recompute every control from its table times the
 * ratio of the form's size now to the saved size. Each control is placed in its own ui::step call.
 * find matches a table row to a control by position first, then by name and index.
 */
#include "ui/form_layout.h"

#include "ui/runtime.h"
#include "ui/steps.h"

#include <algorithm>
#include <cmath>

namespace settings {

namespace {

// Twips are whole numbers: a scaled value goes to the nearest, halves to even.
int whole(double twips) {
    return int(std::nearbyint(twips));
}

} // namespace

void FormLayout::SaveFormLayout(ui::Form& form) {
    Table table;
    for (ui::Control* c : form.controls()) {
        ControlLayout record;
        record.name = c->Name();
        record.index = c->Index();
        record.kind = c->kind();
        record.rect = {c->Left(), c->Top(), c->Width(), c->Height()};
        record.fontSize = c->font().size;
        table.controls.push_back(std::move(record));
    }
    table.height = form.Height();
    table.width = form.Width();
    // Saving again replaces the form's whole table.
    tables_[form.name()] = std::move(table);
}

void FormLayout::SaveFormLayout(ui::Form& form, int usedWidth, int usedHeight) {
    SaveFormLayout(form);
    Table& table = tables_[form.name()];
    // The ratio is later taken against this used area. Controls saved in 6000 twips of width, in a
    // window now 9000 wide, are stretched by 1.5.
    table.width = usedWidth;
    table.height = usedHeight;
}

const FormLayout::Table* FormLayout::tableOf(const ui::Form& form) const {
    auto it = tables_.find(form.name());
    // A saved size of zero or less counts as no table, which keeps the ratios below from dividing
    // by zero.
    if (it == tables_.end() || it->second.width <= 0 || it->second.height <= 0) return nullptr;
    return &it->second;
}

bool FormLayout::hasLayout(const ui::Form& form) const {
    return tables_.count(form.name()) > 0;
}

ui::Control* FormLayout::find(ui::Form& form, const std::vector<ui::Control*>& controls, size_t at,
                              const ControlLayout& record) {
    // The table lists the controls in the window's own order.
    if (at < controls.size() && controls[at]->Name() == record.name && controls[at]->Index() == record.index)
        return controls[at];
    if (!form.hasControl(record.name, record.index)) return nullptr;
    return &form.ctl(record.name, record.index);
}

void FormLayout::RescaleFormControls(ui::Form& form) {
    const Table* table = tableOf(form);
    if (!table) return;
    // A saved height of 4800 with a form now 7200 high gives 1.5, so a control saved at top 1000
    // goes to 1500.
    const double heightRatio = double(form.Height()) / table->height;
    const double widthRatio = double(form.Width()) / table->width;
    const std::vector<ui::Control*> controls = form.controls();
    for (size_t i = 0; i < table->controls.size(); ++i) {
        const ControlLayout& record = table->controls[i];
        ui::step([&] {
            ui::Control* c = find(form, controls, i, record);
            if (!c) return;
            const ui::Rect& r = record.rect;
            int height = c->kind() == ui::Kind::ComboBox ? c->Height() : whole(r.height * heightRatio);
            c->Move(whole(r.left * widthRatio), whole(r.top * heightRatio), whole(r.width * widthRatio),
                    height);
        });
    }
}

void FormLayout::RescaleFonts(ui::Form& form) {
    const Table* table = tableOf(form);
    if (!table) return;
    // Takes the smaller ratio, so text never grows past either direction: ratios 1.5 and 1.2 turn
    // a 10-point font into 12.
    const double ratio = std::min(double(form.Height()) / table->height, double(form.Width()) / table->width);
    if (ratio <= 0) return;
    const std::vector<ui::Control*> controls = form.controls();
    for (size_t i = 0; i < table->controls.size(); ++i) {
        const ControlLayout& record = table->controls[i];
        ui::step([&] {
            ui::Control* c = find(form, controls, i, record);
            if (!c || record.fontSize <= 0) return;
            ui::Font font = c->font();
            // Tenths of a point are fine enough and keep repeated rescales still.
            double size = std::round(record.fontSize * ratio * 10) / 10;
            if (font.size != size) {
                font.size = size;
                c->setFont(font);
            }
            // The combo box height is set from the saved height times the same ratio, even when
            // the font did not change.
            if (c->kind() == ui::Kind::ComboBox) c->setHeight(whole(record.rect.height * ratio));
        });
    }
}

void FormLayout::CenterForm(ui::Form& form) {
    ui::Screen& screen = ui::rt().screen();
    // Rounds the difference, then halves it with integer division toward zero. A 15360-wide screen
    // and a 9000-wide form give 3180; a 16001-wide form gives -641 / 2 = -320.
    int left = whole(double(screen.widthTwips()) - form.Width()) / 2;
    int top = whole(double(screen.heightTwips()) - form.Height()) / 2;
    form.Move(left, top, form.Width(), form.Height());
}

void FormLayout::SizeFormToHalfScreen(ui::Form& form) {
    ui::Screen& screen = ui::rt().screen();
    // Each setter goes through Form::Move and may run Form_Resize. The explicit rescale follows.
    form.setHeight(whole(screen.heightTwips() / 2.0));
    form.setWidth(whole(screen.widthTwips() / 2.0));
    RescaleFormControls(form);
}

FormLayout& formLayout() {
    // Built on the first call and shared by every later caller.
    static FormLayout layout;
    return layout;
}

} // namespace settings
