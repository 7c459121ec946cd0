// A message box on screen does not stop the forms' timers: the order
// screens' clock and the receipt copies go on while the cashier reads it.
// And the program ends when it asks to, even with a hidden form left.
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/qt_app.h"
#include "platform/qt_view.h"
#include "support/headless.h"
#include "support/patience.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const ui::FormDesign tickingDesign{ui::window("Ticking"), {ui::timer("tmrTick", 20)}};

class TickingForm : public ui::Form {
  public:
    TickingForm() : ui::Form("tickingform", tickingDesign) {
        handle("tmrTick", ui::Event::Timer, [this] { ++ticks; });
    }
    int ticks = 0;
};
POS_FORM(TickingForm, tickingform)

TEST(MessageBoxTimers, TimersKeepTickingWhileABoxIsOpen) {
    platformtest::ensureQtApp();
    fakes::Headless env;
    platform::SystemClock clock;
    ui::rt().ports().clock = &clock;
    platform::QtView view;
    view.setQuitWhenLastUnloaded(false);
    ui::rt().ports().view = &view;
    platform::TimerPump pump(clock);
    TickingForm& f = tickingform();
    ui::rt().dispatch([&] { f.Show(); });

    // The checks run after the box has closed: an assertion inside a Qt
    // callback would leave the box open and the test waiting for ever.
    int ticksWhileOpen = -1;
    int ticksAtOpen = 0;
    bool boxSeen = false;
    // The answer waits for five ticks of the 20 ms timer with the box open
    // (however slow the machine), then closes it.
    QTimer answer;
    answer.start(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (!boxSeen) {
            boxSeen = true;
            ticksAtOpen = f.ticks;
            return;
        }
        if (f.ticks - ticksAtOpen < 5) return;
        ticksWhileOpen = f.ticks - ticksAtOpen;
        answer.stop();
        box->reject();
    });
    // A watchdog owned by the test: whatever modal window is still up once
    // the patience has run out is closed, so a failure ends the test instead
    // of hanging it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.start(fakes::patience);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // The box is shown from inside an event, as a button's handler shows it.
    platform::QtMessageBoxes boxes;
    ui::rt().dispatch([&] { boxes.show("Printing is off", ui::vbOKOnly, ""); });
    EXPECT_TRUE(boxSeen) << "the message box was not the modal window on view";
    EXPECT_GE(ticksWhileOpen, 5) << "the 20 ms timer stood still while the box was open";

    ui::rt().dispatch([&] { f.Unload(); });
    ui::rt().ports().view = nullptr;
    ui::rt().ports().clock = &env.clock;
}

TEST(ProgramEnd, TheViewEndsTheProgramWhenAskedWithAHiddenFormLeft) {
    platformtest::ensureQtApp();
    fakes::Headless env;
    platform::QtView view;
    ui::rt().ports().view = &view;
    TickingForm& f = tickingform();
    ui::rt().dispatch([&] { f.Load(); });
    QTimer::singleShot(0, [] { ui::rt().dispatch([] { ui::rt().requestQuit(); }); });
    // A watchdog owned by the test: it cannot fire into a later test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(fakes::patience);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(f.loaded());
    view.setQuitWhenLastUnloaded(false);
    ui::rt().dispatch([&] { f.Unload(); });
    ui::rt().ports().view = nullptr;
}

} // namespace
