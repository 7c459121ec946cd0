#pragma once
// The refund screen: money paid back to a customer, booked to today's
// journal or to a closed day's file. The cashier picks a reason, types the
// amount on the screen's keypad (read as cents, once the amount display has
// been touched), picks the day and presses "Refund Cash" or "Refund Card".
// A booked refund shows its slip over the screen and prints it; "Refund
// More" goes back to the entry with the amount emptied.
#include "adjustments/refund_record.h"
#include "ui/form.h"

#include <string>

class RefundScreen : public ui::Form {
  public:
    RefundScreen();

    static constexpr const char* noAmountMessage = "Please enter refund value";
    static constexpr const char* noDayFileMessage = "Refund not recorded: day file not found";

  protected:
    void Form_Load() override;

  private:
    void reason_Click(const std::string& reason);
    void digit_Click(const std::string& digits);
    void Command22_Click(); // "00"
    void Command4_Click();  // "Clear"
    void txtprice_Change();
    void txtprice_GotFocus();
    void Text1_Change();
    void Text1_GotFocus();
    void Command37_Click(); // "Refund Cash"
    void Command2_Click();  // "Refund Card"
    void Command25_Click(); // "Refund More"
    void Command16_Click(); // "Print"
    void bookRefund(bool card);
    adjustments::RefundDay selectedDay();
    void showSlipView(bool on);
    void fillDayList();

    // The keypad types into the amount only once the amount has had the
    // focus; it is never unset while the screen is open.
    bool amountActive_ = false;
};

RefundScreen& refundfrm();
