// Every form the program registers can be built and loaded, so a handler
// bound to a control its design lacks fails here; every form name that code
// opens is either registered or still listed as to come.
#include "common/shared_state.h"
#include "support/headless.h"
#include "ui/form_names.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

bool registered(std::string_view name) {
    const auto names = ui::Runtime::formNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool toCome(std::string_view name) {
    return std::find(forms::toCome.begin(), forms::toCome.end(), name) != forms::toCome.end();
}

TEST(FormRegistry, EveryRegisteredFormBuildsAndLoads) {
    for (const std::string& name : ui::Runtime::formNames()) {
        SCOPED_TRACE(name);
        fakes::Headless env;
        ui::Form& form = ui::rt().form(name);
        EXPECT_NO_THROW(form.Load());
        EXPECT_TRUE(ui::rt().takeUnhandledErrors().empty());
    }
}

TEST(FormRegistry, EveryOpenedNameIsBuiltOrStillToCome) {
    for (const char* name : forms::all) {
        SCOPED_TRACE(name);
        EXPECT_NE(registered(name), toCome(name)) << "registered and to-come must not agree";
    }
}

// A form whose handler names a control or an event its design does not have.
class Miswired : public ui::Form {
  public:
    explicit Miswired(const char* control, ui::Event e) : ui::Form("miswired", design()) {
        handle(control, e, [] {});
    }
    static const ui::FormDesign& design() {
        static const ui::FormDesign d{
            ui::window("Miswired"),
            {ui::button("Command1", "OK", {0, 0, 1000, 400}), ui::timer("Timer1", 1000)}};
        return d;
    }
};

TEST(FormRegistry, AHandlerForAMissingControlOrEventFailsWhenTheFormIsBuilt) {
    fakes::Headless env;
    EXPECT_NO_THROW(Miswired("Command1", ui::Event::Click));
    EXPECT_NO_THROW(Miswired("command1", ui::Event::Click)); // names are not case sensitive
    EXPECT_THROW(Miswired("Command2", ui::Event::Click), std::logic_error);
    EXPECT_THROW(Miswired("Timer1", ui::Event::Click), std::logic_error);
    EXPECT_THROW(Miswired("Command1", ui::Event::Timer), std::logic_error);
}

} // namespace
