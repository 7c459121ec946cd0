/*
 * Keeps one FormWindow for each loaded form and passes runtime notifications on to it, creating a
 * window the first time one is needed. A window whose form is unloaded or replaced is detached and
 * kept in a graveyard. A single-shot timer deletes those windows only when no runtime event
 * dispatch is running. runModal shows a form as application-modal and runs a nested event loop,
 * listed in waits_, which endWaits quits when the form is hidden or unloaded. TimerPump runs the
 * runtime's timers from a precise single-shot Qt timer.
 */
#include "platform/qt_view.h"

#include "platform/form_window.h"
#include "ui/runtime.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace platform {

QtView::QtView() {
    sweeper_.setSingleShot(true);
    QObject::connect(&sweeper_, &QTimer::timeout, [this] { sweep(); });
}

// Every nested modal loop is asked to return before the windows are deleted.
QtView::~QtView() {
    for (Wait& w : waits_)
        w.loop->quit();
    for (auto& [form, window] : windows_)
        delete window;
    for (FormWindow* w : graveyard_)
        delete w;
}

// An unloaded form with no window gets none, so notifications about it are dropped.
FormWindow* QtView::windowFor(ui::Form& f) {
    auto it = windows_.find(&f);
    if (it != windows_.end()) return it->second;
    if (!f.loaded()) return nullptr;
    auto* w = new FormWindow(f, true);
    windows_[&f] = w;
    return w;
}

QWidget* QtView::windowOf(const ui::Form& f) const {
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second->window();
}

QWidget* QtView::widgetOf(const ui::Control& c) const {
    auto it = windows_.find(&c.form());
    return it == windows_.end() ? nullptr : it->second->widgetOf(c);
}

QWidget* QtView::ownerWindow(ui::Form& f) const {
    ui::Form* owner = f.owner();
    return owner ? windowOf(*owner) : nullptr;
}

void QtView::formLoaded(ui::Form& f) {
    // A form unloaded and loaded again in one event gets a new window.
    auto it = windows_.find(&f);
    if (it != windows_.end()) {
        retire(it->second);
        windows_.erase(it);
    }
    windowFor(f);
}

void QtView::formUnloading(ui::Form& f) {
    endWaits(f);
    auto it = windows_.find(&f);
    if (it != windows_.end()) {
        FormWindow* gone = it->second;
        windows_.erase(it);
        retire(gone);
    }
    const auto& loaded = ui::rt().Forms();
    // True when no form other than f is loaded, which includes an empty list.
    bool last = std::all_of(loaded.begin(), loaded.end(), [&](ui::Form* other) { return other == &f; });
    // exit() rather than quit(): quit() first asks every window to close, and
    // a form's window only closes when the runtime says so.
    if (last && quitWhenLastUnloaded_) QCoreApplication::exit(0);
}

void QtView::retire(FormWindow* w) {
    // A window still owned by this one must not go down with it.
    for (auto& [form, other] : windows_) {
        if (other == w || other->window()->parentWidget() != w->window()) continue;
        other->window()->setParent(nullptr, Qt::Window);
        // Changing a widget's parent hides it, so a window whose form is still loaded and visible
        // is shown again.
        if (other->form().loaded() && other->form().Visible()) other->show(nullptr);
    }
    w->detach();
    graveyard_.push_back(w);
    // A sweep that is already pending covers every window retired before it runs.
    if (!sweeper_.isActive()) sweeper_.start(0);
}

void QtView::sweep() {
    // The widget whose signal unloaded a form may still be on the stack
    // while any event runs.
    if (ui::rt().dispatchDepth() > 0) {
        // While an event is running, the sweep tries again every 50 ms.
        sweeper_.start(50);
        return;
    }
    // The graveyard is emptied before its windows are deleted.
    for (FormWindow* w : std::exchange(graveyard_, {}))
        delete w;
}

void QtView::formChanged(ui::Form& f, ui::Prop p) {
    FormWindow* w = windowFor(f);
    if (!w) return;
    // Visibility is handled here rather than in the window, and hiding a form also ends any modal
    // wait on it.
    if (p == ui::Prop::Visible) {
        if (f.Visible()) {
            w->show(ownerWindow(f));
        } else {
            w->hide();
            endWaits(f);
        }
        return;
    }
    w->formChanged(p);
}

void QtView::controlChanged(ui::Control& c, ui::Prop p) {
    if (FormWindow* w = windowFor(c.form())) w->controlChanged(c, p);
}

void QtView::rowsChanged(ui::Control& c, ui::RowChange change) {
    if (FormWindow* w = windowFor(c.form())) w->rowsChanged(c, change);
}

void QtView::focusChanged(ui::Form& f, ui::Control* c) {
    if (FormWindow* w = windowFor(f)) w->focusChanged(c);
}

void QtView::quitRequested() {
    if (quitWhenLastUnloaded_) QCoreApplication::exit(0);
}

void QtView::endWaits(const ui::Form& f) {
    for (Wait& w : waits_)
        if (w.form == &f) w.loop->quit();
}

void QtView::runModal(ui::Form& f) {
    // A form that is unloaded or hidden returns at once without waiting.
    if (!f.loaded() || !f.Visible()) return;
    FormWindow* w = windowFor(f);
    if (!w) return;
    // Modality takes effect when the window is shown.
    w->hide();
    w->window()->setWindowModality(Qt::ApplicationModal);
    w->show(ownerWindow(f));
    QEventLoop loop;
    waits_.push_back({&f, &loop});
    loop.exec(QEventLoop::DialogExec);
    // Only this call's own entry is removed, found by its loop's address, so stacked modal calls
    // keep theirs.
    std::erase_if(waits_, [&](const Wait& x) { return x.loop == &loop; });
    // The modality is reset only when the form is still loaded, still has a window and is visible.
    if (f.loaded() && windows_.count(&f) && f.Visible())
        windows_[&f]->window()->setWindowModality(Qt::NonModal);
}

void QtModalLoop::runUntilClosed(ui::Form& form) {
    view_.runModal(form);
}

TimerPump::TimerPump(ui::Clock& clock) : clock_(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(0);
}

void TimerPump::poll() {
    int64_t now = clock_.tickMs();
    if (ui::rt().nextDue() <= now) ui::rt().fireDue(now);
    // After due timers fire, the pump waits until the next due time, but at most 50 ms, so a timer
    // added in between is not missed for long. A timer due in 120 ms gives a wait of 50 ms; an
    // overdue one gives 0.
    int64_t wait = std::clamp<int64_t>(ui::rt().nextDue() - clock_.tickMs(), 0, 50);
    timer_.start(int(wait));
}

} // namespace platform
