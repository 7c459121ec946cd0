/*
 * Implements the shared load helpers: reading the cashier line, splitting the settings and tax
 * records, field access that throws so a ui::step statement is skipped, the default-rate warning,
 * and the first-run bookkeeping. FirstRun::begin relies on Pass having reset it at the outermost
 * load.
 */
#include "order_screen/order_screen_settings.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/settings_fields.h"
#include "common/settings_record.h"
#include "common/shared_state.h"
#include "common/strings.h"
#include "ui/msgbox.h"
#include "ui/steps.h"

#include <filesystem>
#include <optional>

namespace screen {

CashierOnDuty currentCashier() {
    std::optional<std::string> name;
    std::string id;
    // Each non-empty line overwrites the id, but only a line containing "#" sets the name: lines
    // "12#Ann" then "7" give "!Ann" with id "7".
    for (const std::string& line : pos::splitLines(pos::readAllOrEmpty(cashierFile))) {
        if (line.empty()) continue;
        std::vector<std::string> parts = pos::split(line, "#");
        if (parts.size() > 1) name = parts[1];
        id = parts[0];
    }
    if (!name) return {"!default", "0000"};
    return {"!" + *name, id};
}

std::vector<std::string> readSplitFile(std::string_view name) {
    return pos::readSettingsForOrderScreen(pos::readAllOrEmpty(name));
}

const std::string& field(const std::vector<std::string>& fields, int i) {
    // Both a negative index and one past the end raise the error, so the caller's statement is
    // skipped and its target keeps its value.
    if (i < 0 || size_t(i) >= fields.size()) pos::subscriptOutOfRange();
    return fields[size_t(i)];
}

double numberField(const std::vector<std::string>& fields, int i) {
    return pos::toNumber(field(fields, i));
}

double rateField(const std::vector<std::string>& fields, int i) {
    const std::string& rate = field(fields, i);
    // "8.25" converts as a number but fails this check, so the rate in force stays.
    if (!pos::isTaxRate(rate)) pos::typeMismatch();
    return pos::toNumber(rate);
}

void takeDefaultRate(const std::vector<std::string>& fields, double& rate) {
    // A successful step ends here. The told flag lives in shared state, so the warning shows at
    // most once while the program runs.
    if (ui::step([&] { rate = rateField(fields, pos::settings::defaultRate.number); })) return;
    bool& told = pos::shared().defaultRateTold;
    if (told || size_t(pos::settings::defaultRate.number) >= fields.size()) return;
    const std::string& typed = fields[size_t(pos::settings::defaultRate.number)];
    if (typed.empty()) return;
    told = true;
    ui::MsgBox("The default tax \"" + typed +
                   "\" in the settings is not a tax rate from 0 to 1. Items ring at the tax rate " +
                   pos::plainNumber(rate) + " until a rate such as 0.0825 is saved in the settings.",
               ui::vbExclamation);
}

int wholeField(const std::vector<std::string>& fields, int i) {
    return pos::toWholeNumber(field(fields, i));
}

ui::Colour colourField(const std::vector<std::string>& fields, int i) {
    int32_t colour = pos::toColour(field(fields, i));
    // Only values above 0xFFFFFF are refused; negative system colours pass unchanged.
    if (colour > 0xFFFFFF) throw pos::RuntimeError("Invalid property value");
    return colour;
}

void unescapeOrderScreenFields(std::vector<std::string>& fields) {
    pos::unescapeFields(fields, 0, 500);
}

bool FirstRun::begin(std::string_view file, const std::string& defaultText) {
    // The settings file will hold the manager password's hash: like every
    // other write of it, only its owner may read it.
    constexpr auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    // The insert succeeds only the first time in a pass, so a nested load does not rewrite the
    // file.
    if (written_.insert(std::string(file)).second)
        ui::step([&] {
            if (file == settingsFile)
                pos::writeWhole(file, defaultText + "\r\n", ownerOnly);
            else
                pos::writeWhole(file, defaultText + "\r\n");
        });
    // The first call in a pass returns true whichever file is missing; later calls warn once if
    // the file is still absent.
    if (!saved_) {
        saved_ = true;
        return true;
    }
    if (!told_ && !pos::fileExists(file)) {
        told_ = true;
        ui::MsgBox(notWrittenMessage, int(ui::vbOKOnly) + int(ui::vbExclamation));
    }
    return false;
}

void FirstRun::reset() {
    written_.clear();
    saved_ = false;
    told_ = false;
}

} // namespace screen
