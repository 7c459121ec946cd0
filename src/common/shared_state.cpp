#include "common/shared_state.h"

namespace pos {

SharedState& shared() {
    static SharedState state;
    return state;
}

void resetSharedState() {
    shared() = SharedState{};
}

std::optional<Value> SharedState::lookup(std::string_view name) const {
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"callingform", &callingform},
        {"todayfilepath", &todayfilepath},
        {"ticketnumber", &ticketnumber},
        {"closetime", &closetime},
        {"adminpassword", &adminpassword},
        {"askpassword", &askpassword},
        {"gratuitypercent", &gratuitypercent},
        {"gratuityover", &gratuityover},
        {"skipordertype", &skipordertype},
        {"printtokitchen", &printtokitchen},
        {"kitchenprinter", &kitchenprinter},
        {"dailyreportonly", &dailyreportonly},
        {"autokitchenticket", &autokitchenticket},
        {"pressedlabelcolor", &pressedlabelcolor},
        {"autoprintreceipt", &autoprintreceipt},
        {"logoimagepath", &logoimagepath},
        {"inactivitylogin", &inactivitylogin},
    };
    for (auto& [n, v] : texts)
        if (n == name) return Value(*v);
    const std::pair<std::string_view, const std::vector<std::string>*> lists[] = {
        {"settingvalues", &settingvalues},
        {"taxvalues", &taxvalues},
        {"buttoncolors", &buttoncolors},
        {"settingcopies", &settingcopies},
    };
    for (auto& [n, v] : lists)
        if (n == name) return Value(*v);
    if (name == "addedtotable") return Value(double(addedtotable));
    return std::nullopt;
}

} // namespace pos
