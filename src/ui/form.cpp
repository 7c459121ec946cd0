/*
 * Runs a form at run time from its design. The state that exists only while the form is loaded
 * sits in Live: Load builds it from the FormDesign, and Unload hands it to rt().bury. Every
 * property accessor goes through live(), which loads a form that is not loaded. Each change of
 * state is reported to the view through notify. Handlers, procedures and exposed variables sit in
 * maps keyed by lower-cased names and are kept across loads. Code that a call can reach
 * (Form_ShowHidden, Form_Resize, the focus events) may unload the form, so later steps check live_
 * again.
 */
#include "ui/form.h"

#include "common/errors.h"
#include "ui/runtime.h"
#include "ui/values.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <unordered_map>

namespace ui {

namespace {

// A control's name and index as ctl() looks it up: the name without regard
// to case, as the forms' code spells it in more than one way.
struct ControlKey {
    std::string_view name;
    int index;
};

// The hash folds each character's case, so keys that equal() treats as alike hash alike. "Text1"
// and "TEXT1" with the same index land in one bucket; a hash that did not fold case would let
// ctl() miss a control spelled differently from its design.
struct ControlKeyHash {
    size_t operator()(const ControlKey& k) const {
        size_t h = std::hash<int>{}(k.index);
        for (char c : k.name)
            h = h * 131 + static_cast<unsigned char>(foldCase(c));
        return h;
    }
};

// The indexes must match exactly, so ctl("Text1") with its default index of -1 and ctl("Text1", 0)
// are different keys.
struct ControlKeyEqual {
    bool operator()(const ControlKey& a, const ControlKey& b) const {
        return a.index == b.index && iequals(a.name, b.name);
    }
};

// Lower-cases the control name and appends '#' and the event's integer value. "Command1" with an
// event whose value is 3 gives "command1#3", so handle() and handler() agree however the name is
// spelled.
std::string handlerKey(std::string_view control, Event e) {
    return lowerCase(control) + "#" + std::to_string(int(e));
}

// The events a control of each kind raises.
bool raises(Kind kind, Event e) {
    const bool mouse =
        e == Event::Click || e == Event::DblClick || e == Event::MouseDown || e == Event::MouseUp;
    const bool keys = e == Event::KeyPress || e == Event::KeyDown || e == Event::KeyUp;
    const bool focus = e == Event::GotFocus || e == Event::LostFocus;
    switch (kind) {
    case Kind::Timer:
        return e == Event::Timer;
    case Kind::Label:
        return mouse || e == Event::Change;
    case Kind::Frame:
    case Kind::Image:
        return mouse;
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::PictureBox:
        return mouse || keys || focus || e == Event::Change;
    case Kind::Button:
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
        return mouse || keys || focus;
    }
    // Reached only for a Kind value not listed above; such a control raises nothing, so handle()
    // rejects any handler bound to it.
    return false;
}

} // namespace

// Everything that exists only between Load and Unload; it is rebuilt from the design at each load.
struct Form::Live {
    std::vector<std::unique_ptr<Control>> controls;
    // Every control by name and index, the first in table order winning; the
    // names point into the form's design, which outlives the load.
    std::unordered_map<ControlKey, Control*, ControlKeyHash, ControlKeyEqual> byName;
    std::string caption;
    Rect rect;
    Colour back = ButtonFace;
    // A loaded form starts hidden; only Show makes it visible.
    bool visible = false;
    bool enabled = true;
    int windowState = vbNormal;
    Form* owner = nullptr;
    // Changed only through moveFocus.
    Control* focused = nullptr;
    // Set from rt().nextZ() by Show and ZOrder; ZOrder(nonzero) stores a negative value.
    int z = 0;
    // True once this load has been shown. The first Show of each load runs Form_Resize and
    // focusFirst, and later Shows skip them.
    bool shown = false;
};

Form::Form(std::string name, const FormDesign& design) : name_(std::move(name)), design_(&design) {}

Form::~Form() = default;

Form::Live& Form::live() {
    ensureLoaded();
    return *live_;
}

void Form::ensureLoaded() {
    if (!live_) Load();
}

void Form::notify(Prop p) {
    rt().view().formChanged(*this, p);
}

// Builds Live completely before storing it in live_. The runtime, the timers, the view and then
// Form_Load see it in that order. If live_ were set later, a callback that calls live() would
// re-enter Load.
void Form::Load() {
    if (live_) return;
    auto live = std::make_unique<Live>();
    live->caption = design_->window.caption;
    live->rect = design_->window.outerRect();
    live->back = design_->window.backColor;
    live->windowState = design_->window.windowState;
    live->byName.reserve(design_->controls.size());
    for (const ControlDesign& d : design_->controls) {
        live->controls.push_back(std::make_unique<Control>(*this, d));
        // emplace keeps an existing entry, so when two design rows share a name and index, the
        // first in table order wins.
        live->byName.emplace(ControlKey{d.name, d.index}, live->controls.back().get());
    }
    live_ = std::move(live);
    rt().formLoaded(*this);
    for (auto& c : live_->controls)
        if (c->kind() == Kind::Timer) rt().timerChanged(*c);
    rt().view().formLoaded(*this);
    // The load procedure may unload and reload this very form (a settings
    // save does); it always reaches the controls through ctl().
    Form_Load();
}

// A form that was loaded and hidden gets Form_ShowHidden first; if that unloads it, Show stops. An
// owner is replaced only by a non-null form other than this one. Each call takes a new z value. A
// form already visible only reports a z-order change.
void Form::Show(Form* owner) {
    if (live_ && !live_->visible) {
        Form_ShowHidden();
        if (!live_) return;
    }
    ensureLoaded();
    if (owner && owner != this) live_->owner = owner;
    live_->z = rt().nextZ();
    if (!live_->visible) {
        live_->visible = true;
        notify(Prop::Visible);
        if (!live_->shown) {
            live_->shown = true;
            Form_Resize();
            // live_ is checked again because Form_Resize may have unloaded the form.
            if (live_ && !live_->focused) focusFirst();
        }
    } else {
        notify(Prop::ZOrder);
    }
    if (live_) Form_Activate();
}

void Form::ShowModal(Form* owner) {
    Show(owner);
    // Without a modal loop from the runtime, ShowModal returns right after Show.
    if (ModalLoop* loop = rt().modal()) loop->runUntilClosed(*this);
}

// Picks the reachable control that takes focus and has the lowest TabIndex. The strict < keeps the
// earlier control on ties: TabIndex values 3, 1, 1 pick the second control.
void Form::focusFirst() {
    Control* best = nullptr;
    for (auto& c : live_->controls)
        if (c->takesFocus() && c->reachable() && (!best || c->TabIndex() < best->TabIndex())) best = c.get();
    if (best) moveFocus(best);
}

// Hiding keeps the form loaded. An unloaded form is first loaded hidden, and then nothing changes.
void Form::Hide() {
    ensureLoaded();
    if (!live_->visible) return;
    live_->visible = false;
    notify(Prop::Visible);
}

// A nested call made while this form is unloading returns true at once; that includes the calls
// made by the owned forms unloaded below. Form_QueryUnload runs first, and Form_Unload runs only
// if it did not cancel.
bool Form::Unload(int mode) {
    if (!live_ || unloading_) return true;
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (!cancel && live_) Form_Unload(cancel);
    if (cancel || !live_) {
        unloading_ = false;
        // Cancelled gives false. A form that a handler unloaded itself without cancelling gives
        // true.
        return !cancel;
    }
    // Owned windows go with their owner.
    for (Form* f : std::vector<Form*>(rt().Forms()))
        if (f != this && f->loaded() && f->owner() == this) f->Unload(vbFormOwner);
    rt().view().formUnloading(*this);
    rt().formUnloaded(*this);
    // The moved-from live_ is null afterwards, so loaded() is false and the next accessor loads
    // the form again.
    rt().bury(std::shared_ptr<Live>(std::move(live_)));
    unloading_ = false;
    return true;
}

bool Form::Visible() {
    return live().visible;
}

void Form::setVisible(bool v) {
    if (v)
        Show();
    else
        Hide();
}

bool Form::Enabled() {
    return live().enabled;
}

void Form::setEnabled(bool v) {
    Live& l = live();
    if (l.enabled == v) return;
    l.enabled = v;
    notify(Prop::Enabled);
}

std::string Form::Caption() {
    return live().caption;
}

void Form::setCaption(const std::string& v) {
    Live& l = live();
    if (l.caption == v) return;
    l.caption = v;
    notify(Prop::Caption);
}

int Form::Left() {
    return live().rect.left;
}
int Form::Top() {
    return live().rect.top;
}
int Form::Width() {
    return live().rect.width;
}
int Form::Height() {
    return live().rect.height;
}
// Each of these setters reads the other three values through getters, which load the form first,
// and then goes through Move.
void Form::setLeft(int v) {
    Move(v, Top(), Width(), Height());
}
void Form::setTop(int v) {
    Move(Left(), v, Width(), Height());
}
void Form::setWidth(int v) {
    Move(Left(), Top(), v, Height());
}
void Form::setHeight(int v) {
    Move(Left(), Top(), Width(), v);
}

void Form::Move(int left, int top, int width, int height) {
    Live& l = live();
    // Rejects a negative size. An unchanged rectangle returns without a notify. Form_Resize runs
    // only when the size changes, not on a move alone.
    if (width < 0 || height < 0) throw pos::RuntimeError("Invalid property value");
    bool resized = width != l.rect.width || height != l.rect.height;
    if (!resized && left == l.rect.left && top == l.rect.top) return;
    l.rect = {left, top, width, height};
    notify(Prop::Geometry);
    if (resized) Form_Resize();
}

int Form::WindowState() {
    return live().windowState;
}

void Form::setWindowState(int v) {
    // Accepts only 0 to 2, the WindowStateValue range. A real change always runs Form_Resize.
    if (v < 0 || v > 2) throw pos::RuntimeError("Invalid property value");
    Live& l = live();
    if (l.windowState == v) return;
    l.windowState = v;
    notify(Prop::WindowState);
    Form_Resize();
}

Colour Form::BackColor() {
    return live().back;
}

void Form::setBackColor(Colour c) {
    Live& l = live();
    if (l.back == c) return;
    l.back = c;
    notify(Prop::BackColor);
}

void Form::ZOrder(int position) {
    Live& l = live();
    // Position 0 takes a fresh value from rt().nextZ(); any other position takes that value
    // negated.
    l.z = position == 0 ? rt().nextZ() : -rt().nextZ();
    notify(Prop::ZOrder);
}

int Form::zOrder() const {
    // Const and does not load: an unloaded form reports 0.
    return live_ ? live_->z : 0;
}

Form* Form::owner() const {
    return live_ ? live_->owner : nullptr;
}

Control* Form::ActiveControl() {
    return live().focused;
}

Control& Form::ctl(std::string_view name, int index) {
    Live& l = live();
    // The lookup ignores case. A miss throws, naming the control and, when the index is 0 or more,
    // the index: "Text1(2)".
    if (auto it = l.byName.find(ControlKey{name, index}); it != l.byName.end()) return *it->second;
    throw std::logic_error(name_ + " has no control " + std::string(name) +
                           (index >= 0 ? "(" + std::to_string(index) + ")" : std::string()));
}

bool Form::hasControl(std::string_view name, int index) const {
    // Reads the design rather than Live, so it never loads the form. It uses the same name and
    // index test as byName.
    return std::any_of(design_->controls.begin(), design_->controls.end(),
                       [&](const ControlDesign& d) { return d.index == index && iequals(d.name, name); });
}

std::vector<Control*> Form::controls() {
    std::vector<Control*> r;
    for (auto& c : live().controls)
        r.push_back(c.get());
    return r;
}

void Form::moveFocus(Control* to) {
    Live& l = live();
    if (l.focused == to) return;
    Control* old = l.focused;
    // focused is set before any event runs. LostFocus goes to the old control first. GotFocus is
    // raised only if the form is still loaded and focus is still on `to`, since a LostFocus
    // handler may move focus or unload the form. A null `to` clears focus.
    l.focused = to;
    rt().view().focusChanged(*this, to);
    if (old) old->raise(Event::LostFocus);
    if (to && live_ && live_->focused == to) to->raise(Event::GotFocus);
}

std::optional<pos::Value> Form::variable(std::string_view name) const {
    // Keys are lower-cased by expose, so any spelling finds the variable. It is const and never
    // loads the form.
    auto it = variables_.find(lowerCase(name));
    if (it == variables_.end()) return std::nullopt;
    return it->second.get();
}

bool Form::setVariable(std::string_view name, const pos::Value& v) {
    auto it = variables_.find(lowerCase(name));
    if (it == variables_.end()) return false;
    it->second.set(v);
    return true;
}

// Binds a reference to the caller's variable and replaces any earlier binding of the same name.
void Form::expose(std::string name, double& v) {
    variables_[lowerCase(name)] = {[&v] { return pos::Value(v); },
                                   [&v](const pos::Value& x) { v = valueNumber(x); }};
}
void Form::expose(std::string name, int& v) {
    // The int conversion truncates toward zero: 2.7 stores 2, and -2.7 stores -2.
    variables_[lowerCase(name)] = {[&v] { return pos::Value(double(v)); },
                                   [&v](const pos::Value& x) { v = int(valueNumber(x)); }};
}
void Form::expose(std::string name, std::string& v) {
    variables_[lowerCase(name)] = {[&v] { return pos::Value(v); },
                                   [&v](const pos::Value& x) { v = valueText(x); }};
}
void Form::expose(std::string name, bool& v) {
    // Any nonzero number stores true.
    variables_[lowerCase(name)] = {[&v] { return pos::Value(v); },
                                   [&v](const pos::Value& x) { v = valueNumber(x) != 0; }};
}
void Form::expose(std::string name, std::vector<std::string>& v) {
    variables_[lowerCase(name)] = {[&v] { return pos::Value(v); },
                                   [&v](const pos::Value& x) {
                                       // A list value is copied whole; any other value becomes a
                                       // one-element list of its text.
                                       if (auto l = std::get_if<std::vector<std::string>>(&x))
                                           v = *l;
                                       else
                                           v = {valueText(x)};
                                   }};
}

// Only the window properties listed here are handled; any other name throws.
pos::Value Form::get(std::string_view p) {
    if (iequals(p, "Visible")) return Visible();
    if (iequals(p, "Enabled")) return Enabled();
    if (iequals(p, "Caption")) return Caption();
    if (iequals(p, "BackColor")) return double(BackColor());
    if (iequals(p, "Left")) return double(Left());
    if (iequals(p, "Top")) return double(Top());
    if (iequals(p, "Width")) return double(Width());
    if (iequals(p, "Height")) return double(Height());
    if (iequals(p, "WindowState")) return double(WindowState());
    throw std::logic_error(name_ + " has no property, control or variable " + std::string(p));
}

void Form::set(std::string_view p, const pos::Value& v) {
    if (iequals(p, "Visible")) return setVisible(valueNumber(v) != 0);
    if (iequals(p, "Enabled")) return setEnabled(valueNumber(v) != 0);
    if (iequals(p, "Caption")) return setCaption(valueText(v));
    if (iequals(p, "BackColor")) return setBackColor(Colour(valueNumber(v)));
    if (iequals(p, "Left")) return setLeft(int(valueNumber(v)));
    if (iequals(p, "Top")) return setTop(int(valueNumber(v)));
    if (iequals(p, "Width")) return setWidth(int(valueNumber(v)));
    if (iequals(p, "Height")) return setHeight(int(valueNumber(v)));
    if (iequals(p, "WindowState")) return setWindowState(int(valueNumber(v)));
    throw std::logic_error(name_ + " has no settable property " + std::string(p));
}

void Form::handle(std::string control, Event e, std::function<void()> fn) {
    // Adapts a handler without arguments by ignoring the EventArgs.
    handle(std::move(control), e, Handler([fn = std::move(fn)](EventArgs&) { fn(); }));
}

// A handler bound to a name the design lacks, or to an event its control
// never raises, would be silently dead: the form refuses to be built.
void Form::handle(std::string control, Event e, Handler fn) {
    const auto& controls = design_->controls;
    // Matches the first design row by name alone, whatever its index, so all elements of a control
    // array share one handler per event. Binding the same control and event again replaces the
    // earlier handler.
    auto it = std::find_if(controls.begin(), controls.end(),
                           [&](const ControlDesign& d) { return iequals(d.name, control); });
    if (it == controls.end())
        throw std::logic_error(name_ + ": a handler is bound to " + control +
                               ", which the design does not have");
    if (!raises(it->kind, e))
        throw std::logic_error(name_ + ": a handler is bound to an event that " + control + " never raises");
    handlers_[handlerKey(control, e)] = std::move(fn);
}

void Form::procedure(std::string name, std::function<void()> fn) {
    // Replaces any procedure of the same name, whatever its case.
    procedures_[lowerCase(name)] = std::move(fn);
}

bool Form::call(std::string_view name) {
    auto it = procedures_.find(lowerCase(name));
    if (it == procedures_.end()) return false;
    std::function<void()> fn = it->second; // the procedure may replace itself
    fn();
    return true;
}

const Form::Handler* Form::handler(std::string_view control, Event e) const {
    auto it = handlers_.find(handlerKey(control, e));
    return it == handlers_.end() ? nullptr : &it->second;
}

} // namespace ui
