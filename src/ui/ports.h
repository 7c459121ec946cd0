#pragma once
// The ports through which the forms reach the world outside them. The real
// implementations live in src/platform (Qt, CUPS, the system clock); the
// recording fakes in tests/support drive every test headless.
#include "common/datetime.h"

#include <cstdint>
#include <string>

namespace ui {

class Form;
class Control;

class Clock {
  public:
    virtual ~Clock() = default;
    // Local date and time now.
    virtual pos::DateTime now() = 0;
    // A monotonic millisecond count that paces the timers.
    virtual int64_t tickMs() = 0;
};

class Screen {
  public:
    virtual ~Screen() = default;
    virtual int widthTwips() = 0;
    virtual int heightTwips() = 0;
};

// Message box buttons and answers, as numbers so that stored scripts and
// the forms speak the same language.
enum MsgButtons {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5
};
enum MsgIcon { vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64 };
enum MsgAnswer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // `style` is the button set plus the icon; returns one of MsgAnswer.
    virtual int show(const std::string& text, int style, const std::string& title) = 0;
};

// Runs a modal form until it is hidden or unloaded. The Qt view runs a nested
// event loop; the scenario runner goes on reading its script.
class ModalLoop {
  public:
    virtual ~ModalLoop() = default;
    virtual void runUntilClosed(Form& form) = 0;
};

// What changed on a control or a form, for the view to mirror.
enum class Prop {
    Caption,
    Text,
    Visible,
    Enabled,
    Geometry,
    BackColor,
    ForeColor,
    Font,
    ListIndex,
    Value,
    Selection,
    Alignment,
    Style,
    ZOrder,
    WindowState,
    Other
};

// How the rows of a list or combo box changed: one row inserted, removed or
// replaced at `row`, or every row cleared. The view follows row by row, in
// time proportional to the change, however long the list.
struct RowChange {
    enum Kind { Inserted, Removed, Replaced, Cleared };
    Kind kind;
    int row = -1;
};

class View {
  public:
    virtual ~View() = default;
    virtual void formLoaded(Form&) {}
    // Called before the form's controls are taken away.
    virtual void formUnloading(Form&) {}
    virtual void formChanged(Form&, Prop) {}
    virtual void controlChanged(Control&, Prop) {}
    // The rows changed; the ListIndex and the Text may have moved with them
    // (a row inserted above the selected one, a clear) without a change of
    // their own being told.
    virtual void rowsChanged(Control&, RowChange) {}
    virtual void focusChanged(Form&, Control*) {}
    // The program asked to end (Runtime::requestQuit).
    virtual void quitRequested() {}
};

} // namespace ui
