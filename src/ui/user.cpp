#include "ui/user.h"

#include "common/strings.h"
#include "ui/runtime.h"

#include <algorithm>
#include <climits>

namespace ui::user {

namespace {

void focusHere(Control& c) {
    if (c.takesFocus() && c.form().loaded()) c.form().moveFocus(&c);
}

// The caret sits in the text; a key replaces the selection. `typed` is the
// key's character: one byte, or a whole UTF-8 sequence.
void insertKey(Control& c, int ch, const std::string& typed) {
    const std::string text = c.Text();
    size_t start = std::min(size_t(c.SelStart()), text.size());
    size_t len = std::min(size_t(c.SelLength()), text.size() - start);
    std::string before = text.substr(0, start);
    std::string after = text.substr(start + len);
    if (ch == 8) { // backspace: the character before the caret, whole
        if (len == 0 && before.empty()) return;
        if (len == 0) {
            size_t cut = before.size() - 1;
            if (pos::readsAsUtf8(text))
                while (cut > 0 && pos::isUtf8Continuation(before[cut]))
                    --cut;
            before.erase(cut);
        }
        return c.userEdit(before + after, int(before.size()));
    }
    if (ch == 13 && !c.MultiLine()) return;
    if (ch < 32 && ch != 13) return;
    std::string insert = ch == 13 ? std::string("\r\n") : typed;
    // MaxLength counts characters, as the receipts do.
    if (c.MaxLength() > 0 && pos::characterCount(before + insert + after) > size_t(c.MaxLength())) return;
    c.userEdit(before + insert + after, int(before.size() + insert.size()));
}

// One key: its KeyPress may change or swallow it before it is inserted. A
// character of several UTF-8 bytes is one key whose code is its first byte;
// changed by the handler, the new code goes in alone.
void keyText(Control& c, int code, const std::string& typed) {
    if (!c.reachable()) return;
    rt().dispatch([&] {
        EventArgs a;
        a.keyAscii = code;
        c.raise(Event::KeyPress, a);
        if (a.keyAscii == 0 || c.Locked()) return;
        const bool kept = a.keyAscii == code;
        if (c.kind() == Kind::TextBox || (c.kind() == Kind::ComboBox && c.Style() != 2))
            insertKey(c, a.keyAscii, kept ? typed : std::string(1, char(a.keyAscii)));
    });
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
    keyText(c, keyAscii, std::string(1, char(keyAscii)));
}

// Text that reads as UTF-8 is typed a character a key; other text a byte a key.
void type(Control& c, const std::string& text) {
    const bool utf8 = pos::readsAsUtf8(text);
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        while (utf8 && i + n < text.size() && pos::isUtf8Continuation(text[i + n]))
            ++n;
        keyText(c, static_cast<unsigned char>(text[i]), text.substr(i, n));
        i += n;
    }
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
