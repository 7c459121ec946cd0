// Employee names reach file names twice: typed into the employee list, and
// read from the staff files that the time clock clocks in and out. Whatever
// the names hold, every file written lies in the program folder.
#include "common/files.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> hostileNames{"..",
                                            "../../outside",
                                            "..\\..\\outside",
                                            "/tmp/outside",
                                            "\\",
                                            "a/b",
                                            std::string("nul\0x", 5),
                                            std::string(300, 'n'),
                                            "tab\tname",
                                            "line\r\nbreak",
                                            "esc\x1b",
                                            "José",
                                            "\xff\xfe",
                                            "C:evil"};

class HostileNames : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(env.folder / "pos" / "data");
        pos::setProgramFolder(env.folder / "pos");
    }

    // The program's own files (a screen that loads writes the first-run
    // settings) and the data folder: nothing else.
    void expectAllInTheProgramFolder() {
        const fs::path program = env.folder / "pos";
        for (const auto& entry : fs::recursive_directory_iterator(env.folder)) {
            const fs::path parent = entry.path().parent_path();
            if (!entry.is_directory()) {
                EXPECT_TRUE(parent == program / "data" || parent == program) << entry.path();
            }
        }
    }

    fakes::Headless env;
};

} // namespace

TEST_F(HostileNames, AddedInTheEmployeeListStayInTheDataFolder) {
    int id = 10;
    for (const std::string& name : hostileNames) {
        ui::rt().dispatch([] { ui::rt().form("frmaddemplo").Show(); });
        ui::Form& list = ui::rt().form("frmaddemplo");
        list.ctl("Text3").setText(std::to_string(id++));
        list.ctl("Text1").setText(name);
        ui::user::click(list.ctl("Command6"));
        env.wait(1500);
        ui::rt().dispatch([] {
            if (ui::Form* f = ui::rt().formIfBuilt("frmaddemplo")) f->Unload();
        });
    }
    EXPECT_TRUE(ui::rt().takeUnhandledErrors().empty());
    // The names a file may carry are added with their log.
    EXPECT_TRUE(pos::fileExists("data/José.txt"));
    EXPECT_TRUE(pos::fileExists("data/\xff\xfe.txt"));
    expectAllInTheProgramFolder();
}

TEST_F(HostileNames, ReadFromTheStaffFilesStayInTheDataFolder) {
    std::string employees;
    for (size_t i = 0; i < hostileNames.size(); ++i)
        employees += std::to_string(i + 10) + "#" + hostileNames[i] + "#\r\n";
    pos::writeWhole("data/employee.txt", employees);
    // Each clocks in (and the one before out); the last one on duty comes
    // from the cashier file itself.
    for (size_t i = 0; i <= hostileNames.size(); ++i) {
        if (i == hostileNames.size()) pos::writeWhole("data/curcashier.txt", "11#../../onduty#x\r\n");
        ui::rt().dispatch([] { ui::rt().form("frmempclockin").Show(); });
        ui::Form& clock = ui::rt().form("frmempclockin");
        clock.ctl("Text3").setText(std::to_string(i == hostileNames.size() ? 11 : i + 10));
        ui::user::click(clock.ctl("Command3"));
        env.wait(1500);
    }
    EXPECT_TRUE(ui::rt().takeUnhandledErrors().empty());
    EXPECT_TRUE(pos::fileExists("data/José.txt"));
    expectAllInTheProgramFolder();
}
