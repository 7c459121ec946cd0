#pragma once
// One loaded form as a top-level window: a widget for each control, placed by
// its twips and kept in step with the runtime's state. An interactive window
// also turns what the user does into runtime events; the snapshot builds one
// that only shows.
//
// Every change coming from the runtime is applied under a guard, so that the
// widget signals it causes are never sent back as user input.
//
// The rows of a list or combo box follow the runtime change by change (a row
// inserted, removed or replaced, a clear), each in time proportional to it,
// however long the list. A list out of view costs nothing: its widget is
// left as it was and takes the rows whole once, when it comes into view. A
// list scrolls to its selected row once the event that moved it is over.
#include "ui/form.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;

namespace platform {

// 8-bit runtime text to the screen and back, byte for byte as Latin-1.
QString fromRuntime(const std::string& s);
std::string toRuntime(const QString& s);
// A caption as shown: "&" marks an access key and is not drawn, "&&" is "&".
QString displayCaption(const std::string& caption);

class FormWindow : public QObject {
  public:
    FormWindow(ui::Form& form, bool interactive);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    ui::Form& form() const { return *form_; }
    QWidget* window() const { return window_; }
    QWidget* widgetOf(const ui::Control& c) const;

    void formChanged(ui::Prop p);
    void controlChanged(ui::Control& c, ui::Prop p);
    void rowsChanged(ui::Control& c, ui::RowChange change);
    void focusChanged(ui::Control* c);

    // Shows the window in the form's state, above `owner` when given.
    void show(QWidget* owner);
    void hide();
    // The size of the window's inside as the form's state gives it, made
    // smaller to fit the display when the form is larger.
    QSize clientSize() const;
    // Where the window stands on the display, frame included, in pixels.
    QRect placement() const;
    // The factor the window is drawn at: 1, or less for a form larger than
    // the display.
    double scale() const { return scale_; }
    // The form is going away: input is no longer reported and the window
    // hides; the caller deletes this object once no event is running (the
    // widget whose signal unloaded the form may still be on the stack).
    void detach();
    bool detached() const { return detached_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Binding {
        ui::Control* control = nullptr;
        QWidget* widget = nullptr;
        QLabel* caption = nullptr; // the wrapping caption inside a button
        // A list or combo box whose widget does not hold the control's rows:
        // they are laid in whole when it comes into view.
        bool rowsStale = true;
        bool scrollPending = false;
        // The binding of the frame or picture box that holds the control.
        int holder = -1;
        // Brought to the front while it had no widget yet.
        bool raised = false;
    };
    class Guard;

    void build();
    // Whether the control is on view: visible, and in a container on view.
    bool wanted(const Binding& b) const;
    // Builds the widget of a control (its container's first), and those of
    // the controls on view that it holds.
    void buildWidget(Binding& b);
    QWidget* create(ui::Control& c, Binding& b);
    // A widget built late goes where the design order puts it among its
    // siblings, and into the tab order.
    void placeInStack(Binding& b);
    void orderTabs();
    void connectInput(Binding& b);
    void watch(QObject* o, Binding& b);
    void syncAll(Binding& b);
    void syncText(Binding& b);
    void syncSelection(Binding& b);
    static bool hasRows(const Binding& b);
    // The rows whole, if they are stale and the widget is in view.
    void syncRows(Binding& b);
    void layRows(Binding& b);
    void applyRowChange(Binding& b, ui::RowChange change);
    void rowsShown(Binding& b);
    void syncListIndex(Binding& b);
    void scrollLater(Binding& b);
    void syncValue(Binding& b);
    void syncGeometry(Binding& b);
    // A caption that does not show whole in its control at the control's
    // font is drawn smaller, down to a size still easy to read.
    void fitCaption(Binding& b);
    void syncColours(Binding& b);
    void syncAlignment(Binding& b);
    void syncEditFlags(Binding& b);
    void syncWindowColour();
    void applyFlags(QWidget* owner);
    void applyPlacement();
    bool coversScreen() const;
    // The inside at the design's size, and the factor that makes it fit.
    QSize designClientSize() const;
    double fitScale() const;
    void rescale();
    QRect pixels(const ui::Control& c) const;
    QFont fontOf(const ui::Control& c) const;

    // Input from the user.
    bool blocksInput(QEvent* e) const;
    bool keyPress(Binding& b, QEvent* e);
    bool textInput(const Binding& b) const;
    void pushSelection(Binding& b);
    void userEdited(Binding& b);
    void dblClickOnly(Binding& b);

    ui::Form* form_;
    bool interactive_;
    bool detached_ = false;
    int syncing_ = 0;
    bool releaseEndsDblClick_ = false;
    double scale_ = 1;
    // Guarded: an owned window is deleted along with its owner's window.
    QPointer<QWidget> window_;
    std::vector<Binding> bindings_;
    std::map<const ui::Control*, size_t> byControl_;
    std::unordered_map<const QObject*, size_t> byObject_;
};

} // namespace platform
