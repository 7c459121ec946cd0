// The yearly sales report over a busy year: 400 sales a day for 365 days,
// with split payments, online orders and refunds, as the order screens and
// the refund screen write them. The report is timed against the floor of
// any reader of these files: reading each listed day whole and splitting it
// into records and fields; the counters give both and their ratio.
#include "common/files.h"
#include "reports/report_files.h"
#include "reports/report_texts.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int salesPerDay = 400;
constexpr int year = 2015;

const char* const menu[] = {"Chicken Gyro",  "Lamb Souvlaki Gyro",
                            "Falafel Wrap",  "Greek Salad",
                            "Fries",         "Feta Fries",
                            "Baklava",       "Soda",
                            "Iced Tea",      "Hummus Plate",
                            "Spanakopita",   "Chicken Plate",
                            "Lamb Plate",    "Rice Pilaf",
                            "Dolmades",      "Lemon Soup",
                            "Tzatziki",      "Pita",
                            "Kids Meal",     "Coffee",
                            "Cheeseburger",  "Veggie Burger",
                            "Onion Rings",   "Milkshake",
                            "Water",         "Chicken Wings",
                            "Caesar Salad",  "Loukoumades",
                            "Moussaka",      "Pastitsio",
                            "Gyro Platter",  "Shrimp Plate",
                            "Fish Sandwich", "Cookie",
                            "Side Salad",    "Extra Sauce",
                            "Extra Meat",    "Combo Upgrade",
                            "Lemonade",      "Juice"};
const char* const prices[] = {"6.55", "7.25", "5.95", "8.50",  "2.50", "3.25", "2.75",  "1.5",
                              "1.75", "6.95", "4.25", "10.95", "12.5", "2.95", "4.5",   "3.95",
                              "1.25", "0.75", "5.5",  "1.95",  "7.95", "7.5",  "3.5",   "4.25",
                              "1",    "8.95", "7.95", "3.95",  "11.5", "11.5", "13.95", "14.5",
                              "8.25", "1.1",  "3.5",  "0.5",   "2.5",  "2",    "2.25",  "2.5"};
const char* const cashiers[] = {"!Ann", "!Bob", "!Carla", "!Dimitri", "!Eleni", "!Frank"};
constexpr const char* separator = "--------------------:0#";
const std::string emptyTail(21, ',');

std::string money(long cents) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%ld.%02ld", cents < 0 ? "-" : "", std::labs(cents) / 100,
                  std::labs(cents) % 100);
    return buf;
}

long cents(const char* price) {
    return std::lround(std::stod(price) * 100);
}

// One day of records, oldest first, each line ended by CR LF as the journal
// writes it, behind the empty line that the last day close left.
std::string dayText(int month, int day, std::mt19937& rng) {
    const std::string date = std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
    std::string text = "\r\n";
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int s = 0; s < salesPerDay; ++s) {
        std::string stamp = std::to_string(month) + std::to_string(day) + std::to_string(year) + "12" +
                            std::to_string(10 + s % 50) + std::to_string(10 + s % 49);
        int kind = pick(100);
        if (kind < 3) { // a refund, by card or in cash
            long amount = cents(prices[pick(40)]);
            long tax = std::lround(amount * 0.08);
            bool card = kind < 2;
            text += date + "," + stamp + ",Wrong order:-" + money(amount) + (card ? "#Card:-" : "#Cash:-") +
                    money(amount + tax) + ",-" + money(amount + tax) + ",-" + money(tax) + ",0.00\r\n";
            continue;
        }
        std::string items;
        long subtotal = 0;
        int lines = 1 + pick(5);
        bool online = kind >= 90;
        for (int l = 0; l < lines; ++l) {
            int m = pick(40);
            items += std::string(menu[m]) + ":" + prices[m] + "#";
            subtotal += cents(prices[m]);
        }
        if (online) items += "Online-pay:0#";
        long tax = std::lround(subtotal * 0.08);
        long total = subtotal + tax;
        const std::string cashier = std::string(cashiers[pick(6)]) + ":0#";
        const std::string payLines = separator + cashier + separator + "Carry-out:0#";
        bool compact = kind % 4 == 0; // the compact screen writes six fields
        std::string tail = compact ? "" : emptyTail;
        if (!online && kind >= 75 && total > 600) { // a split: 5.00 in cash first
            text += date + "," + stamp + "," + items + payLines + "Cash:5~" + payLines +
                    "Credit:" + money(total - 500) + "," + money(total) + "," + money(tax) + ",0.00" + tail +
                    "\r\n";
            continue;
        }
        const char* type = online || kind % 2 ? "Credit" : "Cash";
        text += date + "," + stamp + "," + items + payLines + type + ":" + money(total) + "," + money(total) +
                "," + money(tax) + ",0.00" + tail + "\r\n";
    }
    return text;
}

class YearOfSales {
  public:
    YearOfSales() {
        folder_ = std::filesystem::temp_directory_path() / ("pos-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "data");
        pos::setProgramFolder(folder_);
        std::mt19937 rng(2015);
        std::string dates;
        static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= days[m - 1]; ++d) {
                pos::DateTime t;
                t.year = year;
                t.month = m;
                t.day = d;
                pos::writeWhole(reports::dayFileName(t), dayText(m, d, rng));
                dates += reports::dayText(t) + "\r\n";
                ++files;
            }
        }
        pos::writeWhole(reports::closedDaysFile, dates);
        records = files * salesPerDay;
    }
    ~YearOfSales() { std::filesystem::remove_all(folder_); }

    int files = 0;
    long records = 0;

  private:
    std::filesystem::path folder_;
};

YearOfSales& sales() {
    static YearOfSales s;
    return s;
}

pos::DateTime nextYear() {
    pos::DateTime t;
    t.year = year + 1;
    return t;
}

// The floor: every listed day read whole and split into lines and fields.
void readAndSplitOnce() {
    static std::vector<std::string_view> fields;
    reports::RunStatus status;
    size_t count = 0;
    std::string text;
    for (const pos::DateTime& day : reports::listedClosedDays(status)) {
        reports::readReportFile(reports::dayFileName(day), text, status);
        reports::forEachLine(text, [&](std::string_view line) {
            fields.clear();
            size_t start = 0;
            for (size_t comma; (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1)
                fields.push_back(line.substr(start, comma - start));
            fields.push_back(line.substr(start));
            count += fields.size();
        });
    }
    benchmark::DoNotOptimize(count);
}

// The whole yearly report of the year, texts included; the year is over, so
// no journal is read.
reports::SalesTally yearlyReportOnce() {
    reports::RunStatus status;
    reports::SalesTally tally;
    reports::gatherPeriod(reports::Period::Year, std::to_string(year), nextYear(), tally, status);
    reports::FiveBoxes boxes = reports::yearlySalesTexts(std::to_string(year), tally, reports::ReportFrame{});
    benchmark::DoNotOptimize(boxes);
    return tally;
}

template <class F> double millisecondsPerRun(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The report, with the floor timed in the same run, turn about so that both
// meet the same load: the counters give both in milliseconds and their
// ratio, and the rows the report kept (its memory grows with these, not with
// the records).
void YearlyReport(benchmark::State& state) {
    sales();
    reports::SalesTally tally;
    for (auto _ : state)
        tally = yearlyReportOnce();
    constexpr int runs = 5;
    double report = 0, floor = 0;
    for (int r = 0; r < runs; ++r) {
        report += millisecondsPerRun([] { yearlyReportOnce(); }) / runs;
        floor += millisecondsPerRun([] { readAndSplitOnce(); }) / runs;
    }
    state.counters["records"] = double(sales().records);
    state.counters["report_ms"] = report;
    state.counters["read_split_ms"] = floor;
    state.counters["ratio"] = report / floor;
    state.counters["item_rows"] = double(tally.items().size());
    state.counters["cashier_rows"] = double(tally.cashiers().size());
}
BENCHMARK(YearlyReport)->Unit(benchmark::kMillisecond);

void YearlyReadAndSplit(benchmark::State& state) {
    sales();
    for (auto _ : state)
        readAndSplitOnce();
}
BENCHMARK(YearlyReadAndSplit)->Unit(benchmark::kMillisecond);

} // namespace
