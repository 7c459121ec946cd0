#pragma once
// The runtime that holds the forms together: the default instances and the
// Forms collection, the ports, the timers, and the dispatch of events.
#include "ui/form.h"
#include "ui/ports.h"
#include "ui/printer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

using FormFactory = std::function<std::unique_ptr<Form>()>;

// Registers a form name with its factory at program start.
struct FormRegistration {
    FormRegistration(const char* name, FormFactory factory);
};

// Defines the accessor of a form's default instance and registers the form
// under the accessor's name:  POS_FORM(MainForm, mainform)
#define POS_FORM(Type, accessor)                                                                             \
    Type& accessor() {                                                                                       \
        return ::ui::Runtime::get().instance<Type>(#accessor);                                               \
    }                                                                                                        \
    static const ::ui::FormRegistration accessor##_registration{#accessor,                                   \
                                                                [] { return std::make_unique<Type>(); }};

struct Ports {
    Clock* clock = nullptr;
    Screen* screen = nullptr;
    MessageBoxes* messages = nullptr;
    ModalLoop* modal = nullptr;
    View* view = nullptr;
    Printer* printer = nullptr;
    Spooler* spooler = nullptr;
};

class Runtime {
  public:
    static Runtime& get();
    // Drops every form instance and timer; the ports stay. For tests.
    static void reset();

    Ports& ports() { return ports_; }
    Clock& clock();
    Screen& screen();
    MessageBoxes& messages();
    View& view();
    Printer& printer();
    Spooler& spooler();
    ModalLoop* modal() { return ports_.modal; }

    // The default instance of a form, created on first use.
    Form& form(std::string_view name);
    template <class T> T& instance(std::string_view name) { return static_cast<T&>(form(name)); }
    bool isForm(std::string_view name) const;
    // The form of that name, or nullptr while no such screen is built: an
    // opener whose screen does not exist yet does nothing.
    Form* formIfBuilt(std::string_view name) { return isForm(name) ? &form(name) : nullptr; }
    static std::vector<std::string> formNames();
    // Loaded forms in load order.
    const std::vector<Form*>& Forms() const { return loadedOrder_; }

    // Every event from outside (a user action, a timer tick) runs through
    // here. A run-time error that no handler dealt with is reported and the
    // program goes on; controls of forms unloaded meanwhile are destroyed
    // once the outermost event has returned.
    void dispatch(const std::function<void()>& fn);
    int dispatchDepth() const { return depth_; }
    // Errors reported by dispatch, oldest first; the caller may take them.
    std::vector<std::string> takeUnhandledErrors();

    // The program asks to end although forms may still be loaded (Exit found
    // no window left on view); the view ends it.
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }

    // Timers.
    void timerChanged(Control& timer);
    // The tick at which the next timer falls due; INT64_MAX when none.
    int64_t nextDue() const;
    // Fires the timers due at `tick`, earliest first, each once.
    void fireDue(int64_t tick);

    // Internal bookkeeping of the forms.
    void formLoaded(Form& f);
    void formUnloaded(Form& f);
    void bury(std::shared_ptr<void> remains);
    int nextZ() { return ++zCounter_; }

  private:
    struct TimerEntry {
        Control* control;
        int64_t due;
        bool running;
        long order;
    };
    Ports ports_;
    std::vector<std::pair<std::string, std::unique_ptr<Form>>> instances_;
    std::vector<Form*> loadedOrder_;
    std::vector<TimerEntry> timers_;
    std::vector<std::shared_ptr<void>> graveyard_;
    std::vector<std::string> unhandled_;
    int depth_ = 0;
    long timerOrder_ = 0;
    int zCounter_ = 0;
    bool quitRequested_ = false;
};

inline Runtime& rt() {
    return Runtime::get();
}

} // namespace ui
