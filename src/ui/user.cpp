#include "ui/user.h"

#include "ui/runtime.h"

#include <algorithm>
#include <climits>

namespace ui::user {

namespace {

void focusHere(Control& c) {
    if (c.takesFocus() && c.form().loaded()) c.form().moveFocus(&c);
}

// The caret sits in the text; a key replaces the selection.
void insertKey(Control& c, int ch) {
    const std::string text = c.Text();
    size_t start = std::min(size_t(c.SelStart()), text.size());
    size_t len = std::min(size_t(c.SelLength()), text.size() - start);
    std::string before = text.substr(0, start);
    std::string after = text.substr(start + len);
    if (ch == 8) { // backspace
        if (len == 0 && before.empty()) return;
        if (len == 0) before.pop_back();
        return c.userEdit(before + after, int(before.size()));
    }
    if (ch == 13 && !c.MultiLine()) return;
    if (ch < 32 && ch != 13) return;
    std::string insert = ch == 13 ? std::string("\r\n") : std::string(1, char(ch));
    if (c.MaxLength() > 0 && before.size() + insert.size() + after.size() > size_t(c.MaxLength())) return;
    c.userEdit(before + insert + after, int(before.size() + insert.size()));
}

} // namespace

void click(Control& c) {
    if (!c.reachable()) return;
    rt().dispatch([&] {
        focusHere(c);
        EventArgs a;
        c.raise(Event::MouseDown, a);
        c.raise(Event::MouseUp, a);
        switch (c.kind()) {
        case Kind::CheckBox:
            c.setValue(c.Value() == 1 ? 0 : 1);
            break;
        case Kind::OptionButton:
            if (c.Value())
                c.raise(Event::Click);
            else
                c.setValue(1);
            break;
        default:
            c.raise(Event::Click);
        }
    });
}

void dblClick(Control& c) {
    if (!c.reachable()) return;
    rt().dispatch([&] {
        focusHere(c);
        c.raise(Event::Click);
        c.raise(Event::DblClick);
    });
}

void key(Control& c, int keyAscii) {
    if (!c.reachable()) return;
    rt().dispatch([&] {
        EventArgs a;
        a.keyAscii = keyAscii;
        c.raise(Event::KeyPress, a);
        if (a.keyAscii == 0 || c.Locked()) return;
        if (c.kind() == Kind::TextBox || (c.kind() == Kind::ComboBox && c.Style() != 2))
            insertKey(c, a.keyAscii);
    });
}

void type(Control& c, const std::string& text) {
    for (unsigned char ch : text)
        key(c, ch);
}

void select(Control& c, int row) {
    if (!c.reachable()) return;
    rt().dispatch([&] {
        focusHere(c);
        if (c.ListIndex() == row)
            c.raise(Event::Click);
        else
            c.setListIndex(row);
    });
}

void close(Form& f) {
    if (!f.loaded()) return;
    rt().dispatch([&] { f.Unload(vbFormControlMenu); });
}

void focus(Control& c) {
    if (!c.reachable()) return;
    rt().dispatch([&] { focusHere(c); });
}

} // namespace ui::user
