#pragma once
// The text of a scenario: splitting a line into arguments, quoting values
// for the output, and reading the names of forms, controls and properties.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// A step that cannot run: bad syntax, an unknown command or name, a bad
// argument. The runner stops and names the line.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

struct Token {
    std::string text; // the argument, escapes of a quoted one resolved
    bool quoted = false;
    size_t begin = 0, end = 0; // where it stands in the line
};

// Arguments are separated by blanks; a quoted argument is in double quotes
// with the escapes \r \n \t \" \\; `#` outside quotes starts a comment.
std::vector<Token> tokenize(std::string_view line);

// A value as the output shows it: in double quotes, with the escapes above
// and \xHH for other control characters and bytes from 0x80 on.
std::string quote(std::string_view bytes);

// `form.member`, `form.member(index)`, `form.member.Property` or
// `form.member(index).Property`.
struct Target {
    std::string form;
    std::string member;
    int index = -1; // -1: no index given
    std::string property;

    bool hasIndex() const { return index >= 0; }
    bool hasProperty() const { return !property.empty(); }
};
Target parseTarget(std::string_view text);

} // namespace script
