// The load of the main order screen. Every statement runs under the
// resume-next rule: one that fails (a missing field, a number that does not
// convert, a file that cannot be written) is skipped and its target keeps
// its value, a control its designed one, a variable that of the last load.
#include "startup/mainform.h"
#include "startup/menu_pads.h"

#include "common/dates.h"
#include "common/files.h"
#include "common/settings_record.h"
#include "common/shared_state.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <string>

using startup::colourField;
using startup::field;
using startup::numberField;
using ui::step;

POS_FORM(MainForm, mainform)

MainForm::MainForm() : OrderScreen("mainform", startup::mainformDesign()) {
    expose("currenttax", currenttax);
    expose("savedtax", savedtax);
    expose("businessdate", businessdate);
    expose("taxholder", taxholder);
    expose("stufftowritetofile", stufftowritetofile);
    exposeArray("labelprice", labelprice, 1, 19);
    exposeArray("sideorder", sideorder, 1, 40);
    exposeArray("sideorderprice", sideorderprice, 1, 40);
    exposeArray("drinkname", drinkname, 1, 40);
    exposeArray("drinkprice", drinkprice, 1, 40);
    exposeArray("special", special, 1, 40);
    exposeArray("specialprice", specialprice, 1, 40);
    expose("bussname", bussname);
    expose("bussaddress", bussaddress);
    expose("citystatezipcode", citystatezipcode);
    expose("phonenumber", phonenumber);
    expose("thankyoumsg", thankyoumsg[1]);
    exposeArray("thankyoumsg", thankyoumsg, 2, 8);
}

void MainForm::Form_Load() {
    // A first-run save reloads this screen from inside this load; the nested
    // load shares the first-run bookkeeping so a file that cannot be written
    // is not tried again without end.
    struct Depth {
        MainForm& f;
        explicit Depth(MainForm& form) : f(form) {
            if (f.loadDepth_++ == 0) f.firstRun_.reset();
        }
        ~Depth() { --f.loadDepth_; }
    } depth(*this);

    pos::SharedState& g = pos::shared();
    step([&] { g.addedtotable = 0; });
    step([&] { g.todayfilepath = "\\data\\mytodaydata.txt"; });

    std::vector<std::string> fields;
    for (;;) {
        layoutByWidth();
        step([] {
            if (!pos::folderExists(startup::dataFolder)) pos::createFolder(startup::dataFolder);
        });
        showCurrentCashier();
        step([&] { businessdate = pos::shortDate(ui::rt().clock().now()); });
        if (readTaxAndSettings(fields)) break;
    }

    step([&] { currenttax = numberField(fields, 1); });
    step([&] { savedtax = currenttax; });
    startup::unescapeOrderScreenFields(fields);
    fillMenus(fields);
    fillSpecialsTextsAndOptions(fields);
    setStartState();
    step([&] { Move(0, 0, ui::rt().screen().widthTwips(), ui::rt().screen().heightTwips()); });
    colourTopMenu(fields);
    step([&] { g.dailyreportonly = field(fields, 444); });
    step([&] { ctl("Check1").setValue(startup::wholeField(fields, 293)); });
    step([&] { g.autokitchenticket = field(fields, 452); });
    step([&] { g.settingvalues = fields; });
}

// A width of 19201 twips or more gets the wide layout; anything narrower,
// 19001 to 19200 included, runs both tests and ends narrow.
void MainForm::layoutByWidth() {
    int width = ui::rt().screen().widthTwips();
    if (width > 19000) {
        step([&] { ctl("Frame1").setVisible(true); });
        step([&] { ctl("Frame1").setLeft(startup::wideFrameLeft); });
        step([&] { ctl("Command97").setWidth(startup::wideClearWidth); });
    }
    if (width < 19201) {
        step([&] { ctl("Frame1").setVisible(false); });
        step([&] { ctl("Frame1").setLeft(startup::narrowFrameLeft); });
        step([&] { ctl("Command97").setWidth(startup::narrowClearWidth); });
    }
}

void MainForm::showCurrentCashier() {
    startup::CashierOnDuty cashier = startup::currentCashier();
    step([&] { ctl("lblcurcashier").setCaption(cashier.caption); });
    step([&] { ctl("lblcurcashier_id").setCaption(cashier.id); });
}

bool MainForm::readTaxAndSettings(std::vector<std::string>& fields) {
    pos::SharedState& g = pos::shared();
    if (pos::fileExists(startup::taxFile)) {
        g.taxvalues = startup::readSplitFile(startup::taxFile);
    } else {
        const std::string defaults = ctl("Text6").Text();
        if (firstRun_.begin(startup::taxFile, defaults)) {
            runSettingsEditorSave();
            return false;
        }
        g.taxvalues = pos::readTaxTable(defaults);
    }
    if (pos::fileExists(startup::settingsFile)) {
        fields = startup::readSplitFile(startup::settingsFile);
    } else {
        const std::string defaults = ctl("Text2").Text();
        if (firstRun_.begin(startup::settingsFile, defaults)) {
            runSettingsEditorSave();
            return false;
        }
        fields = pos::readSettingsForOrderScreen(defaults);
    }
    return true;
}

void MainForm::runSettingsEditorSave() {
    // The settings editor's Save completes the first run; it comes with the editor.
}

// Fields 1 to 199: top-menu captions and prices, the frame captions, and
// the side-order and drink tables with their buttons.
void MainForm::fillMenus(const std::vector<std::string>& fields) {
    step([&] { ctl("Frame1").setCaption("Top 21 Menu From " + field(fields, 2)); });
    for (int k = 1; k <= 19; ++k) {
        step([&] { ctl(startup::topMenuLabels[k - 1]).setCaption(field(fields, 2 * k)); });
        step([&] { labelprice[k] = numberField(fields, 2 * k + 1); });
    }
    for (int n = 1; n <= 40; ++n) {
        step([&] { sideorder[n] = field(fields, 38 + 2 * n); });
        step([&] { sideorderprice[n] = numberField(fields, 39 + 2 * n); });
    }
    for (int k = 1; k <= 27; ++k) {
        step([&] { ctl(startup::sideOrderButtons[k - 1]).setCaption(sideorder[k]); });
        step([&] { ctl(startup::sideOrderButtons[k - 1]).setBackColor(colourField(fields, 315 + k)); });
    }
    for (int n = 1; n <= 40; ++n) {
        step([&] { drinkname[n] = field(fields, 118 + 2 * n); });
        step([&] { drinkprice[n] = field(fields, 119 + 2 * n); });
    }
    for (int k = 1; k <= 15; ++k)
        step([&] { ctl(startup::drinkButtons[k - 1]).setCaption(drinkname[k]); });
    step([&] { ctl("Label34").setCaption("Top 12 Menu From:" + field(fields, 38)); });
}

// Fields 200 to 500: specials, receipt texts, option values and the copies
// nothing reads, then the captions and colours of the special buttons.
void MainForm::fillSpecialsTextsAndOptions(const std::vector<std::string>& fields) {
    pos::SharedState& g = pos::shared();
    for (int k = 1; k <= 40; ++k) {
        step([&] { special[k] = field(fields, 198 + 2 * k); });
        step([&] { specialprice[k] = field(fields, 199 + 2 * k); });
    }
    step([&] { bussname = field(fields, 280); });
    step([&] { bussaddress = field(fields, 281); });
    step([&] { citystatezipcode = field(fields, 282); });
    step([&] { phonenumber = field(fields, 283); });
    for (int k = 1; k <= 8; ++k)
        step([&] { thankyoumsg[k] = field(fields, 283 + k); });

    step([&] { g.closetime = field(fields, 292); });
    step([&] { g.autoprintreceipt = field(fields, 293); });
    step([&] { g.adminpassword = field(fields, 294); });
    step([&] { g.askpassword = field(fields, 295); });
    step([&] { g.logoimagepath = field(fields, 296); });
    step([&] { g.gratuitypercent = field(fields, 297); });
    step([&] { g.gratuityover = field(fields, 298); });
    g.buttoncolors.resize(37);
    for (int f = 299; f <= 335; ++f)
        step([&] { g.buttoncolors[size_t(f - 299)] = field(fields, f); });
    step([&] { g.inactivitylogin = field(fields, 436); });
    step([&] { g.skipordertype = field(fields, 437); });
    step([&] { g.printtokitchen = field(fields, 438); });
    step([&] { g.kitchenprinter = field(fields, 439); });
    // Copies: fields 440 to 442, then 343 to 500.
    g.settingcopies.resize(3 + (500 - 343 + 1));
    size_t copy = 0;
    for (int f = 440; f <= 442; ++f, ++copy)
        step([&] { g.settingcopies[copy] = field(fields, f); });
    for (int f = 343; f <= 500; ++f, ++copy)
        step([&] { g.settingcopies[copy] = field(fields, f); });

    for (int k = 1; k <= 21; ++k) {
        step([&] { ctl(startup::specialButtons[k - 1]).setCaption(special[k]); });
        step([&] { ctl(startup::specialButtons[k - 1]).setBackColor(colourField(fields, 395 + k)); });
    }
}

void MainForm::setStartState() {
    step([&] { ctl("cmdcash").setEnabled(false); });
    step([&] { ctl("Command6").setVisible(false); });
    step([&] { ctl("Command98").setEnabled(true); });
    step([&] { ctl("Command97").setVisible(false); });
    step([&] { ctl("Command99").setVisible(false); });
    step([&] { ctl("cmdcredit").setEnabled(false); });
    step([&] { ctl("Command115").setEnabled(false); });
    step([&] { ctl("btnadd").setEnabled(false); });
    step([&] { ctl("btnadd2").setEnabled(false); });
    step([&] { ctl("Command7").setVisible(false); });
    step([&] { ctl("Command14").setVisible(false); });
    step([&] { ctl("Command15").setVisible(false); });
    step([&] { ctl("Command10").setVisible(false); });
    step([&] { ctl("Command109").setVisible(false); });
    step([&] { ctl("cmdnotax").setEnabled(false); });
    step([&] { ctl("Command39").setEnabled(true); });
}

// The colours of the top-menu labels and the caption and colour of the
// "Side/ More" button; each label from its own field.
void MainForm::colourTopMenu(const std::vector<std::string>& fields) {
    step([&] { ctl("Label2").setBackColor(colourField(fields, 450)); });
    step([&] { ctl("Command96").setBackColor(colourField(fields, 448)); });
    step([&] { ctl("Label31").setBackColor(colourField(fields, 449)); });
    step([&] { ctl("Command96").setCaption(field(fields, 451)); });
    for (int k = 2; k <= 18; ++k)
        step([&] { ctl(startup::topMenuLabels[k - 1]).setBackColor(colourField(fields, 297 + k)); });
}

// The order work arrives with the order lines; until then there is nothing to clear.
void MainForm::clearmeall() {}
void MainForm::voidOrder() {}
