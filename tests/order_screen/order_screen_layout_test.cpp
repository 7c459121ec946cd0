// The designed layouts of the order screens: controls that can be seen
// together do not cover each other, the screen fits its display once the
// specials frame is hidden, and frame contents lie inside their frame.
#include "order_screen/main2.h"
#include "order_screen/main2big.h"
#include "order_screen/mainform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using ui::ControlDesign;

struct Layout {
    const char* screen;
    const ui::FormDesign& (*design)();
    // The display the screen is laid out for, without the specials frame;
    // hidden storage lies below it.
    int width;
    int height;
    // Whether the load widens the wide clear button on a wide screen.
    bool widensClearButton;
    // Boxes and buttons that lie on purpose behind another.
    std::set<std::pair<std::string, std::string>> behind;
};

void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.screen;
}

const Layout layouts[] = {
    {"mainform", screen::mainformDesign, screen::wideFrameLeft, 15360, true, {{"txtprice", "Text1"}}},
    {"main2",
     screen::main2Design,
     screen::compactWidth,
     screen::compactHeight,
     true,
     {{"txtprice", "Text1"}, {"txtamounttend", "Text4"}, {"btnadd", "Command100"}}},
    {"main2big",
     screen::main2bigDesign,
     screen::wideFrameLeft,
     15360,
     false,
     {{"txtprice", "Text1"}, {"txtamounttend", "Text4"}, {"btnadd", "Command100"}}},
};

class OrderScreenLayout : public ::testing::TestWithParam<Layout> {
  protected:
    const std::vector<ControlDesign>& controls() { return GetParam().design().controls; }

    // Never shown: storage below the working area (and the timers).
    bool storage(const ControlDesign& c) {
        return c.kind == ui::Kind::Timer || c.rect.top >= GetParam().height;
    }

    ui::Rect placed(const ControlDesign& c, int clearWidth) {
        ui::Rect r = c.rect;
        if (c.name == "Command97" && GetParam().widensClearButton) r.width = clearWidth;
        return r;
    }

    const ControlDesign* find(const std::string& name) {
        for (const ControlDesign& c : controls())
            if (c.name == name) return &c;
        return nullptr;
    }
};

bool overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST_P(OrderScreenLayout, NoControlsCoverEachOtherExceptThoseBehindOnPurpose) {
    const auto& c = controls();
    for (size_t i = 0; i < c.size(); ++i)
        for (size_t j = i + 1; j < c.size(); ++j) {
            const ControlDesign& a = c[i];
            const ControlDesign& b = c[j];
            if (a.kind == ui::Kind::Timer || b.kind == ui::Kind::Timer) continue;
            if (a.container != b.container) continue;
            if (GetParam().behind.count({a.name, b.name}) || GetParam().behind.count({b.name, a.name}))
                continue;
            EXPECT_FALSE(overlap(placed(a, screen::wideClearWidth), placed(b, screen::wideClearWidth)))
                << a.name << " covers " << b.name;
        }
}

// The one behind comes first in the table and lies wholly inside the one in
// front, so that it never shows.
TEST_P(OrderScreenLayout, ThoseBehindLieWhollyInsideTheOneInFront) {
    for (const auto& [back, front] : GetParam().behind) {
        const ControlDesign* b = find(back);
        const ControlDesign* f = find(front);
        ASSERT_TRUE(b && f) << back << " / " << front;
        EXPECT_GE(b->rect.left, f->rect.left) << back;
        EXPECT_GE(b->rect.top, f->rect.top) << back;
        EXPECT_LE(b->rect.left + b->rect.width, f->rect.left + f->rect.width) << back;
        EXPECT_LE(b->rect.top + b->rect.height, f->rect.top + f->rect.height) << back;
        EXPECT_LT(b, f) << front << " must come later, in front";
    }
}

TEST_P(OrderScreenLayout, EverythingButTheSpecialsFrameFitsTheDisplay) {
    for (const ControlDesign& c : controls()) {
        if (!c.container.empty() || c.name == "Frame1") continue;
        if (storage(c)) {
            EXPECT_FALSE(c.visible) << c.name << " lies in the storage but is shown";
            continue;
        }
        ui::Rect r = placed(c, screen::narrowClearWidth);
        EXPECT_LE(r.left + r.width, GetParam().width) << c.name;
        EXPECT_LE(r.top + r.height, GetParam().height) << c.name;
    }
}

TEST_P(OrderScreenLayout, FrameContentsLieInsideTheirFrame) {
    for (const ControlDesign& c : controls()) {
        if (c.container.empty() || c.kind == ui::Kind::Timer) continue;
        const ControlDesign* frame = find(c.container);
        ASSERT_NE(frame, nullptr) << c.name << " is in a missing frame " << c.container;
        EXPECT_GE(c.rect.left, 0) << c.name;
        EXPECT_GE(c.rect.top, 0) << c.name;
        EXPECT_LE(c.rect.left + c.rect.width, frame->rect.width) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, frame->rect.height) << c.name;
    }
}

// The specials frame stands where the wide layout puts it.
TEST_P(OrderScreenLayout, SpecialsFrameStandsRightOfTheWorkingArea) {
    const ControlDesign* frame = find("Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect.left, screen::wideFrameLeft);
    EXPECT_GE(frame->rect.left, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Screens, OrderScreenLayout, ::testing::ValuesIn(layouts));

} // namespace
