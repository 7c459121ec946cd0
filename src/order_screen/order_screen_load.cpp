/*
 * Loads an order screen from its settings. loadOrderScreen repeats the layout, start-up and file
 * reading until the tax and settings files can be read, running the settings editor's save
 * whenever a first run must write them first. The field list then fills the rate, menus, receipt
 * texts and shared option values, the buttons take their empty-order states, and the window is
 * sized: the compact block is kept in place and the wide screens are rescaled. FirstRun
 * bookkeeping lets a reload started from inside the load share one pass.
 */
#include "order_screen/order_screen_load.h"
#include "order_screen/menu_pads.h"
#include "order_screen/order_screen_design.h"
#include "order_screen/program_start.h"

#include "common/dates.h"
#include "common/files.h"
#include "common/settings_fields.h"
#include "common/settings_record.h"
#include "common/shared_state.h"
#include "ui/form_layout.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <algorithm>

namespace screen {

namespace F = pos::settings;

using ui::step;

namespace {

// A button's state at the end of a load.
struct StartState {
    enum Property { Enabled, Visible };
    const char* control;
    Property property;
    bool value;

    static constexpr StartState enabled(const char* c) { return {c, Enabled, true}; }
    static constexpr StartState disabled(const char* c) { return {c, Enabled, false}; }
    static constexpr StartState hidden(const char* c) { return {c, Visible, false}; }
};

// Applied by applyStartState in table order; a screen without one of these controls skips it.
constexpr StartState emptyOrderState[] = {
    StartState::disabled("cmdcash"),    StartState::hidden("Command6"),   StartState::enabled("Command98"),
    StartState::hidden("Command97"),    StartState::hidden("Command99"),  StartState::disabled("cmdcredit"),
    StartState::disabled("Command115"), StartState::disabled("btnadd"),   StartState::disabled("btnadd2"),
    StartState::hidden("Command7"),     StartState::hidden("Command14"),  StartState::hidden("Command15"),
    StartState::hidden("Command10"),    StartState::hidden("Command109"), StartState::disabled("cmdnotax"),
    StartState::enabled("Command39")};

// A width of wideScreen twips or more gets the wide layout; anything
// narrower, 19001 to 19200 included, runs both tests and ends narrow.
void layoutByWidth(ui::Form& f) {
    int width = ui::rt().screen().widthTwips();
    if (width > 19000) {
        step([&] { f.ctl("Frame1").setVisible(true); });
        step([&] { f.ctl("Frame1").setLeft(wideFrameLeft); });
        step([&] { f.ctl("Command97").setWidth(wideClearWidth); });
    }
    if (width < wideScreen) {
        step([&] { f.ctl("Frame1").setVisible(false); });
        step([&] { f.ctl("Frame1").setLeft(narrowFrameLeft); });
        step([&] { f.ctl("Command97").setWidth(narrowClearWidth); });
    }
}

// The compact block keeps its 800 x 600 places; on a wide display the
// specials and drinks frame stands to its right, beyond the display's edge
// when need be, and the window grows to hold it whole.
void holdSpecialsFrame(ui::Form& f) {
    step([&] {
        ui::Control& frame = f.ctl("Frame1");
        if (!frame.Visible()) return;
        // A bordered window needs room for its frame edges too; without that allowance the frame's
        // right and bottom would be cut off.
        const bool bordered = f.design().window.borderStyle != ui::BorderNone;
        const int width = frame.Left() + frame.Width() + (bordered ? ui::frameWidthTwips : 0);
        const int height = frame.Top() + frame.Height() + (bordered ? ui::frameHeightTwips : 0);
        // std::max only lets the window grow: a 4200-wide frame at left 12000 asks for 16200 plus
        // the border, and a window already wider keeps its size.
        f.Move(f.Left(), f.Top(), std::max(f.Width(), width), std::max(f.Height(), height));
    });
}

void showCurrentCashier(ui::Form& f) {
    // The cashier is read once, and both labels take their caption and id from it.
    CashierOnDuty cashier = currentCashier();
    step([&] { f.ctl("lblcurcashier").setCaption(cashier.caption); });
    step([&] { f.ctl("lblcurcashier_id").setCaption(cashier.id); });
}

// Reads tax.txt and allsetting.txt into the shared tax values and `fields`.
// A missing file gets the screen's default text (Text6 for the tax table,
// Text2 for the settings) and the editor's save; false then asks the load
// to start over.
bool readTaxAndSettings(ui::Form& f, FirstRun& firstRun, std::vector<std::string>& fields) {
    pos::SharedState& g = pos::shared();
    if (pos::fileExists(taxFile)) {
        g.taxvalues = readSplitFile(taxFile);
    } else {
        const std::string defaults = f.ctl("Text6").Text();
        // A true begin starts the first run: the editor's save writes the files, and this pass
        // returns false so the load goes round again. Otherwise the defaults are parsed directly.
        if (firstRun.begin(taxFile, defaults)) {
            runSettingsEditorSave();
            return false;
        }
        g.taxvalues = pos::readTaxTable(defaults);
    }
    // The settings take the same first-run path through settingsFromDefaults.
    if (!pos::fileExists(settingsFile)) return settingsFromDefaults(f, firstRun, fields);
    fields = readSplitFile(settingsFile);
    return true;
}

// Fields 292 to 500 into the project-wide option values and the copies that
// nothing reads.
void fillOptionValues(const std::vector<std::string>& fields) {
    pos::SharedState& g = pos::shared();
    step([&] { g.closetime = field(fields, F::closetime.number); });
    step([&] { g.autoprintreceipt = field(fields, F::autoprintreceipt.number); });
    step([&] { g.adminpassword = field(fields, F::adminpassword.number); });
    step([&] { g.askpassword = field(fields, F::askpassword.number); });
    step([&] { g.logoimagepath = field(fields, F::logoimagepath.number); });
    step([&] { g.gratuitypercent = field(fields, F::gratuitypercent.number); });
    step([&] { g.gratuityover = field(fields, F::gratuityover.number); });
    // Sized before the loop so each field can be stored at its offset from firstButtonColour.
    g.buttoncolors.resize(37);
    for (int f = F::firstButtonColour; f <= 335; ++f)
        step([&] { g.buttoncolors[size_t(f - F::firstButtonColour)] = field(fields, f); });
    step([&] { g.inactivitylogin = field(fields, F::inactivitylogin.number); });
    step([&] { g.skipordertype = field(fields, F::skipordertype.number); });
    step([&] { g.printtokitchen = field(fields, F::printtokitchen.number); });
    step([&] { g.kitchenprinter = field(fields, F::kitchenprinter.number); });
    // Copies: fields 440 to 442, then 343 to 500.
    g.settingcopies.resize(3 + (500 - 343 + 1));
    size_t copy = 0;
    for (int f = F::mainPosDataFile.number; f <= 442; ++f, ++copy)
        step([&] { g.settingcopies[copy] = field(fields, f); });
    for (int f = 343; f <= 500; ++f, ++copy)
        step([&] { g.settingcopies[copy] = field(fields, f); });
}

// The colours of the top-menu labels and the caption and colour of the
// "Side/ More" button; each label from its own field.
void colourTopMenu(ui::Form& f, const std::vector<std::string>& fields) {
    step([&] { f.ctl("Label2").setBackColor(colourField(fields, F::firstTopLabelColour.number)); });
    step([&] { f.ctl("Command96").setBackColor(colourField(fields, F::sideButtonColour.number)); });
    step([&] { f.ctl("Label31").setBackColor(colourField(fields, F::lastTopLabelColour.number)); });
    step([&] { f.ctl("Command96").setCaption(field(fields, F::sideButtonCaption.number)); });
    // Positions 1 and 19 take their own fields above; this loop colours positions 2 to 18.
    for (int k = 2; k <= 18; ++k)
        step([&] { f.ctl(topMenuLabels[k - 1]).setBackColor(colourField(fields, F::topLabelColour(k))); });
}

} // namespace

void loadOrderScreen(OrderScreenForm& screen, const LoadPlan& plan) {
    FirstRun::Pass pass(plan.firstRun);
    pos::SharedState& g = pos::shared();
    step([&] { g.addedtotable = 0; });
    step([&] { g.todayfilepath = pos::JournalTarget::journal(); });

    std::vector<std::string> fields;
    // Starts again from the layout whenever readTaxAndSettings returns false (after a first-run
    // save), so the screen is set up again before the files it wrote are read.
    for (;;) {
        layoutByWidth(screen);
        createDataFolder();
        screen::startProgram();
        showCurrentCashier(screen);
        noteBusinessDate(screen.businessdate);
        if (readTaxAndSettings(screen, plan.firstRun, fields)) break;
    }

    // The rate is taken before it is copied to the saved rate, so the saved rate starts equal to
    // it.
    takeDefaultRate(fields, screen.currenttax);
    if (plan.savedRate) step([&] { *plan.savedRate = screen.currenttax; });
    unescapeOrderScreenFields(fields);
    fillMenus(screen, fields, {1, 19, true});
    fillSpecialsAndReceiptTexts(screen, fields, plan.phone);
    fillOptionValues(fields);
    captionSpecialButtons(screen, fields, true);
    applyStartState(screen);
    fillScreen(screen);
    // Only the outermost pass of a non-compact screen stretches and rescales, so a nested reload
    // does not rescale again; the compact block only grows around its specials frame.
    if (!plan.compactBlock && plan.firstRun.outermost()) stretchOverScreen(screen);
    if (plan.compactBlock) holdSpecialsFrame(screen);
    colourTopMenu(screen, fields);
    step([&] { g.dailyreportonly = field(fields, F::dailyreportonly.number); });
    step([&] { screen.ctl("Check1").setValue(wholeField(fields, F::autoprintreceipt.number)); });
    step([&] { g.autokitchenticket = field(fields, F::autokitchenticket.number); });
    // The full field list is stored last, after every other reader of it.
    step([&] { g.settingvalues = fields; });
}

void createDataFolder() {
    step([] {
        // Creates the data folder only when it is absent.
        if (!pos::folderExists(dataFolder)) pos::createFolder(dataFolder);
    });
}

void noteBusinessDate(std::string& businessdate) {
    step([&] { businessdate = pos::shortDate(ui::rt().clock().now()); });
}

void runSettingsEditorSave() {
    // If the editor form has not been built, nothing runs here, and the caller still returns
    // false.
    if (ui::Form* editor = ui::rt().formIfBuilt(forms::editsetting)) {
        editor->Show();
        editor->call("Command1reload_Click");
    }
}

bool settingsFromDefaults(ui::Form& screen, FirstRun& firstRun, std::vector<std::string>& fields) {
    const std::string defaults = screen.ctl("Text2").Text();
    // As with the tax table: a first run that begins saves through the editor and returns false;
    // otherwise Text2's defaults are parsed.
    if (firstRun.begin(settingsFile, defaults)) {
        runSettingsEditorSave();
        return false;
    }
    fields = pos::readSettingsForOrderScreen(defaults);
    return true;
}

void fillMenus(OrderScreenForm& s, const std::vector<std::string>& fields, const MenuFill& how) {
    step([&] { s.ctl("Frame1").setCaption("Top 21 Menu From " + field(fields, F::topLabelCaption(1))); });
    for (int k = 1; k <= 19; ++k) {
        step([&] { s.ctl(topMenuLabels[k - 1]).setCaption(field(fields, F::topLabelCaption(k))); });
        // Only positions within the price range fill labelprice and labelpricetext; outside it
        // both keep what they held.
        if (k >= how.firstLabelPrice && k <= how.lastLabelPrice)
            step([&] {
                // Both the number and the written text are kept, so a price written with a point
                // can ring up as written.
                s.labelprice[k] = numberField(fields, F::topLabelPrice(k));
                s.labelpricetext[k] = field(fields, F::topLabelPrice(k));
            });
    }
    for (int n = 1; n <= 40; ++n) {
        step([&] { s.sideorder[n] = field(fields, F::sideOrders.memberName(n)); });
        // The text always, so that a price that is no number is seen as
        // such after a reload too, not as the number read before.
        step([&] { s.sideorderpricetext[n] = field(fields, F::sideOrders.memberPrice(n)); });
        step([&] { s.sideorderprice[n] = numberField(fields, F::sideOrders.memberPrice(n)); });
    }
    for (int k = 1; k <= 27; ++k) {
        // Only the first 27 side orders have buttons; entries 28 to 40 stay in the table alone.
        step([&] { s.ctl(sideOrderButtons[k - 1]).setCaption(s.sideorder[k]); });
        if (how.colourSideOrders)
            step([&] {
                s.ctl(sideOrderButtons[k - 1])
                    .setBackColor(colourField(fields, F::sideOrders.memberColour(k)));
            });
    }
    for (int n = 1; n <= 40; ++n) {
        step([&] { s.drinkname[n] = field(fields, F::drinks.memberName(n)); });
        step([&] { s.drinkprice[n] = field(fields, F::drinks.memberPrice(n)); });
    }
    // The fifteen drink buttons show names 1 to 15 of the 40 read.
    for (int k = 1; k <= 15; ++k)
        step([&] { s.ctl(drinkButtons[k - 1]).setCaption(s.drinkname[k]); });
    // The drinks heading names top-menu position 19, as Frame1's caption names position 1.
    step([&] { s.ctl("Label34").setCaption("Top 12 Menu From:" + field(fields, F::topLabelCaption(19))); });
}

void fillSpecialsAndReceiptTexts(OrderScreenForm& s, const std::vector<std::string>& fields,
                                 std::string& phone) {
    for (int k = 1; k <= 40; ++k) {
        step([&] { s.special[k] = field(fields, F::specials.memberName(k)); });
        step([&] { s.specialprice[k] = field(fields, F::specials.memberPrice(k)); });
    }
    step([&] { s.bussname = field(fields, F::bussname.number); });
    step([&] { s.bussaddress = field(fields, F::bussaddress.number); });
    step([&] { s.citystatezipcode = field(fields, F::citystatezipcode.number); });
    step([&] { phone = field(fields, F::phonenumber.number); });
    for (int k = 1; k <= 8; ++k)
        step([&] { s.thankyoumsg[k] = field(fields, F::footerLine(k)); });
}

void captionSpecialButtons(OrderScreenForm& s, const std::vector<std::string>& fields, bool colour) {
    // Special k captions button k, for k from 1 to 21; no colour is set when `colour` is false.
    for (int k = 1; k <= 21; ++k) {
        step([&] { s.ctl(specialButtons[k - 1]).setCaption(s.special[k]); });
        if (colour)
            step([&] {
                s.ctl(specialButtons[k - 1]).setBackColor(colourField(fields, F::specials.memberColour(k)));
            });
    }
}

void applyStartState(ui::Form& f) {
    for (const StartState& s : emptyOrderState) {
        // A control this screen lacks is skipped, so one table serves every screen.
        if (!f.hasControl(s.control)) continue;
        step([&] {
            ui::Control& c = f.ctl(s.control);
            if (s.property == StartState::Enabled)
                c.setEnabled(s.value);
            else
                c.setVisible(s.value);
        });
    }
}

void fillScreen(ui::Form& f) {
    // Covers the whole display from its top-left corner, before any stretching.
    step([&] { f.Move(0, 0, ui::rt().screen().widthTwips(), ui::rt().screen().heightTwips()); });
}

void stretchOverScreen(ui::Form& f) {
    int usedWidth = 0, usedHeight = 0;
    for (ui::Control* c : f.controls()) {
        // The part on view at the start counts: what shows later (receipt
        // panel, clear and print buttons) stands within it, and the specials
        // frame that a narrow screen hides does not count.
        if (!c->containerName().empty() || !c->Visible() || c->kind() == ui::Kind::Timer ||
            c->Top() >= design::wide::storageTop)
            continue;
        // The used extent is the furthest right and bottom edge of the counted controls; for
        // example, a control at left 13080 and width 1815 alone gives a width of 14895.
        usedWidth = std::max(usedWidth, c->Left() + c->Width());
        usedHeight = std::max(usedHeight, c->Top() + c->Height());
    }
    settings::FormLayout& layout = settings::formLayout();
    // Saves the layout with the used extent, then rescales the controls and, after them, the
    // fonts.
    layout.SaveFormLayout(f, usedWidth, usedHeight);
    layout.RescaleFormControls(f);
    layout.RescaleFonts(f);
}

} // namespace screen
