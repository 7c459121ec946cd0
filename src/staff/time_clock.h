#pragma once
// The time clock: an employee types the employee id and clocks in as the
// cashier on duty, or, typing the id of the cashier on duty, clocks out and
// hands the till back to the default cashier. It writes the cashier record,
// the time logs and the logged-in list, shows the result in the notice box
// and puts the new cashier on the main and compact order screens.
//
// An order screen opens it by writing its own name into `callingform`,
// showing it with the screen as owner and disabling the screen; the time
// clock enables and shows that screen again when it closes (every such
// screen, when more than one opened it meanwhile).
#include "ui/form.h"

#include <string>
#include <string_view>
#include <vector>

class TimeClock : public ui::Form {
  public:
    TimeClock();

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

  private:
    void Command3_Click(); // the cashier clock action
    void Command1_Click(); // "Add Cashier"
    void Command4_Click(); // "Clear"
    void Command7_Click(); // "Close"
    void Text3_KeyPress(ui::EventArgs& e);

    void clockIn(const std::string& id, const std::string& name);
    void clockOut(const std::string& id, const std::string& name);
    // Rewrites the cashier record; false (after telling the user) when the
    // file could not be written, so that nothing else changes.
    bool writeCashier(const std::string& id, const std::string& name);
    // Appends a time-log line; a name that cannot name a file gets no log.
    void appendLog(const std::string& id, const std::string& name, const char* event);
    void append(std::string_view file, const std::string& line);
    void tellFailures();
    void showCashierOnOrderScreens(const std::string& name);
    void enableCallingScreen();

    // The screens that opened this time clock, as `callingform` named them
    // then. A second screen's log-in while the time clock is open disables
    // that screen too, so each of them is given back when it closes.
    std::vector<std::string> callingScreens_;
    std::vector<std::string> failed_;
};

TimeClock& frmempclockin();
