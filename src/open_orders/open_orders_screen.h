#pragma once
// The open-orders screen "Pick a Table": the cashier of the main or the
// compact order screen parks the order in progress on a dine-in table or a
// call-in or online slot, adds to it later, prints a provisional check and
// brings it back for payment.
//
// The parked orders themselves live in pos::parkedOrders(), rebuilt from the
// slots' files when the program starts; the slot controls show them and are
// filled again whenever the screen loads, so the orders outlive the screen
// (it goes with the order screen that owns it) and the program.
#include "common/parked_orders.h"
#include "ui/form.h"

#include <string>

class OrderScreen;

class OpenOrdersScreen : public ui::Form {
  public:
    OpenOrdersScreen();

    // The order screen that opened this screen, by name; the opener sets it.
    std::string getform;

    static constexpr const char* notParkedMessage = "The order could not be added to this table.";
    static constexpr const char* notParkableMessage =
        "This order cannot be added to a table: its amount due is not what its lines come to (a part "
        "payment was taken, or the change is shown).";
    static constexpr const char* tableBeyondBoundMessage =
        "This order cannot be added to this table: the table's total or tax would go beyond 9,999,999.99.";
    static constexpr const char* notRecalledMessage = "The order could not be taken from this table.";
    // After a recall whose slot's file keeps parkings that do not read.
    static std::string keptUnreadableMessage(int slot);

    // The name keyboard names a call-in or online slot: its button shows the
    // name for as long as the program runs. A number that is no parking slot
    // names nothing.
    void renameSlot(int n, const std::string& name);

    // The printed caption of slot n's button.
    static std::string slotCaption(int n);
    // The mode ("opentable", "Dine-in", "callin", "online") whose frame
    // holds slot n.
    static const char* slotMode(int n);

  protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Unload(int& cancel) override;

  private:
    void Command1_Click(int slot); // a slot
    void mode_Click(const char* mode, const char* frame);
    void Command2_Click(); // "Cancel / Close"
    void Command5_Click(); // "Add To This Table"
    void Command6_Click(); // "Ready To Pay"
    void Command7_Click(); // "Print"

    // Parking onto a slot that is empty, and onto one that holds lines;
    // false when the order was not parked (the slot is then as it was).
    bool parkOnEmptySlot(OrderScreen& screen, int slot, const pos::Parking& parking);
    bool parkOnFilledSlot(OrderScreen& screen, int slot, const pos::Parking& parking);
    // The order screen's lines and totals as a parking on the slot.
    pos::Parking parkingOf(OrderScreen& screen, int slot);
    // `unreadable`: the parkings written whole that do not read, which the
    // slot's file keeps.
    bool recall(OrderScreen& screen, int slot, int& unreadable);
    void openKeyboard(int slot);

    // Shows slot n's lines, totals and name in its controls.
    void showSlot(int n);
    // The current slot (Label3), or -1 when none is chosen.
    int currentSlot();
    OrderScreen* orderScreen();
};

OpenOrdersScreen& frmaddopenbig();
