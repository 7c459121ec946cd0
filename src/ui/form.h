#pragma once
// A form: one default instance per form name, living as long as the program.
// Its variables are members of the form class and keep their values across
// loads; its controls and window state exist only while it is loaded.
// Touching a control or a window property of an unloaded form loads it
// (hidden) first: every accessor below does that itself.
#include "common/value.h"
#include "ui/control.h"
#include "ui/design.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Why a form is being unloaded, as Form_QueryUnload is told.
enum UnloadMode {
    vbFormControlMenu = 0,
    vbFormCode = 1,
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,
    vbFormOwner = 5
};

enum WindowStateValue { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

class Form {
  public:
    Form(std::string name, const FormDesign& design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    bool loaded() const { return live_ != nullptr; }
    const FormDesign& design() const { return *design_; }

    // Lifecycle.
    void Load();
    // Shows the form modeless; an owned form stays above its owner and is
    // unloaded with it. On a shown form it only brings it forward.
    void Show(Form* owner = nullptr);
    // Shows the form and returns once it is hidden or unloaded.
    void ShowModal(Form* owner = nullptr);
    void Hide();
    // Returns false when Form_QueryUnload or Form_Unload cancelled.
    bool Unload(int mode = vbFormCode);

    // Window properties.
    bool Visible();
    void setVisible(bool v);
    bool Enabled();
    void setEnabled(bool v);
    std::string Caption();
    void setCaption(const std::string& v);
    int Left();
    int Top();
    int Width();
    int Height();
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void Move(int left, int top, int width, int height);
    int WindowState();
    void setWindowState(int v);
    Colour BackColor();
    void setBackColor(Colour c);
    void ZOrder(int position = 0);
    int zOrder() const;
    Form* owner() const;
    Control* ActiveControl();

    // Controls, by name and, for a control array, index.
    Control& ctl(std::string_view name, int index = -1);
    // Whether the design has such a control (does not load).
    bool hasControl(std::string_view name, int index = -1) const;
    // All controls in table order (loads).
    std::vector<Control*> controls();

    // Public variables, by name (case does not matter).
    std::optional<pos::Value> variable(std::string_view name) const;
    bool setVariable(std::string_view name, const pos::Value& v);

    // Window properties by name, for the scenario runner.
    pos::Value get(std::string_view property);
    void set(std::string_view property, const pos::Value& v);

    // Event handlers of the controls, by control name.
    using Handler = std::function<void(EventArgs&)>;
    const Handler* handler(std::string_view control, Event e) const;

    // Focus: the control that has it, and a move that runs LostFocus/GotFocus.
    void moveFocus(Control* to);

    // Runs the public procedure of that name (case does not matter); false
    // when the form has none. Does not load the form.
    bool call(std::string_view procedure);

  protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Show is about to make visible a form that was loaded, and hidden,
    // before that Show began: loaded hidden by code, or hidden again. Not
    // called when the Show loads the form itself, nor for a form on view. A
    // form whose content stands for the moment it is seen rebuilds it here,
    // before it is seen. It may unload the form, which then stays unshown.
    virtual void Form_ShowHidden() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*mode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}

    void handle(std::string control, Event e, std::function<void()> fn);
    void handle(std::string control, Event e, Handler fn);
    // A public procedure without arguments that others may call by name.
    void procedure(std::string name, std::function<void()> fn);

    void expose(std::string name, double& v);
    void expose(std::string name, int& v);
    void expose(std::string name, std::string& v);
    void expose(std::string name, bool& v);
    void expose(std::string name, std::vector<std::string>& v);
    // Exposes element k of an array as `prefix` followed by k.
    template <size_t N, class T>
    void exposeArray(const std::string& prefix, std::array<T, N>& a, int from, int to) {
        for (int k = from; k <= to && k < int(N); ++k)
            expose(prefix + std::to_string(k), a[k]);
    }

  private:
    struct Live;
    friend class Control;
    friend class Runtime;
    struct Variable {
        std::function<pos::Value()> get;
        std::function<void(const pos::Value&)> set;
    };
    Live& live();
    void ensureLoaded();
    void notify(Prop p);
    void focusFirst();

    std::string name_;
    const FormDesign* design_;
    std::unique_ptr<Live> live_;
    bool unloading_ = false;
    std::map<std::string, Variable, std::less<>> variables_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::string, std::function<void()>, std::less<>> procedures_;
};

} // namespace ui
