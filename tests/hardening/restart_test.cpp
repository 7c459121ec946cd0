// A till shut down and started again ends as the same till left running:
// for every closing-time setting, every order screen, a close made before
// or none at all, and two moments A < B around the day's edge, a till that
// rings its day on one screen, is shut down at A and started at B (its
// screen opened again, a few ticks) holds the same journal, day files,
// dates list, parked tables, counters on its screens and messages, and a
// last close recorded or not, as the till whose clock ran on from A to B.
#include "common/closing_time.h"
#include "common/datetime.h"
#include "common/files.h"
#include "common/settings_record.h"
#include "common/shared_state.h"
#include "support/headless.h"
#include "support/till_actions.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

using pos::DateTime;

struct Moments {
    DateTime a, b;
};

// The till as a test compares it: every file of the data folder but the
// ones that carry times or sizes of their own, the counters of each screen
// loaded, the message boxes shown, and whether a last close is recorded.
struct TillState {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> counters;
    std::vector<std::string> messages;
    bool lastCloseRecorded = false;
    bool operator==(const TillState&) const = default;
};

std::string describe(const TillState& s) {
    std::ostringstream out;
    for (const auto& [name, text] : s.files) {
        std::string shown;
        for (char c : text)
            shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        out << "  " << name << " = " << shown << "\n";
    }
    for (const auto& [name, caption] : s.counters)
        out << "  " << name << " = " << caption << "\n";
    for (const std::string& m : s.messages)
        out << "  message: " << m << "\n";
    out << "  last close recorded: " << s.lastCloseRecorded << "\n";
    return out.str();
}

constexpr const char* screens[] = {"mainform", "main2", "main2big"};

TillState stateOf(fakes::Headless& env) {
    TillState s;
    for (const std::string& name : pos::listFolder("data")) {
        // Its lines carry the journal's size and the last close's time.
        if (name == "daycounters.txt" || name == "lastclose.txt") continue;
        // Parked tables: only a file that holds more than its empty line.
        const std::string text = pos::readAll("data/" + name);
        if (name.starts_with("opentablefile") && text == "\r\n") continue;
        s.files[name] = text;
    }
    for (const char* screen : screens) {
        ui::Form& form = ui::rt().form(screen);
        if (!form.loaded()) continue;
        for (const char* counter : {"Label33", "Label42", "Label41", "Label52", "lblticketnumber2"})
            if (form.hasControl(counter))
                s.counters[std::string(screen) + "." + counter] = form.ctl(counter).Caption();
    }
    for (const auto& box : env.messages.take())
        s.messages.push_back(box.text);
    s.lastCloseRecorded = pos::fileExists("data/lastclose.txt");
    return s;
}

void setClosingTime(const std::string& closetime) {
    std::vector<std::string> fields = pos::readSettingsForEditor(pos::readAll("allsetting.txt"));
    fields.resize(pos::settingsFieldCount);
    fields[292] = closetime;
    pos::writeWhole("allsetting.txt", pos::writeSettingsRecord(fields));
}

// The program starts on its main screen, and the cashier opens the screen
// of the day from there.
void start(const char* screen) {
    till::show("mainform");
    if (std::string(screen) != "mainform") till::show(screen);
}

void restart(const char* screen) {
    ui::Runtime::reset();
    pos::resetSharedState();
    start(screen);
}

void sale(const char* screen) {
    till::ringUp(screen);
    till::click(screen, "cmdcash");
    till::click(screen, "Command6");
}

// One till's day: set up, the day rung on `screen` from `open` (a sale at
// once and one shortly before A, a no-sale between), then either left
// running until B or shut down at A and started at B; a minute of ticks.
TillState runDay(const std::string& closetime, const char* screen, bool closedBefore, const DateTime& open,
                 const Moments& m, bool restarted, const char* failing = nullptr) {
    fakes::Headless env;
    env.clock.set(open);
    till::show("editsetting");
    till::click("editsetting", "Command1reload");
    setClosingTime(closetime);
    if (closedBefore) {
        // The close before this day, made by whatever rule: an hour before
        // the day opens, nothing left in the journal.
        pos::writeWhole("data/mytodaydata.txt", "\r\n");
        const DateTime before = DateTime::fromMillis(open.toMillis() - 60 * 60 * 1000);
        pos::writeWhole("data/lastclose.txt", pos::lastCloseText(before) + "\r\n");
    }
    restart(screen);
    env.messages.take();

    sale(screen);
    till::click(screen, "Command36"); // no sale
    // A table parked on the main screen over the day's end.
    till::ringUp("mainform");
    till::toTable("Command5");
    till::show(screen);
    env.wait(m.a.toMillis() - 20 * 60 * 1000 - env.clock.now().toMillis());
    sale(screen);
    env.wait(m.a.toMillis() - env.clock.now().toMillis());

    // A disk that refuses the day file from A on, until a minute past B.
    if (failing) pos::failWrites(pos::FileRef(failing), true);
    if (restarted) {
        env.clock.set(m.b);
        restart(screen);
    } else {
        env.wait(m.b.toMillis() - m.a.toMillis());
    }
    env.wait(60 * 1000);
    if (!failing) return stateOf(env);
    TillState failed = stateOf(env);
    pos::failWrites(pos::FileRef(failing), false);
    env.wait(6000);
    TillState after = stateOf(env);
    // Both as one state: what the failure left, then what the next tick did.
    for (auto& [name, text] : after.files)
        failed.files["then " + name] = text;
    for (auto& [name, caption] : after.counters)
        failed.counters["then " + name] = caption;
    failed.messages.push_back("then:");
    failed.messages.insert(failed.messages.end(), after.messages.begin(), after.messages.end());
    failed.files["then last close recorded"] = after.lastCloseRecorded ? "yes" : "no";
    return failed;
}

DateTime at(int day, int hour, int minute) {
    return {2015, 11, day, hour, minute, 0, 0};
}

} // namespace

// Many durable writes: on a memory file system where there is one, as the
// wall clock does not come into it.
class ARestartedTill : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {
  protected:
    void SetUp() override {
        if (const char* tmp = std::getenv("TMPDIR")) kept_ = tmp;
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
            ::setenv("TMPDIR", "/dev/shm", 1);
    }
    void TearDown() override {
        if (kept_)
            ::setenv("TMPDIR", kept_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

  private:
    std::optional<std::string> kept_;
};

// The day opens at 7 PM on the 14th; A and B lie around its end: before
// and after a closing time of the evening, midnight, and a closing time
// after midnight, and the next evening.
TEST_P(ARestartedTill, EndsAsTheTillLeftRunning) {
    const auto [closetime, screen] = GetParam();
    const std::vector<Moments> moments = {
        {at(14, 21, 30), at(14, 22, 15)}, {at(14, 21, 30), at(15, 0, 30)}, {at(14, 21, 30), at(15, 9, 0)},
        {at(14, 23, 0), at(15, 0, 10)},   {at(14, 23, 0), at(15, 1, 30)},  {at(15, 0, 40), at(15, 9, 0)},
        {at(14, 21, 30), at(15, 23, 0)},
    };
    const DateTime open = at(14, 19, 0);
    for (const bool closedBefore : {true, false})
        for (const Moments& m : moments) {
            const TillState running = runDay(closetime, screen, closedBefore, open, m, false);
            const TillState restarted = runDay(closetime, screen, closedBefore, open, m, true);
            EXPECT_TRUE(running == restarted)
                << (closedBefore ? "closed before" : "fresh install") << ", A " << pos::lastCloseText(m.a)
                << ", B " << pos::lastCloseText(m.b) << "\nleft running:\n"
                << describe(running) << "restarted:\n"
                << describe(restarted);
        }
}

// No closing time, "manual", one in the evening and one after midnight.
INSTANTIATE_TEST_SUITE_P(EverySettingAndScreen, ARestartedTill,
                         ::testing::Combine(::testing::Values("", "manual", "10 00 PM", "1 00 AM"),
                                            ::testing::ValuesIn(screens)),
                         [](const auto& info) {
                             const std::string setting = std::get<0>(info.param);
                             std::string name = setting.empty() ? "NoClosingTime" : setting;
                             std::erase(name, ' ');
                             return name + "_" + std::get<1>(info.param);
                         });

// A close that fails while the till is off fails the same at its start: it
// is told once, tried again at every tick, and made once the disk takes the
// day file again.
TEST_F(ARestartedTill, FailsAndRetriesAsTheTillLeftRunning) {
    const Moments m{at(14, 21, 30), at(15, 9, 0)};
    for (const char* screen : screens) {
        const TillState running = runDay("", screen, true, at(14, 19, 0), m, false, "data/11-14-2015.txt");
        const TillState restarted = runDay("", screen, true, at(14, 19, 0), m, true, "data/11-14-2015.txt");
        EXPECT_TRUE(running == restarted) << screen << "\nleft running:\n"
                                          << describe(running) << "restarted:\n"
                                          << describe(restarted);
        EXPECT_EQ(running.messages.size(), 2u) << describe(running);
        EXPECT_EQ(running.files.count("then 11-14-2015.txt"), 1u) << describe(running);
    }
}
