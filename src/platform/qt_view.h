#pragma once
// The screen side of the runtime: every loaded form is a window, every
// control a widget (see FormWindow), and modal forms run a nested event loop.
#include "ui/ports.h"

#include <QTimer>
#include <map>
#include <vector>

class QEventLoop;
class QWidget;

namespace platform {

class FormWindow;

class QtView : public ui::View {
  public:
    QtView();
    ~QtView() override;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    void formLoaded(ui::Form& f) override;
    void formUnloading(ui::Form& f) override;
    void formChanged(ui::Form& f, ui::Prop p) override;
    void controlChanged(ui::Control& c, ui::Prop p) override;
    void rowsChanged(ui::Control& c, ui::RowChange change) override;
    void focusChanged(ui::Form& f, ui::Control* c) override;
    // Ends the event loop, as the last form's unload does (and only when
    // that may end the program).
    void quitRequested() override;

    // The window of a loaded form and the widget of one of its controls;
    // null when there is none (a timer has no widget).
    QWidget* windowOf(const ui::Form& f) const;
    QWidget* widgetOf(const ui::Control& c) const;

    // Shows the form application-modal and returns once it is hidden or
    // unloaded.
    void runModal(ui::Form& f);

    // The program ends when its last form is unloaded (on by default).
    void setQuitWhenLastUnloaded(bool on) { quitWhenLastUnloaded_ = on; }

  private:
    FormWindow* windowFor(ui::Form& f);
    QWidget* ownerWindow(ui::Form& f) const;
    void endWaits(const ui::Form& f);
    void retire(FormWindow* w);
    void sweep();

    std::map<const ui::Form*, FormWindow*> windows_;
    // Windows of unloaded forms, deleted once no event is running.
    std::vector<FormWindow*> graveyard_;
    struct Wait {
        const ui::Form* form;
        QEventLoop* loop;
    };
    std::vector<Wait> waits_;
    QTimer sweeper_;
    bool quitWhenLastUnloaded_ = true;
};

class QtModalLoop : public ui::ModalLoop {
  public:
    explicit QtModalLoop(QtView& view) : view_(view) {}
    void runUntilClosed(ui::Form& form) override;

  private:
    QtView& view_;
};

// Fires the runtime's timers from the Qt event loop: it wakes when the next
// timer falls due, and at least every 50 ms to notice timers started meanwhile.
class TimerPump {
  public:
    explicit TimerPump(ui::Clock& clock);
    TimerPump(const TimerPump&) = delete;
    TimerPump& operator=(const TimerPump&) = delete;

  private:
    void poll();
    ui::Clock& clock_;
    QTimer timer_;
};

} // namespace platform
