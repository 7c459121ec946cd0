/*
 * The helpers the fuzz targets share: cutting an input into file texts, stopping with a message,
 * and a program folder inside the headless runtime's folder. A Folder must exist before write or
 * loadAndUnload, because its constructor points the program folder at env.folder/pos, and write
 * places every file there.
 */
#include "fuzz_support.h"

#include "common/files.h"
#include "ui/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {

std::vector<std::string> texts(const uint8_t* data, size_t size, size_t n) {
    std::vector<std::string> out;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Stops one piece short of n, so the last keeps any further separators: with n = 2, the input
    // a 0x1E b 0x1E c gives "a" and "b 0x1E c".
    while (out.size() + 1 < n) {
        size_t at = rest.find('\x1e');
        if (at == std::string_view::npos) break;
        out.emplace_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    out.emplace_back(rest);
    out.resize(n);
    return out;
}

void fail(std::string_view what, std::string_view detail) {
    // Printed with explicit lengths because a string_view need not end in a null byte.
    std::fprintf(stderr, "FUZZ FAILURE: %.*s\n%.*s\n", int(what.size()), what.data(), int(detail.size()),
                 detail.data());
    std::abort();
}

void expectEqual(std::string_view what, const std::string& a, const std::string& b) {
    if (a != b) fail(what, "\"" + a + "\"\n  differs from\n\"" + b + "\"");
}

Folder::Folder() {
    std::filesystem::create_directory(env.folder / "pos");
    pos::setProgramFolder(env.folder / "pos");
}

void Folder::checkNothingOutside() const {
    // Anything in env.folder other than the "pos" folder means a write landed outside the program
    // folder.
    for (const auto& entry : std::filesystem::directory_iterator(env.folder))
        if (entry.path().filename() != "pos")
            fail("written outside the program folder", entry.path().string());
}

void Folder::write(std::string_view name, const std::string& text) {
    pos::FileRef file(name);
    std::filesystem::create_directories(file.path().parent_path());
    pos::writeWhole(file, text);
}

void Folder::loadAndUnload(const char* form) {
    ui::Form& f = ui::rt().form(form);
    f.Load();
    f.Unload();
}

} // namespace fuzz
