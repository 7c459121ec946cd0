#pragma once
// Taking the payment for the order on an order screen: the decisions a press
// of Cash or Credit makes (the tender test, the gratuity, the kind of
// tender), the tender step that takes one tender and, once the amount due is
// covered, records the sale and shows it complete, and the receipt the
// payment prints by itself. The three order screens share this and pass
// their own rules.
#include "common/datetime.h"
#include "sale/sale_record.h"
#include "ui/form.h"

#include <array>
#include <string>
#include <string_view>

namespace order {

// How an order screen takes its payments.
struct PaymentRules {
    // The main and the compact screen run the whole press of Cash and Credit
    // (order-type prompt, ticket counter, separator, cashier, gratuity and
    // order-type lines, and the kitchen ticket, receipt or drawer after the
    // sale); the retail screen only tenders and prints a blank page.
    bool fullPress = true;
    // The screen's name in `callingform` while the order-type prompt is open.
    const char* callingName = "";
    RecordLength record = RecordLength::Full;
    // The retail screen writes to the day journal whatever `todayfilepath`
    // points at, and with a fresh order number: it has no order-number label.
    bool ownJournal = false;
    // The header's date line: "11/14/2015/02:05 PM" on the main screen,
    // "/11/14/2015/02:05 PM" on the others.
    bool slashBeforeDate = true;
};

// What the payment keeps of the order in progress. Clearing the order
// forgets it.
struct OrderPayment {
    // The sale record is written: the order is paid and is never recorded
    // again.
    bool recorded = false;
    // A gratuity block is on the order: no press adds another.
    bool gratuityAdded = false;
};

// The amount the tender box stands for: its digits read as cents ("2000" is
// 20.00, "20.00" stays 20.00); 0 when it holds no amount.
double tenderBoxAmount(std::string_view box);

// The tender test of a press: passes when the tender box is empty or its
// amount is not below the amount due.
bool tenderCoversDue(std::string_view tenderBox, std::string_view due);

// What a press of Cash or Credit adds to the order before it tenders.
struct PressLines {
    enum Kind {
        // Separator, cashier, separator (and the order type where asked).
        Plain,
        // Separator, cashier, the gratuity line, separator (and the order
        // type where asked).
        Gratuity,
        // Nothing at this press.
        Nothing
    };
    Kind kind = Plain;
    double gratuity = 0; // the gratuity amount, whole cents
    std::string gratuityName;
};

struct PressInputs {
    std::string gratuitypercent; // the setting as typed, e.g. "18"
    std::string gratuityover;    // the threshold the amount due must exceed
    bool tenderCovers = true;    // tenderCoversDue at this press
    std::string due;             // lbltotamountleft
    std::string total;           // lbltotholder, the base of the gratuity
    bool gratuityAdded = false;  // OrderPayment::gratuityAdded
};

// Without a gratuity percentage every press adds the plain lines. With one,
// a press whose tender covers the amount due adds the gratuity block when the
// amount due is over the threshold and the order has none yet, and the plain
// lines when the amount due is not over it or the gratuity comes to nothing
// (an order total of 0); a part payment, or a press after the block, adds
// nothing. So every paid sale carries its cashier, and its order type where
// the prompt is in use, once. The gratuity is the percentage of the order total,
// rounded to whole cents (halves away from zero).
PressLines pressLines(const PressInputs& in);

// How the tender step takes the amount in the tender display (Text4)
// against the amount due: Exact pays the amount due ("Cash+", "Credit+"),
// Partial takes the amount and leaves the rest due ("Cash-", "Credit-"),
// AsTendered takes the amount as given and gives change (Cash only; a card
// is never charged more than the amount due). An empty display pays exactly.
enum class TenderKind { Exact, Partial, AsTendered };
TenderKind tenderKind(bool credit, std::string_view display, std::string_view due);

// The texts of the receipt header and footer.
struct ReceiptTexts {
    std::string bussname;
    std::string bussaddress;
    std::string citystatezipcode;
    std::string phoneline;
    // [1] to [8]: the footer lines; [4] and [5] share one line.
    std::array<std::string, 9> thankyoumsg;
};

// The receipt header of a sale completed at `now`: the four texts, the date
// and time, "Receipt # " and the order-number stamp, and an empty line;
// eight lines, each ended by CR LF.
std::string receiptHeader(const ReceiptTexts& texts, const pos::DateTime& now, bool slashBeforeDate);
// The footer after the totals: an empty line and the thank-you lines, with no
// line break after the last.
std::string receiptFooter(const ReceiptTexts& texts);

// What one tender did.
enum class Tender {
    // Nothing: no lines, already paid, no amount, or an amount due below 0.
    Refused,
    // A part payment: less is due now.
    Partial,
    // The sale is recorded and shown complete.
    Completed,
    // The amount covered the sale but its record could not be written: the
    // order is left unpaid as it was.
    NotSaved
};

// The tender step of an order screen: Enter in its tender box, or a press of
// Cash or Credit through it. Works on the screen's controls by name (so it
// serves every load of the screen) and on its order variables.
class TenderStep {
  public:
    TenderStep(ui::Form& screen, double& taxholder, std::string& stufftowritetofile, OrderPayment& order,
               const PaymentRules& rules);

    // Takes the amount in the tender display (or the amount due, when a pay
    // button marked its caption "+") as one tender of the type the pay
    // buttons' markers give ("Cash" without a marker), and sets the markers
    // back. Less than the amount due is a part payment. Enough completes the
    // sale: the record goes to the journal first, and only once it is on the
    // disk does the screen show the paid sale with its receipt and change.
    Tender enter(const ReceiptTexts& texts);

    // Shows the change for the amount in the tender box, recording nothing.
    void showChange();

  private:
    ui::Control& c(const char* name) { return screen_.ctl(name); }
    // Reads the pay buttons' markers and sets their captions back; with
    // `fillBox` puts the amount to tender into the tender box. Returns the
    // tender type.
    std::string takeMarkers(bool fillBox);
    void takePart(const std::string& type, double tendered, double due);
    Tender complete(const std::string& type, double tendered, double due, const ReceiptTexts& texts);
    void resetEntryBoxes();

    ui::Form& screen_;
    double& taxholder_;
    std::string& stuff_;
    OrderPayment& order_;
    const PaymentRules& rules_;
};

} // namespace order
