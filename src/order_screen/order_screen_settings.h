#pragma once
// What the order screens share when they load: the current cashier, the tax
// table and the settings record as an order screen reads them, the field
// access that fails the way a missing or unconvertible field must (so that a
// load statement under ui::step is skipped and its target keeps its value),
// and the first-run bookkeeping for a missing settings or tax file.
#include "common/staff_names.h"
#include "ui/design.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace screen {

// Names of the files the loads read, under the program folder.
inline constexpr std::string_view taxFile = "\\tax.txt";
inline constexpr std::string_view settingsFile = "\\allsetting.txt";
using pos::cashierFile;
inline constexpr std::string_view dataFolder = "\\data";

// The cashier line of an order screen: "!" and the name, and the id.
struct CashierOnDuty {
    std::string caption;
    std::string id;
};

// The cashier in data\curcashier.txt. The file is split into lines at CR LF
// and every non-empty line is taken in turn: its second "#" part is the name
// and its first part the id, so the last line wins. A line without "#" gives
// an id but no name. When no line gives a name (no file, an unreadable or
// empty file, only empty lines), the default cashier "!default", "0000".
CashierOnDuty currentCashier();

// tax.txt or allsetting.txt split as the order screens split them: the
// non-empty lines joined without separator, then split on ":". A file that
// exists but cannot be read gives no elements.
std::vector<std::string> readSplitFile(std::string_view name);

// Field i of a split record. Throws pos::RuntimeError (subscript out of
// range) when the record has no element i.
const std::string& field(const std::vector<std::string>& fields, int i);
// Field i as a number, strictly converted; throws when it is none.
double numberField(const std::vector<std::string>& fields, int i);
// Field i as a tax rate from 0 to 1 (pos::isTaxRate); throws when it is
// none, so that the rate in force stays.
double rateField(const std::vector<std::string>& fields, int i);
// The settings' default tax (field 1) into rate. A value that is no rate
// from 0 to 1 (a percentage typed by hand, "8.25") leaves the rate in force,
// and the first load since the start tells so in a message box naming that
// rate; an empty value, which the editor allows, is told nothing.
void takeDefaultRate(const std::vector<std::string>& fields, double& rate);
// Field i as a whole number (check-box values): the colour rules below.
int wholeField(const std::vector<std::string>& fields, int i);
// Field i as a control colour: a decimal number rounded half to even that
// fits 32 bits; 0 to 16777215 is an RGB colour, a negative number a system
// colour (taken as it is). Anything else throws, so the control keeps its
// colour.
ui::Colour colourField(const std::vector<std::string>& fields, int i);

// Undoes the escapes of fields 0 to 500, as the main and compact screens do.
void unescapeOrderScreenFields(std::vector<std::string>& fields);

// The first-run path of an order screen's load. When the settings or the
// tax file is missing, the load writes the screen's default text to it and
// lets the settings editor's save complete the first run, then starts over.
// A file that cannot be written would be missing again at every start-over:
// the save runs once per load (nested loads included) and each default text
// is written once; a file still missing after that leaves the load with the
// default text in memory, and the first such file tells the user.
class FirstRun {
  public:
    // One run of a screen's load. A first-run save reloads the screen from
    // inside its load; the nested load runs within the outer pass and shares
    // its bookkeeping, the outermost starts with a clean slate.
    class Pass {
      public:
        explicit Pass(FirstRun& run) : run_(run) {
            if (run_.depth_++ == 0) run_.reset();
        }
        ~Pass() { --run_.depth_; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

      private:
        FirstRun& run_;
    };

    // Called when `file` is missing. Writes defaultText and CR LF to it, once
    // per load (a failed write is passed over). Returns true the first time in
    // the load: the caller runs the editor's save and starts over. Afterwards
    // returns false: the caller goes on with defaultText.
    bool begin(std::string_view file, const std::string& defaultText);
    // A new load starts with a clean slate.
    void reset();
    // Whether the load running is the outermost: a load nested in it by a
    // first-run save leaves to the outer one what must happen only once.
    bool outermost() const { return depth_ == 1; }

    static constexpr const char* notWrittenMessage =
        "The settings could not be written. The program goes on with its built-in settings.";

  private:
    std::set<std::string, std::less<>> written_;
    bool saved_ = false;
    bool told_ = false;
    int depth_ = 0;
};

} // namespace screen
