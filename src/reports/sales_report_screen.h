#pragma once
// The sales report screens: `Form2` and its larger twin `Form2big`. They
// list the closed days, months and years, and a pick in a list builds that
// day's, month's or year's sales report into five boxes: a summary and a
// detailed report, each in two views (a double-click switches to the view
// with the cash, card and refund lines), and a third summary beneath. Each
// view prints on the receipt printer. The screens only read the files.
#include "reports/report_texts.h"
#include "ui/form.h"

class SalesReportScreen : public ui::Form {
  public:
    SalesReportScreen(std::string name, const ui::FormDesign& design);

  protected:
    void Form_Load() override;

  private:
    void List2_Click();    // a closed day
    void List3_Click();    // a month
    void List4_Click();    // a year
    void Command5_Click(); // prints the summary on show
    void Command3_Click(); // prints the detailed report
    void Command4_Click(); // prints the summary beneath
    void Command1_Click(); // "Exit"

    void startReport();
    void show(const reports::FiveBoxes& boxes, const reports::SalesTally& tally, const std::string& status);
    void print(const char* box);
};

class SalesReportForm2 : public SalesReportScreen {
  public:
    SalesReportForm2();
};

class SalesReportForm2big : public SalesReportScreen {
  public:
    SalesReportForm2big();
};

SalesReportForm2& Form2();
SalesReportForm2big& Form2big();
