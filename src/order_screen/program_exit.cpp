#include "order_screen/program_exit.h"

#include "order_screen/open_screens.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <algorithm>

namespace screen {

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
    noteProgramExiting(true);
    // The settings editor goes before the order screens: its closing
    // enables them, which would load a closed one again.
    closeForms({forms::Dialog1, forms::Dialog2, forms::Dialognew1, forms::Dialognew2, forms::Form2,
                forms::aboutBox, forms::Form4, forms::refundScreen, forms::editsetting, forms::onedayreport,
                forms::mainform, forms::main2, forms::onedayreportbig, forms::employeeList, forms::timeClock,
                forms::Form2big, forms::Form4big, forms::noticeBox, forms::passwordPrompt},
               ui::vbFormCode);
    unloadAllForms();
    const auto& left = ui::rt().Forms();
    if (std::none_of(left.begin(), left.end(), [](ui::Form* f) { return f->Visible(); }))
        ui::rt().requestQuit();
    else
        noteProgramExiting(false);
}

} // namespace screen
