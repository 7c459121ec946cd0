// The kitchen display's folder dialog, opened by its "Kichen File" button,
// shows as the example of a local folder this computer's own data folder.
#include "common/files.h"
#include "open_orders/kitchen_display.h"

#include "support/headless.h"
#include "support/till_actions.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(KitchenFolderDialog, ShowsTheDataFolderOfThisComputer) {
    fakes::Headless env;
    // Two stations' program folders: each dialog shows its own.
    for (const std::filesystem::path& folder : {env.folder, env.folder / "second station"}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(folder);
        pos::setProgramFolder(folder);
        till::show("frmkichendiplay");
        till::click("frmkichendiplay", "Command2");
        ASSERT_TRUE(frmgetkichenfile().loaded());
        EXPECT_EQ(frmgetkichenfile().ctl("Label4").Caption(),
                  "Data folder of this computer:  " + (folder / "data").string() + "/");
        till::click("frmgetkichenfile", "Command1"); // Save closes it
        till::click("frmkichendiplay", "Command1");  // and Close hides the display
    }
    pos::setProgramFolder(env.folder);
}

} // namespace
