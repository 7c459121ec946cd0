#include "staff/login_prompt.h"

#include "common/password.h"
#include "common/shared_state.h"
#include "order/order_screen.h"
#include "ui/runtime.h"
#include "ui/steps.h"

using ui::step;

namespace {

constexpr int promptWidth = 8640;
constexpr int promptHeight = 7080;
constexpr ui::Colour goGreen = ui::rgb(170, 230, 170);
constexpr ui::Colour wrongRed = ui::rgb(192, 0, 0);

ui::ControlDesign cmd(const char* name, const char* caption, ui::Rect r, double pt = 14) {
    return ui::button(name, caption, r).font("Arial", pt, true);
}

const ui::FormDesign& promptDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::label("Label6", "Password:", {240, 180, 3000, 400}).font("Arial", 12, true));
    c.push_back(
        ui::label("lbltrueorfalse", "", {5400, 60, 2880, 300}).font("Arial", 8).align(ui::AlignRight));
    c.push_back(ui::textbox("Text3", "", {240, 600, 8040, 840}).font("Arial", 24, true).password("*").tab(0));
    c.push_back(ui::label("Label1", "", {240, 1500, 8040, 420}).font("Arial", 12, true).fore(wrongRed));

    // "Go" and "Close" in a column left of the pad.
    c.push_back(cmd("Command3", "Go", {240, 2040, 2160, 2280}, 18).back(goGreen).tab(1));
    c.push_back(cmd("Command1", "Close", {240, 4440, 2160, 2040}).tab(2));

    struct Key {
        const char* name;
        const char* caption;
    };
    const Key keys[3][3] = {{{"Command19", "7"}, {"Command20", "8"}, {"Command57", "9"}},
                            {{"Command24", "4"}, {"Command17", "5"}, {"Command18", "6"}},
                            {{"Command46", "1"}, {"Command45", "2"}, {"Command23", "3"}}};
    int tab = 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            c.push_back(cmd(keys[row][col].name, keys[row][col].caption,
                            {2640 + col * 1920, 2040 + row * 1110, 1800, 1020}, 20)
                            .tab(tab++));
    c.push_back(cmd("Command21", "0", {2640, 5370, 1800, 1020}, 20).tab(tab++));
    c.push_back(cmd("Command4", "Clear", {4560, 5370, 3720, 1020}).tab(tab++));

    static const ui::FormDesign d{
        ui::window("Login").size(promptWidth, promptHeight).border(ui::BorderFixedDialog), std::move(c)};
    return d;
}

const char* const padKeys[10][2] = {
    {"Command46", "1"}, {"Command45", "2"}, {"Command23", "3"}, {"Command24", "4"}, {"Command17", "5"},
    {"Command18", "6"}, {"Command19", "7"}, {"Command20", "8"}, {"Command57", "9"}, {"Command21", "0"}};

void showIfBuilt(const char* screen, ui::Form* owner = nullptr) {
    if (ui::Form* f = ui::rt().formIfBuilt(screen)) f->Show(owner);
}

} // namespace

POS_FORM(LoginPrompt, frmLogin)

LoginPrompt::LoginPrompt() : ui::Form("frmLogin", promptDesign()) {
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
    handle("Command4", ui::Event::Click, [this] { Command4_Click(); });
    handle("Command1", ui::Event::Click, [this] { Command1_Click(); });
    handle("lbltrueorfalse", ui::Event::Change, [this] { takeRequest(); });
    for (const auto& key : padKeys) {
        std::string d = key[1];
        handle(key[0], ui::Event::Click, [this, d] { digit(d); });
    }
}

void LoginPrompt::Form_Load() {
    screen_.reset();
    request_.clear();
    step([&] {
        ui::Screen& s = ui::rt().screen();
        Move((s.widthTwips() - promptWidth) / 2, (s.heightTwips() - promptHeight) / 2, promptWidth,
             promptHeight);
    });
}

void LoginPrompt::open(const std::string& screen, const std::string& request) {
    Show();
    pos::shared().callingform = screen;
    ctl("lbltrueorfalse").setCaption(request);
    // The same word again does not change the label; the screen may have.
    takeRequest();
}

void LoginPrompt::takeRequest() {
    request_ = ctl("lbltrueorfalse").Caption();
    screen_ = pos::shared().callingform;
}

void LoginPrompt::digit(const std::string& d) {
    ui::Control& box = ctl("Text3");
    box.setText(box.Text() + d);
    step([&] { box.SetFocus(); });
    box.setSelStart(int(box.Text().size()));
}

void LoginPrompt::Command4_Click() {
    step([&] { ctl("Text3").setText(""); });
}

void LoginPrompt::Command1_Click() {
    Unload();
}

void LoginPrompt::Command3_Click() {
    const std::string screen = screen_ ? *screen_ : pos::shared().callingform;
    const bool known = screen == "mainform" || screen == "main2" || screen == "main2big";
    if (!known) return;
    if (!pos::passwordMatches(pos::shared().adminpassword, ctl("Text3").Text())) {
        ctl("Label1").setCaption(wrongPasswordMessage);
        return;
    }
    step([&] { perform(screen); });
    Unload();
}

void LoginPrompt::perform(const std::string& screen) {
    const bool main = screen == "mainform";
    if (request_ == "void") {
        // Exactly what the screen's own Void does.
        if (OrderScreen* s = orderScreen(screen)) s->voidOrder();
    } else if (request_ == "allreport") {
        showIfBuilt(main ? "Form2big" : "Form2");
    } else if (request_ == "edit") {
        // The editor belongs to the main screen whichever screen asked.
        showIfBuilt("editsetting", ui::rt().formIfBuilt("mainform"));
    } else if (request_ == "onereport") {
        showIfBuilt(main ? "onedayreportbig" : "onedayreport");
    }
}
