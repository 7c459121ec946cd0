#pragma once
// Reasons typed for discounts and refunds end up inside records whose fields
// and parts are split on ",", ":", "#" and "~", one record a line.
#include <string>
#include <string_view>

namespace adjustments {

// The reason as a record may carry it: each ",", ":", "#", "~", CR and LF
// becomes a blank.
std::string recordSafe(std::string_view reason);

} // namespace adjustments
