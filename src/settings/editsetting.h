#pragma once
// The settings editor: a manager edits every field of the settings record and
// every rate of the tax table, gives the menu buttons their colours with the
// colour picker and the kitchen printer with the printer picker, and saves.
// The save writes both files whole, closes the compact screen, reloads the
// main screen so that the settings take effect, and closes the editor.
//
// Text5(i) holds settings field i, Text7(k) tax row k, Text6 the caption and
// (as its background) the colour of the side-order button; the colours of the
// menu buttons are the backgrounds of the name boxes. The boxes stand on five
// pages: the front menu, the side orders, the drinks, the specials, and the
// receipt texts with the options.
//
// The manager password is never shown: its box starts empty and masked, and
// the record keeps only a salted hash of it.
#include "ui/form.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/settings_fields.h"

namespace settings {

inline constexpr std::string_view settingsFile = "\\allsetting.txt";
inline constexpr std::string_view taxFile = "\\tax.txt";

// The box number of Text6, the side-order button's caption and colour, as the
// colour picker is given it.
inline constexpr int sideOrderHeading = 1000;

// The pages of the editor, in the order of their buttons cmdPage(0..4).
enum Page { FrontMenuPage = 0, SideOrdersPage, DrinksPage, SpecialsPage, ReceiptOptionsPage, PageCount };

// What each page shows: its frame, its button's caption and, on the four
// menu pages, the items of its menu group (item k: name in field 2k + 2,
// price in 2k + 3, rate in tax row k) and what one of them is called.
struct PageDesign {
    const char* frame;
    const char* caption;
    int firstItem = -1;
    int lastItem = -1;
    const char* memberName = "";
};
inline constexpr PageDesign pages[PageCount] = {
    {"fraFront", "Front Menu", pos::settings::topMenu.firstItem, pos::settings::topMenu.lastItem,
     "front menu item "},
    {"fraSides", "Side Orders", pos::settings::sideOrders.firstItem, pos::settings::sideOrders.lastItem,
     "side order "},
    {"fraDrinks", "Drinks", pos::settings::drinks.firstItem, pos::settings::drinks.lastItem, "drink "},
    {"fraSpecials", "Specials", pos::settings::specials.firstItem, pos::settings::specials.lastItem,
     "special "},
    {"fraOptions", "Receipt && Options"}};

// The menu page that shows item (or tax row) k, or -1 for the rates at the
// top.
int pageOfItem(int k);

// The box whose background holds colour field `field` (299 to 435, 448 to
// 450): a Text5 index, or sideOrderHeading for Text6; -1 for other fields.
int colourBoxOf(int field);

// Gives a box the background `colour`, with text that stays readable on it.
void paintBox(ui::Control& box, ui::Colour colour);

// The designed control table of the editor.
const ui::FormDesign& editsettingDesign();

// The entries of the closing-time list, in order.
const std::vector<std::string>& closingTimes();

} // namespace settings

class EditSetting : public ui::Form {
  public:
    EditSetting();

    // The save, run by the "Save" button and by the order screens on a first
    // run. Refuses, with a message and without writing, a menu price that
    // is not a price (see pos::isMenuPrice), a rate that is not a rate, an
    // empty password while the password is asked for, and settings that
    // could not be read; a file that cannot be written is named in a
    // message and left as it was. In each of these cases the editor stays
    // open. Otherwise it ends by closing the editor.
    void Command1reload_Click();

    // The page on show.
    int page() const { return page_; }
    void showPage(int page);

  protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Unload(int& cancel) override;

  private:
    void Command2_Click(); // "Load default"
    void Command3_Click(); // "Close"
    void boxDblClick(int box);
    void checkClicked(const char* check, int field);

    // Opening.
    bool readFiles();
    void fillRates();
    void fillFields(std::vector<std::string> fields);
    void fillColours();
    void fillClosingTime(const std::string& value);
    void fillChecks();

    // Saving.
    bool pricesAreValid();
    bool ratesAreValid();
    std::string passwordToStore();
    std::vector<std::string> recordValues(const std::string& password);
    std::vector<std::string> rates();
    bool write(std::string_view file, const std::string& text, bool ownerOnlyFile);

    std::string settingsText_; // the record as read, then as written
    std::string taxText_;      // the tax table as read, then as written
    std::string storedPassword_;
    int page_ = settings::FrontMenuPage;
    bool readable_ = true;
    bool opening_ = false;
    bool saving_ = false;
};

EditSetting& editsetting();
