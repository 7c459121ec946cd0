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

namespace {

// Every control on view lies wholly inside its window's client area, or
// wholly outside it where a design keeps a control out of reach: nothing a
// cashier needs is cut off at the window's edge.
TEST(FormRegistry, NoVisibleControlIsCutOffAtTheWindowsEdge) {
    for (const char* name : forms::all) {
        if (!ui::rt().isForm(name)) continue;
        fakes::Headless env;
        ui::Form& form = ui::rt().form(name);
        form.Load();
        const bool framed = form.design().window.borderStyle != ui::BorderNone;
        const int width = form.Width() - (framed ? ui::frameWidthTwips : 0);
        const int height = form.Height() - (framed ? ui::frameHeightTwips : 0);
        for (ui::Control* c : form.controls()) {
            if (!c->Visible() || !c->containerName().empty() || c->kind() == ui::Kind::Timer) continue;
            const int right = c->Left() + c->Width(), bottom = c->Top() + c->Height();
            const bool outside = c->Left() >= width || c->Top() >= height || right <= 0 || bottom <= 0;
            if (outside) continue;
            EXPECT_LE(right, width) << name << "." << c->Name() << " is cut off at the right edge";
            EXPECT_LE(bottom, height) << name << "." << c->Name() << " is cut off at the bottom";
        }
        ui::rt().takeUnhandledErrors();
    }
}

} // namespace
