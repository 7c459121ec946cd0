// Parking an order on a slot, bringing it back for payment, and the
// provisional check of a parked order.
#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/shared_state.h"
#include "open_orders/open_orders_screen.h"
#include "printing/receipts.h"
#include "sale/order_screen.h"
#include "sale/order_text.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

using ui::step;

namespace {

// The fields after the parking that every record carries empty.
const std::string reservedFields(19, ',');

// The journal target and the parking flag go back to the day journal and 0
// however the parking ends.
class ParkingGuard {
  public:
    ParkingGuard() = default;
    ParkingGuard(const ParkingGuard&) = delete;
    ParkingGuard& operator=(const ParkingGuard&) = delete;
    ~ParkingGuard() {
        pos::SharedState& g = pos::shared();
        g.todayfilepath = pos::JournalTarget::journal();
        g.addedtotable = 0;
        g.parkingfield.clear();
    }
};

std::string stamp() {
    return pos::orderNumber(ui::rt().clock().now());
}

// The record of lines added to an order already parked: dated "0/0/0000",
// the lines, "Cash:0", no money, and the parking.
std::string openOrderRecord(const pos::Parking& parking, const std::string& ticket) {
    std::string items;
    for (const pos::ParkedLine& line : parking.lines)
        items += order::itemPart(line.name, line.price);
    return "0/0/0000," + parking.orderNumber + "," + items + "Cash:0,0,0,0.00," + ticket + "," +
           pos::parkingField(parking) + reservedFields;
}

// The order type a recalled order takes from the mode it was recalled in.
std::string orderTypeOf(const std::string& mode) {
    if (mode == "callin") return "Call-in";
    if (mode == "online") return "Online-order";
    return "Dine-in";
}

void press(ui::Form& form, const char* button) {
    step([&] { form.ctl(button).setValue(1); });
}

} // namespace

// --- Parking ----------------------------------------------------------------------

// Only a parking that reads back as written is parked, so that a restart
// gives back every table the till filled: an order whose amount due is not
// what its lines ring (a part payment taken, the change shown) is refused,
// and so is one that would take its table's total or tax beyond the bound
// (a recall puts all the table's lines on one order).
void OpenOrdersScreen::Command5_Click() {
    const int s = currentSlot();
    OrderScreen* screen = orderScreen();
    if (s < 0 || !screen || screen->parkableLines().empty()) return;
    ctl("Command5").setEnabled(false);
    const pos::ParkedSlot& slot = pos::parkedOrders().slot(s);
    const bool filled = slot.holdsLines();
    pos::Parking parking;
    step([&] { parking = parkingOf(*screen, s); });
    if (pos::readParkingField(pos::parkingField(parking)) != parking) {
        ui::MsgBox(notParkableMessage);
        return;
    }
    if (filled &&
        !(pos::withinLargestAmount(pos::numberOrZero(slot.total) + pos::numberOrZero(parking.due)) &&
          pos::withinLargestAmount(pos::numberOrZero(slot.tax) + pos::numberOrZero(parking.tax)))) {
        ui::MsgBox(tableBeyondBoundMessage);
        return;
    }
    bool parked = false;
    step([&] {
        parked = filled ? parkOnFilledSlot(*screen, s, parking) : parkOnEmptySlot(*screen, s, parking);
    });
    if (!parked) ui::MsgBox(notParkedMessage);
}

// What parking the order on the screen puts on slot s now.
pos::Parking OpenOrdersScreen::parkingOf(OrderScreen& screen, int s) {
    pos::Parking parking;
    parking.lines = screen.parkableLines();
    parking.due = screen.ctl("lbltotamountleft").Caption();
    parking.discount = screen.ctl("txtdicountholder").Text();
    if (auto held = screen.variable("taxholder"); held && std::holds_alternative<double>(*held))
        parking.tax = pos::plainNumber(std::get<double>(*held));
    parking.orderNumber = stamp();
    parking.name = pos::parkedOrders().slot(s).name;
    return parking;
}

// More lines for an order already parked: their record goes to the slot's
// file first; only once it is written do they join the slot.
bool OpenOrdersScreen::parkOnFilledSlot(OrderScreen& screen, int s, const pos::Parking& parking) {
    pos::ParkedSlot& slot = pos::parkedOrders().slot(s);
    pos::shared().ticketnumber = slot.ticketNumber;
    try {
        pos::appendLine(pos::openOrderFile(s), openOrderRecord(parking, slot.ticketNumber));
    } catch (const pos::RuntimeError&) {
        return false;
    }
    slot.add(parking);
    showSlot(s);
    Command1_Click(s);
    ctl("Command5").setEnabled(false);
    press(screen, "Command3");
    return true;
}

// The first order on a slot is completed by the order screen's own Cash
// button as a cash sale written to the slot's file, with nothing printed.
// Whatever stands in the tender boxes is no tender for it. A sale the
// payment did not complete leaves the slot and the order screen as they were.
bool OpenOrdersScreen::parkOnEmptySlot(OrderScreen& screen, int s, const pos::Parking& parking) {
    pos::SharedState& g = pos::shared();
    pos::ParkedSlot& slot = pos::parkedOrders().slot(s);
    const pos::ParkedSlot before = slot;
    const std::string ticketBefore = g.ticketnumber;

    g.ticketnumber = screen.ctl("lblticketnumber2").Caption();
    slot.ticketNumber = g.ticketnumber;
    slot.add(parking);
    showSlot(s);
    Command1_Click(s);
    ctl("Command5").setEnabled(false);

    bool completed = false;
    {
        ParkingGuard guard;
        for (const char* box : {"txtamounttend", "Text4", "Text1"})
            step([&] { screen.ctl(box).setText(""); });
        g.todayfilepath = pos::JournalTarget::slot(s);
        // The sale record carries the parking, so the slot can be rebuilt
        // from its file.
        g.parkingfield = pos::parkingField(parking);
        step([&] { screen.ctl("lblordertype").setCaption("openorder"); });
        g.addedtotable = -1;
        press(screen, "cmdcash");
        // The payment puts the flag back once the sale is recorded.
        completed = g.addedtotable == 0;
        step([&] { screen.ctl("lblordertype").setCaption(""); });
    }
    if (!completed) {
        slot = before;
        g.ticketnumber = ticketBefore;
        showSlot(s);
        Command1_Click(s);
        return false;
    }
    step([&] { screen.setEnabled(true); });
    step([&] { screen.Show(); });
    press(screen, "Command3");
    if (ui::Form* notice = ui::rt().formIfBuilt(forms::noticeBox)) step([&] { notice->Show(); });
    return true;
}

// --- Recall -------------------------------------------------------------------------

// The lines go to the order screen first; only then is the slot's file
// emptied (rewritten whole). When either fails the order screen takes the
// lines back and the slot stays as it was. A parking written whole that
// does not read (no tile shows it) stays in the file, as at the day close,
// and the cashier is told which file holds it.
void OpenOrdersScreen::Command6_Click() {
    const int s = currentSlot();
    OrderScreen* screen = orderScreen();
    if (s < 0 || !screen) return;
    ui::Control& readyToPay = ctl("Command6");
    readyToPay.setEnabled(false);
    bool recalled = false;
    int unreadable = 0;
    step([&] { recalled = recall(*screen, s, unreadable); });
    if (!recalled) {
        readyToPay.setEnabled(pos::parkedOrders().slot(s).holdsLines());
        ui::MsgBox(notRecalledMessage);
    } else if (unreadable > 0) {
        ui::MsgBox(keptUnreadableMessage(s));
    }
}

std::string OpenOrdersScreen::keptUnreadableMessage(int slot) {
    return "Recall: kept parked orders that could not be read in data\\" + pos::openOrderFileName(slot);
}

// The slot's file is read before anything changes: one that cannot be read
// may hold what must be kept, and the recall is refused.
bool OpenOrdersScreen::recall(OrderScreen& screen, int s, int& unreadable) {
    pos::ParkedSlot& slot = pos::parkedOrders().slot(s);
    const bool holds = slot.holdsLines();
    // An empty box gives 0.
    const double lineDiscount = pos::numberOrZero(screen.ctl("txtdiscount").Text());
    const std::string file = pos::openOrderFile(s);
    std::string after;
    try {
        after = pos::openOrderFileAfterRecall(pos::fileExists(file) ? pos::readAll(file) : std::string(),
                                              &unreadable);
    } catch (const pos::RuntimeError&) {
        return false;
    }

    if (!screen.addParkedLines(slot.lines, slot.tax)) return false;
    try {
        pos::writeWhole(file, after);
    } catch (const pos::RuntimeError&) {
        screen.takeBackParkedLines();
        return false;
    }

    step([&] { screen.ctl("lblordernumber").setCaption(slot.orderNumber); });
    if (holds) step([&] { screen.ctl("lblordertype").setCaption(orderTypeOf(ctl("Label6").Caption())); });
    step([&] { screen.ctl("txtdicountholder").setText(slot.discount); });
    const std::string ticket = slot.ticketNumber;
    slot.empty();
    slot.discount = '0'; // a char, not "0": GCC 12 warns of an overlapping copy (-Wrestrict)
    showSlot(s);
    ctl("Frame3").setVisible(true);
    ctl("Frame3").ZOrder(0);
    ctl("Command2").ZOrder(0);
    Hide();
    step([&] { screen.setEnabled(true); });
    step([&] { screen.Show(); });
    step([&] { screen.ctl("Command103").setEnabled(false); });
    step([&] { screen.ctl("txtdiscount").setText(pos::plainNumber(holds ? lineDiscount : 0)); });
    step([&] { screen.ctl("lblticketnumber2").setCaption(ticket); });
    return true;
}

// --- The provisional check -------------------------------------------------------

void OpenOrdersScreen::Command7_Click() {
    const int s = currentSlot();
    if (s < 0) return;
    const pos::ParkedSlot& slot = pos::parkedOrders().slot(s);
    OrderScreen* screen = orderScreen();
    auto text = [&](const char* name) -> std::string {
        if (!screen) return {};
        auto v = screen->variable(name);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
    };
    // Only the main screen keeps a phone line.
    const std::string phone = getform == "mainform" ? text("phonenumber") : std::string();
    const pos::DateTime now = ui::rt().clock().now();
    const std::vector<std::string> header = {"",
                                             text("bussaddress") + text("citystatezipcode"),
                                             phone,
                                             "/" + pos::shortDate(now) + "/" + pos::receiptTime(now),
                                             "**Open Order Table" + std::to_string(s) + "**",
                                             "",
                                             ""};

    // Each line's name cut to the receipt's name column, as the table's
    // recall shows it: a parked line may be a discount of a long reason.
    std::string body;
    for (const pos::ParkedLine& line : slot.lines)
        body += order::cutReceiptLine(line.name, line.price);
    body += "\r\n" + std::string(order::receiptWidth, ' ');
    body += order::receiptLine("Tax:", pos::moneyText(pos::numberOrZero(slot.tax)));
    body += order::receiptLine("Total:", pos::moneyText(pos::numberOrZero(slot.total)));
    body += "\r\n\r\n**NOT FINAL**";
    for (const std::string& footer : {text("thankyoumsg"), text("thankyoumsg2"), text("thankyoumsg3"),
                                      text("thankyoumsg4") + text("thankyoumsg5"), text("thankyoumsg6"),
                                      text("thankyoumsg7"), text("thankyoumsg8")})
        body += "\r\n" + footer;
    ctl("Text1").setText(body);

    ui::Printer& printer = ui::rt().printer();
    step([&] { printer.font.size = 8; });
    step([&] { printer.font.name = "Consolas"; });
    for (const std::string& line : header)
        step([&] {
            printer.CurrentX = printing::centredStart(printer.ScaleWidth(), printer.TextWidth(line));
            printer.Print(line);
        });
    for (const std::string& line : pos::splitLines(body))
        step([&] { printer.Print(line); });
    step([&] { printer.EndDoc(); });
}
