/*
 * Turns a sales tally and the business frame into the printable texts of the report screens. Each
 * builder copies the tally's sums into Sums, rounds them where its report asks, and joins lines
 * made of a caption, a tab and a value ended by CR LF. The daily, monthly and yearly builders
 * return five variants of one report, which differ in the blocks they hold and their order. The
 * simple builders return three variants, and dayReportTexts returns the detailed and compact texts
 * of the daily report windows.
 */
#include "reports/report_texts.h"

namespace reports {

namespace {

constexpr const char* crlf = "\r\n";
constexpr const char* separatorName = "--------------------";

// The sums a report prints, rounded to cents where the report asks for it.
struct Sums {
    Amount total, tax, refunds, cash, card, online, onlineTax;

    explicit Sums(const SalesTally& t)
        : total(t.totalsale), tax(t.totaltax), refunds(t.totalrefunds), cash(t.cashsale), card(t.cardsale),
          online(t.onlinepay), onlineTax(t.onlinetax) {}

    // The sales reports of the report screens round the four main sums
    // before writing; refunds and the online figures keep their value.
    Sums& rounded() {
        cash = roundedToCents(cash);
        card = roundedToCents(card);
        tax = roundedToCents(tax);
        total = roundedToCents(total);
        return *this;
    }
};

// For example, line("Cash Sale: ", "12.50") gives "Cash Sale: \t12.50" followed by CR LF.
std::string line(const char* caption, const std::string& value) {
    return std::string(caption) + "\t" + value + crlf;
}

// Rows with an empty name are skipped, which is how the rows blanked by markedItemRows drop out.
// With moneyCost, a cost that reads as a number is shown in 0.00 form: name "Tea", count "3" and
// cost "4.5" become "Tea\t3[4.50]", while "Rings" stays as it is.
std::string itemRows(const std::vector<ItemRow>& rows, bool moneyCost) {
    std::string out;
    for (const ItemRow& r : rows) {
        if (r.name.empty()) continue;
        out += r.name + "\t" + r.count + "[" + (moneyCost ? moneyFormOfText(r.cost) : r.cost) + "]" + crlf;
    }
    return out;
}

// Writes one row per entry of tally.cashiers(), in that order, with the total in 0.00 form inside
// brackets.
std::string cashierRows(const SalesTally& tally) {
    std::string out;
    for (const CashierTotals& c : tally.cashiers())
        out += c.name + "\t[" + moneyForm(c.total) + "]" + crlf;
    return out;
}

// The online block the report screens share: an empty line, gross, tax and
// total of the online sales.
std::string onlineBlock(const Sums& s) {
    // Gross is online less online tax, so online 21.00 with tax 1.00 prints 20.00; rounded()
    // leaves these two figures alone, and moneyForm rounds each printed value.
    return std::string(crlf) + line("Gross Online-pay: ", moneyForm(s.online - s.onlineTax)) +
           line("Online-pay Tax: ", moneyForm(s.onlineTax)) + line("Online-pay: ", moneyForm(s.online));
}

std::string grossLessOnline(const Sums& s) {
    return line("Gross[-]Online: ", moneyForm(s.total - s.online));
}

} // namespace

// Writes three business lines and a blank line; dayReportTexts builds its own header without the
// blank line.
std::string ReportFrame::header() const {
    return bussname + crlf + bussaddress + crlf + citystatezipcode + crlf + crlf;
}

// Joins thankyoumsg entries 1 to 8 with no break between entries 4 and 5 and none after entry 8.
std::string ReportFrame::footer() const {
    return thankyoumsg[1] + crlf + thankyoumsg[2] + crlf + thankyoumsg[3] + crlf + thankyoumsg[4] +
           thankyoumsg[5] + crlf + thankyoumsg[6] + crlf + thankyoumsg[7] + crlf + thankyoumsg[8];
}

// Makes one row per tally item, in the tally's order, so the rows keep the item list's length. An
// item named like a cashier shows "Rings" as its cost, and the separator, "Walk-in" and "Call-in"
// become empty rows that itemRows later skips.
std::vector<ItemRow> markedItemRows(const SalesTally& tally) {
    std::vector<ItemRow> rows;
    rows.reserve(tally.items().size());
    for (const ItemTotals& it : tally.items()) {
        ItemRow r{it.name, std::to_string(it.count), isCashierName(it.name) ? "Rings" : it.costText()};
        if (it.name == separatorName || it.name == "Walk-in" || it.name == "Call-in") r = {};
        rows.push_back(std::move(r));
    }
    return rows;
}

FiveBoxes dailySalesTexts(const std::string& day, const SalesTally& tally, const ReportFrame& frame) {
    // Rounding comes before any line is written, so Gross Sale is the difference of cent-rounded
    // figures: a total of 107.504 and a tax of 7.496 become 107.50 and 7.50, and plainForm prints
    // "100".
    Sums s = Sums(tally).rounded();
    const std::string A = frame.header();
    const std::string B = line("Daily Report: ", day);
    const std::string C = itemRows(markedItemRows(tally), false);
    const std::string DEF = onlineBlock(s);
    const std::string G = crlf + grossLessOnline(s);
    const std::string H = crlf + line("Sale Tax:  ", moneyForm(s.tax));
    const std::string I = line("Cash Sale: ", moneyForm(s.cash));
    const std::string J = line("Card Sale: ", moneyForm(s.card));
    const std::string K = line("Total Refunds: ", moneyForm(s.refunds));
    const std::string L = line("Gross Sale: ", plainForm(s.total - s.tax));
    const std::string M = line("Total Tax: ", moneyForm(s.tax));
    const std::string N = line("Total Sale: ", moneyForm(s.total)) + crlf;
    const std::string OPQ = std::string("-Sales by User-") + crlf + cashierRows(tally) + frame.footer();

    // text3 has items without cash, card or refunds; text5 has every piece except M; text1 and
    // text2 leave out the items; text4 moves the day line B after the online block.
    FiveBoxes b;
    b.text3 = A + B + C + DEF + G + H + L + N + OPQ;
    b.text5 = A + B + C + DEF + G + H + I + J + K + L + N + OPQ;
    b.text1 = A + B + DEF + G + I + J + K + L + M + N + OPQ;
    b.text2 = A + B + DEF + G + L + M + N + OPQ;
    b.text4 = A + DEF + G + B + I + J + K + L + M + N + OPQ;
    return b;
}

namespace {

// The lines the monthly and yearly reports are built from.
struct PeriodLines {
    // Each piece is built once and shared by the five boxes.
    Sums s;
    std::string head, online, cash, card, refunds, gross, total, users;

    PeriodLines(const char* title, const std::string& period, const SalesTally& tally,
                const ReportFrame& frame)
        : s(Sums(tally).rounded()), head(frame.header() + line(title, period)),
          online(onlineBlock(s) + crlf + grossLessOnline(s)), cash(line("Cash Sale: ", moneyForm(s.cash))),
          card(line("Card Sale: ", moneyForm(s.card))),
          refunds(line("Total Refunds: ", moneyForm(s.refunds))),
          gross(line("Gross Sale: ", plainForm(s.total - s.tax))),
          total(line("Total Sale: ", moneyForm(s.total))),
          users(std::string(crlf) + "-Sales by User-" + crlf + cashierRows(tally) + frame.footer()) {}

    // The tax caption differs between boxes, so each box passes its own.
    std::string tax(const char* label) const { return line(label, moneyForm(s.tax)); }
    // Adds card and cash after rounding and prints the sum in plain form, so 40.25 and 9.75 give
    // "50".
    std::string cardAndCash() const { return line("Card/Cash Sale: ", plainForm(s.card + s.cash)); }
};

} // namespace

FiveBoxes monthlySalesTexts(const std::string& month, const SalesTally& tally, const ReportFrame& frame) {
    const PeriodLines p("Monthly Report: ", month, tally, frame);
    // The rows are built once: text3 shows their raw cost texts and text5 shows them in 0.00 form.
    const std::vector<ItemRow> rows = markedItemRows(tally);
    FiveBoxes b;
    b.text1 = p.head + p.online + p.tax("T/Sale Tax: ") + p.cash + p.card + p.refunds + p.gross + p.total;
    b.text3 = p.head + itemRows(rows, false) + p.online + crlf + p.tax("T/Sale Tax: ") + p.gross + p.total +
              p.users;
    b.text5 = p.head + itemRows(rows, true) + p.online + crlf + p.tax("T/Sale tax: ") + p.cash + p.card +
              p.refunds + p.gross + p.total + p.users;
    b.text2 = p.head + p.online + p.tax("T/Sale tax: ") + p.cash + p.card + p.gross + p.total;
    b.text4 = p.head + p.online + p.tax("T/Sale tax: ") + p.cash + p.card + p.cardAndCash() + p.refunds +
              p.gross + p.total;
    return b;
}

FiveBoxes yearlySalesTexts(const std::string& year, const SalesTally& tally, const ReportFrame& frame) {
    const PeriodLines p("Yearly Report: ", year, tally, frame);
    const std::string items = itemRows(markedItemRows(tally), false);

    FiveBoxes b;
    // Unlike the monthly text1, this one has no online block.
    b.text1 = p.head + p.tax("T/Sale tax:") + p.cash + p.card + p.refunds + p.gross + p.total;
    b.text3 = p.head + items + p.online + crlf + p.tax("T/Sale tax: ") + p.gross + p.total + p.users;
    b.text5 = p.head + items + p.online + crlf + p.tax("Sale tax:  ") + p.cash + p.card + p.refunds +
              p.gross + p.total + p.users;
    b.text2 = p.head + p.online + p.tax("T/Sale tax: ") + p.cash + p.card + p.gross + p.total;
    b.text4 = p.head + p.online + p.tax("Sale tax:  ") + p.cash + p.card + p.cardAndCash() + p.refunds +
              p.gross + p.total;
    return b;
}

ThreeBoxes simpleDailyTexts(const std::string& day, const SalesTally& tally, const ReportFrame& frame) {
    // These sums are not rounded: each is rounded only when moneyForm prints it, and Gross Sale is
    // plainForm of the unrounded difference.
    const Sums s(tally);
    const std::string tax = line("Total Sale Tax: ", moneyForm(s.tax));
    const std::string cash = line("Cash Sale: ", moneyForm(s.cash));
    const std::string card = line("Card Sale: ", moneyForm(s.card));
    const std::string gross = line("Gross Sale: ", plainForm(s.total - s.tax));
    const std::string total = line("Total Sale: ", moneyForm(s.total));
    const std::string head = frame.header() + line("Daily Report: ", day);

    ThreeBoxes b;
    b.text1 = head + tax + cash + card + line("Total Refunds: ", moneyForm(s.refunds)) + gross + total;
    b.text2 = head + tax + cash + card + gross + total;
    b.text3 = frame.header();
    // This list takes every tally item with its count, the separator, "Walk-in" and "Call-in"
    // included, since markedItemRows is not used here.
    for (const ItemTotals& it : tally.items())
        b.text3 += it.name + "\t" + std::to_string(it.count) + crlf;
    b.text3 += crlf + tax + gross + crlf + total + crlf + frame.footer();
    return b;
}

ThreeBoxes simplePeriodTexts(const std::string& periodLine, const SalesTally& tally,
                             const ReportFrame& frame) {
    const Sums s(tally);
    // periodLine is appended as given, so the caller supplies its caption and its line ending.
    const std::string head = frame.header() + periodLine;
    const std::string tax = line("Total Sale Tax: ", moneyForm(s.tax));
    const std::string cash = line("Cash Sale: ", moneyForm(s.cash));
    const std::string card = line("Card Sale: ", moneyForm(s.card));
    const std::string refunds = line("Total Refunds: ", moneyForm(s.refunds));
    const std::string gross = line("Gross Sale: ", plainForm(s.total - s.tax));
    const std::string total = line("Total Sale: ", moneyForm(s.total));

    ThreeBoxes b;
    b.text1 = head + tax + cash + card + refunds + gross + total;
    b.text2 = head + tax + cash + card + gross + total;
    b.text3 = head;
    for (const ItemTotals& it : tally.items())
        b.text3 += it.name + "\t" + std::to_string(it.count) + crlf;
    b.text3 += crlf + tax + cash + card + refunds + gross + total + crlf + frame.footer();
    return b;
}

DayReportTexts dayReportTexts(const SalesTally& tally, const ReportFrame& frame, bool large) {
    Sums s(tally);
    s.rounded();
    // Refunds are rounded here too, which the other rounded reports do not do.
    s.refunds = roundedToCents(s.refunds);
    std::string header = frame.bussname + crlf + frame.bussaddress + crlf + frame.citystatezipcode + crlf;
    // Only the small window's header carries the phone number.
    if (!large) header += frame.phonenumber + crlf;
    const std::vector<ItemRow> rows = markedItemRows(tally);
    // The online block ends in two line breaks: grossLessOnline's own and the one added here.
    const std::string online = onlineBlock(s) + crlf + grossLessOnline(s) + crlf;
    const std::string gross = line("Gross Sale: ", plainForm(s.total - s.tax));

    DayReportTexts t;
    // The detailed text shows raw cost texts and no user block, and its tax and total captions
    // differ by window.
    t.detailed = header + itemRows(rows, false) + line("Cash Sale: ", moneyForm(s.cash)) +
                 line("Card Sale: ", moneyForm(s.card)) + online +
                 line("Total Refunds: ", moneyForm(s.refunds)) + gross +
                 line(large ? "Total Tax:  " : "Total Tax: ", moneyForm(s.tax)) +
                 line(large ? "Total W/Tax" : "Total W/Tax: ", moneyForm(s.total)) + crlf + frame.footer();
    // On the large window the last two characters, one CR LF, are cut, so no blank line comes
    // before Gross Sale; on the small window the block is kept whole.
    t.compact = header + itemRows(rows, true) + online.substr(0, online.size() - (large ? 2 : 0)) + gross +
                line("Total Tax:  ", moneyForm(s.tax)) + line("Total W/tax: ", moneyForm(s.total)) + crlf +
                "-Sales by User-" + crlf + cashierRows(tally) + crlf + frame.footer();
    return t;
}

} // namespace reports
