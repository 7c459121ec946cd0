// The settings editor's opening, its save and its buttons.
#include "settings/editsetting.h"
#include "settings/colorbox.h"
#include "settings/printerselection.h"
#include "ui/form_layout.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/password.h"
#include "common/settings_record.h"
#include "common/shared_state.h"
#include "common/strings.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using settings::colourBoxOf;
using ui::step;

POS_FORM(EditSetting, editsetting)

namespace F = pos::settings;

namespace {

struct CheckField {
    const char* check;
    int field;
};

// The check boxes that the opening sets from their fields and the save
// copies into them, in the opening's order.
constexpr CheckField savedChecks[] = {
    {"Check9", F::dailyreportonly.number},     {"Check6", F::askpassword.number},
    {"Check5", F::autoprintreceipt.number},    {"Check4", F::printtokitchen.number},
    {"Check3", F::noSaleNeedsPassword.number}, {"Check2", F::skipordertype.number},
    {"Check8", F::autoPrintOpenOrders.number}, {"Check10", F::printLogo.number}};
// Shown from their fields and written into them at a click only, so that a
// record that leaves them empty keeps them empty: the inactivity login (436)
// and the automatic kitchen ticket (452).
constexpr CheckField clickedChecks[] = {{"Check1", F::inactivitylogin.number},
                                        {"Check11", F::autokitchenticket.number}};

constexpr ui::Colour activePage = ui::rgb(255, 215, 110);
constexpr ui::Colour black = 0;
constexpr ui::Colour white = 16777215;

// The settings file holds the manager password's hash: its owner alone may
// read it.
constexpr std::filesystem::perms ownerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

std::string withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::string shownName(std::string_view file) {
    std::string name(file);
    if (!name.empty() && name.front() == '\\') name.erase(0, 1);
    return name;
}

// What a tax row is the rate of, as a manager knows it.
std::string rowName(int k) {
    if (k == 139) return "Add2Tax";
    if (k == 140) return "Add3Tax";
    const int page = settings::pageOfItem(k);
    if (page < 0) return "tax row " + std::to_string(k);
    const settings::PageDesign& p = settings::pages[page];
    return p.memberName + std::to_string(k - p.firstItem + 1);
}

// The item's name as the order screens show it on its button, when it has one.
std::string itemName(EditSetting& editor, int k) {
    return pos::trim(withoutLineBreaks(editor.ctl("Text5", F::itemName(k)).Text()));
}

// `subject` names the rate and shows it: The tax rate "8%" of side order 2.
std::string notRateMessage(const std::string& subject) {
    return subject + " is not a tax rate from 0 to 1. Enter a rate such as 0.0835, 0 for no tax, or leave "
                     "the box empty to use the default tax. Nothing was saved.";
}

constexpr const char* noPasswordMessage =
    "Enter an admin password before asking for it for reports, edit and voids. Nothing was saved.";
constexpr const char* unreadableMessage =
    "The settings could not be read, so they cannot be saved from here. Nothing was saved.";

} // namespace

namespace settings {

void paintBox(ui::Control& box, ui::Colour colour) {
    box.setBackColor(colour);
    if (colour < 0) {
        box.setForeColor(ui::WindowText);
        return;
    }
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    box.setForeColor(r * 299 + g * 587 + b * 114 < 128000 ? white : black);
}

} // namespace settings

EditSetting::EditSetting() : ui::Form("editsetting", settings::editsettingDesign()) {
    procedure("Command1reload_Click", [this] { Command1reload_Click(); });
    handle("Command1reload", ui::Event::Click, [this] { Command1reload_Click(); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
    handle("cmdPage", ui::Event::Click, [this](ui::EventArgs& e) { showPage(e.index); });
    handle("Text5", ui::Event::DblClick, [this](ui::EventArgs& e) { boxDblClick(e.index); });
    handle("Text6", ui::Event::DblClick, [this] { boxDblClick(settings::sideOrderHeading); });
    for (const CheckField& c : savedChecks)
        handle(c.check, ui::Event::Click, [this, c] { checkClicked(c.check, c.field); });
    for (const CheckField& c : clickedChecks)
        handle(c.check, ui::Event::Click, [this, c] { checkClicked(c.check, c.field); });
}

// --- Opening -----------------------------------------------------------------

void EditSetting::Form_Load() {
    opening_ = true;
    readable_ = true;
    storedPassword_.clear();
    settingsText_.clear();
    taxText_.clear();

    settings::FormLayout& layout = settings::formLayout();
    layout.SaveFormLayout(*this);
    layout.CenterForm(*this);
    layout.SizeFormToHalfScreen(*this);
    Move(0, 0, ui::rt().screen().widthTwips(), ui::rt().screen().heightTwips());
    showPage(settings::FrontMenuPage);

    for (const std::string& time : settings::closingTimes())
        ctl("comboboxtime").AddItem(time);

    readable_ = readFiles();
    if (readable_) {
        fillRates();
        fillFields(pos::readSettingsForEditor(settingsText_));
        fillColours();
        step([&] { ctl("Text6").setText(ctl("Text5", F::sideButtonCaption.number).Text()); });
        fillClosingTime(ctl("Text5", F::closetime.number).Text());
        fillChecks();
    }
    opening_ = false;
}

// Reads both files as the editor keeps them: every non-empty line followed by
// CR LF. A missing file is the first run: the built-in text stands in for it
// and is written; if that write fails, the save will name the file. A file
// that is there but cannot be read stops the opening, so that no save can
// overwrite it with what the editor could not read.
bool EditSetting::readFiles() {
    struct Source {
        std::string_view file;
        const char* defaults;
        std::string& text;
        bool holdsPassword;
    };
    for (const Source& s : {Source{settings::settingsFile, "Text1", settingsText_, true},
                            Source{settings::taxFile, "Text3", taxText_, false}}) {
        if (pos::fileExists(s.file)) {
            try {
                for (const std::string& line : pos::readLines(s.file))
                    if (!line.empty()) s.text += line + "\r\n";
            } catch (const pos::RuntimeError&) {
                ui::MsgBox("The file " + shownName(s.file) + " could not be read.", ui::vbExclamation);
                return false;
            }
        } else {
            s.text = ctl(s.defaults).Text();
            step([&] {
                if (s.holdsPassword)
                    pos::writeWhole(s.file, s.text + "\r\n", ownerOnly);
                else
                    pos::writeWhole(s.file, s.text + "\r\n");
            });
        }
    }
    return true;
}

// The rate boxes take the tax table as the order screens split it at their
// last load; before any such load they keep their first texts.
void EditSetting::fillRates() {
    const std::vector<std::string>& rates = pos::shared().taxvalues;
    for (int k = 0; k <= 140; ++k)
        if (size_t(2 * k + 1) < rates.size()) ctl("Text7", k).setText(rates[size_t(2 * k + 1)]);
}

void EditSetting::fillFields(std::vector<std::string> fields) {
    // A record shorter than 297 elements is the older layout, whose last
    // fields hold pieces of a note: from the closing time on, nothing of it
    // counts, least of all as a password.
    if (fields.size() < 297) fields.resize(std::min<size_t>(fields.size(), 292));
    for (int i = 0; i < pos::settingsFieldCount && size_t(i) < fields.size(); ++i) {
        std::string value = pos::unescapeValue(fields[size_t(i)]);
        if (i == F::adminpassword.number)
            storedPassword_ = std::move(value);
        else
            ctl("Text5", i).setText(value);
    }
}

void EditSetting::fillColours() {
    auto paint = [&](int field) {
        step([&] {
            ui::Colour colour = pos::toColour(ctl("Text5", field).Text());
            int box = colourBoxOf(field);
            settings::paintBox(box == settings::sideOrderHeading ? ctl("Text6") : ctl("Text5", box), colour);
        });
    };
    for (int field = F::firstButtonColour; field <= F::lastButtonColour; ++field)
        paint(field);
    for (F::Field f : {F::sideButtonColour, F::lastTopLabelColour, F::firstTopLabelColour})
        paint(f.number);
}

// The list shows the closing time of the record. One that is not in the list
// (such as "manual") is added to it and shown, so that a save keeps it.
void EditSetting::fillClosingTime(const std::string& value) {
    ui::Control& list = ctl("comboboxtime");
    const std::string time = withoutLineBreaks(value);
    if (time.empty()) return;
    const std::vector<std::string>& items = list.items();
    auto it = std::find(items.begin(), items.end(), time);
    if (it != items.end()) {
        list.setListIndex(int(it - items.begin()));
        return;
    }
    list.AddItem(time);
    list.setListIndex(list.NewIndex());
}

// Each box takes its field as a whole number (0 clear, 1 ticked, 2 greyed); a
// field that is none leaves the box as it is. Setting a box runs its click,
// which writes the state back into the field.
void EditSetting::fillChecks() {
    auto set = [&](const CheckField& c) {
        step([&] { ctl(c.check).setValue(pos::toWholeNumber(ctl("Text5", c.field).Text())); });
    };
    for (const CheckField& c : savedChecks)
        set(c);
    for (const CheckField& c : clickedChecks)
        set(c);
}

void EditSetting::Form_Resize() {
    settings::formLayout().RescaleFormControls(*this);
    settings::formLayout().RescaleFonts(*this);
}

void EditSetting::showPage(int page) {
    if (page < 0 || page >= settings::PageCount) return;
    page_ = page;
    for (int p = 0; p < settings::PageCount; ++p) {
        ctl(settings::pages[p].frame).setVisible(p == page);
        ctl("cmdPage", p).setBackColor(p == page ? activePage : ui::ButtonFace);
    }
}

// --- Buttons and boxes ---------------------------------------------------------

void EditSetting::checkClicked(const char* check, int field) {
    ctl("Text5", field).setText(std::to_string(ctl(check).Value()));
    // Ticking or clearing "Print to kitchen" offers the printer picker; not
    // while the opening sets the box.
    if (field == F::printtokitchen.number && !opening_) printerselection().Show(this);
}

void EditSetting::boxDblClick(int box) {
    colorbox().openFor(*this, box);
}

// "Load default": the built-in menu, prices, receipt texts and rates. The
// colours, options, closing time and side-order caption stay as shown, and
// nothing is written until "Save".
void EditSetting::Command2_Click() {
    settingsText_ = ctl("Text1").Text();
    taxText_ = ctl("Text3").Text();
    const std::vector<std::string> tax = pos::split(taxText_, ":");
    for (int k = 0; k < pos::taxRowCount; ++k)
        if (size_t(2 * k + 1) < tax.size()) ctl("Text7", k).setText(tax[size_t(2 * k + 1)]);
    const std::vector<std::string> fields = pos::split(settingsText_, ":");
    for (int i = 0; i <= 291 && size_t(i) < fields.size(); ++i)
        ctl("Text5", i).setText(fields[size_t(i)]);
}

void EditSetting::Command3_Click() {
    if (ui::Form* main = ui::rt().formIfBuilt(forms::mainform)) step([&] { main->setEnabled(true); });
    if (ui::Form* compact = ui::rt().formIfBuilt(forms::main2)) step([&] { compact->setEnabled(true); });
    Unload();
}

// --- Save ------------------------------------------------------------------------

void EditSetting::Command1reload_Click() {
    if (!loaded()) Load();
    if (!readable_) {
        ui::MsgBox(unreadableMessage, ui::vbExclamation);
        return;
    }
    if (!pricesAreValid() || !ratesAreValid()) return;
    std::string password;
    try {
        password = passwordToStore();
    } catch (const pos::RuntimeError& e) {
        ui::MsgBox(std::string("The password could not be stored (") + e.what() + "). Nothing was saved.",
                   ui::vbExclamation);
        return;
    }
    if (ctl("Check6").Value() == 1 && password.empty()) {
        ui::MsgBox(noPasswordMessage, ui::vbExclamation);
        showPage(settings::ReceiptOptionsPage);
        step([&] { ctl("Text5", F::adminpassword.number).SetFocus(); });
        return;
    }

    const std::string record = pos::writeSettingsRecord(recordValues(password));
    const std::string tax = pos::writeTaxTable(rates());
    if (!write(settings::settingsFile, record, true)) return;
    settingsText_ = record;
    storedPassword_ = password;
    ctl("Text5", F::adminpassword.number).setText("");
    if (!write(settings::taxFile, tax, false)) return;
    taxText_ = tax;

    // The settings take effect as the main screen loads again. The editor
    // stays through it even when that screen owns it: it closes itself last.
    {
        struct Saving {
            bool& flag;
            explicit Saving(bool& f) : flag(f) { flag = true; }
            ~Saving() { flag = false; }
        } saving(saving_);
        ui::Form* main = ui::rt().formIfBuilt(forms::mainform);
        ui::Form* compact = ui::rt().formIfBuilt(forms::main2);
        step([&] {
            if (main) main->setEnabled(true);
        });
        step([&] {
            if (compact && compact->loaded()) compact->Unload();
        });
        step([&] {
            if (main) main->Unload();
        });
        step([&] {
            if (main) main->Show();
        });
    }
    Unload();
}

// Every menu price must be one the order screens ring as it stands: a price
// they cannot read would leave its button ringing nothing.
bool EditSetting::pricesAreValid() {
    for (int k = 0; k < F::menuItemCount; ++k) {
        ui::Control& box = ctl("Text5", F::itemPrice(k));
        if (pos::isMenuPrice(withoutLineBreaks(box.Text()))) continue;
        const std::string name = itemName(*this, k);
        const int page = settings::pageOfItem(k);
        ui::MsgBox("The price \"" + box.Text() + "\" of " + (name.empty() ? rowName(k) : name) + " on the " +
                       settings::pages[page].caption +
                       " page is not a price. Enter digits with at most one \".\": 900 or 9.00 for 9.00, 0 "
                       "for no charge. Nothing was saved.",
                   ui::vbExclamation);
        showPage(page);
        step([&] { box.SetFocus(); });
        return false;
    }
    return true;
}

bool EditSetting::ratesAreValid() {
    for (int k = 0; k < pos::taxRowCount; ++k) {
        ui::Control& box = ctl("Text7", k);
        if (pos::isValidRate(box.Text())) continue;
        std::string what = rowName(k);
        if (k < F::menuItemCount && k != 0 && k != 18) {
            const std::string name = itemName(*this, k);
            if (!name.empty()) what += " (" + name + ")";
        }
        ui::MsgBox(notRateMessage("The tax rate \"" + box.Text() + "\" of " + what), ui::vbExclamation);
        showPage(settings::pageOfItem(k));
        step([&] { box.SetFocus(); });
        return false;
    }
    ui::Control& defaultTax = ctl("Text5", 1);
    if (!pos::isValidRate(defaultTax.Text())) {
        ui::MsgBox(notRateMessage("The default tax \"" + defaultTax.Text() + "\""), ui::vbExclamation);
        step([&] { defaultTax.SetFocus(); });
        return false;
    }
    return true;
}

// A password typed into the box replaces the stored one; an empty box keeps
// it. A stored password that is not a hash yet (an older file, a hand edit)
// is taken as the plain password and stored as its hash from now on.
std::string EditSetting::passwordToStore() {
    const std::string typed = ctl("Text5", F::adminpassword.number).Text();
    if (!typed.empty()) return pos::hashPassword(typed);
    if (storedPassword_.empty() || pos::isPasswordHash(storedPassword_)) return storedPassword_;
    // The order screens read the record without its line breaks.
    const std::string plain = withoutLineBreaks(storedPassword_);
    return plain.empty() ? std::string() : pos::hashPassword(plain);
}

std::vector<std::string> EditSetting::recordValues(const std::string& password) {
    std::vector<std::string> values(pos::settingsFieldCount);
    for (int i = 0; i < pos::settingsFieldCount; ++i)
        values[size_t(i)] = ctl("Text5", i).Text();
    for (const CheckField& c : savedChecks)
        values[size_t(c.field)] = std::to_string(ctl(c.check).Value());
    values[size_t(F::closetime.number)] = ctl("comboboxtime").Text();
    values[size_t(F::adminpassword.number)] = password;
    for (int field = F::firstButtonColour; field <= F::firstTopLabelColour.number; ++field) {
        int box = colourBoxOf(field);
        if (box < 0) continue;
        ui::Control& holder = box == settings::sideOrderHeading ? ctl("Text6") : ctl("Text5", box);
        values[size_t(field)] = std::to_string(holder.BackColor());
    }
    values[size_t(F::sideButtonCaption.number)] = ctl("Text6").Text();
    return values;
}

std::vector<std::string> EditSetting::rates() {
    std::vector<std::string> rates(pos::taxRowCount);
    for (int k = 0; k < pos::taxRowCount; ++k)
        rates[size_t(k)] = ctl("Text7", k).Text();
    return rates;
}

// Writes a file whole. When it cannot be written, the old file stays whole
// and the message names it.
bool EditSetting::write(std::string_view file, const std::string& text, bool ownerOnlyFile) {
    try {
        if (ownerOnlyFile)
            pos::writeWhole(file, text, ownerOnly);
        else
            pos::writeWhole(file, text);
        return true;
    } catch (const pos::RuntimeError& e) {
        std::string what = ownerOnlyFile
                               ? " Nothing was saved and the file was left as it was."
                               : " The tax rates were not saved and the file was left as it was; the "
                                 "other settings were saved.";
        ui::MsgBox("The file " + shownName(file) + " could not be written (" + e.what() + ")." + what,
                   ui::vbExclamation);
        return false;
    }
}

// --- Closing -------------------------------------------------------------------

void EditSetting::Form_QueryUnload(int& cancel, int mode) {
    // The main screen closing during a save would take its owned editor with
    // it; the save closes the editor itself once the screen is back.
    if (saving_ && mode == ui::vbFormOwner) cancel = 1;
}

// Whenever the editor closes, the main and compact screens are enabled;
// touching the compact screen loads it, hidden, when it is not open.
void EditSetting::Form_Unload(int& /*cancel*/) {
    if (ui::Form* main = ui::rt().formIfBuilt(forms::mainform)) step([&] { main->setEnabled(true); });
    if (ui::Form* compact = ui::rt().formIfBuilt(forms::main2)) step([&] { compact->setEnabled(true); });
}
