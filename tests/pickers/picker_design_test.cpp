// The pickers' windows: every button can be reached inside the window, and
// the compact screen's pickers fit its 800 x 600 display.
#include "ui/form_names.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

namespace {

// Failure messages name the form and the control, so each bad button is reported on its own while
// the loop goes on.
TEST(PickerDesign, EveryButtonLiesInsideTheWindow) {
    for (const char* name :
         {forms::Dialog1, forms::Dialog2, forms::Dialog3, forms::Dialognew1, forms::Dialognew2,
          forms::Dialognew3, forms::Dialoghug1, forms::Dialoghug2, forms::Dialoghug3}) {
        const ui::FormDesign& d = ui::rt().form(name).design();
        // The design gives the client area.
        const int width = d.window.rect.width, height = d.window.rect.height;
        int buttons = 0;
        for (const ui::ControlDesign& c : d.controls) {
            if (c.kind != ui::Kind::Button) continue;
            ++buttons;
            EXPECT_GE(c.rect.left, 0) << name << " " << c.name;
            EXPECT_GE(c.rect.top, 0) << name << " " << c.name;
            // An edge may touch the client area's right or bottom border but not pass it: left 0
            // with a width equal to the window width still passes.
            EXPECT_LE(c.rect.left + c.rect.width, width) << name << " " << c.name;
            EXPECT_LE(c.rect.top + c.rect.height, height) << name << " " << c.name;
        }
        // The exact count also keeps the test from passing on a form that has no buttons at all.
        EXPECT_EQ(buttons, 42) << name;
    }
}

TEST(PickerDesign, CompactPickersFitTheCompactDisplay) {
    for (const char* name : {forms::Dialognew1, forms::Dialognew2, forms::Dialognew3}) {
        const ui::FormDesign& d = ui::rt().form(name).design();
        // The outer rectangle, not the client area used above, is what has to fit; the limits are
        // 800 and 600, each multiplied by 15.
        EXPECT_LE(d.window.outerRect().width, 12000) << name;
        EXPECT_LE(d.window.outerRect().height, 9000) << name;
    }
}

} // namespace
