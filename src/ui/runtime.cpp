/*
 * Holds the program-wide state behind the forms: registered factories, default instances created
 * on first use, the loaded forms in order, the ports, the timers, and the errors reported by
 * dispatch. Every outside event runs through dispatch, which counts nesting. Remains passed to
 * bury during an event are held until the outermost dispatch returns. Timers enter the list
 * through timerChanged; the host asks nextDue and then calls fireDue with the tick.
 */
#include "ui/runtime.h"

#include "common/errors.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <map>
#include <stdexcept>
#include <utility>

namespace ui {

namespace {

std::map<std::string, FormFactory, std::less<>>& registry() {
    // A function-local static is built on first call, so FormRegistration objects constructed at
    // static initialization in other files find the map ready. std::less<> lets find take a
    // string_view without building a string.
    static std::map<std::string, FormFactory, std::less<>> r;
    return r;
}

// Used until the program plugs in a real view: it shows nothing.
View& nullView() {
    static View v;
    return v;
}

// A missing port throws logic_error, which dispatch rethrows and step does not catch, so it is
// never reported as a run-time error.
template <class T> T& need(T* port, const char* what) {
    if (!port) throw std::logic_error(std::string("no ") + what + " port is installed");
    return *port;
}

} // namespace

FormRegistration::FormRegistration(const char* name, FormFactory factory) {
    // Registering a name twice keeps only the later factory.
    registry()[name] = std::move(factory);
}

Runtime& Runtime::get() {
    static Runtime r;
    return r;
}

// The ports, timerOrder_ and zCounter_ are left as they are.
void Runtime::reset() {
    Runtime& r = get();
    r.timers_.clear();
    r.loadedOrder_.clear();
    r.graveyard_.clear();
    r.unhandled_.clear();
    r.instances_.clear();
    r.depth_ = 0;
    r.quitRequested_ = false;
}

Clock& Runtime::clock() {
    return need(ports_.clock, "clock");
}
Screen& Runtime::screen() {
    return need(ports_.screen, "screen");
}
MessageBoxes& Runtime::messages() {
    return need(ports_.messages, "message box");
}
View& Runtime::view() {
    return ports_.view ? *ports_.view : nullView();
}
Printer& Runtime::printer() {
    return need(ports_.printer, "printer");
}
Spooler& Runtime::spooler() {
    return need(ports_.spooler, "spooler");
}

Form& Runtime::form(std::string_view name) {
    // Instances are held by unique_ptr, so a Form reference handed out earlier stays valid when
    // the vector grows.
    for (auto& [n, f] : instances_)
        if (n == name) return *f;
    auto it = registry().find(name);
    if (it == registry().end()) throw std::logic_error("no form named " + std::string(name));
    instances_.emplace_back(std::string(name), it->second());
    return *instances_.back().second;
}

// True for any registered name, whether or not its instance exists yet.
bool Runtime::isForm(std::string_view name) const {
    return registry().find(name) != registry().end();
}

std::vector<std::string> Runtime::formNames() {
    std::vector<std::string> names;
    // The names come out sorted, as the map keeps them.
    for (auto& [n, f] : registry())
        names.push_back(n);
    return names;
}

void Runtime::dispatch(const std::function<void()>& fn) {
    // Nested dispatches, such as an event raised inside a handler, raise depth_ to 2 or more; the
    // graveyard is emptied only when it falls back to 0.
    ++depth_;
    try {
        fn();
    } catch (const pos::RuntimeError& e) {
        // The statement failed with nobody to handle it: the program says so
        // and goes on, as a desktop program should rather than crash.
        unhandled_.push_back(e.what());
        std::cerr << "pos: unhandled error: " << e.what() << "\n";
    } catch (...) {
        // Other exceptions still undo the count before propagating, so the next dispatch starts
        // from the right depth.
        --depth_;
        if (depth_ == 0) graveyard_.clear();
        throw;
    }
    --depth_;
    if (depth_ == 0) graveyard_.clear();
}

std::vector<std::string> Runtime::takeUnhandledErrors() {
    return std::exchange(unhandled_, {});
}

void Runtime::requestQuit() {
    quitRequested_ = true;
    view().quitRequested();
}

void Runtime::formLoaded(Form& f) {
    loadedOrder_.push_back(&f);
}

void Runtime::formUnloaded(Form& f) {
    std::erase(loadedOrder_, &f);
    // Timers on the unloaded form are dropped with it, so fireDue never raises an event on its
    // controls.
    std::erase_if(timers_, [&](const TimerEntry& t) { return &t.control->form() == &f; });
}

void Runtime::bury(std::shared_ptr<void> remains) {
    // Outside any dispatch nothing is kept and this copy is released on return.
    if (depth_ > 0) graveyard_.push_back(std::move(remains));
}

void Runtime::timerChanged(Control& timer) {
    if (timer.kind() != Kind::Timer) return;
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const TimerEntry& t) { return t.control == &timer; });
    // A timer that is disabled or has no positive interval, or whose form is not loaded, leaves
    // the list.
    bool active = timer.Enabled() && timer.Interval() > 0 && timer.form().loaded();
    if (!active) {
        if (it != timers_.end()) timers_.erase(it);
        return;
    }
    // Enabling, or a new interval, starts the count again.
    int64_t due = ports_.clock ? ports_.clock->tickMs() + timer.Interval() : timer.Interval();
    if (it != timers_.end())
        it->due = due;
    else
        timers_.push_back({&timer, due, false, timerOrder_++});
}

int64_t Runtime::nextDue() const {
    int64_t next = INT64_MAX;
    for (const auto& t : timers_)
        if (!t.running) next = std::min(next, t.due);
    return next;
}

void Runtime::fireDue(int64_t tick) {
    // Each timer due now fires once, earliest first; one whose handler is
    // still running waits until it has returned.
    std::vector<long> fired;
    while (true) {
        const TimerEntry* best = nullptr;
        // Picks the earliest due and, on a tie, the lower order: with C due at 90 and A (order 2)
        // and B (order 1) both due at 100, the firing order is C, B, A.
        for (const auto& t : timers_)
            if (!t.running && t.due <= tick &&
                std::find(fired.begin(), fired.end(), t.order) == fired.end() &&
                (!best || t.due < best->due || (t.due == best->due && t.order < best->order)))
                best = &t;
        if (!best) return;
        // Order and control are copied out first because the handler may add to or erase from
        // timers_, which can leave best dangling.
        long order = best->order;
        Control* timer = best->control;
        fired.push_back(order);
        auto entry = [&]() -> TimerEntry* {
            for (auto& t : timers_)
                if (t.order == order) return &t;
            return nullptr;
        };
        // The next due tick counts from the tick passed in and is set before the handler runs, so
        // a handler that calls timerChanged replaces it.
        entry()->due = tick + timer->Interval();
        // While running, nextDue ignores the timer and a nested fireDue, such as from a modal loop
        // inside the handler, skips it.
        entry()->running = true;
        dispatch([&] { timer->raise(Event::Timer); });
        // The entry is gone when the handler disabled the timer or unloaded its form.
        if (TimerEntry* e = entry()) e->running = false;
    }
}

} // namespace ui
