// The layout scaler: controls go back to their design places times the
// window's growth, each window by its own table, and nothing moves before a
// window has saved its design.
#include "ui/form_layout.h"

#include "support/headless.h"
#include "ui/design.h"
#include "ui/form.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const ui::FormDesign& smallDesign() {
    static const ui::FormDesign d{ui::window("Small").size(600, 400),
                                  {ui::label("Label1", "", {10, 20, 30, 40}).size(8),
                                   ui::combobox("Combo1", "", {100, 100, 200, 300}).size(10)}};
    return d;
}

const ui::FormDesign& otherDesign() {
    static const ui::FormDesign d{ui::window("Other").size(1000, 1000),
                                  {ui::label("Label1", "", {500, 500, 100, 100})}};
    return d;
}

class Window : public ui::Form {
  public:
    Window(const char* name, const ui::FormDesign& d) : ui::Form(name, d) {}
};

class FormLayoutTest : public ::testing::Test {
  protected:
    fakes::Headless env;
    settings::FormLayout layout;
    Window small{"small", smallDesign()};

    FormLayoutTest() { small.Load(); }

    ui::Rect placeOf(ui::Form& f, const char* control) {
        ui::Control& c = f.ctl(control);
        return {c.Left(), c.Top(), c.Width(), c.Height()};
    }
    void resize(ui::Form& f, int width, int height) {
        f.Move(f.Left(), f.Top(), width, height);
        layout.RescaleFormControls(f);
    }
};

void expectPlace(const ui::Rect& r, int left, int top, int width, int height) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.width, width);
    EXPECT_EQ(r.height, height);
}

TEST_F(FormLayoutTest, PlacesEachControlAtItsDesignTimesTheGrowth) {
    layout.SaveFormLayout(small);
    resize(small, 900, 800);
    expectPlace(placeOf(small, "Label1"), 15, 40, 45, 80);
    // A combo box keeps its height, which follows its font.
    expectPlace(placeOf(small, "Combo1"), 150, 200, 300, 300);

    resize(small, 300, 400);
    expectPlace(placeOf(small, "Label1"), 5, 20, 15, 40);

    // Odd sizes round each time from the design, so nothing drifts: back at
    // the saved size every control is exactly where it was designed.
    for (int w : {613, 1201, 377, 955})
        resize(small, w, w / 2 + 7);
    resize(small, 600, 400);
    expectPlace(placeOf(small, "Label1"), 10, 20, 30, 40);
    expectPlace(placeOf(small, "Combo1"), 100, 100, 200, 300);
}

TEST_F(FormLayoutTest, RescalingBeforeAnySaveMovesNothing) {
    resize(small, 1200, 800);
    expectPlace(placeOf(small, "Label1"), 10, 20, 30, 40);
    layout.RescaleFonts(small);
    EXPECT_EQ(small.ctl("Label1").font().size, 8);
}

TEST_F(FormLayoutTest, EachWindowKeepsItsOwnTable) {
    Window other{"other", otherDesign()};
    other.Load();
    layout.SaveFormLayout(small);
    layout.SaveFormLayout(other); // saved last, with a control of the same name
    resize(small, 1200, 800);
    expectPlace(placeOf(small, "Label1"), 20, 40, 60, 80);
    resize(other, 500, 500);
    expectPlace(placeOf(other, "Label1"), 250, 250, 50, 50);
}

TEST_F(FormLayoutTest, FontsFollowTheSmallerRatioAndComboBoxesTheirFont) {
    layout.SaveFormLayout(small);
    small.Move(0, 0, 1200, 1000); // twice as wide, two and a half times as high
    layout.RescaleFormControls(small);
    layout.RescaleFonts(small);
    EXPECT_EQ(small.ctl("Label1").font().size, 16);
    EXPECT_EQ(small.ctl("Combo1").font().size, 20);
    EXPECT_EQ(small.ctl("Combo1").Height(), 600);
}

TEST_F(FormLayoutTest, CentersOnTheScreenTruncatingTheOddTwip) {
    env.screen.width = 960;
    env.screen.height = 800;
    struct Case {
        int width, height, left, top;
    };
    for (Case c : {Case{481, 400, 239, 200}, Case{1000, 1000, -20, -100}}) {
        small.Move(5, 5, c.width, c.height);
        layout.CenterForm(small);
        EXPECT_EQ(small.Left(), c.left) << c.width;
        EXPECT_EQ(small.Top(), c.top) << c.height;
        EXPECT_EQ(small.Width(), c.width);
    }
}

TEST_F(FormLayoutTest, HalfScreenSizesTheWindowAndItsControls) {
    env.screen.width = 2400;
    env.screen.height = 1601;
    layout.SaveFormLayout(small);
    layout.SizeFormToHalfScreen(small);
    EXPECT_EQ(small.Width(), 1200);
    EXPECT_EQ(small.Height(), 800); // 800.5, halves to even
    expectPlace(placeOf(small, "Label1"), 20, 40, 60, 80);
}

} // namespace
