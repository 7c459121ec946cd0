/*
 * Holds the one SharedState every screen uses, a reset that also forgets the parked orders, and
 * name-based access for the scenario runner. Two tables map names to text and list fields through
 * member pointers, so lookup and assign walk the same entries. addedtotable and todayfilepath are
 * neither, so they are handled by hand. Names match exactly, case included.
 */
#include "common/shared_state.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/parked_orders.h"

#include <utility>

namespace pos {

namespace {

// The globals by name: one table serves reading and assigning.
constexpr std::pair<std::string_view, std::string SharedState::*> texts[] = {
    {"callingform", &SharedState::callingform},
    {"ticketnumber", &SharedState::ticketnumber},
    {"closetime", &SharedState::closetime},
    {"adminpassword", &SharedState::adminpassword},
    {"askpassword", &SharedState::askpassword},
    {"gratuitypercent", &SharedState::gratuitypercent},
    {"gratuityover", &SharedState::gratuityover},
    {"skipordertype", &SharedState::skipordertype},
    {"printtokitchen", &SharedState::printtokitchen},
    {"kitchenprinter", &SharedState::kitchenprinter},
    {"dailyreportonly", &SharedState::dailyreportonly},
    {"autokitchenticket", &SharedState::autokitchenticket},
    {"pressedlabelcolor", &SharedState::pressedlabelcolor},
    {"autoprintreceipt", &SharedState::autoprintreceipt},
    {"logoimagepath", &SharedState::logoimagepath},
    {"inactivitylogin", &SharedState::inactivitylogin},
};

constexpr std::pair<std::string_view, std::vector<std::string> SharedState::*> lists[] = {
    {"settingvalues", &SharedState::settingvalues},
    {"taxvalues", &SharedState::taxvalues},
    {"buttoncolors", &SharedState::buttoncolors},
    {"settingcopies", &SharedState::settingcopies},
};

// Returns the text a Value holds; any other kind of value goes to typeMismatch, which assign's
// contract says throws RuntimeError.
const std::string& oneText(const Value& v) {
    if (auto text = std::get_if<std::string>(&v)) return *text;
    typeMismatch();
}

} // namespace

SharedState& shared() {
    static SharedState state;
    return state;
}

void resetSharedState() {
    // A fresh object puts every field back to its default, with todayfilepath back to the journal.
    // The parked orders live outside SharedState, so they are forgotten separately.
    shared() = SharedState{};
    parkedOrders().forget();
}

std::optional<Value> SharedState::lookup(std::string_view name) const {
    for (auto& [n, field] : texts)
        if (n == name) return Value(this->*field);
    for (auto& [n, field] : lists)
        if (n == name) return Value(this->*field);
    if (name == "addedtotable") return Value(double(addedtotable));
    if (name == "todayfilepath") return Value(todayfilepath.text());
    return std::nullopt;
}

bool SharedState::assign(std::string_view name, const Value& v) {
    for (auto& [n, field] : texts)
        if (n == name) {
            this->*field = oneText(v);
            return true;
        }
    for (auto& [n, field] : lists)
        if (n == name) {
            // A list field takes a list as it is, or a single text as a one-element list.
            if (auto list = std::get_if<std::vector<std::string>>(&v))
                this->*field = *list;
            else
                this->*field = {oneText(v)};
            return true;
        }
    if (name == "addedtotable") {
        // The number arrives as text and goes through toWholeNumber.
        addedtotable = toWholeNumber(oneText(v));
        return true;
    }
    if (name == "todayfilepath") {
        todayfilepath = JournalTarget::parse(oneText(v));
        return true;
    }
    return false;
}

} // namespace pos
