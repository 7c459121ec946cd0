#pragma once
// The main order screen and start-up screen. Its load sizes the layout to the
// screen, reads the current cashier, the tax table and the settings record
// (writing the default texts on a first run) and puts the menu captions,
// prices, colours, receipt texts and options in place.
#include "order/order_screen.h"
#include "startup/order_screen_settings.h"

#include <array>
#include <string>
#include <vector>

namespace startup {

// The designed control table of the main order screen.
const ui::FormDesign& mainformDesign();

// Layout by screen width: the frame of the specials and drinks stands at
// this left with the clear button this wide on a wide screen, and is hidden
// on a narrow one.
inline constexpr int wideFrameLeft = 18740;
inline constexpr int narrowFrameLeft = 10740;
inline constexpr int wideClearWidth = 9855;
inline constexpr int narrowClearWidth = 5655;

} // namespace startup

class MainForm : public OrderScreen {
  public:
    MainForm();

    void clearmeall() override;
    void voidOrder() override;

    // Rates: the rate for the next item, and the one the Add button puts back.
    double currenttax = 0;
    double savedtax = 0;
    // Today's short date at the load; the clock timer closes the day by it.
    std::string businessdate;
    // The order in progress: tax so far and the sale-record text.
    double taxholder = 0;
    std::string stufftowritetofile;

    // Menu tables, indexed from 1 (element 0 is unused).
    std::array<double, 20> labelprice{};
    std::array<std::string, 41> sideorder;
    std::array<double, 41> sideorderprice{};
    std::array<std::string, 41> drinkname;
    std::array<std::string, 41> drinkprice;
    std::array<std::string, 41> special;
    std::array<std::string, 41> specialprice;

    // Receipt header and footer; thankyoumsg[1] is `thankyoumsg`, [2] to [8]
    // are `thankyoumsg2` to `thankyoumsg8`.
    std::string bussname;
    std::string bussaddress;
    std::string citystatezipcode;
    std::string phonenumber;
    std::array<std::string, 9> thankyoumsg;

  protected:
    void Form_Load() override;

  private:
    void layoutByWidth();
    void showCurrentCashier();
    // Reads tax.txt and allsetting.txt into the shared tax values and
    // `fields`; false when a first-run pass wants the load to start over.
    bool readTaxAndSettings(std::vector<std::string>& fields);
    void fillMenus(const std::vector<std::string>& fields);
    void fillSpecialsTextsAndOptions(const std::vector<std::string>& fields);
    void setStartState();
    void colourTopMenu(const std::vector<std::string>& fields);
    // The settings editor's save completes a first run: it rewrites both
    // files in canonical form and reloads this screen.
    void runSettingsEditorSave();

    startup::FirstRun firstRun_;
    int loadDepth_ = 0;
};

MainForm& mainform();
