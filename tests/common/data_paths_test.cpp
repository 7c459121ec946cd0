// File names built from data: whatever the value, a helper names a file
// directly in the folder meant, or nothing. Each accepted name is written and
// read through the file layer, and afterwards nothing stands outside that
// folder.
#include "common/data_paths.h"
#include "common/files.h"
#include "common/staff_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string>& hostileValues() {
    static const std::vector<std::string> values{"..",
                                                 ".",
                                                 "../outside",
                                                 "..\\outside",
                                                 "data/../../outside",
                                                 "/",
                                                 "\\",
                                                 "/etc/passwd",
                                                 "\\\\server\\share\\x",
                                                 "a/b",
                                                 "a\\b",
                                                 "C:x",
                                                 std::string("nul\0byte", 8),
                                                 std::string(1, '\0'),
                                                 std::string(300, 'a'),
                                                 std::string(pos::maxNamePart + 1, 'b'),
                                                 "tab\there",
                                                 "line\r\nbreak",
                                                 "bell\a",
                                                 "del\x7f",
                                                 "esc\x1b[2J",
                                                 "José",
                                                 "\xff\xfe",
                                                 "日本",
                                                 " ",
                                                 "a*b",
                                                 "a?b",
                                                 "a|b",
                                                 "a<b>",
                                                 "a\"b",
                                                 "12-31-1999",
                                                 "02-30-2016",
                                                 "1/5/2016",
                                                 "00-00-0000"};
    return values;
}

class DataPaths : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pos-paths-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        sandbox = pattern;
        fs::create_directories(sandbox / "pos" / "data");
        fs::create_directories(sandbox / "shared");
        pos::setProgramFolder(sandbox / "pos");
    }
    void TearDown() override { fs::remove_all(sandbox); }

    // Writes and reads the file a helper named, which must lie in `folder`.
    void use(const fs::path& file, const fs::path& folder, const std::string& value) {
        EXPECT_EQ(file.parent_path(), folder) << testing::PrintToString(value);
        pos::appendLine(file, value);
        EXPECT_TRUE(pos::readAll(file).ends_with(value + "\r\n")) << testing::PrintToString(value);
    }
    void use(const std::string& name, const std::string& value) {
        use(pos::FileRef(name).path(), sandbox / "pos" / "data", value);
    }

    // Every file in the sandbox lies in one of the folders given.
    void expectOnlyIn(const std::vector<fs::path>& folders) {
        for (const auto& entry : fs::recursive_directory_iterator(sandbox)) {
            if (entry.is_directory()) continue;
            bool inside = false;
            for (const fs::path& f : folders)
                inside = inside || entry.path().parent_path() == f;
            EXPECT_TRUE(inside) << entry.path();
        }
    }

    fs::path sandbox;
};

} // namespace

TEST_F(DataPaths, HostileValuesNameAFileInTheDataFolderOrNothing) {
    using Helper = std::function<std::optional<std::string>(const std::string&)>;
    const std::vector<std::pair<const char*, Helper>> helpers{
        {"dataFile", [](const std::string& v) { return pos::dataFile(v); }},
        {"employeeLogFile", [](const std::string& v) { return pos::employeeLogFile(v); }},
        {"cashierLogFile", [](const std::string& v) { return pos::cashierLogFile(v); }},
        {"dayFile", [](const std::string& v) { return pos::dayFile(std::string_view(v)); }},
    };
    for (const auto& [helper, build] : helpers) {
        for (const std::string& value : hostileValues()) {
            SCOPED_TRACE(helper);
            if (std::optional<std::string> name = build(value)) use(*name, value);
        }
    }
    expectOnlyIn({sandbox / "pos" / "data"});
}

TEST_F(DataPaths, WhatEachHelperTakes) {
    EXPECT_EQ(pos::dataFile("José"), "data/José.txt");
    EXPECT_EQ(pos::dataFile(std::string(pos::maxNamePart, 'a')), "data/" + std::string(200, 'a') + ".txt");
    for (const std::string& refused :
         {std::string(".."), std::string("a/b"), std::string("a\\b"), std::string("a\0b", 3),
          std::string(pos::maxNamePart + 1, 'a'), std::string("a\tb"), std::string()})
        EXPECT_EQ(pos::dataFile(refused), std::nullopt) << testing::PrintToString(refused);

    EXPECT_EQ(pos::dayFile(std::string_view("12-31-1999")), "data/12-31-1999.txt");
    EXPECT_EQ(pos::dayFile(std::string_view("02-29-2016")), "data/02-29-2016.txt");
    for (const char* refused :
         {"02-30-2016", "13-01-2016", "1-5-2016", "12-31-1999 ", "12/31/1999", "aa-bb-cccc"})
        EXPECT_EQ(pos::dayFile(std::string_view(refused)), std::nullopt) << refused;
    EXPECT_EQ(pos::dayFile(pos::DateTime{2016, 1, 5}), "data/01-05-2016.txt");
}

TEST_F(DataPaths, TheSharedFolderAndItsFiles) {
    const fs::path shared = sandbox / "shared";
    EXPECT_EQ(pos::sharedFolder(shared.string() + "/"), shared);
    std::string backslashed = shared.string() + "\\";
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    EXPECT_EQ(pos::sharedFolder(backslashed), shared);
    for (const std::string& refused :
         {std::string(), std::string("data\\"), std::string("C:\\pos\\data\\"), shared.string() + "/../pos/",
          shared.string() + "/./", shared.string() + "\r", std::string("/a\0b/", 5)})
        EXPECT_EQ(pos::sharedFolder(refused), std::nullopt) << testing::PrintToString(refused);

    for (const std::string& value : hostileValues())
        if (std::optional<fs::path> file = pos::sharedFile(shared, value)) use(*file, shared, value);
    EXPECT_EQ(pos::sharedFile(shared, "mytodaydata.txt"), shared / "mytodaydata.txt");
    EXPECT_EQ(pos::sharedFile("relative", "mytodaydata.txt"), std::nullopt);
    expectOnlyIn({shared});
}
