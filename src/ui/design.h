#pragma once
// The designed state of a form and its controls: what each control is when
// its form loads. A form declares its whole control table once, as data:
//
//   static const ui::FormDesign design{
//       ui::window("Main").size(28800, 16200),
//       {
//           ui::button("cmdcash", "Cash", {21000, 12000, 1800, 1000}).disabled(),
//           ui::label("Label2", "Specials", {240, 240, 1455, 1215}).back(8421376),
//           ui::timer("Timer4", 6000),
//       }};
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Colours are stored as the settings file stores them: 0x00BBGGRR, or a
// negative number naming a system colour by its low byte.
using Colour = int32_t;
inline constexpr Colour ButtonFace = -2147483633; // system colour 15
inline constexpr Colour ButtonText = -2147483630; // system colour 18
inline constexpr Colour WindowBack = -2147483643; // system colour 5
inline constexpr Colour WindowText = -2147483640; // system colour 8
inline constexpr Colour Highlight = -2147483635;  // system colour 13
inline constexpr Colour rgb(int r, int g, int b) {
    return Colour(r | (g << 8) | (b << 16));
}

enum class Kind {
    Button,
    Label,
    TextBox,
    ListBox,
    ComboBox,
    CheckBox,
    OptionButton,
    Frame,
    PictureBox,
    Image,
    Timer
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
};

enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

struct ControlDesign {
    std::string name;
    int index = -1; // control arrays: the element's Index, -1 when not an array
    Kind kind = Kind::Label;
    std::string caption; // caption, or the text of a text or combo box
    Rect rect;
    std::string container; // the frame or picture box holding it, "" for the form
    Colour backColor = ButtonFace;
    Colour foreColor = ButtonText;
    Font fontSpec;
    bool visible = true;
    bool enabled = true;
    int tabIndex = 0;
    int alignment = AlignLeft;
    bool graphical = false; // a button that shows its BackColor
    int style = 0;          // combo box style: 0 drop-down combo, 1 simple, 2 drop-down list
    int maxLength = 0;      // 0: no limit
    bool multiLine = false;
    bool locked = false;
    bool sorted = false;
    std::string passwordChar;
    int interval = 0; // timers
    int value = 0;    // check box 0/1/2, option button 0/1
    bool border = false;
    bool wordWrap = true;
    std::vector<std::string> items; // designed list rows

    ControlDesign& at(int i) {
        index = i;
        return *this;
    }
    ControlDesign& in(std::string frame) {
        container = std::move(frame);
        return *this;
    }
    ControlDesign& back(Colour c) {
        backColor = c;
        graphical = true;
        return *this;
    }
    ControlDesign& fore(Colour c) {
        foreColor = c;
        return *this;
    }
    ControlDesign& font(std::string n, double size, bool bold = false) {
        fontSpec = {std::move(n), size, bold, false};
        return *this;
    }
    ControlDesign& bold() {
        fontSpec.bold = true;
        return *this;
    }
    ControlDesign& size(double pt) {
        fontSpec.size = pt;
        return *this;
    }
    ControlDesign& hidden() {
        visible = false;
        return *this;
    }
    ControlDesign& disabled() {
        enabled = false;
        return *this;
    }
    ControlDesign& tab(int i) {
        tabIndex = i;
        return *this;
    }
    ControlDesign& align(int a) {
        alignment = a;
        return *this;
    }
    ControlDesign& withStyle(int s) {
        style = s;
        return *this;
    }
    ControlDesign& maxLen(int n) {
        maxLength = n;
        return *this;
    }
    ControlDesign& multi() {
        multiLine = true;
        return *this;
    }
    ControlDesign& readOnly() {
        locked = true;
        return *this;
    }
    ControlDesign& sort() {
        sorted = true;
        return *this;
    }
    ControlDesign& password(std::string c) {
        passwordChar = std::move(c);
        return *this;
    }
    ControlDesign& checked(int v = 1) {
        value = v;
        return *this;
    }
    ControlDesign& bordered() {
        border = true;
        return *this;
    }
    // A multi-line text box that scrolls sideways instead of wrapping.
    ControlDesign& noWrap() {
        wordWrap = false;
        return *this;
    }
    ControlDesign& rows(std::vector<std::string> r) {
        items = std::move(r);
        return *this;
    }
};

inline ControlDesign control(Kind k, std::string name, std::string caption, Rect r) {
    ControlDesign d;
    d.kind = k;
    d.name = std::move(name);
    d.caption = std::move(caption);
    d.rect = r;
    if (k == Kind::TextBox || k == Kind::ListBox || k == Kind::ComboBox) {
        d.backColor = WindowBack;
        d.foreColor = WindowText;
    }
    return d;
}
inline ControlDesign button(std::string n, std::string caption, Rect r) {
    return control(Kind::Button, std::move(n), std::move(caption), r);
}
inline ControlDesign label(std::string n, std::string caption, Rect r) {
    return control(Kind::Label, std::move(n), std::move(caption), r);
}
inline ControlDesign textbox(std::string n, std::string text, Rect r) {
    return control(Kind::TextBox, std::move(n), std::move(text), r);
}
inline ControlDesign listbox(std::string n, Rect r) {
    return control(Kind::ListBox, std::move(n), "", r);
}
inline ControlDesign combobox(std::string n, std::string text, Rect r) {
    return control(Kind::ComboBox, std::move(n), std::move(text), r);
}
inline ControlDesign checkbox(std::string n, std::string caption, Rect r) {
    return control(Kind::CheckBox, std::move(n), std::move(caption), r);
}
inline ControlDesign option(std::string n, std::string caption, Rect r) {
    return control(Kind::OptionButton, std::move(n), std::move(caption), r);
}
inline ControlDesign frame(std::string n, std::string caption, Rect r) {
    return control(Kind::Frame, std::move(n), std::move(caption), r);
}
inline ControlDesign picture(std::string n, Rect r) {
    return control(Kind::PictureBox, std::move(n), "", r);
}
inline ControlDesign image(std::string n, Rect r) {
    return control(Kind::Image, std::move(n), "", r);
}
inline ControlDesign timer(std::string n, int intervalMs, bool enabled = true) {
    ControlDesign d = control(Kind::Timer, std::move(n), "", {});
    d.interval = intervalMs;
    d.enabled = enabled;
    d.visible = false;
    return d;
}

enum BorderStyle { BorderNone = 0, BorderFixedSingle = 1, BorderSizable = 2, BorderFixedDialog = 3 };

// What a window with a border and title bar adds to its client area: its
// Width and Height are outer sizes, as the forms' code reads them.
inline constexpr int frameWidthTwips = 120;
inline constexpr int frameHeightTwips = 405;

struct WindowDesign {
    std::string caption;
    Rect rect{0, 0, 9600, 7200};
    Colour backColor = ButtonFace;
    int borderStyle = BorderSizable;
    int windowState = 0;
    bool controlBox = true;
    // The size was given for the client area, where the controls stand.
    bool sizeIsClient = false;

    // The outer size of the window.
    WindowDesign& size(int w, int h) {
        rect.width = w;
        rect.height = h;
        return *this;
    }
    // The size of the client area; the window is larger by its frame.
    WindowDesign& client(int w, int h) {
        size(w, h);
        sizeIsClient = true;
        return *this;
    }
    // The window's place and outer size.
    Rect outerRect() const {
        Rect r = rect;
        if (sizeIsClient && borderStyle != BorderNone) {
            r.width += frameWidthTwips;
            r.height += frameHeightTwips;
        }
        return r;
    }
    WindowDesign& place(int l, int t) {
        rect.left = l;
        rect.top = t;
        return *this;
    }
    WindowDesign& back(Colour c) {
        backColor = c;
        return *this;
    }
    WindowDesign& border(int b) {
        borderStyle = b;
        return *this;
    }
    WindowDesign& noControlBox() {
        controlBox = false;
        return *this;
    }
};

inline WindowDesign window(std::string caption) {
    WindowDesign w;
    w.caption = std::move(caption);
    return w;
}

struct FormDesign {
    WindowDesign window;
    std::vector<ControlDesign> controls;
};

} // namespace ui
