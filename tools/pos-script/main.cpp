// pos-script FILE.scn: runs one scenario against the real forms, headless, in
// a fresh empty program folder that is also the working directory, and
// prints what the script asks for on standard output. Exit 0 when every step
// ran; 1, with FILE:LINE on standard error, when one could not.
//
// One command a line; `#` outside quotes starts a comment; arguments are
// separated by blanks; "quoted" arguments know \r \n \t \" \\. Names:
// FORM.CONTROL, FORM.CONTROL(INDEX), FORM.CONTROL.Property, FORM.VARIABLE,
// FORM.Property.
//
//   clock M/D/YYYY H:MM:SS   set the wall clock (default 1/15/2026 10:00:00)
//   screen W H               screen size in twips (default 28800 16200)
//   write PATH "TEXT"        put a file under the program folder
//   remove PATH              delete a file
//   fail PATH / unfail PATH  make the program's writes to a file fail, or not
//   answer N                 answer of the next message box (OK when none)
//   show|load|unload FORM    as the program would (load is hidden)
//   restart                  the program starts again on the same folder, as
//                            after a power cut: no form, the state new, the
//                            files, clock and printers as they are
//   click|dblclick CONTROL   a user's click; nothing on an unloaded form
//   press CONTROL            a button pressed by code (Value = 1)
//   key CONTROL N            one key, character code N
//   type CONTROL "TEXT"      keys, one a character
//   select CONTROL N         a click on row N of a list or combo box
//   set NAME "VALUE"         assign as code would; a control alone means its
//                            default property; set global NAME "V" ["V" ...]
//   call FORM.PROCEDURE      run a public procedure
//   wait MS                  let time pass; due timers fire in time order
//   print NAME               NAME = VALUE; print global NAME
//   loaded FORM              FORM loaded = True|False
//   forms                    the loaded forms in load order
//   focus FORM               the control that has the focus there
//   cat PATH / ls PATH       a file's bytes / a folder's names
//   printed / spooled        documents / raw jobs since the last look
//   messages                 message boxes since the last look
//   snapshot FORM FILE.png   the form as the screen shows it; a relative
//                            file name is taken from where pos-script started
//   printers "A" "B"         the installed printers, the first the default
#include "interpreter.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pos-script FILE.scn\n";
        return 1;
    }
    std::string fileName = argv[1];
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(fileName, ec)) in.open(fileName, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        std::cerr << "pos-script: cannot read " << fileName << "\n";
        return 1;
    }

    std::filesystem::path startFolder = std::filesystem::current_path(ec);
    bool ok = false;
    {
        fakes::Headless env;
        std::filesystem::current_path(env.folder, ec);
        if (ec) {
            std::cerr << "pos-script: cannot enter " << env.folder << ": " << ec.message() << "\n";
            return 1;
        }
        script::Interpreter interpreter(env, std::cout, std::cerr, startFolder);
        ok = interpreter.run(fileName, text);
        std::filesystem::current_path(startFolder, ec);
    }
    std::cout.flush();
    return ok ? 0 : 1;
}
