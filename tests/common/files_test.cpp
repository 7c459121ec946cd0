/*
 * Tests the file layer that records go through. Program-relative names map under one program
 * folder and may not climb out of it. Appends and whole-file writes keep CR LF records intact and
 * leave the old file when a step fails, and writes refuse links that lead outside the folder. Each
 * step that changes the disk is counted, and can be hooked to fail or to end the process.
 * Temporaries left by interrupted whole-file writes are removed at start. The hooks and failWrites
 * are global, so a test switches off what it set.
 */
#include "common/errors.h"
#include "common/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test works in a fresh program folder of its own.
class FilesTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pos-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        pos::setProgramFolder(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Returns the RuntimeError's message, or "no error" when the action returns normally. Any
    // other exception type propagates and fails the test.
    static std::string message(const std::function<void()>& action) {
        try {
            action();
        } catch (const pos::RuntimeError& e) {
            return e.what();
        }
        return "no error";
    }

    // Fresh per test, made by mkdtemp and removed whole in TearDown.
    fs::path folder;
};

} // namespace

TEST_F(FilesTest, SystemNamesMapUnderTheProgramFolder) {
    // A leading separator, either kind of separator, a doubled separator and a leading "./" all
    // name the same file under the program folder.
    for (const char* name : {"\\data\\mytodaydata.txt", "data/mytodaydata.txt", "/data/mytodaydata.txt",
                             "data\\\\mytodaydata.txt", "./data/mytodaydata.txt"})
        EXPECT_EQ(pos::programPath(name), folder / "data" / "mytodaydata.txt") << name;
    EXPECT_EQ(pos::programPath("tax.txt"), folder / "tax.txt");
    EXPECT_EQ(pos::FileRef("\\tax.txt").path(), folder / "tax.txt");
    // A ".." component is refused even where the result would stay inside, as "data\\..\\tax.txt"
    // would.
    for (const char* name : {"..\\tax.txt", "data/../../x", "data\\..\\tax.txt"})
        EXPECT_THROW(pos::programPath(name), pos::RuntimeError) << name;
}

TEST_F(FilesTest, FullPathsAreTakenAsGivenAndMustBeAbsolute) {
    // An absolute path is used as given; this one lies in the program folder, so the relative read
    // finds the same file.
    fs::path other = folder / "elsewhere.txt";
    pos::appendLine(other, "x");
    EXPECT_EQ(pos::readAll("elsewhere.txt"), "x\r\n");
    // A relative path passed as a filesystem path, rather than as a program name, is a
    // logic_error, not a RuntimeError.
    EXPECT_THROW(pos::FileRef(fs::path("relative.txt")), std::logic_error);
}

TEST_F(FilesTest, AppendLineCreatesThenAppendsBytesAsTheyAre) {
    // Bytes are written unchanged, the lone 0xE9 included, and an empty record still gets its CR
    // LF.
    pos::appendLine("\\data.txt", "caf\xe9,1");
    pos::appendLine("data.txt", "");
    pos::appendLine("data.txt", "last");
    EXPECT_EQ(pos::readAll("data.txt"), "caf\xe9,1\r\n\r\nlast\r\n");
}

// A record appended after a last line that lost its line end starts a line
// of its own; the cut line stays as it was for the readers to judge.
TEST_F(FilesTest, AppendLineNeverJoinsOntoALastLineWithoutItsLineEnd) {
    // When the file is not empty and does not end in CR LF, a line end is completed before the
    // record. After "b\r" only the LF is added. After "a\n" the LF stays and a full CR LF follows,
    // so the earlier line is left as it was.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "new\r\n"},
        {"a\r\n", "a\r\nnew\r\n"},
        {"a\r\nb,1.0", "a\r\nb,1.0\r\nnew\r\n"},
        {"a\r\nb\r", "a\r\nb\r\nnew\r\n"},
        {"a\n", "a\n\r\nnew\r\n"},
        {"x", "x\r\nnew\r\n"},
        {"\r", "\r\nnew\r\n"},
    };
    for (const auto& c : cases) {
        pos::writeWhole("j.txt", c.before);
        pos::appendLine("j.txt", "new");
        EXPECT_EQ(pos::readAll("j.txt"), c.after) << c.before;
    }
}

// A step that fails after the bytes went out (here the flush, failed by the
// test hook) takes the record back: the user is told it was not recorded, so
// it must not be there to be recorded twice at the retry.
TEST_F(FilesTest, AFailedAppendLeavesTheFileAsItWas) {
    pos::appendLine("j.txt", "first");
    // A failing write and a failing flush each undo the append, for an existing file and for a new
    // one, which must not be left created.
    for (pos::FileOperation failing : {pos::FileOperation::Write, pos::FileOperation::Flush}) {
        pos::setFileOperationHook([failing](long, pos::FileOperation op, const fs::path&) {
            if (op == failing) throw pos::RuntimeError("Disk full");
        });
        EXPECT_THROW(pos::appendLine("j.txt", "second"), pos::RuntimeError);
        EXPECT_THROW(pos::appendLine("new.txt", "second"), pos::RuntimeError);
        pos::setFileOperationHook({});
        EXPECT_EQ(pos::readAll("j.txt"), "first\r\n");
        EXPECT_FALSE(pos::fileExists("new.txt"));
    }
    pos::appendLine("j.txt", "second");
    EXPECT_EQ(pos::readAll("j.txt"), "first\r\nsecond\r\n");
}

TEST_F(FilesTest, WritingIntoAMissingFolderFailsWithPathNotFound) {
    // A missing parent folder gives "Path not found", and neither write creates the folder.
    EXPECT_EQ(message([] { pos::appendLine("data/x.txt", "a"); }), "Path not found");
    EXPECT_EQ(message([] { pos::writeWhole("data/x.txt", "a"); }), "Path not found");
    EXPECT_FALSE(pos::folderExists("data"));
}

TEST_F(FilesTest, ReadingAMissingFileFails) {
    EXPECT_EQ(message([] { pos::readAll("nothing.txt"); }), "File not found");
    // For a file in a missing folder the error names the folder, not the file.
    EXPECT_EQ(message([] { pos::readLines("data/nothing.txt"); }), "Path not found");
    pos::createFolder("data");
    // Reading a folder as a file fails as well.
    EXPECT_THROW(pos::readAll("data"), pos::RuntimeError);
}

TEST_F(FilesTest, WriteWholeReplacesTheFileAndLeavesNoTemporaryFile) {
    pos::writeWhole("tax.txt", "old text that is longer\r\n");
    pos::writeWhole("tax.txt", "new\r\n");
    EXPECT_EQ(pos::readAll("tax.txt"), "new\r\n");
    // Only tax.txt is listed, so the replacement left no temporary file behind.
    EXPECT_EQ(pos::listFolder(""), std::vector<std::string>{"tax.txt"});
}

TEST_F(FilesTest, WriteWholeSetsThePermissionBits) {
    using fs::perms;
    // The default permissions are owner read and write plus read for group and others; a caller
    // may pass narrower ones.
    pos::writeWhole("default.txt", "x");
    EXPECT_EQ(fs::status(folder / "default.txt").permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    pos::writeWhole("secret.txt", "x", perms::owner_read | perms::owner_write);
    EXPECT_EQ(fs::status(folder / "secret.txt").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(FilesTest, FailedWritesLeaveTheOldFileWholeUntilSwitchedOff) {
    pos::createFolder("data");
    pos::appendLine("data/mytodaydata.txt", "first");
    pos::failWrites("\\data\\mytodaydata.txt", true); // the same file by another spelling
    // Both kinds of write fail with "Disk full". The old content stays, and the listing shows that
    // the failed whole-file write left no temporary.
    EXPECT_EQ(message([] { pos::appendLine("data/mytodaydata.txt", "second"); }), "Disk full");
    EXPECT_EQ(message([] { pos::writeWhole("data/mytodaydata.txt", "replaced"); }), "Disk full");
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), "first\r\n");
    EXPECT_EQ(pos::listFolder("data"), std::vector<std::string>{"mytodaydata.txt"});

    // A failed append to a file not yet there leaves no file.
    pos::failWrites("data/new.txt", true);
    EXPECT_THROW(pos::appendLine("data/new.txt", "x"), pos::RuntimeError);
    EXPECT_FALSE(pos::fileExists("data/new.txt"));

    // Switching off is per file, so new.txt keeps failing until it is switched off at the end.
    pos::failWrites("data/mytodaydata.txt", false);
    pos::appendLine("data/mytodaydata.txt", "second");
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), "first\r\nsecond\r\n");
    pos::failWrites("data/new.txt", false);
}

TEST_F(FilesTest, WritesNeverFollowALinkOutOfTheProgramFolder) {
    std::string pattern = (fs::temp_directory_path() / "pos-elsewhere-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path elsewhere = pattern;
    std::ofstream(elsewhere / "victim.txt", std::ios::binary) << "kept\r\n";
    const fs::path victim = elsewhere / "victim.txt";
    pos::createFolder("data");

    // A link in the file's place, to a file there or to none yet.
    fs::create_symlink(victim, folder / "data" / "mytodaydata.txt");
    fs::create_symlink(elsewhere / "new.txt", folder / "data" / "Ann.txt");
    // An append into a link fails with "Path/File access error" whether or not the link's target
    // exists.
    EXPECT_EQ(message([] { pos::appendLine("data/mytodaydata.txt", "sale"); }), "Path/File access error");
    EXPECT_EQ(message([] { pos::appendLine("data/Ann.txt", "12#Ann#loggin"); }), "Path/File access error");
    // A whole-file write puts a file of its own in place of the link.
    pos::writeWhole("data/mytodaydata.txt", "\r\n");
    EXPECT_FALSE(fs::is_symlink(folder / "data" / "mytodaydata.txt"));
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), "\r\n");

    // A linked folder on the way.
    fs::create_directory_symlink(elsewhere, folder / "data" / "linked");
    // A folder link that leads outside refuses appends and whole-file writes, to existing and new
    // files alike.
    EXPECT_EQ(message([] { pos::appendLine("data/linked/victim.txt", "x"); }), "Path/File access error");
    EXPECT_EQ(message([] { pos::writeWhole("data/linked/victim.txt", "x"); }), "Path/File access error");
    EXPECT_EQ(message([] { pos::appendLine("data/linked/other.txt", "x"); }), "Path/File access error");

    // The outside file is unchanged, and its folder still holds only that file.
    std::ifstream in(victim, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()),
              1); // nothing new there
    fs::remove_all(elsewhere);

    // A link inside the folder to a folder inside it is fine, and so is a
    // program folder reached through a link.
    fs::create_directory(folder / "store");
    // A link whose target lies inside the program folder is followed.
    fs::create_directory_symlink(folder / "store", folder / "data" / "inside");
    pos::appendLine("data/inside/x.txt", "a");
    fs::create_directory_symlink(folder, folder / "self");
    // Here the program folder itself is reached through a link, and writes still go through.
    pos::setProgramFolder(folder / "self");
    pos::appendLine("data/y.txt", "b");
    pos::writeWhole("data/z.txt", "c");
    EXPECT_EQ(pos::readAll("data/y.txt"), "b\r\n");
    pos::setProgramFolder(folder);
    // The file written through data/inside is the one in store.
    EXPECT_EQ(pos::readAll("store/x.txt"), "a\r\n");
}

TEST_F(FilesTest, FoldersFilesAndListing) {
    EXPECT_FALSE(pos::folderExists("data"));
    pos::createFolder("\\data");
    // Calling createFolder on an existing folder does not fail.
    pos::createFolder("data"); // already there: nothing to do
    EXPECT_TRUE(pos::folderExists("data"));
    EXPECT_FALSE(pos::fileExists("data"));

    pos::appendLine("data/b.txt", "");
    pos::appendLine("data/a.txt", "");
    pos::createFolder("data/sub");
    // Files and folders are listed together, sorted by name.
    EXPECT_EQ(pos::listFolder("data"), (std::vector<std::string>{"a.txt", "b.txt", "sub"}));
    EXPECT_TRUE(pos::fileExists("data/a.txt"));
    EXPECT_FALSE(pos::folderExists("data/a.txt"));

    pos::removeFile("data/a.txt");
    EXPECT_FALSE(pos::fileExists("data/a.txt"));
    // Removing a file that is not there fails with "File not found".
    EXPECT_EQ(message([] { pos::removeFile("data/a.txt"); }), "File not found");
    EXPECT_THROW(pos::listFolder("missing"), pos::RuntimeError);
    EXPECT_THROW(pos::createFolder("missing/sub"), pos::RuntimeError);

    // failWrites also blocks creating a folder.
    pos::failWrites("data/blocked", true);
    EXPECT_THROW(pos::createFolder("data/blocked"), pos::RuntimeError);
    pos::failWrites("data/blocked", false);
}

TEST(SplitLines, SplitsOnCrLfOnly) {
    using Lines = std::vector<std::string>;
    // Splits only at CR LF. Empty text gives no pieces, but text ending in CR LF gives an empty
    // last piece.
    EXPECT_EQ(pos::splitLines(""), Lines{});
    EXPECT_EQ(pos::splitLines("a\r\nb\r\n"), (Lines{"a", "b", ""}));
    EXPECT_EQ(pos::splitLines("a\nb\rc"), Lines{"a\nb\rc"});
    EXPECT_EQ(pos::splitLines("\r\n\r\n"), (Lines{"", "", ""}));
}

TEST(SplitReaderLines, EndsLinesAtCrLfLoneCrOrLoneLf) {
    using Lines = std::vector<std::string>;
    // "a\r\r\n" is a lone CR and then a CR LF, two line ends, giving "a" and "". An empty piece
    // after the final line end is dropped.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"a\r\r\n", {"a", ""}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(pos::splitReaderLines(text), lines);
}

TEST_F(FilesTest, ReadLinesReadsTheFileAsASequentialReader) {
    pos::writeWhole("lines.txt", "one\r\ntwo\nthree");
    // Lines end as in splitReaderLines: a lone LF ends a line, and a last line without a line end
    // is still read.
    EXPECT_EQ(pos::readLines("lines.txt"), (std::vector<std::string>{"one", "two", "three"}));
}

// Every step that changes the disk is reported once it is complete, in
// order; a hook that fails a step fails the write and leaves the old file.
TEST_F(FilesTest, FileOperationsAreCountedInOrder) {
    std::vector<std::string> seen;
    // The hook receives the running count, the step and the path.
    pos::setFileOperationHook([&](long count, pos::FileOperation op, const fs::path& file) {
        seen.push_back(std::to_string(count) + " " + pos::fileOperationName(op) + " " +
                       file.filename().string());
    });
    pos::createFolder("data");
    pos::appendLine("data/a.txt", "x");
    pos::appendLine("data/a.txt", "y");
    pos::writeWhole("data/a.txt", "z");
    pos::removeFile("data/a.txt");
    // Twelve steps. Creating data is a create followed by a flush of its parent folder. Each
    // append is a write and a flush of the file, and the first append also flushes data because it
    // created a.txt. The whole-file write writes and flushes a temporary named "." plus the file
    // name plus a suffix, renames it and flushes data. The removal is one step.
    EXPECT_EQ(pos::fileOperationCount(), 12);
    ASSERT_EQ(seen.size(), 12u);
    const std::vector<std::string> expected = {
        "1 create folder data", "2 flush " + folder.filename().string(),
        "3 write a.txt",        "4 flush a.txt",
        "5 flush data",         "6 write a.txt",
        "7 flush a.txt",
    };
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 7), expected);
    // The whole-file write goes through a temporary file.
    EXPECT_EQ(seen[7].rfind("8 write .a.txt.", 0), 0u) << seen[7];
    EXPECT_EQ(seen[8].rfind("9 flush .a.txt.", 0), 0u) << seen[8];
    EXPECT_EQ(std::vector<std::string>(seen.begin() + 9, seen.end()),
              (std::vector<std::string>{"10 rename a.txt", "11 flush data", "12 remove a.txt"}));

    pos::writeWhole("data/b.txt", "old");
    // Failing every flush stops the whole-file write before the rename, so the old content stays
    // and no temporary remains.
    pos::setFileOperationHook([](long, pos::FileOperation op, const fs::path&) {
        if (op == pos::FileOperation::Flush) throw pos::RuntimeError("Disk full");
    });
    EXPECT_THROW(pos::writeWhole("data/b.txt", "new"), pos::RuntimeError);
    pos::setFileOperationHook({});
    EXPECT_EQ(pos::readAll("data/b.txt"), "old");
    EXPECT_EQ(pos::listFolder("data"), std::vector<std::string>{"b.txt"});
}

TEST_F(FilesTest, CrashAfterTheNthFileOperationEndsTheProcessThere) {
    // EXPECT_EXIT runs the block in a child process. crashAfterFileOperation(2, 77) ends the child
    // with code 77 right after the flush of a.txt, so the parent finds a.txt complete and no
    // b.txt.
    EXPECT_EXIT(
        {
            pos::crashAfterFileOperation(2, 77);
            pos::appendLine("a.txt", "x"); // write, flush: ends here
            pos::appendLine("b.txt", "never");
        },
        testing::ExitedWithCode(77), "");
    EXPECT_EQ(pos::readAll("a.txt"), "x\r\n");
    EXPECT_FALSE(pos::fileExists("b.txt"));
}

// A file created in place: only when missing, and none left behind by a
// write that fails.
TEST_F(FilesTest, CreateFileOnlyWhenMissing) {
    pos::createFolder("data");
    // Returns true when it made the file, and false, leaving the content alone, when the file was
    // already there.
    EXPECT_TRUE(pos::createFile("data/a.txt", "\r\n"));
    EXPECT_EQ(pos::readAll("data/a.txt"), "\r\n");
    pos::writeWhole("data/b.txt", "kept\r\n");
    EXPECT_FALSE(pos::createFile("data/b.txt", "\r\n"));
    EXPECT_EQ(pos::readAll("data/b.txt"), "kept\r\n");

    pos::failWrites("data/c.txt", true);
    EXPECT_EQ(message([] { pos::createFile("data/c.txt", "\r\n"); }), "Disk full");
    pos::failWrites("data/c.txt", false);
    // A failure at the flush, after the bytes went out, still leaves no file.
    long failAt = 2; // the flush
    pos::setFileOperationHook([&](long count, pos::FileOperation, const fs::path&) {
        if (count == failAt) throw pos::RuntimeError("Device I/O error");
    });
    EXPECT_NE(message([] { pos::createFile("data/c.txt", "\r\n"); }), "no error");
    pos::setFileOperationHook({});
    EXPECT_FALSE(pos::fileExists("data/c.txt"));
    EXPECT_EQ(message([] { pos::createFile("missing/c.txt", "\r\n"); }), "Path not found");
}

namespace {

// Kinds of entry placed where a leftover temporary could be.
enum class Entry { File, Link, Folder };

// Makes the parent folders first. A link points at linkTarget, so a removal made through it would
// show on the target.
void make(const fs::path& path, Entry kind, const fs::path& linkTarget) {
    fs::create_directories(path.parent_path());
    switch (kind) {
    case Entry::File:
        std::ofstream(path, std::ios::binary) << "half a rewrite";
        break;
    case Entry::Link:
        fs::create_symlink(linkTarget, path);
        break;
    case Entry::Folder:
        fs::create_directory(path);
        break;
    }
}

} // namespace

// What the start removes: the temporary files whole-file writes leave
// behind when stopped, in the folders the program rewrites files in, and
// nothing else; each removal is a counted file operation, and a step that
// fails does not stop the start.
TEST_F(FilesTest, RemoveLeftoverTemporariesTakesOnlyWhatWriteWholeLeaves) {
    // The elsewhere folder holds kept.txt, the target of the link case, checked at the end.
    const fs::path program = folder / "program", elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / "kept.txt";
    std::ofstream(target, std::ios::binary) << "kept";
    struct Case {
        const char* path;
        Entry kind;
        bool goes;
    };
    // Only regular files named "." plus a file name plus "." plus exactly six of mkstemp's
    // characters are removed, and only directly in the program folder, data or printouts. Links,
    // folders, other lengths, other folders and subfolders stay.
    const Case cases[] = {
        {".allsetting.txt.a1B2c3", Entry::File, true},
        {".tax.txt.ZZZZZZ", Entry::File, true},
        {"data/.daycounters.txt.ABC123", Entry::File, true},
        {"data/.01-15-2026.txt.x0y9z8", Entry::File, true},
        {"printouts/.20260115-100000-001-Drawer.bin.Qw3rTy", Entry::File, true},
        {"data/daycounters.txt", Entry::File, false},
        {"data/.daycounters.txt.ABC12", Entry::File, false},   // five characters
        {"data/.daycounters.txt.ABC1234", Entry::File, false}, // seven
        {"data/daycounters.txt.ABC123", Entry::File, false},   // no leading dot
        {"data/.daycounters.txt.AB-123", Entry::File, false},  // not mkstemp's characters
        {"data/..ABC123", Entry::File, false},                 // no file's name
        {"data/.daycounters.txt.LNK123", Entry::Link, false},
        {"data/.daycounters.txt.DIR123", Entry::Folder, false},
        {"other/.daycounters.txt.ABC123", Entry::File, false},
        {"data/sub/.daycounters.txt.ABC123", Entry::File, false},
    };
    for (const Case& c : cases)
        make(program / c.path, c.kind, target);
    pos::setProgramFolder(program);

    std::vector<fs::path> removed;
    // Each removal is reported once it is done, and the hook then throws; the start must go on to
    // the rest and not throw itself.
    pos::setFileOperationHook([&](long, pos::FileOperation op, const fs::path& file) {
        EXPECT_EQ(op, pos::FileOperation::Remove) << file;
        removed.push_back(file);
        throw pos::RuntimeError("Device I/O error");
    });
    EXPECT_NO_THROW(pos::removeLeftoverTemporaries());
    pos::setFileOperationHook({});

    std::vector<fs::path> gone;
    for (const Case& c : cases) {
        const fs::path path = program / c.path;
        // symlink_status counts a link as present itself, whatever its target.
        EXPECT_EQ(!fs::exists(fs::symlink_status(path)), c.goes) << c.path;
        if (c.goes) gone.push_back(path);
    }
    std::sort(removed.begin(), removed.end());
    std::sort(gone.begin(), gone.end());
    // Each removed path was reported once, and nothing else was.
    EXPECT_EQ(removed, gone);
    EXPECT_TRUE(fs::is_regular_file(target));

    // A linked folder is looked in only when it lies inside the program
    // folder, as a write goes there only then.
    for (const bool inside : {false, true}) {
        const fs::path linked = inside ? program / "store" : elsewhere / "data";
        fs::remove_all(program / "data");
        make(linked / ".daycounters.txt.ABC123", Entry::File, {});
        fs::create_directory_symlink(linked, program / "data");
        pos::removeLeftoverTemporaries();
        EXPECT_EQ(fs::exists(linked / ".daycounters.txt.ABC123"), !inside) << linked;
    }
}
