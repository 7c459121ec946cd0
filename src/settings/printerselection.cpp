/*
 * Shows a dialog where the kitchen printer is picked from a drop-down of the printers installed on
 * the machine. Set copies the drop-down's text into the settings editor's box and closes the
 * dialog; Cancel only closes it.
 */
#include "settings/printerselection.h"
#include "settings/editsetting.h"

#include "ui/runtime.h"

#include <string>
#include <vector>

POS_FORM(PrinterSelection, printerselection)

namespace {

const ui::FormDesign& pickerDesign() {
    static const ui::FormDesign d{
        ui::window("Select Kichen printer").size(6600, 3600).border(ui::BorderFixedDialog),
        {
            ui::label("Label1", "Kichen Printer", {240, 240, 1800, 300}).font("Arial", 10, true),
            ui::combobox("Combo1", "", {240, 570, 6000, 360}).withStyle(2).font("Arial", 10).tab(0),
            ui::label("Label2", "Cashier Drawer Printer will use the default printer", {240, 1080, 6000, 300})
                .font("Arial", 9),
            ui::label("Label3",
                      "make sure you save this setting adter you click on set button on the edit window",
                      {240, 1410, 6000, 540})
                .font("Arial", 9),
            ui::button("Command1", "Set", {240, 2280, 2400, 600}).font("Arial", 11, true).tab(1),
            ui::button("Command2", "Cancel", {3840, 2280, 2400, 600}).font("Arial", 11, true).tab(2),
        }};
    return d;
}

} // namespace

PrinterSelection::PrinterSelection() : ui::Form("printerselection", pickerDesign()) {
    // Each button calls its own handler. Nothing in the dialog runs before Form_Load has filled
    // the list.
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
}

// The installed printers in the system's order, then an empty entry that
// clears the kitchen printer. Nothing is picked.
void PrinterSelection::Form_Load() {
    ui::Control& list = ctl("Combo1");
    for (const std::string& name : ui::rt().printer().installed())
        list.AddItem(name);
    // This entry is added after the printers, so it is always the last item.
    list.AddItem("");
}

void PrinterSelection::Command1_Click() {
    // The text is read before Unload. Picking the blank last entry hands an empty name on.
    const std::string picked = ctl("Combo1").Text();
    EditSetting& editor = editsetting();
    // The box is written only when the settings editor is already loaded. Otherwise the pick is
    // dropped, and the dialog still closes.
    if (editor.loaded()) editor.ctl("Text5", 439).setText(picked);
    Unload();
}

void PrinterSelection::Command2_Click() {
    Unload();
}
