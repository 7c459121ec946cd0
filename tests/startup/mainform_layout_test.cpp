// The designed layout of the main order screen: controls that can be seen
// together do not cover each other, the screen fits a narrow display once the
// specials frame is hidden, and frame contents lie inside their frame.
#include "startup/mainform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui::ControlDesign;

// Never shown: storage rows below the working area (and the timers).
bool storage(const ControlDesign& c) {
    // A control counts as storage if it is a timer or its top is at 15360 twips or below. The same
    // 15360 is the bottom bound in the narrow-screen test.
    return c.kind == ui::Kind::Timer || c.rect.top >= 15360;
}

// Command97 is measured at wideClearWidth, its widest size, so the overlap check covers every
// width it can take.
ui::Rect placed(const ControlDesign& c) {
    ui::Rect r = c.rect;
    if (c.name == "Command97") r.width = startup::wideClearWidth; // as wide as it gets
    return r;
}

// The test is half-open, so rectangles that only share an edge do not overlap. For example, a at
// left 0 with width 100 and b at left 100 give 100 < 100 false, so there is no overlap.
bool overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Each pair is compared once (j > i). Timers are skipped, and controls in different containers are
// never compared, because contained controls are placed relative to their frame.
TEST(MainformLayout, NoControlsCoverEachOtherExceptThePriceBehindItsDisplay) {
    const auto& controls = startup::mainformDesign().controls;
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const ControlDesign& a = controls[i];
            const ControlDesign& b = controls[j];
            if (a.kind == ui::Kind::Timer || b.kind == ui::Kind::Timer) continue;
            if (a.container != b.container) continue;
            // This is the one pair that must overlap, matched in either order.
            if ((a.name == "txtprice" && b.name == "Text1") || (a.name == "Text1" && b.name == "txtprice")) {
                EXPECT_TRUE(overlap(placed(a), placed(b)));
                continue;
            }
            EXPECT_FALSE(overlap(placed(a), placed(b))) << a.name << " covers " << b.name;
        }
}

// pos counts position in the design list. A control later in the list lies in front, so Text1 must
// follow txtprice to hide it.
TEST(MainformLayout, PriceEntryLiesWhollyBehindThePriceDisplay) {
    ui::Rect price, display;
    int pricePos = -1, displayPos = -1, pos = 0;
    for (const ControlDesign& c : startup::mainformDesign().controls) {
        if (c.name == "txtprice") price = c.rect, pricePos = pos;
        if (c.name == "Text1") display = c.rect, displayPos = pos;
        ++pos;
    }
    EXPECT_GE(price.left, display.left);
    EXPECT_GE(price.top, display.top);
    EXPECT_LE(price.left + price.width, display.left + display.width);
    EXPECT_LE(price.top + price.height, display.top + display.height);
    EXPECT_LT(pricePos, displayPos) << "Text1 must come later, in front";
}

// Only top-level controls other than Frame1 are checked. Storage controls must be hidden and are
// exempt from the bounds. Every other control must end left of wideFrameLeft and above 15360, with
// Command97 at its narrow width.
TEST(MainformLayout, EverythingButTheSpecialsFrameFitsANarrowScreen) {
    for (const ControlDesign& c : startup::mainformDesign().controls) {
        if (!c.container.empty() || c.name == "Frame1") continue;
        if (storage(c)) {
            EXPECT_FALSE(c.visible) << c.name << " lies in the storage row but is shown";
            continue;
        }
        ui::Rect r = c.name == "Command97"
                         ? ui::Rect{c.rect.left, c.rect.top, startup::narrowClearWidth, c.rect.height}
                         : c.rect;
        EXPECT_LE(r.left + r.width, startup::wideFrameLeft) << c.name;
        EXPECT_LE(r.top + r.height, 15360) << c.name;
    }
}

// Each contained control's frame is found by name, and the last match wins. Bounds start at 0 and
// end at the frame's width and height, because positions are relative to the frame.
TEST(MainformLayout, FrameContentsLieInsideTheirFrame) {
    const auto& controls = startup::mainformDesign().controls;
    for (const ControlDesign& c : controls) {
        if (c.container.empty() || c.kind == ui::Kind::Timer) continue;
        const ControlDesign* frame = nullptr;
        for (const ControlDesign& f : controls)
            if (f.name == c.container) frame = &f;
        // ASSERT ends the test at a missing frame, because frame is dereferenced below.
        ASSERT_NE(frame, nullptr) << c.name << " is in a missing frame " << c.container;
        EXPECT_GE(c.rect.left, 0) << c.name;
        EXPECT_GE(c.rect.top, 0) << c.name;
        EXPECT_LE(c.rect.left + c.rect.width, frame->rect.width) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, frame->rect.height) << c.name;
    }
}

} // namespace
