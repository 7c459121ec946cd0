/*
 * Implements the one Control class behind every control kind. Each setter compares the new value
 * with the stored design state, stores it, and only then tells the view through changed or
 * rowsChanged, so an unchanged write costs nothing. List and combo rows live in items_, with
 * itemData_ kept parallel, and listIndex_ is moved so it stays on the same row across inserts and
 * removals. Every text write goes through applyText, which cuts the text to MaxLength, keeps an
 * editable combo's selected row in step, then runs Change. Bad values throw pos::RuntimeError, and
 * unknown property names throw std::logic_error.
 */
#include "ui/control.h"

#include "common/errors.h"
#include "common/strings.h"
#include "ui/form.h"
#include "ui/runtime.h"
#include "ui/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ui {

namespace {

// Rows of a sorted list compare without regard to case, as the toolkit did.
bool lessNoCase(const std::string& a, const std::string& b) {
    // The cast to unsigned char keeps std::tolower within its defined input range; "apple" sorts
    // before "Banana", and "abc" and "ABC" compare equal.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower((unsigned char)x) < std::tolower((unsigned char)y);
    });
}

[[noreturn]] void invalidPropertyValue() {
    throw pos::RuntimeError("Invalid property value");
}

} // namespace

Control::Control(Form& form, const ControlDesign& design) : form_(&form), d_(design), items_(design.items) {
    // Every designed row starts with item data 0, so sorting afterwards cannot break the pairing
    // of rows and data.
    itemData_.assign(items_.size(), 0);
    // A stable sort keeps rows that differ only in case in their designed order.
    if (d_.sorted) std::stable_sort(items_.begin(), items_.end(), lessNoCase);
}

std::string Control::path() const {
    // Name "Command1" with index 3 gives "Command1(3)"; index -1 gives just "Command1".
    return d_.index >= 0 ? d_.name + "(" + std::to_string(d_.index) + ")" : d_.name;
}

void Control::changed(Prop p) {
    rt().view().controlChanged(*this, p);
}

void Control::rowsChanged(RowChange change) {
    rt().view().rowsChanged(*this, change);
}

// Each single-edge setter goes through Move, so the size check and the change notice live in one
// place.
void Control::setLeft(int v) {
    Move(v, d_.rect.top, d_.rect.width, d_.rect.height);
}
void Control::setTop(int v) {
    Move(d_.rect.left, v, d_.rect.width, d_.rect.height);
}
void Control::setWidth(int v) {
    Move(d_.rect.left, d_.rect.top, v, d_.rect.height);
}
void Control::setHeight(int v) {
    Move(d_.rect.left, d_.rect.top, d_.rect.width, v);
}

void Control::Move(int left, int top, int width, int height) {
    // A negative size is rejected before anything is stored; an identical rect returns without
    // telling the view.
    if (width < 0 || height < 0) invalidPropertyValue();
    Rect r{left, top, width, height};
    if (r.left == d_.rect.left && r.top == d_.rect.top && r.width == d_.rect.width &&
        r.height == d_.rect.height)
        return;
    d_.rect = r;
    changed(Prop::Geometry);
}

void Control::setVisible(bool v) {
    if (d_.visible == v) return;
    d_.visible = v;
    changed(Prop::Visible);
}

void Control::setEnabled(bool v) {
    if (d_.enabled == v) return;
    d_.enabled = v;
    // A timer's Enabled also goes to the runtime, not only to the view.
    if (d_.kind == Kind::Timer) rt().timerChanged(*this);
    changed(Prop::Enabled);
}

void Control::setBackColor(Colour c) {
    if (d_.backColor == c) return;
    d_.backColor = c;
    changed(Prop::BackColor);
}

void Control::setForeColor(Colour c) {
    if (d_.foreColor == c) return;
    d_.foreColor = c;
    changed(Prop::ForeColor);
}

void Control::setFont(const Font& f) {
    // Unlike the colour setters, a font write always notifies, even when the font is the same.
    d_.fontSpec = f;
    changed(Prop::Font);
}

void Control::setAlignment(int a) {
    // 0 to 2 are AlignLeft, AlignRight and AlignCenter.
    if (a < 0 || a > 2) invalidPropertyValue();
    d_.alignment = a;
    changed(Prop::Alignment);
}

void Control::setCaption(const std::string& v) {
    // Text and combo boxes keep their text in caption, so a Caption write takes the text path: the
    // MaxLength cut, the caret reset and Change.
    if (d_.kind == Kind::TextBox || d_.kind == Kind::ComboBox) return setText(v);
    if (d_.caption == v) return;
    d_.caption = v;
    changed(Prop::Caption);
    // Only labels run Change on a caption write; buttons, frames and check boxes do not.
    if (d_.kind == Kind::Label) raise(Event::Change);
}

std::string Control::Text() const {
    // A list box with no selection reads as an empty string.
    if (d_.kind == Kind::ListBox) return listIndex_ >= 0 ? items_[listIndex_] : std::string();
    return d_.caption;
}

// MaxLength counts characters as the receipts do, and a cut keeps whole ones.
std::string Control::clamped(const std::string& v) const {
    // A maxLength of 0 means no cut. With maxLength 5, "Hamburger" becomes "Hambu".
    if (d_.maxLength <= 0 || v.size() <= size_t(d_.maxLength)) return v;
    return pos::firstCharacters(v, size_t(d_.maxLength));
}

void Control::applyText(const std::string& v, bool fireChange) {
    std::string text = clamped(v);
    // Text that is equal after the cut sends no notice and runs no Change. The combo row is
    // matched before Change, so the handler already sees it.
    if (text == d_.caption) return;
    d_.caption = text;
    changed(Prop::Text);
    selectRowOfText();
    if (fireChange) raise(Event::Change);
}

// An editable combo box has the row its text equals selected, and none while
// its text is no row of its list: picking a row then always puts it in the
// text, even the row that was selected before the text changed.
void Control::selectRowOfText() {
    // A drop-down list (style 2) gets its text only from its rows, so it needs no matching.
    if (d_.kind != Kind::ComboBox || d_.style == 2) return;
    if (listIndex_ >= 0 && items_[listIndex_] == d_.caption) return;
    auto it = std::find(items_.begin(), items_.end(), d_.caption);
    // With rows {"Tea","Coffee"}, the text "Coffee" selects row 1, and "Cof" selects none (-1).
    const int row = it == items_.end() ? -1 : int(it - items_.begin());
    if (row == listIndex_) return;
    listIndex_ = row;
    changed(Prop::ListIndex);
}

void Control::setText(const std::string& v) {
    switch (d_.kind) {
    case Kind::TextBox:
        // Text set by code puts the caret at the start, as the toolkit did.
        selStart_ = 0;
        selLength_ = 0;
        applyText(v, true);
        return;
    case Kind::ComboBox:
        // A drop-down list takes only the text of one of its rows. An empty string deselects, and
        // any other text throws.
        if (d_.style == 2) {
            auto it = std::find(items_.begin(), items_.end(), v);
            if (it == items_.end()) {
                if (v.empty()) return setListIndex(-1);
                throw pos::RuntimeError("'Text' property is read-only");
            }
            return setListIndex(int(it - items_.begin()));
        }
        applyText(v, true);
        return;
    case Kind::ListBox: {
        auto it = std::find(items_.begin(), items_.end(), v);
        // Text that is not in a list box deselects rather than throwing.
        setListIndex(it == items_.end() ? -1 : int(it - items_.begin()));
        return;
    }
    default:
        setCaption(v);
    }
}

void Control::setValue(int v) {
    switch (d_.kind) {
    case Kind::Button: {
        // Pressing by code runs the handler even on a hidden or disabled button.
        if (v) raise(Event::Click);
        return;
    }
    case Kind::CheckBox:
        // A check box runs Click only when its value really changes.
        if (v < 0 || v > 2) invalidPropertyValue();
        if (d_.value == v) return;
        d_.value = v;
        changed(Prop::Value);
        raise(Event::Click);
        return;
    case Kind::OptionButton: {
        // Any nonzero value turns an option button on. Turning it off runs no Click.
        bool on = v != 0;
        if (bool(d_.value) == on) return;
        d_.value = on ? 1 : 0;
        changed(Prop::Value);
        if (on) {
            // Option buttons in one container exclude each other.
            for (Control* other : form_->controls())
                if (other != this && other->kind() == Kind::OptionButton &&
                    other->containerName() == d_.container && other->Value()) {
                    // Siblings in the same container, including the form itself when container is
                    // "", are cleared directly, so none of their Click handlers run.
                    other->d_.value = 0;
                    other->changed(Prop::Value);
                }
            raise(Event::Click);
        }
        return;
    }
    default:
        throw std::logic_error(path() + " has no Value");
    }
}

void Control::AddItem(const std::string& item, int index) {
    // An index of -1 means "place it yourself", and index == ListCount appends. An explicit index
    // ignores Sorted.
    if (index > int(items_.size()) || index < -1) pos::invalidProcedureCall();
    int at = index;
    if (at < 0) {
        at = int(items_.size());
        if (d_.sorted)
            at = int(std::upper_bound(items_.begin(), items_.end(), item, lessNoCase) - items_.begin());
    }
    items_.insert(items_.begin() + at, item);
    itemData_.insert(itemData_.begin() + at, 0);
    // The selected row keeps its selection: with row 1 selected, an insert at 0 moves the
    // selection to 2. NewIndex records where the row went.
    if (listIndex_ >= at) ++listIndex_;
    newIndex_ = at;
    rowsChanged({RowChange::Inserted, at});
}

void Control::RemoveItem(int index) {
    if (index < 0 || index >= int(items_.size())) pos::invalidProcedureCall();
    items_.erase(items_.begin() + index);
    itemData_.erase(itemData_.begin() + index);
    // Removing the selected row leaves nothing selected, with no Click and no ListIndex notice.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    rowsChanged({RowChange::Removed, index});
}

void Control::Clear() {
    items_.clear();
    itemData_.clear();
    listIndex_ = -1;
    // A drop-down list loses its text with its rows. An editable combo keeps its typed text, and
    // no Change runs.
    if (d_.kind == Kind::ComboBox && d_.style == 2) d_.caption.clear();
    rowsChanged({RowChange::Cleared});
}

const std::string& Control::List(int i) const {
    // A static empty string keeps the returned reference valid after this call returns.
    static const std::string empty;
    // Reading past the end gives an empty row, as the toolkit did.
    if (i < 0 || i >= int(items_.size())) return empty;
    return items_[i];
}

void Control::setList(int i, const std::string& v) {
    if (i < 0 || i >= int(items_.size())) pos::invalidProcedureCall();
    // Only the row's text changes; listIndex_ and a combo's caption stay as they were.
    items_[i] = v;
    rowsChanged({RowChange::Replaced, i});
}

void Control::setListIndex(int i) {
    // -1 deselects. Rewriting the current index runs no Click.
    if (i < -1 || i >= int(items_.size())) invalidPropertyValue();
    if (i == listIndex_) return;
    listIndex_ = i;
    if (d_.kind == Kind::ComboBox) {
        // The caption is written directly, so a combo runs Click here and never Change.
        // Deselecting clears a drop-down list's text and keeps an editable combo's text.
        d_.caption = i >= 0 ? items_[i] : (d_.style == 2 ? std::string() : d_.caption);
        changed(Prop::Text);
    }
    changed(Prop::ListIndex);
    raise(Event::Click);
}

long Control::ItemData(int i) const {
    // Unlike List, reading item data out of range throws.
    if (i < 0 || i >= int(itemData_.size())) pos::invalidProcedureCall();
    return itemData_[i];
}

void Control::setItemData(int i, long v) {
    if (i < 0 || i >= int(itemData_.size())) pos::invalidProcedureCall();
    itemData_[i] = v;
}

void Control::setMaxLength(int n) {
    if (n < 0) invalidPropertyValue();
    // A new limit leaves the current text alone; only later writes are cut.
    d_.maxLength = n;
    changed(Prop::Other);
}

void Control::setLocked(bool v) {
    d_.locked = v;
    changed(Prop::Other);
}

void Control::setSelStart(int v) {
    if (v < 0) invalidPropertyValue();
    // The caret is clamped to the text: on "Fries", SelStart 9 becomes 5. The selection length is
    // reset, so set SelStart before SelLength.
    selStart_ = std::min(v, int(d_.caption.size()));
    selLength_ = 0;
    changed(Prop::Selection);
}

void Control::setSelLength(int v) {
    if (v < 0) invalidPropertyValue();
    // The length is cut to what lies after the start: on "Fries", start 2 with length 10 gives 3.
    selLength_ = std::min(v, int(d_.caption.size()) - selStart_);
    changed(Prop::Selection);
}

std::string Control::SelText() const {
    return d_.caption.substr(selStart_, selLength_);
}

void Control::setSelText(const std::string& v) {
    std::string text = d_.caption;
    int start = std::min(selStart_, int(text.size()));
    // The selection is replaced inside a copy, which then goes through applyText, so the cut and
    // Change apply. The Change handler runs while the caret is still at the old start.
    text.replace(start, selLength_, v);
    int caret = start + int(v.size());
    applyText(text, true);
    // The caret goes after the inserted text: "Cola" at start 4 with "s" gives "Colas", caret 5.
    // It is clamped in case MaxLength cut the text.
    selStart_ = std::min(caret, int(d_.caption.size()));
    selLength_ = 0;
    changed(Prop::Selection);
}

void Control::userEdit(const std::string& text, int caret) {
    std::string t = clamped(text);
    if (t == d_.caption) return;
    d_.caption = t;
    // Unlike setText, a user edit keeps the caret where the user left it and sets it before Change
    // runs.
    selStart_ = std::min(caret, int(t.size()));
    selLength_ = 0;
    changed(Prop::Text);
    selectRowOfText();
    raise(Event::Change);
}

void Control::setInterval(int ms) {
    // Intervals run from 0 to 65535 ms. The runtime is told even when the value is the same.
    if (ms < 0 || ms > 65535) invalidPropertyValue();
    d_.interval = ms;
    rt().timerChanged(*this);
}

bool Control::takesFocus() const {
    switch (d_.kind) {
    case Kind::Button:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::PictureBox:
        return true;
    default:
        // Labels, frames, images and timers never take the focus.
        return false;
    }
}

bool Control::reachable() const {
    // Timers are never reachable. Neither is any control whose form is unloaded, hidden or
    // disabled.
    if (d_.kind == Kind::Timer || !d_.visible || !d_.enabled) return false;
    if (!form_->loaded() || !form_->Visible() || !form_->Enabled()) return false;
    // A hidden or disabled frame shuts off everything inside it.
    const Control* c = this;
    // The walk goes up the chain of containers. A container name the form does not have ends the
    // walk as reachable.
    while (!c->d_.container.empty() && form_->hasControl(c->d_.container)) {
        c = &form_->ctl(c->d_.container);
        if (!c->Visible() || !c->Enabled()) return false;
    }
    return true;
}

void Control::SetFocus() {
    // Fails as an invalid procedure call rather than quietly ignoring the request.
    if (!takesFocus() || !reachable()) pos::invalidProcedureCall();
    form_->moveFocus(this);
}

void Control::ZOrder(int) {
    // The position is ignored; the view is told only that the order changed.
    changed(Prop::ZOrder);
}

void Control::raise(Event e) {
    EventArgs args;
    raise(e, args);
}

void Control::raise(Event e, EventArgs& args) {
    const Form::Handler* h = form_->handler(d_.name, e);
    // A control without a handler for the event does nothing. The index passed on tells array
    // handlers which element fired.
    if (!h) return;
    args.index = d_.index;
    Form::Handler fn = *h; // the handler may unload this form
    fn(args);
}

pos::Value Control::get(std::string_view p) const {
    // Names match without regard to case. Numbers come back as double, except an option button's
    // Value, which is a bool, and Text uses Text(), so a list box gives its selected row.
    if (iequals(p, "Caption")) return d_.caption;
    if (iequals(p, "Text")) return Text();
    if (iequals(p, "Visible")) return d_.visible;
    if (iequals(p, "Enabled")) return d_.enabled;
    if (iequals(p, "Left")) return double(d_.rect.left);
    if (iequals(p, "Top")) return double(d_.rect.top);
    if (iequals(p, "Width")) return double(d_.rect.width);
    if (iequals(p, "Height")) return double(d_.rect.height);
    if (iequals(p, "BackColor")) return double(d_.backColor);
    if (iequals(p, "ForeColor")) return double(d_.foreColor);
    if (iequals(p, "Value"))
        return d_.kind == Kind::OptionButton ? pos::Value(bool(d_.value)) : double(d_.value);
    if (iequals(p, "ListIndex")) return double(listIndex_);
    if (iequals(p, "ListCount")) return double(items_.size());
    if (iequals(p, "List")) return items_;
    if (iequals(p, "Interval")) return double(d_.interval);
    if (iequals(p, "MaxLength")) return double(d_.maxLength);
    if (iequals(p, "Locked")) return d_.locked;
    if (iequals(p, "SelStart")) return double(selStart_);
    if (iequals(p, "SelLength")) return double(selLength_);
    if (iequals(p, "Alignment")) return double(d_.alignment);
    if (iequals(p, "TabIndex")) return double(d_.tabIndex);
    if (iequals(p, "Index")) return double(d_.index);
    if (iequals(p, "FontName")) return d_.fontSpec.name;
    if (iequals(p, "FontSize")) return d_.fontSpec.size;
    if (iequals(p, "FontBold")) return d_.fontSpec.bold;
    if (iequals(p, "PasswordChar")) return d_.passwordChar;
    if (iequals(p, "Style")) return double(d_.style);
    throw std::logic_error(form_->name() + "." + path() + " has no property " + std::string(p));
}

void Control::set(std::string_view p, const pos::Value& v) {
    // Fewer names are settable than readable: ListCount, List, TabIndex, Index, the font,
    // PasswordChar and Style fall through to logic_error.
    if (iequals(p, "Caption")) return setCaption(valueText(v));
    if (iequals(p, "Text")) return setText(valueText(v));
    if (iequals(p, "Visible")) return setVisible(valueBool(v));
    if (iequals(p, "Enabled")) return setEnabled(valueBool(v));
    if (iequals(p, "Left")) return setLeft(int(valueNumber(v)));
    if (iequals(p, "Top")) return setTop(int(valueNumber(v)));
    if (iequals(p, "Width")) return setWidth(int(valueNumber(v)));
    if (iequals(p, "Height")) return setHeight(int(valueNumber(v)));
    if (iequals(p, "BackColor")) return setBackColor(Colour(valueNumber(v)));
    if (iequals(p, "ForeColor")) return setForeColor(Colour(valueNumber(v)));
    if (iequals(p, "Value"))
        return setValue(d_.kind == Kind::OptionButton || d_.kind == Kind::Button ? (valueBool(v) ? 1 : 0)
                                                                                 : int(valueNumber(v)));
    if (iequals(p, "ListIndex")) return setListIndex(int(valueNumber(v)));
    if (iequals(p, "Interval")) return setInterval(int(valueNumber(v)));
    if (iequals(p, "MaxLength")) return setMaxLength(int(valueNumber(v)));
    if (iequals(p, "Locked")) return setLocked(valueBool(v));
    if (iequals(p, "SelStart")) return setSelStart(int(valueNumber(v)));
    if (iequals(p, "SelLength")) return setSelLength(int(valueNumber(v)));
    if (iequals(p, "SelText")) return setSelText(valueText(v));
    if (iequals(p, "Alignment")) return setAlignment(int(valueNumber(v)));
    throw std::logic_error(form_->name() + "." + path() + " has no settable property " + std::string(p));
}

std::string Control::defaultProperty() const {
    // The property used when none is named. Buttons, labels and frames fall to Caption.
    switch (d_.kind) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
        return "Text";
    case Kind::CheckBox:
    case Kind::OptionButton:
        return "Value";
    case Kind::Timer:
        return "Enabled";
    case Kind::PictureBox:
    case Kind::Image:
        return "Visible";
    default:
        return "Caption";
    }
}

} // namespace ui
