/*
 * Runs a line-based script against the headless form runtime, so scenarios can drive forms as a
 * user or the program would. run splits the script into lines, and runUntil executes them one at a
 * time, reporting after each line any run-time errors the forms left unhandled. execute tokenizes
 * a line, finds the command in a table that bounds its argument count, and calls the matching cmd
 * member. Program-like actions go through the runtime's dispatch, user actions through ui::user,
 * and everything else through the fake environment and the program folder. A modal form re-enters
 * runUntil, so the read position next_ and the current lineNo_ are shared between nested runs.
 * Script mistakes become ScriptError, which ends the run with a file:line message.
 */
#include "interpreter.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/shared_state.h"
#include "platform/snapshot.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace script {

namespace {

ui::Runtime& rt() {
    return ui::Runtime::get();
}

// Every script mistake becomes a ScriptError. run catches it with the other exceptions and turns
// it into a file:line error.
[[noreturn]] void fail(const std::string& message) {
    throw ScriptError(message);
}

// The whole text must parse: "12x" fails because parsing stops before the end, and an empty text,
// a leading '+' or a value past long long's range fail too. "-3" is accepted, and each caller
// checks its own range.
long long whole(const std::string& text, const char* what) {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        fail(std::string("bad ") + what + " '" + text + "' (expected a whole number)");
    return v;
}

// A path argument under the program folder, `/` between the parts.
fs::path underProgram(const std::string& path) {
    // pos::programPath reports a path that leaves the program folder as a run-time error. That
    // error is rethrown as a script error, because it is the step that is wrong, not the forms.
    if (path.empty()) fail("empty path");
    try {
        return pos::programPath(path);
    } catch (const pos::RuntimeError& e) {
        fail("bad path '" + path + "' (" + e.what() + "; it must stay inside the program folder)");
    }
}

} // namespace

// Gives the text of the arguments exactly as written in the line, from the start of the second
// token to the end of the last. For "print global Total" this is "global Total", which cmdPrint
// echoes back. With no argument after the command it is empty.
std::string_view Interpreter::Args::rest() const {
    if (tokens.size() < 2) return {};
    return line.substr(tokens[1].begin, tokens.back().end - tokens[1].begin);
}

// Each entry gives the member to run, the smallest and largest number of arguments after the
// command name, and the usage text shown when the count is wrong. any lifts the upper bound, so
// set can take a list and printers can take no names at all.
Interpreter::Interpreter(fakes::Headless& env, std::ostream& out, std::ostream& err, fs::path snapshotFolder)
    : env_(env), out_(out), err_(err), snapshotFolder_(std::move(snapshotFolder)) {
    const size_t any = SIZE_MAX;
    commands_ = {
        {"clock", {&Interpreter::cmdClock, 2, 2, "clock M/D/YYYY H:MM:SS"}},
        {"screen", {&Interpreter::cmdScreen, 2, 2, "screen WIDTH HEIGHT"}},
        {"write", {&Interpreter::cmdWrite, 2, 2, "write PATH \"TEXT\""}},
        {"remove", {&Interpreter::cmdRemove, 1, 1, "remove PATH"}},
        {"fail", {&Interpreter::cmdFail, 1, 1, "fail PATH"}},
        {"unfail", {&Interpreter::cmdUnfail, 1, 1, "unfail PATH"}},
        {"answer", {&Interpreter::cmdAnswer, 1, 1, "answer N"}},
        {"show", {&Interpreter::cmdShow, 1, 1, "show FORM"}},
        {"load", {&Interpreter::cmdLoad, 1, 1, "load FORM"}},
        {"unload", {&Interpreter::cmdUnload, 1, 1, "unload FORM"}},
        {"restart", {&Interpreter::cmdRestart, 0, 0, "restart"}},
        {"click", {&Interpreter::cmdClick, 1, 1, "click FORM.CONTROL"}},
        {"dblclick", {&Interpreter::cmdDblClick, 1, 1, "dblclick FORM.CONTROL"}},
        {"press", {&Interpreter::cmdPress, 1, 1, "press FORM.CONTROL"}},
        {"key", {&Interpreter::cmdKey, 2, 2, "key FORM.CONTROL N"}},
        {"type", {&Interpreter::cmdType, 2, 2, "type FORM.CONTROL \"TEXT\""}},
        {"set", {&Interpreter::cmdSet, 2, any, "set FORM.NAME \"VALUE\" or set global NAME \"VALUE\""}},
        {"select", {&Interpreter::cmdSelect, 2, 2, "select FORM.CONTROL N"}},
        {"call", {&Interpreter::cmdCall, 1, 1, "call FORM.PROCEDURE"}},
        {"wait", {&Interpreter::cmdWait, 1, 1, "wait MS"}},
        {"print", {&Interpreter::cmdPrint, 1, 2, "print FORM.NAME or print global NAME"}},
        {"loaded", {&Interpreter::cmdLoaded, 1, 1, "loaded FORM"}},
        {"forms", {&Interpreter::cmdForms, 0, 0, "forms"}},
        {"focus", {&Interpreter::cmdFocus, 1, 1, "focus FORM"}},
        {"cat", {&Interpreter::cmdCat, 1, 1, "cat PATH"}},
        {"ls", {&Interpreter::cmdLs, 1, 1, "ls PATH"}},
        {"printed", {&Interpreter::cmdPrinted, 0, 0, "printed"}},
        {"spooled", {&Interpreter::cmdSpooled, 0, 0, "spooled"}},
        {"messages", {&Interpreter::cmdMessages, 0, 0, "messages"}},
        {"snapshot", {&Interpreter::cmdSnapshot, 2, 2, "snapshot FORM FILE.png"}},
        {"printers", {&Interpreter::cmdPrinters, 0, any, "printers \"NAME\" ..."}},
    };
    // A modal form holds up the step that showed it; meanwhile the script
    // goes on, as a user would, until the form is hidden or unloaded.
    env_.modal.run = [this](ui::Form& f) {
        // Later script lines run while the modal form is up, so the script can answer it. The
        // outer line number is restored afterwards, so errors from the rest of the outer command
        // report its own line. next_ is not restored, so lines run here are not run again.
        size_t outer = lineNo_;
        auto closed = [&f] { return !f.loaded() || !f.Visible(); };
        runUntil(closed);
        if (!closed())
            err_ << fileName_ << ":" << lineNo_ << ": note: the script ended while " << f.name()
                 << " was shown modally\n";
        lineNo_ = outer;
    };
}

// The modal hook captures this, so it is cleared before the interpreter goes away.
Interpreter::~Interpreter() {
    env_.modal.run = nullptr;
}

bool Interpreter::run(const std::string& fileName, const std::string& text) {
    fileName_ = fileName;
    lines_.clear();
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Strips the carriage return so scripts with Windows line endings parse the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
    }
    next_ = 0;
    lineNo_ = 0;
    // Any std::exception ends the run, including the logic_error the runtime raises for a missing
    // control. out_ is flushed first, so earlier output comes before the error message.
    try {
        runUntil(nullptr);
    } catch (const std::exception& e) {
        out_.flush();
        err_ << fileName_ << ":" << lineNo_ << ": error: " << e.what() << "\n";
        return false;
    }
    out_.flush();
    return true;
}

// With no condition, the loop runs to the last line. It also returns when the lines run out even
// if done is still false, which is how the modal hook notices that a script ended with a form
// still open.
void Interpreter::runUntil(const std::function<bool()>& done) {
    while (!(done && done())) {
        if (next_ >= lines_.size()) return;
        size_t index = next_++;
        lineNo_ = index + 1;
        execute(lines_[index]);
        // Unhandled errors are reported but do not stop the script; only thrown exceptions do.
        reportUnhandled();
    }
}

void Interpreter::execute(std::string_view line) {
    Args a{line, tokenize(line)};
    if (a.tokens.empty()) return;
    const Token& name = a.tokens[0];
    auto it = commands_.find(name.text);
    if (name.quoted) fail("the command must not be quoted");
    if (it == commands_.end()) fail("unknown command '" + name.text + "'");
    const CommandInfo& info = it->second;
    // The count excludes the command name: "clock" needs exactly a date and a time.
    if (a.count() < info.minArgs || a.count() > info.maxArgs)
        fail("wrong number of arguments (usage: " + std::string(info.usage) + ")");
    try {
        (this->*info.fn)(a);
    } catch (const pos::RuntimeError& e) {
        // A run-time error that escapes outside an event is the runner's
        // own step failing (a bad path, a number that is none), not the
        // program's: it must not be taken for an error of the forms.
        fail(e.what());
    }
}

// takeUnhandledErrors drains the runtime's list, so each error is reported once, under the line
// that caused it.
void Interpreter::reportUnhandled() {
    for (const std::string& e : rt().takeUnhandledErrors())
        err_ << fileName_ << ":" << lineNo_ << ": unhandled run-time error: " << e << "\n";
}

void Interpreter::dispatch(const std::function<void()>& fn) {
    rt().dispatch(fn);
}

ui::Form& Interpreter::form(const std::string& name) {
    if (!rt().isForm(name)) fail("unknown form '" + name + "'");
    return rt().form(name);
}

// The form is loaded through dispatch, so its load code runs as it would when the program itself
// touches the form.
void Interpreter::touch(ui::Form& f) {
    if (!f.loaded()) dispatch([&] { f.Load(); });
}

// A FORM.CONTROL.PROPERTY target is refused where a control is meant. A missing control is
// reported with its index when one was given.
void Interpreter::requireControl(ui::Form& f, const Target& t) {
    if (t.hasProperty())
        fail("'" + t.form + "." + t.member + "." + t.property + "' names a property, not a control");
    if (!f.hasControl(t.member, t.index))
        fail(t.form + " has no control " + t.member +
             (t.hasIndex() ? "(" + std::to_string(t.index) + ")" : ""));
}

// For program-like commands: the form is loaded hidden if needed, just as touching a control from
// code loads it.
ui::Control& Interpreter::control(const std::string& text) {
    Target t = parseTarget(text);
    ui::Form& f = form(t.form);
    requireControl(f, t);
    touch(f);
    return f.ctl(t.member, t.index);
}

// A user cannot reach a control on a form that is not loaded, so this returns nullptr instead of
// loading the form, and the user commands then do nothing.
ui::Control* Interpreter::userControl(const std::string& text) {
    Target t = parseTarget(text);
    ui::Form& f = form(t.form);
    requireControl(f, t);
    return f.loaded() ? &f.ctl(t.member, t.index) : nullptr;
}

// A single argument is a plain value. Several arguments become a list where the caller allows one,
// so `set global X "a" "b"` gives a two-item list. No arguments at all always fails.
pos::Value Interpreter::valueOf(const Args& a, size_t first, bool listAllowed) {
    size_t n = a.count() - first;
    if (n == 1) return a[first];
    if (n == 0 || !listAllowed) fail("expected one value");
    std::vector<std::string> list;
    for (size_t i = first; i < a.count(); ++i)
        list.push_back(a[i]);
    return list;
}

// Values are printed the same way scripts write them: strings quoted, numbers as plain decimals,
// Booleans as True or False, lists as quoted items in brackets.
std::string Interpreter::show(const pos::Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return quote(*s);
    if (auto d = std::get_if<double>(&v)) return pos::plainNumber(*d);
    if (auto b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    std::string r = "[";
    for (const std::string& s : std::get<std::vector<std::string>>(v)) {
        if (r.size() > 1) r += ", ";
        r += quote(s);
    }
    return r + "]";
}

// assign returns false for a name it does not know, and raises a run-time error when the value has
// the wrong shape, such as a list for a single value.
void Interpreter::setGlobal(const std::string& name, const pos::Value& v) {
    bool known = false;
    try {
        known = pos::shared().assign(name, v);
    } catch (const pos::RuntimeError&) {
        fail("global " + name + " takes one value");
    }
    if (!known) fail("unknown global '" + name + "'");
}

// --- the commands -------------------------------------------------------

void Interpreter::cmdClock(const Args& a) {
    // The date and time arrive as two tokens and are joined again. %n records how many characters
    // were read, so trailing text is refused. The round trip through milliseconds must give back
    // the same fields, and that comparison is the only upper check on the day.
    std::string text = a[0] + " " + a[1];
    pos::DateTime t;
    int used = 0;
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%n", &t.month, &t.day, &t.year, &t.hour, &t.minute,
                    &t.second, &used) != 6 ||
        used != int(text.size()) || t.month < 1 || t.month > 12 || t.day < 1 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59 ||
        !(pos::DateTime::fromMillis(t.toMillis()) == t))
        fail("bad time '" + text + "' (expected M/D/YYYY H:MM:SS, 24-hour)");
    env_.clock.set(t);
}

void Interpreter::cmdScreen(const Args& a) {
    long long w = whole(a[0], "width"), h = whole(a[1], "height");
    // The upper bound allows the casts to int below.
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) fail("screen size must be positive");
    env_.screen.width = int(w);
    env_.screen.height = int(h);
}

void Interpreter::cmdWrite(const Args& a) {
    fs::path p = underProgram(a[0]);
    std::error_code ec;
    // Failing to create the folder is not reported here. It shows up as the open failing and is
    // caught by the stream check below.
    fs::create_directories(p.parent_path(), ec);
    // Binary mode with truncation makes the file hold exactly the given text.
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << a[1];
    f.close();
    if (!f) fail("cannot write " + a[0]);
}

void Interpreter::cmdRemove(const Args& a) {
    fs::path p = underProgram(a[0]);
    std::error_code ec;
    // Only regular files can be removed; a folder or a missing path is an error.
    if (!fs::is_regular_file(p, ec)) fail("no file " + a[0] + " to remove");
    if (!fs::remove(p, ec)) fail("cannot remove " + a[0] + ": " + ec.message());
}

void Interpreter::cmdFail(const Args& a) {
    // The program's writes to this file fail until unfail clears the mark.
    pos::failWrites(pos::FileRef(underProgram(a[0])), true);
}

void Interpreter::cmdUnfail(const Args& a) {
    pos::failWrites(pos::FileRef(underProgram(a[0])), false);
}

void Interpreter::cmdAnswer(const Args& a) {
    // The answer is queued for a message box the program shows later. The messages command reports
    // each box with the answer it got.
    env_.messages.queue(int(whole(a[0], "answer")));
}

void Interpreter::cmdShow(const Args& a) {
    ui::Form& f = form(a[0]);
    // Show, load and unload act as program code through dispatch, so they work on forms that are
    // hidden or not yet loaded.
    dispatch([&] { f.Show(); });
}

void Interpreter::cmdLoad(const Args& a) {
    ui::Form& f = form(a[0]);
    dispatch([&] { f.Load(); });
}

void Interpreter::cmdUnload(const Args& a) {
    ui::Form& f = form(a[0]);
    dispatch([&] { f.Unload(); });
}

void Interpreter::cmdClick(const Args& a) {
    // A click on a form that is not loaded is silently ignored, just like a click on a hidden or
    // disabled control.
    if (ui::Control* c = userControl(a[0])) ui::user::click(*c);
}

void Interpreter::cmdDblClick(const Args& a) {
    if (ui::Control* c = userControl(a[0])) ui::user::dblClick(*c);
}

void Interpreter::cmdPress(const Args& a) {
    // Unlike click, press loads the form if needed and sets Value by code. As the runtime tests
    // show, that raises Click even on a hidden or disabled button.
    ui::Control& c = control(a[0]);
    dispatch([&] { c.setValue(1); });
}

void Interpreter::cmdKey(const Args& a) {
    long long k = whole(a[1], "key code");
    if (k < 0 || k > 255) fail("key code must be 0 to 255");
    if (ui::Control* c = userControl(a[0])) ui::user::key(*c, int(k));
}

void Interpreter::cmdType(const Args& a) {
    if (ui::Control* c = userControl(a[0])) ui::user::type(*c, a[1]);
}

void Interpreter::cmdSelect(const Args& a) {
    long long row = whole(a[1], "row");
    // -1 is allowed, meaning no row selected.
    if (row < -1 || row > INT32_MAX) fail("bad row " + a[1]);
    if (ui::Control* c = userControl(a[0])) ui::user::select(*c, int(row));
}

void Interpreter::cmdSet(const Args& a) {
    // A name is resolved in this order: global, then control (chosen when a property or index is
    // given or the form has a control by that name), then form variable, then form property.
    if (a[0] == "global") {
        if (a.count() < 3) fail("usage: set global NAME \"VALUE\"");
        setGlobal(a[1], valueOf(a, 2, true));
        return;
    }
    Target t = parseTarget(a[0]);
    ui::Form& f = form(t.form);
    if (t.hasProperty() || t.hasIndex() || f.hasControl(t.member)) {
        // An index or property on a control that does not exist is reported as a missing control,
        // without the property in the message.
        if (!f.hasControl(t.member, t.index)) requireControl(f, {t.form, t.member, t.index, ""});
        pos::Value v = valueOf(a, 1, false);
        touch(f);
        ui::Control& c = f.ctl(t.member, t.index);
        // Without a property, the control's default property is set. For a check box that is
        // Value, so `set Form.Check1 "1"` ticks it.
        std::string property = t.hasProperty() ? t.property : c.defaultProperty();
        dispatch([&] { c.set(property, v); });
        return;
    }
    // Form variables can hold lists, unlike control and form properties. Setting one does not load
    // the form.
    if (f.variable(t.member)) {
        pos::Value v = valueOf(a, 1, true);
        dispatch([&] { f.setVariable(t.member, v); });
        return;
    }
    pos::Value v = valueOf(a, 1, false);
    touch(f);
    dispatch([&] { f.set(t.member, v); });
}

// call runs the procedure through dispatch and fails only when the form reports that it has no
// procedure by that name.
void Interpreter::cmdCall(const Args& a) {
    Target t = parseTarget(a[0]);
    if (t.hasIndex() || t.hasProperty()) fail("usage: call FORM.PROCEDURE");
    ui::Form& f = form(t.form);
    bool found = true;
    dispatch([&] { found = f.call(t.member); });
    if (!found) fail(t.form + " has no procedure " + t.member);
}

void Interpreter::cmdWait(const Args& a) {
    long long ms = whole(a[0], "time");
    if (ms < 0) fail("cannot wait a negative time");
    // Advances the fake clock, so timers on loaded forms fire in time order during the wait.
    env_.wait(ms);
}

void Interpreter::cmdPrint(const Args& a) {
    // The echoed name is the argument text exactly as written, so the output line repeats what the
    // script asked for.
    std::string name(a.rest());
    if (a.count() == 2) {
        if (a[0] != "global") fail("usage: print FORM.NAME or print global NAME");
        std::optional<pos::Value> v = pos::shared().lookup(a[1]);
        if (!v) fail("unknown global '" + a[1] + "'");
        out_ << name << " = " << show(*v) << "\n";
        return;
    }
    Target t = parseTarget(a[0]);
    ui::Form& f = form(t.form);
    pos::Value v;
    if (t.hasProperty() || t.hasIndex() || f.hasControl(t.member)) {
        if (!f.hasControl(t.member, t.index)) requireControl(f, {t.form, t.member, t.index, ""});
        touch(f);
        ui::Control& c = f.ctl(t.member, t.index);
        if (t.hasProperty())
            v = c.get(t.property);
        else if (c.kind() == ui::Kind::ListBox || c.kind() == ui::Kind::ComboBox)
            v = c.items();
        else
            v = c.get(c.defaultProperty());
    } else if (auto var = f.variable(t.member)) {
        // Form variables are read without loading the form; only controls and form properties load
        // it.
        v = *var;
    } else {
        touch(f);
        v = f.get(t.member);
    }
    out_ << name << " = " << show(v) << "\n";
}

void Interpreter::cmdLoaded(const Args& a) {
    out_ << a[0] << " loaded = " << (form(a[0]).loaded() ? "True" : "False") << "\n";
}

// The program started again on the same folder, as after a power cut: the
// forms and timers go without running any of their closing code, and the
// shared state starts new. The files, the clock, the printers and the fake
// failures of files stay, as the machine's own.
void Interpreter::cmdRestart(const Args&) {
    // The runtime is reset before the shared state.
    ui::Runtime::reset();
    pos::resetSharedState();
}

void Interpreter::cmdForms(const Args&) {
    out_ << "forms:\n";
    // Lists only loaded forms, in the runtime's own order.
    for (const ui::Form* f : rt().Forms())
        out_ << f->name() << "\n";
}

void Interpreter::cmdFocus(const Args& a) {
    ui::Form& f = form(a[0]);
    ui::Control* c = f.loaded() ? f.ActiveControl() : nullptr;
    // A form that is not loaded, or has no active control, prints an empty quoted string.
    out_ << a[0] << " focus = " << quote(c ? c->path() : std::string()) << "\n";
}

void Interpreter::cmdCat(const Args& a) {
    fs::path p = underProgram(a[0]);
    std::error_code ec;
    std::ifstream f;
    if (fs::is_regular_file(p, ec)) f.open(p, std::ios::binary);
    std::string content;
    if (f.is_open()) content.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    // A path that is not a regular file, cannot be opened or hits a read error is reported as
    // missing instead of failing the script.
    if (!f.is_open() || f.bad())
        out_ << a[0] << " = missing\n";
    else
        out_ << a[0] << " = " << quote(content) << "\n";
}

void Interpreter::cmdLs(const Args& a) {
    fs::path p = underProgram(a[0]);
    std::error_code ec;
    if (!fs::is_directory(p, ec)) {
        out_ << a[0] << ": missing\n";
        return;
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(p, ec))
        names.push_back(e.path().filename().string());
    if (ec) fail("cannot list " + a[0] + ": " + ec.message());
    // Directory order is not fixed, so the names are sorted to keep the output stable from run to
    // run.
    std::sort(names.begin(), names.end());
    out_ << a[0] << ":\n";
    for (const std::string& n : names)
        out_ << n << "\n";
}

void Interpreter::cmdPrinted(const Args&) {
    // take drains the fake printer, so each document is reported only once.
    for (const ui::PrintedDocument& d : env_.printer.take()) {
        out_ << "document on " << quote(d.device) << "\n";
        for (const ui::PrintedText& t : d.lines)
            out_ << "  " << quote(t.text) << "\n";
        out_ << "end\n";
    }
}

void Interpreter::cmdSpooled(const Args&) {
    for (const fakes::RecordingSpooler::Job& j : env_.spooler.take()) {
        out_ << "raw " << quote(j.title) << " on " << quote(j.device);
        // Raw bytes are printed as decimal numbers so the output stays plain text.
        for (uint8_t b : j.bytes)
            out_ << " " << int(b);
        out_ << "\n";
    }
}

void Interpreter::cmdMessages(const Args&) {
    for (const auto& m : env_.messages.take())
        out_ << "message " << quote(m.text) << " answered " << m.answer << "\n";
}

void Interpreter::cmdSnapshot(const Args& a) {
    ui::Form& f = form(a[0]);
    if (!f.loaded()) fail(a[0] + " is not loaded");
    fs::path png = a[1];
    // A relative file name is placed under the snapshot folder, not the program folder.
    if (png.is_relative()) png = snapshotFolder_ / png;
    if (!platform::snapshotForm(f, png.string()))
        fail("cannot take a snapshot of " + a[0] + " into " + png.string());
}

void Interpreter::cmdPrinters(const Args& a) {
    std::vector<std::string> names;
    for (size_t i = 0; i < a.count(); ++i)
        names.push_back(a[i]);
    // Replaces the installed printer list. With no arguments, no printers are installed.
    env_.printer.setInstalled(std::move(names));
}

} // namespace script
