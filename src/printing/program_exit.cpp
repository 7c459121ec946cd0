#include "printing/program_exit.h"

#include "ui/runtime.h"
#include "ui/steps.h"

#include <algorithm>

namespace printing {

void closeForms(std::initializer_list<const char*> names, int mode) {
    for (const char* name : names) {
        ui::Form* form = ui::rt().formIfBuilt(name);
        if (form && form->loaded()) ui::step([&] { form->Unload(mode); });
    }
}

void unloadAllForms() {
    // Each pass closes one form, or stops; the bound only guards against
    // closing steps that keep loading one another.
    for (size_t pass = 0, bound = 16 * (ui::rt().Forms().size() + 1); pass < bound; ++pass) {
        const auto& loaded = ui::rt().Forms();
        if (loaded.empty()) return;
        ui::Form* last = loaded.back();
        bool closed = false;
        ui::step([&] { closed = last->Unload(); });
        if (!closed || last->loaded()) return;
    }
}

void exitProgram() {
    // The settings editor goes before the order screens: its closing
    // enables them, which would load a closed one again.
    closeForms({"Dialog1", "Dialog2", "Dialognew1", "Dialognew2", "Form2", "Form3", "Form4", "refundfrm",
                "editsetting", "onedayreport", "mainform", "main2", "onedayreportbig", "frmaddemplo",
                "frmempclockin", "Form2big", "Form4big", "alertbigbox", "frmLogin"},
               ui::vbFormCode);
    unloadAllForms();
    const auto& left = ui::rt().Forms();
    if (std::none_of(left.begin(), left.end(), [](ui::Form* f) { return f->Visible(); }))
        ui::rt().requestQuit();
}

} // namespace printing
