#pragma once
// Two kinds of failure. A RuntimeError is what a statement of the program can
// run into at run time (a number that does not convert, a missing field, a file
// that cannot be written, a focus move to a hidden control): the error modes of
// the forms may skip it or report it. A logic_error (an unknown control name, a
// wrong property) is a fault in the program itself and is never swallowed.
#include <stdexcept>
#include <string>

namespace pos {

class RuntimeError : public std::runtime_error {
  public:
    explicit RuntimeError(const std::string& what) : std::runtime_error(what) {}
};

// Common run-time errors, named after what the user would be told.
[[noreturn]] inline void typeMismatch() {
    throw RuntimeError("Type mismatch");
}
[[noreturn]] inline void subscriptOutOfRange() {
    throw RuntimeError("Subscript out of range");
}
[[noreturn]] inline void invalidProcedureCall() {
    throw RuntimeError("Invalid procedure call or argument");
}

} // namespace pos
