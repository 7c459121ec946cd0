#pragma once
// Runs a scenario script against the real forms on the recording fakes: one
// command a line, user actions and code-like assignments in, printed state
// out. See main.cpp for the command list.
#include "support/headless.h"
#include "syntax.h"

#include "common/value.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace script {

class Interpreter {
  public:
    // `out` gets what the commands print, `err` the diagnostics. A relative
    // snapshot file name is taken from `snapshotFolder`.
    Interpreter(fakes::Headless& env, std::ostream& out, std::ostream& err,
                std::filesystem::path snapshotFolder);
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Runs every line of the script; false when a step could not run, after
    // telling `err` which line it was.
    bool run(const std::string& fileName, const std::string& text);

  private:
    struct Args {
        std::string_view line;
        std::vector<Token> tokens; // tokens[0] is the command

        size_t count() const { return tokens.size() - 1; }
        const std::string& operator[](size_t i) const { return tokens[i + 1].text; }
        // The text after the command, as written.
        std::string_view rest() const;
    };
    using Command = void (Interpreter::*)(const Args&);
    struct CommandInfo {
        Command fn;
        size_t minArgs, maxArgs;
        const char* usage;
    };

    void runUntil(const std::function<bool()>& done);
    void execute(std::string_view line);
    void reportUnhandled();

    ui::Form& form(const std::string& name);
    // Loads the form as code touching it would, as one event.
    void touch(ui::Form& f);
    // The control a CONTROL argument names (form.control or form.control(i)).
    ui::Control& control(const std::string& text);
    // The same for a user action: null when its form is not loaded, as no
    // user can reach a control there.
    ui::Control* userControl(const std::string& text);
    void requireControl(ui::Form& f, const Target& t);
    pos::Value valueOf(const Args& a, size_t first, bool listAllowed);
    void setGlobal(const std::string& name, const pos::Value& v);
    std::string show(const pos::Value& v);
    void dispatch(const std::function<void()>& fn);

    void cmdClock(const Args&);
    void cmdScreen(const Args&);
    void cmdWrite(const Args&);
    void cmdRemove(const Args&);
    void cmdFail(const Args&);
    void cmdUnfail(const Args&);
    void cmdAnswer(const Args&);
    void cmdShow(const Args&);
    void cmdLoad(const Args&);
    void cmdUnload(const Args&);
    void cmdClick(const Args&);
    void cmdDblClick(const Args&);
    void cmdPress(const Args&);
    void cmdKey(const Args&);
    void cmdType(const Args&);
    void cmdSet(const Args&);
    void cmdSelect(const Args&);
    void cmdCall(const Args&);
    void cmdWait(const Args&);
    void cmdPrint(const Args&);
    void cmdLoaded(const Args&);
    void cmdForms(const Args&);
    void cmdRestart(const Args&);
    void cmdFocus(const Args&);
    void cmdCat(const Args&);
    void cmdLs(const Args&);
    void cmdPrinted(const Args&);
    void cmdSpooled(const Args&);
    void cmdMessages(const Args&);
    void cmdSnapshot(const Args&);
    void cmdPrinters(const Args&);

    fakes::Headless& env_;
    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path snapshotFolder_;
    std::map<std::string, CommandInfo, std::less<>> commands_;
    std::string fileName_;
    std::vector<std::string> lines_;
    size_t next_ = 0; // index of the next line to run
    size_t lineNo_ = 0;
};

} // namespace script
