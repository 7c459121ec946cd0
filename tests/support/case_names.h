#pragma once
// The name of a row of a table of cases as GoogleTest wants it: letters and
// digits kept, everything else "_" ("sale on the main screen" is
// sale_on_the_main_screen).
#include <cctype>
#include <string>

namespace testnames {

// For INSTANTIATE_TEST_SUITE_P over rows that carry a `name`.
struct ByName {
    template <class Info> std::string operator()(const Info& info) const {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    }
};

} // namespace testnames
