// The settings files as the screens read them: allsetting.txt, tax.txt and
// the cashier on duty, each a part of the input (an empty part is a missing
// file: the first run). The first byte picks the screen that loads from them
// (an order screen, with its three item pickers, or the settings editor) and
// closes again; no error may escape a load.
#include "fuzz_support.h"

#include "ui/runtime.h"

namespace {

void loadAndClose(const char* form) {
    ui::rt().dispatch([&] { ui::rt().form(form).Show(); });
    ui::rt().dispatch([&] {
        if (ui::Form* f = ui::rt().formIfBuilt(form)) f->Unload();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* const screens[] = {"mainform", "main2", "main2big", "editsetting"};
    const char* screen = screens[data[0] % 4];
    const std::vector<std::string> parts = fuzz::texts(data + 1, size - 1, 3);
    fuzz::Folder folder;
    const char* files[] = {"allsetting.txt", "tax.txt", "data/curcashier.txt"};
    for (size_t i = 0; i < parts.size(); ++i)
        if (!parts[i].empty()) folder.write(files[i], parts[i]);

    if (data[0] % 4 < 3) {
        // The order screen stays loaded while its pickers fill their buttons
        // from its menu tables.
        ui::rt().dispatch([&] { ui::rt().form(screen).Show(); });
        const char* const pickers[3][3] = {{"Dialog1", "Dialog2", "Dialog3"},
                                           {"Dialognew1", "Dialognew2", "Dialognew3"},
                                           {"Dialoghug1", "Dialoghug2", "Dialoghug3"}};
        for (const char* picker : pickers[data[0] % 4])
            loadAndClose(picker);
    }
    loadAndClose(screen);
    const std::vector<std::string> errors = ui::rt().takeUnhandledErrors();
    if (!errors.empty()) fuzz::fail("an error escaped a load", errors.front());
    return 0;
}
