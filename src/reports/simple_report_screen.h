#pragma once
// The simple report screen `Form5`: the closed days, months and years, and
// for the one picked a reduced sales report (items with their counts, tax,
// cash, card and refunds) in three boxes, each with its own Print button.
// It selects nothing when it opens and only reads the files.
#include "reports/report_texts.h"
#include "ui/form.h"

class SimpleReportScreen : public ui::Form {
  public:
    SimpleReportScreen();

  protected:
    void Form_Load() override;

  private:
    void List2_Click(); // a closed day
    void List3_Click(); // a month
    void List4_Click(); // a year
    void print(const char* box);

    void show(const reports::ThreeBoxes& boxes, const reports::SalesTally& tally, const std::string& status);
};

SimpleReportScreen& Form5();
