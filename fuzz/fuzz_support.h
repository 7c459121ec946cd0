#pragma once
// What the fuzz targets share: cutting one input into the texts of several
// files, and a fresh headless program folder for the targets that let the
// real screens read those files.
#include "support/headless.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input cut at each byte 0x1E (the record separator, which no file of
// the program holds) into exactly n texts: missing ones are empty, and the
// last takes the rest, separators and all.
std::vector<std::string> texts(const uint8_t* data, size_t size, size_t n);

// Stops the target with a message: libFuzzer keeps the input that did it.
[[noreturn]] void fail(std::string_view what, std::string_view detail = {});

// Fails unless the two are equal.
void expectEqual(std::string_view what, const std::string& a, const std::string& b);

// A fresh headless runtime over a new, empty program folder, removed again
// at the end of the input. The program folder lies alone in a folder of its
// own, so that a file written beside it shows.
struct Folder {
    fakes::Headless env;

    Folder();
    // Fails when anything stands beside the program folder.
    void checkNothingOutside() const;

    // Puts a file under the program folder, creating its folder.
    void write(std::string_view name, const std::string& text);
    // Loads the form as the program would, hidden, and unloads it again.
    void loadAndUnload(const char* form);
};

} // namespace fuzz
