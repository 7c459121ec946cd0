/*
 * Builds a borderless yellow notice window with two large centred lines and a timer with a 1000
 * interval. showNotice shows it and sets only the lines it is given. When the timer fires, the box
 * unloads the time clock if it is loaded, then unloads itself. That is why a notice raised from
 * the time clock also ends that screen.
 */
#include "staff/notice_box.h"

#include "staff/staff_screens.h"
#include "staff/time_clock.h"
#include "ui/form_layout.h"

#include "ui/runtime.h"
#include "ui/steps.h"

namespace {

constexpr int boxWidth = 8850;
constexpr int boxHeight = 3585;
constexpr ui::Colour noticeYellow = ui::rgb(255, 250, 200);

const ui::FormDesign& noticeDesign() {
    static const ui::FormDesign d{
        ui::window("").size(boxWidth, boxHeight).border(ui::BorderNone).back(noticeYellow).noControlBox(),
        {
            ui::label("Label1", "Added", {0, 600, boxWidth, 1020})
                .font("Arial Black", 24, true)
                .align(ui::AlignCenter)
                .back(noticeYellow),
            ui::label("Label2", "", {0, 1860, boxWidth, 1020})
                .font("Arial Black", 24, true)
                .align(ui::AlignCenter)
                .back(noticeYellow),
            ui::timer("Timer1", 1000),
        }};
    return d;
}

} // namespace

POS_FORM(NoticeBox, alertbigbox)

NoticeBox::NoticeBox() : ui::Form("alertbigbox", noticeDesign()) {
    // The timer is the only way the box closes. It has no buttons.
    handle("Timer1", ui::Event::Timer, [this] { Timer1_Timer(); });
}

void NoticeBox::Form_Load() {
    // In the middle of the screen, above whatever it reports on.
    ui::step([&] { settings::formLayout().CenterForm(*this); });
}

void NoticeBox::showNotice() {
    Show();
}

void NoticeBox::showNotice(const std::string& first) {
    Show();
    // Show comes first, so a newly loaded box starts from its design captions, which the given
    // text then replaces.
    ctl("Label1").setCaption(first);
}

void NoticeBox::showNotice(const std::string& first, const std::string& second) {
    // Reuses the one-line form for the first line, then sets the second.
    showNotice(first);
    ctl("Label2").setCaption(second);
}

void NoticeBox::Timer1_Timer() {
    // Checked first, so a time clock that is already closed is left alone.
    if (frmempclockin().loaded()) frmempclockin().Unload();
    Unload();
}
