#pragma once
// A control on a loaded form. One class serves every kind: the kind decides
// which properties and events matter, as the toolkit the forms are written for
// did. Property writes that change something tell the view; writes that change
// a caption or text run the control's Change handler at once, inside the write.
#include "common/value.h"
#include "ui/design.h"
#include "ui/ports.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;

enum class Event {
    Click,
    DblClick,
    Change,
    KeyPress,
    KeyDown,
    KeyUp,
    GotFocus,
    LostFocus,
    MouseDown,
    MouseUp,
    Timer
};

struct EventArgs {
    int index = -1;   // the element of a control array
    int keyAscii = 0; // KeyPress: the handler may change it, 0 swallows the key
    int keyCode = 0;  // KeyDown, KeyUp
    int shift = 0;
    int button = 1; // MouseDown, MouseUp
    double x = 0, y = 0;
};

class Control {
  public:
    Control(Form& form, const ControlDesign& design);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return *form_; }
    const std::string& Name() const { return d_.name; }
    int Index() const { return d_.index; }
    Kind kind() const { return d_.kind; }
    const std::string& containerName() const { return d_.container; }
    // "Name" or "Name(3)", for messages and scripts.
    std::string path() const;

    // Placement, in twips relative to the container.
    int Left() const { return d_.rect.left; }
    int Top() const { return d_.rect.top; }
    int Width() const { return d_.rect.width; }
    int Height() const { return d_.rect.height; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void Move(int left, int top, int width, int height);

    bool Visible() const { return d_.visible; }
    void setVisible(bool v);
    bool Enabled() const { return d_.enabled; }
    void setEnabled(bool v);
    Colour BackColor() const { return d_.backColor; }
    void setBackColor(Colour c);
    Colour ForeColor() const { return d_.foreColor; }
    void setForeColor(Colour c);
    const Font& font() const { return d_.fontSpec; }
    void setFont(const Font& f);
    int TabIndex() const { return d_.tabIndex; }
    int Alignment() const { return d_.alignment; }
    void setAlignment(int a);
    bool graphical() const { return d_.graphical; }
    int Style() const { return d_.style; }
    bool border() const { return d_.border; }

    // Caption of buttons, labels, frames, check and option buttons; Text of
    // text and combo boxes. A list box's Text is its selected row; an
    // editable combo box has the row its Text equals selected, or none.
    const std::string& Caption() const { return d_.caption; }
    void setCaption(const std::string& v);
    std::string Text() const;
    void setText(const std::string& v);

    // Check box 0/1/2, option button 0/1. On a button, setting 1 presses it.
    int Value() const { return d_.value; }
    void setValue(int v);

    // List and combo boxes.
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return int(items_.size()); }
    const std::string& List(int i) const;
    void setList(int i, const std::string& v);
    const std::vector<std::string>& items() const { return items_; }
    int ListIndex() const { return listIndex_; }
    void setListIndex(int i);
    long ItemData(int i) const;
    void setItemData(int i, long v);
    int NewIndex() const { return newIndex_; }
    bool Sorted() const { return d_.sorted; }

    // Text boxes.
    int MaxLength() const { return d_.maxLength; }
    void setMaxLength(int n);
    bool MultiLine() const { return d_.multiLine; }
    bool Locked() const { return d_.locked; }
    void setLocked(bool v);
    const std::string& PasswordChar() const { return d_.passwordChar; }
    int SelStart() const { return selStart_; }
    void setSelStart(int v);
    int SelLength() const { return selLength_; }
    void setSelLength(int v);
    std::string SelText() const;
    void setSelText(const std::string& v);
    // An edit by the user: the new text with the caret after the edit, then
    // the Change handler (which sees the caret where the user left it).
    void userEdit(const std::string& text, int caret);

    // Timers.
    int Interval() const { return d_.interval; }
    void setInterval(int ms);

    // Moves the focus here; fails when this control or its form is hidden or
    // disabled, or it cannot take the focus.
    void SetFocus();
    bool takesFocus() const;
    // Whether the user can reach it: it, its containers and its form are
    // visible and enabled.
    bool reachable() const;
    void ZOrder(int position = 0);

    // Runs this control's handler for the event, if the form has one.
    void raise(Event e, EventArgs& args);
    void raise(Event e);

    // Properties by name (case does not matter), for the scenario runner and
    // the view. Unknown names are a fault of the caller (std::logic_error).
    pos::Value get(std::string_view property) const;
    void set(std::string_view property, const pos::Value& v);
    // The property `set NAME value` and `print NAME` use when none is named.
    std::string defaultProperty() const;

    const ControlDesign& state() const { return d_; }

  private:
    void changed(Prop p);
    void rowsChanged(RowChange change);
    void applyText(const std::string& v, bool fireChange);
    void selectRowOfText();
    std::string clamped(const std::string& v) const;
    Form* form_;
    ControlDesign d_;
    std::vector<std::string> items_;
    std::vector<long> itemData_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int selStart_ = 0;
    int selLength_ = 0;
};

} // namespace ui
