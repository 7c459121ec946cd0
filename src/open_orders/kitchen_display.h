#pragma once
// The kitchen display: a full-screen window on this or a second station that
// shows the day's tickets and the parked orders from a data folder on three
// pages of fifteen, refreshed every second by its timer window. A cook marks
// a ticket done with a click; done tickets stay hidden.
#include "open_orders/kitchen_tickets.h"
#include "ui/form.h"

#include <string>

class KitchenDisplay : public ui::Form {
  public:
    KitchenDisplay();

    // The page in front, 1 to 3.
    int holffram = 1;

    // The timer's refresh: reads the folder in Text1 again where a file
    // changed and shows the tickets.
    void RefreshKitchenTickets();
    // Marks the ticket with this order number done; `list` is where the cook
    // clicked it.
    void markDone(int list, const std::string& orderNumber);

    static constexpr const char* folderFile = "kichen_display.txt";
    static std::string missingFolderText(const std::string& folder);

  protected:
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void Command3_Click(); // ">>"
    void Command1_Click(); // "Close"
    void Command2_Click(); // "Kichen File"
    void List1_Click(int list);
    // Fills the 45 lists from the lines last read.
    void showTickets();

    kitchen::TicketSource source_;
};

KitchenDisplay& frmkichendiplay();

// The hidden window whose timer refreshes the display every second.
class KitchenTimer : public ui::Form {
  public:
    KitchenTimer();
};

KitchenTimer& timerholder();

// The small dialog a ticket click opens: "Done", "Undo", "Cancel".
class DoneDialog : public ui::Form {
  public:
    DoneDialog();
};

DoneDialog& frmaccept_don();

// The folder dialog: where the main station's journal lies.
class KitchenFolderDialog : public ui::Form {
  public:
    KitchenFolderDialog();

    // Followed by the reason the write failed.
    static constexpr const char* notSavedMessage = "The kitchen folder could not be saved: ";

  protected:
    void Form_Load() override;

  private:
    void Command1_Click(); // "Save"
};

KitchenFolderDialog& frmgetkichenfile();
