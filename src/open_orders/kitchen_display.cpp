/*
 * Runs the kitchen display window: three stacked pages of fifteen ticket lists, which form one
 * control array "List1" indexed 0 to 44, with a ">>" button that brings the next page to the
 * front. Form_Load loads the hidden timer window, and its one-second timer calls
 * RefreshKitchenTickets. That call points the TicketSource at the folder in Text1, polls it, and
 * refills the lists only when a file changed. Clicking a filled list opens the done dialog with
 * the list index and the ticket's first row; its "Done" adds that order number to the hidden
 * lstdone, and tickets() then shows that ticket empty. The folder dialog saves the typed folder to
 * folderFile and puts it in Text1, which the next tick reads.
 */
#include "open_orders/kitchen_display.h"

#include "common/errors.h"
#include "common/files.h"
#include "ui/form_layout.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <algorithm>
#include <vector>

using ui::step;

namespace {

constexpr int designWidth = 15360;
constexpr int designHeight = 11520;
// The strip below pageHeight holds the ">>" button, which spans the full width.
constexpr int pageHeight = 10860;
constexpr int columns = 5;
constexpr int rows = 3;
constexpr int perPage = columns * rows;
constexpr ui::Colour pageBack = ui::rgb(40, 40, 40);
constexpr ui::Colour captionYellow = ui::rgb(255, 220, 90);
constexpr ui::Colour ticketBack = ui::rgb(255, 252, 232);
constexpr ui::Colour alertRed = ui::rgb(255, 90, 90);

const char* const pageFrames[] = {"Frame1", "Frame2", "Frame3"};

const ui::FormDesign& displayDesign() {
    std::vector<ui::ControlDesign> c;
    const char* captions[] = {"PAGE-1 NEWEST", "PAGE-2 OLDER", "PAGE-3 OLDEST"};
    // With these sizes a cell is (15360 - 120) / 5 = 3048 wide and (10860 - 480) / 3 = 3460 high.
    // The 420 top offset leaves room for the frame's caption.
    const int cellWidth = (designWidth - 120) / columns;
    const int cellHeight = (pageHeight - 480) / rows;
    for (int page = 0; page < 3; ++page) {
        ui::ControlDesign f = ui::frame(pageFrames[page], captions[page], {0, 0, designWidth, pageHeight})
                                  .back(pageBack)
                                  .fore(captionYellow)
                                  .font("Arial", 12, true);
        // Only the first page starts visible, matching holffram = 1.
        if (page > 0) f.hidden();
        c.push_back(f);
        for (int k = 0; k < perPage; ++k) {
            const int column = k % columns, row = k / columns;
            // Index page * 15 + k: for example, page 1 with k = 7 is list 22, in column 2 and row
            // 1 of Frame2.
            c.push_back(ui::listbox("List1", {60 + column * cellWidth, 420 + row * cellHeight, cellWidth - 60,
                                              cellHeight - 60})
                            .at(page * perPage + k)
                            .in(pageFrames[page])
                            .back(ticketBack)
                            .font("Arial", 11, true));
        }
    }
    c.push_back(
        ui::button("Command3", ">>", {0, pageHeight + 60, designWidth, designHeight - pageHeight - 60})
            .font("Arial", 14, true));
    c.push_back(ui::label("lblfolder", "", {3000, 30, 8760, 330})
                    .back(pageBack)
                    .fore(alertRed)
                    .font("Arial", 10, true));
    c.push_back(ui::button("Command2", "Kichen File", {12000, 0, 1620, 360}).font("Arial", 8, true));
    c.push_back(ui::button("Command1", "Close", {13680, 0, 1620, 360}).font("Arial", 8, true));
    c.push_back(ui::textbox("Text1", "", {0, 0, 1200, 300}).hidden());
    c.push_back(ui::listbox("lsthold_all", {0, 0, 1200, 300}).hidden());
    c.push_back(ui::listbox("lstdone", {0, 0, 1200, 300}).hidden());

    // The vector c is rebuilt on each call, but the static design is initialised only from the
    // first call's controls.
    static const ui::FormDesign d{
        ui::window("Kichen Display").size(designWidth, designHeight).back(pageBack).border(ui::BorderNone),
        std::move(c)};
    return d;
}

// Sets a list's rows; a list that already shows them keeps its selection.
void fill(ui::Control& list, const std::vector<std::string>& rows) {
    // Skipping equal rows matters because every changed tick calls this on all 45 lists; clearing
    // a list would drop the row a cook has selected.
    if (list.items() == rows) return;
    list.Clear();
    for (const std::string& row : rows)
        list.AddItem(row);
}

} // namespace

POS_FORM(KitchenDisplay, frmkichendiplay)

std::string KitchenDisplay::missingFolderText(const std::string& folder) {
    return "Kitchen folder not found: \"" + folder + "\" - trying again every second";
}

KitchenDisplay::KitchenDisplay() : ui::Form("frmkichendiplay", displayDesign()) {
    expose("holffram", holffram);
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
    handle("List1", ui::Event::Click, [this](ui::EventArgs& e) { List1_Click(e.index); });
}

void KitchenDisplay::Form_Load() {
    holffram = 1;
    step([] { timerholder().Load(); });
    settings::FormLayout& layout = settings::formLayout();
    step([&] { layout.SaveFormLayout(*this); });
    step([&] { layout.CenterForm(*this); });
    step([&] { layout.SizeFormToHalfScreen(*this); });
    // After the layout steps, the window is stretched over the whole screen.
    step([&] { Move(0, 0, ui::rt().screen().widthTwips(), ui::rt().screen().heightTwips()); });
    step([&] {
        // Only the first line of the file is the folder. A missing file is created holding only a
        // line end, so Text1 stays empty, and an empty folder reads from the program folder.
        if (pos::fileExists(folderFile)) {
            const std::vector<std::string> lines = pos::splitLines(pos::readAll(folderFile));
            ctl("Text1").setText(lines.empty() ? std::string() : lines.front());
        } else {
            pos::writeWhole(folderFile, "\r\n");
        }
    });
    // The first refresh runs now, without waiting a second for the timer.
    RefreshKitchenTickets();
}

void KitchenDisplay::Form_Resize() {
    step([&] { settings::formLayout().RescaleFormControls(*this); });
}

// Nothing is read again when no file changed since the last tick. A folder
// that is not there shows one line on the display and keeps its done marks
// until it is back.
void KitchenDisplay::RefreshKitchenTickets() {
    if (!loaded()) return;
    // setFolder returns at once when the text is unchanged. A new text makes the next poll read
    // every file again.
    source_.setFolder(ctl("Text1").Text());
    const bool changed = source_.poll();
    // The notice is set on every tick, even an unchanged one, so it appears or clears as soon as
    // the folder does.
    ctl("lblfolder").setCaption(source_.folderFound() ? std::string() : missingFolderText(source_.folder()));
    if (!changed) return;
    fill(ctl("lsthold_all"), source_.lines());
    // Done marks are dropped only when the folder is found and holds no lines at all. A missing
    // folder also gives no lines, and it keeps the marks.
    if (source_.lines().empty() && source_.folderFound()) ctl("lstdone").Clear();
    showTickets();
}

void KitchenDisplay::showTickets() {
    // Done tickets keep their place as empty lists. Lists beyond the tickets returned are cleared.
    const std::vector<std::vector<std::string>> shown =
        kitchen::tickets(source_.lines(), ctl("lstdone").items(), kitchen::ticketLists);
    for (int k = 0; k < kitchen::ticketLists; ++k)
        fill(ctl("List1", k), k < int(shown.size()) ? shown[size_t(k)] : std::vector<std::string>());
}

void KitchenDisplay::markDone(int list, const std::string& orderNumber) {
    // An out-of-range list index or an empty order number is ignored.
    if (list < 0 || list >= kitchen::ticketLists || orderNumber.empty()) return;
    ui::Control& done = ctl("lstdone");
    const auto& marked = done.items();
    // An order number already marked is not added twice.
    if (std::find(marked.begin(), marked.end(), orderNumber) == marked.end()) done.AddItem(orderNumber);
    // The redraw uses the lines last read, so the ticket clears at once instead of at the next
    // file change.
    showTickets();
}

void KitchenDisplay::Command3_Click() {
    if (holffram < 1 || holffram > 3) return;
    // Cycles the pages 1 → 2 → 3 → 1; for example, 3 % 3 + 1 = 1. The range check above leaves the
    // pages as they are if holffram holds any other value.
    holffram = holffram % 3 + 1;
    for (int page = 1; page <= 3; ++page)
        ctl(pageFrames[page - 1]).setVisible(page == holffram);
}

void KitchenDisplay::Command1_Click() {
    Hide();
}

void KitchenDisplay::Command2_Click() {
    KitchenFolderDialog& dialog = frmgetkichenfile();
    dialog.Show();
    // The dialog opens showing the folder currently in use.
    dialog.ctl("Text1").setText(ctl("Text1").Text());
}

// The dialog holds the order number of the ticket clicked; "Done" marks
// that ticket, wherever the refreshes have moved it meanwhile.
void KitchenDisplay::List1_Click(int list) {
    ui::Control& ticket = ctl("List1", list);
    // Clicking an empty list, one with no ticket or a done one, does nothing.
    if (ticket.ListCount() == 0) return;
    DoneDialog& dialog = frmaccept_don();
    dialog.Load();
    // The index travels as caption text, and the done dialog parses it back. Row 0 of a ticket is
    // its order number.
    dialog.ctl("Label1").setCaption(std::to_string(list));
    dialog.ctl("Label2").setCaption(ticket.List(0));
    dialog.ShowModal(this);
}

// --- The timer window -------------------------------------------------------------

namespace {

const ui::FormDesign& timerDesign() {
    // The timer ticks every 1000 ms, which drives the once-a-second refresh.
    static const ui::FormDesign d{ui::window("timerholder").size(1800, 1200), {ui::timer("Timer1", 1000)}};
    return d;
}

} // namespace

POS_FORM(KitchenTimer, timerholder)

KitchenTimer::KitchenTimer() : ui::Form("timerholder", timerDesign()) {
    handle("Timer1", ui::Event::Timer, [] {
        KitchenDisplay& display = frmkichendiplay();
        // Only a display that is already loaded is refreshed.
        if (display.loaded()) display.RefreshKitchenTickets();
    });
}

// --- The done dialog ---------------------------------------------------------------

namespace {

const ui::FormDesign& doneDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::label("Label2", "", {120, 120, 3000, 420}).font("Arial", 11, true));
    c.push_back(
        ui::label("Label1", "", {3240, 120, 1320, 420}).font("Arial", 11, true).align(ui::AlignRight));
    c.push_back(ui::button("Command2", "Done", {120, 720, 1440, 960})
                    .font("Arial", 12, true)
                    .back(ui::rgb(150, 220, 150)));
    c.push_back(ui::button("Command1", "Undo", {1620, 720, 1440, 960}).font("Arial", 12, true));
    c.push_back(ui::button("Command3", "Cancel", {3120, 720, 1440, 960}).font("Arial", 12, true));
    static const ui::FormDesign d{ui::window("").size(4800, 2280).border(ui::BorderFixedDialog),
                                  std::move(c)};
    return d;
}

} // namespace

POS_FORM(DoneDialog, frmaccept_don)

DoneDialog::DoneDialog() : ui::Form("frmaccept_don", doneDesign()) {
    handle("Command2", ui::Event::Click, [this] {
        const std::string list = ctl("Label1").Caption();
        const std::string key = ctl("Label2").Caption();
        // Accepting only one or two digits keeps std::stoi from throwing or overflowing, and
        // covers every index up to 44. markDone checks the range again.
        if (!list.empty() && list.size() <= 2 && list.find_first_not_of("0123456789") == std::string::npos)
            frmkichendiplay().markDone(std::stoi(list), key);
        Unload();
    });
    // "Undo" and "Cancel" both just close the dialog and leave the marks unchanged.
    handle("Command1", ui::Event::Click, [this] { Unload(); });
    handle("Command3", ui::Event::Click, [this] { Unload(); });
}

// --- The folder dialog ---------------------------------------------------------------

namespace {

const ui::FormDesign& folderDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::label("Label2", "Enter: complete location where mytodaydata.txt is located",
                          {240, 120, 9120, 360})
                    .font("Arial", 10, true));
    c.push_back(ui::textbox("Text1", "", {240, 540, 9120, 480}).font("Arial", 11));
    c.push_back(ui::button("Command1", "Save", {240, 1200, 1800, 840}).font("Arial", 12, true));
    c.push_back(
        ui::label("Label3",
                  "The kitchen display reads the journal of the main station's data folder. Share that "
                  "folder on the main station, give this computer access to it over the local network "
                  "(mount it here), then enter its location above.",
                  {2280, 1200, 7080, 1080})
            .font("Arial", 9));
    c.push_back(ui::label("Label1", "Shared folder of the main station:  /mnt/mainstation/data/",
                          {240, 2400, 9120, 300})
                    .font("Arial", 9));
    // The path itself is this computer's, put in at the load.
    c.push_back(
        ui::label("Label4", "Data folder of this computer:", {240, 2760, 9120, 300}).font("Arial", 9));
    static const ui::FormDesign d{ui::window("").size(9720, 3600).border(ui::BorderFixedDialog),
                                  std::move(c)};
    return d;
}

} // namespace

POS_FORM(KitchenFolderDialog, frmgetkichenfile)

KitchenFolderDialog::KitchenFolderDialog() : ui::Form("frmgetkichenfile", folderDesign()) {
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
}

// The program folder's own data folder, as the main station would enter it
// here for itself.
void KitchenFolderDialog::Form_Load() {
    // Appending "" gives the path a closing separator, the form the dialog's prompt asks for.
    ctl("Label4").setCaption("Data folder of this computer:  " + (pos::programPath("data") / "").string());
}

// The folder is kept as typed; the display reads from it at its next tick.
// A save that fails says so and leaves the dialog open, the display on the
// folder it had and the file as it was, so Save can simply be pressed again.
void KitchenFolderDialog::Command1_Click() {
    const std::string folder = ctl("Text1").Text();
    try {
        // The file is replaced whole with the folder and one line end, which matches the display's
        // load reading back only its first line.
        pos::writeWhole(KitchenDisplay::folderFile, folder + "\r\n");
    } catch (const pos::RuntimeError& e) {
        ui::MsgBox(std::string(notSavedMessage) + e.what());
        return;
    }
    // Text1 changes only after the write succeeds, so the display and the file agree.
    frmkichendiplay().ctl("Text1").setText(folder);
    Unload();
}
