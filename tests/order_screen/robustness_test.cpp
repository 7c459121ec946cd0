// Many random user actions on whatever screens are up, from a first start:
// clicks, double clicks, keys and typed amounts, list rows, closing windows,
// time passing and random answers to message boxes. Exit is pressed too; when
// it leaves no window, the main screen is started again. Whatever the user
// does, no statement may fail unhandled, no control or property may be
// unknown, some window on view stays usable, and every order screen keeps its
// four order lists row for row.
//
// The seeds below are fixed so that a failure repeats. To try others:
//   POS_RANDOM_SEEDS="1 2 3" POS_RANDOM_STEPS=5000 ./order_tests --gtest_filter='RandomUse*'
#include "sale/order_screen.h"

#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int defaultSteps = 3000;
const std::vector<unsigned> defaultSeeds{1, 7, 42, 2026};

std::vector<unsigned> seeds() {
    const char* text = std::getenv("POS_RANDOM_SEEDS");
    if (!text) return defaultSeeds;
    std::vector<unsigned> out;
    std::istringstream in(text);
    for (unsigned s; in >> s;)
        out.push_back(s);
    return out;
}

int steps() {
    const char* text = std::getenv("POS_RANDOM_STEPS");
    return text ? std::atoi(text) : defaultSteps;
}

class RandomUser {
  public:
    explicit RandomUser(unsigned seed) : rng_(seed) {}

    // One random action on a window that is up, or time passing.
    void step(fakes::Headless& env) {
        if (chance(2)) env.messages.queue(pick<int>({1, 2, 6, 7}));
        if (chance(15)) {
            int ms = between(100, 7000);
            trace("wait " + std::to_string(ms));
            env.wait(ms);
            return;
        }
        std::vector<ui::Form*> forms = visibleForms();
        if (forms.empty()) {
            trace("show mainform (no window left)");
            ui::rt().dispatch([] { ui::rt().form("mainform").Show(); });
            return;
        }
        ui::Form& form = *forms[size_t(between(0, int(forms.size()) - 1))];
        if (forms.size() > 1 && chance(60)) {
            trace("close " + form.name());
            ui::user::close(form);
            return;
        }
        std::vector<ui::Control*> targets;
        for (ui::Control* c : form.controls())
            if (c->reachable() && c->kind() != ui::Kind::Timer) targets.push_back(c);
        if (targets.empty()) {
            trace("nothing to reach on " + form.name());
            return;
        }
        ui::Control& c = *targets[size_t(between(0, int(targets.size()) - 1))];
        const std::string where = form.name() + "." + c.path();
        switch (between(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
            trace("click " + where);
            ui::user::click(c);
            break;
        case 4:
            trace("dblclick " + where);
            ui::user::dblClick(c);
            break;
        case 5:
        case 6:
        case 7:
            if (c.kind() == ui::Kind::TextBox && chance(3)) {
                std::string text = pick<const char*>(
                    {"12.50", "-5", "0", "99999999999", "1e9", ".", "3,5", "a:b", "0.005", " 7 "});
                trace("type " + where + " \"" + text + "\"");
                ui::user::type(c, text);
            } else {
                int k = randomKey();
                trace("key " + where + " " + std::to_string(k));
                ui::user::key(c, k);
            }
            break;
        default: {
            // A row of one of the form's lists that has any.
            std::vector<ui::Control*> lists;
            for (ui::Control* l : targets)
                if (l->ListCount() > 0) lists.push_back(l);
            if (lists.empty()) {
                trace("click " + where);
                ui::user::click(c);
                break;
            }
            ui::Control& l = *lists[size_t(between(0, int(lists.size()) - 1))];
            int row = between(0, l.ListCount() - 1);
            trace("select " + form.name() + "." + l.path() + " " + std::to_string(row));
            ui::user::select(l, row);
        }
        }
    }

    std::string lastSteps(size_t n) const {
        std::string out;
        for (size_t i = trace_.size() > n ? trace_.size() - n : 0; i < trace_.size(); ++i)
            out += "  " + trace_[i] + "\n";
        return out;
    }

  private:
    static std::vector<ui::Form*> visibleForms() {
        std::vector<ui::Form*> out;
        for (ui::Form* f : ui::rt().Forms())
            if (f->loaded() && f->Visible()) out.push_back(f);
        return out;
    }

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int oneIn) { return between(1, oneIn) == 1; }
    template <class T> T pick(std::initializer_list<T> from) {
        return *(from.begin() + between(0, int(from.size()) - 1));
    }
    // A digit, a letter, a point, Enter, Backspace, Escape or "p".
    int randomKey() {
        switch (between(0, 4)) {
        case 0:
            return '0' + between(0, 9);
        case 1:
            return 'a' + between(0, 25);
        case 2:
            return '.';
        default:
            return pick<int>({13, 8, 27, 112});
        }
    }
    void trace(std::string s) { trace_.push_back(std::to_string(trace_.size() + 1) + ": " + std::move(s)); }

    std::mt19937 rng_;
    std::vector<std::string> trace_;
};

// What must hold after every action; empty when it does.
std::string brokenInvariant() {
    std::vector<std::string> errors = ui::rt().takeUnhandledErrors();
    if (!errors.empty()) return "unhandled run-time error: " + errors.front();
    // Windows are up but none can be used: the till is locked for good.
    bool anyUp = false, anyUsable = false;
    for (ui::Form* f : ui::rt().Forms()) {
        if (!f->loaded() || !f->Visible()) continue;
        anyUp = true;
        for (ui::Control* c : f->controls())
            anyUsable = anyUsable || (c->kind() != ui::Kind::Timer && c->reachable());
    }
    if (anyUp && !anyUsable) return "every window on view is disabled";
    for (ui::Form* f : ui::rt().Forms()) {
        if (!f->loaded() || !orderScreen(f->name())) continue;
        int rows = -1;
        for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"}) {
            if (!f->hasControl(list)) continue;
            int n = f->ctl(list).ListCount();
            if (rows >= 0 && n != rows) return f->name() + ": the order lists differ in length at " + list;
            rows = n;
        }
    }
    return {};
}

TEST(RandomUse, NoActionLeavesAFaultBehind) {
    for (unsigned seed : seeds()) {
        fakes::Headless env;
        RandomUser user(seed);
        ui::rt().dispatch([] { ui::rt().form("mainform").Show(); });
        ASSERT_EQ(brokenInvariant(), "") << "first start";
        for (int i = 0, n = steps(); i < n; ++i) {
            std::string broken;
            try {
                user.step(env);
                broken = brokenInvariant();
            } catch (const std::exception& e) {
                broken = std::string("escaped: ") + e.what();
            }
            ASSERT_EQ(broken, "") << "seed " << seed << ", last steps:\n" << user.lastSteps(40);
        }
    }
}

} // namespace
