// The staff files as the time clock and the employee list read them
// (data/employee.txt, data/loggedperson.txt, data/curcashier.txt), then the
// names read there at work: the first employees clock in and out, and a new
// employee is added with an id and a name from the input. Names become file
// names: nothing may be written outside the program folder, and no error
// may escape a handler.
#include "fuzz_support.h"

#include "ui/runtime.h"
#include "ui/user.h"

#include <functional>

namespace {

void run(const std::function<void()>& fn) {
    ui::rt().dispatch(fn);
}

void clockInOut(fuzz::Folder& folder, int row) {
    run([] { ui::rt().form("frmempclockin").Show(); });
    ui::Form& clock = ui::rt().form("frmempclockin");
    ui::Control& ids = clock.ctl("List1");
    if (row >= ids.ListCount()) return;
    const std::string id = ids.List(row);
    run([&] { clock.ctl("Text3").setText(id); });
    ui::user::click(clock.ctl("Command3"));
    // The notice closes itself and the time clock within a second.
    folder.env.wait(1500);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz::texts(data, size, 5);
    fuzz::Folder folder;
    const char* files[] = {"data/employee.txt", "data/loggedperson.txt", "data/curcashier.txt"};
    for (size_t i = 0; i < 3; ++i)
        if (!parts[i].empty()) folder.write(files[i], parts[i]);

    for (int row = 0; row < 2; ++row)
        clockInOut(folder, row);

    run([] { ui::rt().form("frmaddemplo").Show(); });
    ui::Form& list = ui::rt().form("frmaddemplo");
    run([&] {
        list.ctl("Text3").setText(parts[3]);
        list.ctl("Text1").setText(parts[4]);
    });
    ui::user::click(list.ctl("Command6"));
    folder.env.wait(1500);
    clockInOut(folder, 1);

    const std::vector<std::string> errors = ui::rt().takeUnhandledErrors();
    if (!errors.empty()) fuzz::fail("an error escaped a handler", errors.front());
    folder.checkNothingOutside();
    return 0;
}
